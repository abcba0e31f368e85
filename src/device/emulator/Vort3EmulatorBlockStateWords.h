#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/family/DeviceRecords.h"

/** The words of a block-state record that the grid tiles read: effect type (word 1),
    instance index (2), channel (4), bypassed (5), channel count (6), block name (8-15),
    short name (16-17) and global block number (18: 0 not linked, 1-8 linked, -1 for a
    block that cannot be linked; links come from the device's state, none without it).
    Words 0 and 7 are the caller's. */
void FillVort3EmulatorBlockStateWords (BLOCK_STATE& state, int blockId, const VORT3_EMULATOR_STATE::BLOCK& block,
                                       const VORT3_EMULATOR_STATE* device);

/** The global block number the record carries for a block of the device's state. */
int Vort3EmulatorGlobalBlockNumber (const VORT3_EMULATOR_STATE* device, int blockId);
