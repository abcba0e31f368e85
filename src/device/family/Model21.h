#pragma once

#include "device/family/Model20.h"

/** Definitions of the model 0x15 family, for translating presets between models. Same
    operations as the live family's over this family's own tables, and what it has in
    common with Model20. Any thread. */
struct Model21 : FamilyTableFunctions<Model21>, Model20Common
{
    Model21() = delete;

    static const DeviceFamilyTables& Tables();

    /** Model byte 0x14 or 0x15. */
    static bool CanSetChannel (uint16_t blockId, uint8_t model);
    /** Model byte 0x14 or 0x15; false for the shunts. */
    static bool CanBypassBlock (uint16_t blockId, uint8_t model);
    /** 7 for Reverb, Delay, Multi Delay, Plex Delay and Pitch Shifter blocks, else -1. */
    static int GetFixedTempoParamId (uint16_t blockId);
    static bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

    /** Slot for bank 0, 256 + slot for bank 1. */
    static int CabSlotId (int bank, int slot);
    static bool IsFirmwareAbove2 (const DEVICE_INFO& info);
    static int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
};
