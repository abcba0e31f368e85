#pragma once

#include "device/family/DeviceFamilyTables.h"
#include "device/family/DeviceRecords.h"
#include "device/family/FamilyTableFunctions.h"
#include "device/family/ParamIds.h"

#include <array>

/** What the model 0x14 and 0x15 families have in common: one row of six grid cells,
    four scenes, presets named A1 to Z4, cab slots without bank prefixes, a short
    block state and the unit suffixes. Any thread. */
struct Model20Common
{
    /** The 54-byte block state of both families. */
    using SHORT_BLOCK_STATE = std::array<uint8_t, 54>;

    /** Unit suffixes of both families. */
    static const UNIT_ROW kUnits[];

    /** Column 0-5 of the single row; -1 otherwise. */
    static int GridCellIndex (unsigned row, unsigned column);
    static bool GridCellPosition (int cell, int& row, int& column);
    /** 4 for model byte 0x14 or 0x15, -1 otherwise. */
    static int GetSceneCount (uint8_t model);
    static bool ParseSceneNumber (const juce::String& text, int& sceneIndex);
    /** Appends prefix + bank letter + position 1-4 + suffix: A1, A2, .. */
    static void BuildPresetLabelList (int count, const juce::String& prefix, const juce::String& suffix,
                                      juce::StringArray& labels);
    /** Preset 0-103 as "A1" .. "Z4"; false (text untouched) otherwise. */
    static bool FormatPresetName (int preset, juce::String& text);
    /** "A1" .. "Z4" (either letter case) back to 0-103; false (output untouched) otherwise. */
    static bool ParsePresetName (const juce::String& text, int& preset);

    /** Always -1: the families' outputs have no such parameter. */
    static int GetOutputParamId (uint16_t blockId);

    static int CabBankOfIndex (int index);
    static int UserCabBankIndex (int bank);
    /** Slot + 1 in three digits; the families have no bank prefixes. */
    static void FormatCabSlotName (int bank, int slot, juce::String& text);
    /** Clears the record, then copies a reply of exactly its size. */
    static void NormalizeShortBlockState (const uint8_t* data, int length, SHORT_BLOCK_STATE& state);
};

/** Definitions of the model 0x14 family, for translating presets between models. Same
    operations as the live family's over this family's own tables; any thread. */
struct Model20 : FamilyTableFunctions<Model20>, Model20Common
{
    Model20() = delete;

    static const DeviceFamilyTables& Tables();

    static bool CanSetChannel (uint16_t blockId, uint8_t model);
    static bool CanBypassBlock (uint16_t blockId, uint8_t model);

    /** 7 for Reverb, Delay, Multi Delay, Plex Delay and Pitch Shifter, -1 for other types. */
    static int FixedTempoParamOfType (int type);
    /** FixedTempoParamOfType of the block's type. */
    static int GetFixedTempoParamId (uint16_t blockId);
    static bool GetValueRangeOfKind (int16_t kind, int& low, int& high);

    static int CabSlotId (int bank, int slot);
    static bool IsFirmwareAbove4 (const DEVICE_INFO& info);
    static int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
};
