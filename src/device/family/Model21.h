#pragma once

#include "device/family/Model20.h"

/** Definitions of the model 0x15 family (one row of six grid cells, four
    scenes, presets named A1 to Z4), for translating presets between models. Same
    operations as the live family's over this family's own tables, and Model20's
    where the two families do not differ. Any thread. */
namespace Model21
{
using SHORT_BLOCK_STATE = Model20::SHORT_BLOCK_STATE;

const DeviceFamilyTables& Tables();

#include "device/family/FamilyTableFunctions.inc"

// The operations that do not differ from Model20's are Model20's.
using Model20::GridCellIndex;
using Model20::GridCellPosition;
using Model20::GetSceneCount;
using Model20::ParseSceneNumber;
using Model20::BuildPresetLabelList;
using Model20::FormatPresetName;
using Model20::ParsePresetName;
using Model20::GetOutputParamId;
using Model20::CabBankOfIndex;
using Model20::UserCabBankIndex;
using Model20::FormatCabSlotName;
using Model20::NormalizeShortBlockState;

bool IsValidBlockId (uint16_t blockId);
/** Model byte 0x14 or 0x15. */
bool CanSetChannel (uint16_t blockId, uint8_t model);
/** Model byte 0x14 or 0x15; false for the shunts. */
bool CanBypassBlock (uint16_t blockId, uint8_t model);
int GetMaxInstances (int type);
/** 7 for Reverb, Delay, Multi Delay, Plex Delay and Pitch Shifter blocks, else -1. */
int GetFixedTempoParamId (uint16_t blockId);
juce::String GetUnitSuffixFromText (const juce::String& text);
bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

/** Slot for bank 0, 256 + slot for bank 1. */
int CabSlotId (int bank, int slot);
bool IsFirmwareAbove2 (const DEVICE_INFO& info);
int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
} // namespace Model21
