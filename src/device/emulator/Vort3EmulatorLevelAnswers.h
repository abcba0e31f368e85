#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Makes the emulator answer meter reads (action 76) with the level a test set for the
    meter id in the parameter field (0 when none was set). Float reads (action 25) are the
    block editing answers'. */
void InstallVort3EmulatorLevelAnswers (Vort3Emulator& emulator);
