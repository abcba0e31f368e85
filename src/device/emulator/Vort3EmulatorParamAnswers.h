#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to a panel's block requests, from the block's parameter
    store: the block-data dump of function 0x1F and the four graph curves of action 35.
    Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorParamAnswers (Vort3Emulator& emulator);

/** Values in one emulated block-data dump: parameters 0 .. n-1 of the block. */
constexpr int kVort3EmulatorBlockDataValues = 16;
