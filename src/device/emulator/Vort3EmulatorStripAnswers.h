#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to what the control strip and the amp information popup read:
    the tempo (block 2, parameter 32: action 9 sets the BPM, 26 reads "120 BPM", 0 reads
    it back), the Global preset-number offset (72) and presets per bank (67), the amp
    model of blocks 58 and 59 (parameter 0, named from the Amplifier value list) and
    their block data with every channel's model (for the blocks listed in the state's
    strip.ampModels). The CPU load and the amp channels'
    models are in VORT3_EMULATOR_STATE::strip. Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorStripAnswers (Vort3Emulator& emulator);

/** The name of amp model `index` as the emulated device reads it out (empty below 0). */
juce::String GetVort3EmulatorAmpModelName (int index);

/** The model index an emulated amp block has on a channel. */
int GetVort3EmulatorAmpModel (const VORT3_EMULATOR_STATE& state, int blockId, int channel);
