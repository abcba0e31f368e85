#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answer to a panel's graph request: the four curves of action 35, from
    the block's parameter 0. Block data comes from the block-editing store. Called by
    InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorParamAnswers (Vort3Emulator& emulator);
