#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/family/DeviceRecords.h"

/** The emulator's answers about the current preset and its blocks: preset status
    (action 46), block states (action 1), parameter sets, bypass, channels, scenes,
    preset and scene names, store and change, a preset's information (action 104: its
    stored scene and scene names), grid edits. Writes
    change the emulator's state, so a read after a write shows it. Called by
    InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorEditAnswers (Vort3Emulator& emulator);

/** The 640-byte status record of the state's current preset. */
PRESET_STATUS BuildVort3EmulatorPresetStatus (const VORT3_EMULATOR_STATE& state);
/** A block's 80-byte state record, or its older 56-byte form; the device's state gives
    the block's global-block link (none without it). */
juce::MemoryBlock BuildVort3EmulatorBlockState (int blockId, const VORT3_EMULATOR_STATE::BLOCK& block, bool oldForm,
                                               const VORT3_EMULATOR_STATE* device = nullptr);
