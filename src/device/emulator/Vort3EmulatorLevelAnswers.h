#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Makes the emulator answer float reads (action 25) with the stored value of the
    parameter and meter reads (action 76) with the level a test set for the meter id in
    the parameter field (0 when none was set). */
void InstallVort3EmulatorLevelAnswers (Vort3Emulator& emulator);
