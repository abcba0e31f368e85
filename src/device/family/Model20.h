#pragma once

#include "device/family/DeviceFamilyTables.h"
#include "device/family/DeviceRecords.h"
#include "device/family/ParamIds.h"

#include <array>

/** Definitions of the model 0x14 family (one row of six grid cells, four
    scenes, presets named A1 to Z4), for translating presets between models. Same
    operations as the live family's over this family's own tables; any thread. */
namespace Model20
{
/** The 54-byte block state of this family and the next. */
using SHORT_BLOCK_STATE = std::array<uint8_t, 54>;

const DeviceFamilyTables& Tables();
/** Unit suffixes of this family, also those of the next. */
extern const UNIT_ROW kUnits[];

#include "device/family/FamilyTableFunctions.inc"

/** Column 0-5 of the single row; -1 otherwise. */
int GridCellIndex (unsigned row, unsigned column);
bool GridCellPosition (int cell, int& row, int& column);
bool IsValidBlockId (uint16_t blockId);
bool CanSetChannel (uint16_t blockId, uint8_t model);
bool CanBypassBlock (uint16_t blockId, uint8_t model);
int GetMaxInstances (int type);
/** 4 for model byte 0x14 or 0x15, -1 otherwise. */
int GetSceneCount (uint8_t model);
bool ParseSceneNumber (const juce::String& text, int& sceneIndex);
/** Appends prefix + bank letter + position 1-4 + suffix: A1, A2, .. */
void BuildPresetLabelList (int count, const juce::String& prefix, const juce::String& suffix,
                           juce::StringArray& labels);
/** Preset 0-103 as "A1" .. "Z4"; false (text untouched) otherwise. */
bool FormatPresetName (int preset, juce::String& text);
/** "A1" .. "Z4" (either letter case) back to 0-103; false (output untouched) otherwise. */
bool ParsePresetName (const juce::String& text, int& preset);

/** Always -1: the family's outputs have no such parameter. */
int GetOutputParamId (uint16_t blockId);
/** 7 for Reverb, Delay, Multi Delay, Plex Delay and Pitch Shifter, -1 for other types. */
int FixedTempoParamOfType (int type);
/** FixedTempoParamOfType of the block's type. */
int GetFixedTempoParamId (uint16_t blockId);
juce::String GetUnitSuffixFromText (const juce::String& text);
bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

int CabSlotId (int bank, int slot);
int CabBankOfIndex (int index);
int UserCabBankIndex (int bank);
/** Slot + 1 in three digits; the family has no bank prefixes. */
void FormatCabSlotName (int bank, int slot, juce::String& text);
bool IsFirmwareAbove4 (const DEVICE_INFO& info);
int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
/** Clears the record, then copies a reply of exactly its size. */
void NormalizeShortBlockState (const uint8_t* data, int length, SHORT_BLOCK_STATE& state);
} // namespace Model20
