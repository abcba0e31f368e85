#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to a panel's own requests: parameter sets (actions 9 and 82)
    that store the value with its display text in the block's parameter store, the
    block-data dump of function 0x1F and the four graph curves of action 35. */
void InstallVort3EmulatorParamAnswers (Vort3Emulator& emulator);

/** The display text the emulator gives a value it stores. */
juce::String GetVort3EmulatorDisplayText (float value);

/** Values in one emulated block-data dump: parameters 0 .. n-1 of the block. */
constexpr int kVort3EmulatorBlockDataValues = 16;
