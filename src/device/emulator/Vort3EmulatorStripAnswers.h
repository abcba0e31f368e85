#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to what the control strip reads beside the block-editing
    store: the tempo (block 2, parameter 32: action 9 sets the BPM, 26 reads "120 BPM", 0
    reads it back) and the Global preset-number offset (72) and presets per bank (67).
    The amp models of blocks 58 and 59 are their parameter 0 in the block-editing store,
    which answers the strip, the amp information popup and the block editor alike. The
    CPU load is in VORT3_EMULATOR_STATE::strip. Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorStripAnswers (Vort3Emulator& emulator);

/** The name of amp model `index` as the emulated device reads it out (empty below 0). */
juce::String GetVort3EmulatorAmpModelName (int index);

/** The model index an emulated amp block has on a channel (its parameter 0 in the
    block-editing store); -1 for a block the device lacks. */
int GetVort3EmulatorAmpModel (const VORT3_EMULATOR_STATE& state, int blockId, int channel);
