/*
 * Answers questions about blocks, parameters, presets and cabinet slots for one device family from
 * constant tables and a few id ranges. Tables() binds the arrays of the unnamed namespace into one
 * object, and many functions here only forward to it, so an edited row reaches all of them. Block
 * ids and type indices are separate number spaces: GetEffectType turns the first into the second,
 * and functions such as GetChannelCount expect the second. The channel, bypass and scene count
 * queries also take a model number and accept just 0x14 and 0x15.
 */
#include "device/manager/Model21.h"

#include "device/manager/BlockIds.h"
#include "device/manager/ParamIds.h"

#include <cstring>

namespace Model21
{
namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "NULL" },
    {  1,  1, 1,   178,  -1,  -1,  -1,  -1,  -1, "Global" },
    {  2,  1, 4,    99,  -1,  -1,  -1,  -1,  -1, "Controllers" },
    {  3, 16, 1,    35,  10,  -1,  -1,  -1,  -1, "Modifier" },
    {  4,  1, 1,     7,  -1,  -1,  -1,  -1,  -1, "Tuner" },
    {  5,  1, 1,    13,  -1,  -1,  -1,  -1,  -1, "IR Capture" },
    {  6, 64, 0,     0,  -1,  -1,  -1,  -1,  -1, "Shunt" },
    {  7,  1, 4,    42,  19,  -1,  -1,  -1,  -1, "Compressor" },
    {  8,  1, 4,    23,  20,  -1,  -1,  -1,  -1, "Graphic EQ" },
    {  9,  1, 4,    37,  -1,  -1,  -1,  -1,  -1, "Parametric EQ" },
    { 10,  1, 4,   152,  10,  -1,  -1,  -1,  -1, "Amp" },
    { 11,  1, 4,    78,  24,  -1,  -1,  -1,  -1, "Cabinet" },
    { 12,  1, 4,    73,  10,  -1,  -1,  -1,  -1, "Reverb" },
    { 13,  1, 4,    90,  10,  -1,  -1,  -1,  -1, "Delay" },
    { 14,  0, 4,   123, 118,  -1,  -1,  -1,  -1, "Multitap Delay" },
    { 15,  0, 4,    98,  94,  -1,  -1,  -1,  -1, "Plex Delay" },
    { 16,  1, 4,    35,  10,  -1,  -1,  -1,  -1, "Chorus" },
    { 17,  1, 4,    36,  10,  -1,  -1,  -1,  -1, "Flanger" },
    { 18,  1, 4,    24,  -1,  -1,  -1,  -1,  -1, "Rotary" },
    { 19,  1, 4,    39,  10,  -1,  -1,  -1,  -1, "Phaser" },
    { 20,  1, 4,    30,  10,  -1,  -1,  -1,  -1, "Wahwah" },
    { 21,  0, 4,    15,  -1,  -1,  -1,  -1,  -1, "Formant" },
    { 22,  1, 4,    25,  10,  -1,  -1,  -1,  -1, "Tremolo / Panner" },
    { 23,  1, 4,   140,  10,  -1,  -1,  -1,  -1, "Pitch Shifter" },
    { 24,  1, 4,    41,  10,  -1,  -1,  -1,  -1, "Filter" },
    { 25,  2, 4,    51,  10,  -1,  -1,  -1,  -1, "Drive" },
    { 26,  1, 4,    18,  14,  -1,  -1,  -1,  -1, "Enhancer" },
    { 27,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
    { 28,  0, 4,    27,  -1,  -1,  -1,  -1,  -1, "Mixer" },
    { 29,  0, 1,    12,  -1,  -1,  -1,  -1,  -1, "Feedback Send" },
    { 30,  0, 1,    16,  -1,  -1,  -1,  -1,  -1, "Feedback Return" },
    { 31,  0, 4,    45,  -1,  -1,  -1,  -1,  -1, "Synth" },
    { 32,  0, 1,    77,  -1,  -1,  -1,  -1,  -1, "Vocoder" },
    { 33,  0, 2,    37,  32,  -1,  -1,  -1,  -1, "Megatap Delay" },
    { 34,  0, 2,    25,  -1,  -1,  -1,  -1,  -1, "Crossover" },
    { 35,  1, 4,    23,  19,  -1,  -1,  -1,  -1, "Gate / Expander" },
    { 36,  0, 2,    16,  14,  -1,  -1,  -1,  -1, "Ring Modulator" },
    { 37,  0, 4,    41,  -1,  -1,  -1,  -1,  -1, "Multiband Compressor" },
    { 38,  0, 4,    58,  10,  -1,  -1,  -1,  -1, "Ten-Tap Delay" },
    { 39,  0, 2,    44,  10,  -1,  -1,  -1,  -1, "Resonator" },
    { 40,  1, 4,    21,  15,  -1,  -1,  -1,  -1, "Volume / Pan" },
    { 41,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 1" },
    { 42,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 2" },
    { 43,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 3" },
    { 44,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input 4" },
    { 45,  1, 4,    18,  -1,  -1,  -1,  -1,  -1, "Input USB" },
    { 46,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 1" },
    { 47,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 2" },
    { 48,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 3" },
    { 49,  1, 4,    38,  -1,  -1,  -1,  -1,  -1, "Output 4" },
    { 50,  0, 1,    34,  -1,  -1,  -1,  -1,  -1, "Looper" },
    { 51,  0, 1,    32,  -1,  -1,  -1,  -1,  -1, "Timbrex" },
    { 52,  0, 1,    16,  -1,  -1,  -1,  -1,  -1, "Realtime Analyzer" },
    { 53,  0, 1,   139,  -1,  -1,  -1,  -1,  -1, "Scene MIDI" },
    { 54,  0, 6,    17,  -1,  -1,  -1,  -1,  -1, "Multiplexer" },
    { 55,  0, 4,    35,  -1,  -1,  -1,  -1,  -1, "IR Player" },
    { 56,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Foot Controller" },
    { 57,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Preset Pedl" },
    { 58,  1, 1,   360,  -1,  -1,  -1,  -1,  -1, "Performance" },
    { 59,  0, 4,    24,  23,  -1,  -1,  -1,  -1, "Dynamic Distortion" },
    { 60,  1, 1,   117,  -1,  -1,  -1,  -1,  -1, "Patch" },
    { 61,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "Effect Ctrl" },
    { 62,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "4CM" },
    { 63,  2, 4,    44,  10,  -1,  -1,  -1,  -1, "NAM Player" },
    { -1,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
};

// Each row gives a type index, its first block id, the number of ids and a name. The row for type
// 63 starts at 209 with 2 ids, so it covers 209 and 210; the next run starts at 212, which leaves
// 211 out. The row with type -1 ends the list, so new runs go above it.
constexpr BLOCK_ID_RUN kOwnRuns[] = {
    { 59, 202, 4, "Dynamic Distortion" },
    { 60, 206, 1, "Patch Control" },
    { 61, 207, 1, "Ctrl" },
    { 62, 208, 1, "4CM" },
    { 63, 209, 2, "NAM Player" },
    { 6, 212, 1, "Shunt" },
    { -1, 0, 0, nullptr },
};

// Keyed by block id, not by type index: IR Capture is type 5 in the table above, where 36 is the
// Ring Modulator.
constexpr BLOCK_NAME_ROW kRenames[] = {
    { 36, "IR Capture" }, { 62, "Cab" },
    { -1, nullptr },
};

// The closing row is marked by the number -1 and a null text, so a new unit goes above it.
constexpr UNIT_ROW kUnits[] = {
    { 0, "" }, { 1, "dB" }, { 2, "Hz" }, { 3, "sec" }, { 4, "ms" }, { 5, "%" }, { 6, "deg" },
    { 7, "ct" }, { 8, "pF" }, { 9, "mm" }, { 10, "BPM" }, { 11, "meters" }, { -1, nullptr },
};

constexpr int kPresets = 104;   // 26 banks of 4
constexpr int kKindTenHigh = 37;
} // namespace

const DeviceFamilyTables& Tables()
{
    // Built on the first call and kept until exit; C++ runs the initialiser of a local static once
    // even when several threads arrive together. In kEffectTypes the index of each row equals its
    // position, because types with 0 max instances keep their rows too; preserve that when adding
    // a type.
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kOwnRuns,
                                            kRenames, kUnits, { 212, 212, 64 });
    return tables;
}

// The grid is one row of six cells, so (0, 5) gives 5, while (0, 6) and (1, 0) give -1. The
// arguments are unsigned, so a negative number converted to them becomes huge and is refused as
// well.
int GridCellIndex (unsigned row, unsigned column) { return row == 0 && column < 6 ? (int) column : -1; }

// The inverse of GridCellIndex. On false, row and column keep whatever the caller had in them.
bool GridCellPosition (int cell, int& row, int& column)
{
    if (cell < 0 || cell >= 6)
        return false;
    row = 0;
    column = cell;
    return true;
}

bool IsShunt (uint16_t blockId) { return Tables().IsShunt (blockId); }
bool IsValidBlockId (uint16_t blockId) { return Tables().IsValidBlockId (blockId); }

// Decides by id range, and the order of the tests matters: the exclusions come first, then the
// range that is delegated, then the general range. For ids not delegated, the result is true for
// 46 to 133, 191 to 198, 202 to 205 and 207 to 210.
bool CanSetChannel (uint16_t blockId, uint8_t model)
{
    if (! (model == 0x14 || model == 0x15))
        return false;
    if ((blockId >= 37 && blockId <= 45) || blockId == 2 || blockId == 201 || blockId == 206)
        return false;
    // These ids follow the rule of model 0x10, whichever of the two models was passed in. The
    // leading :: is needed, as the plain name would find this function again and recurse.
    if (blockId >= 134 && blockId <= 190)
        return ::CanSetChannel (blockId, 0x10);
    // The upper bound 210 is the last id of the NAM Player run in kOwnRuns, so a run added behind
    // it needs this bound raised before its blocks can change channel.
    return blockId >= 37 && blockId <= 210 && blockId != 199 && blockId != 200;
}

// Works by exclusion: an id that is not listed counts as bypassable, even one that no block has.
// Ask IsValidBlockId first when the id may be unknown.
bool CanBypassBlock (uint16_t blockId, uint8_t model)
{
    if (! (model == 0x14 || model == 0x15) || IsShunt (blockId))
        return false;
    return ! (blockId == 0 || blockId == 2 || (blockId >= 126 && blockId <= 129)
              || (blockId >= 182 && blockId <= 185) || blockId == 190);
}

int GetEffectType (uint16_t blockId) { return Tables().GetEffectType (blockId); }
int GetEffectIdOfType (int type) { return Tables().FirstIdOfType (type); }
void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids) { Tables().GetEffectIdsOfType (type, ids); }
bool IsSameEffectType (uint16_t a, uint16_t b) { return Tables().IsSameEffectType (a, b); }
bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance) { return Tables().GetBlockName (blockId, text, dropInstance, true); }
bool GetEffectTypeName (int type, juce::String& text) { return Tables().GetEffectTypeName (type, text); }
bool GetBlockTypeName (uint16_t blockId, juce::String& text) { return Tables().GetBlockTypeName (blockId, text); }
int GetMaxInstances (int type) { return Tables().GetMaxInstances (type); }
int GetChannelCount (int type) { return Tables().GetChannelCount (type); }
int GetSceneCount (uint8_t model) { return model == 0x14 || model == 0x15 ? 4 : -1; }
// The 4 is the scene count that GetSceneCount reports; change both together.
bool ParseSceneNumber (const juce::String& text, int& sceneIndex) { return DeviceFamilyTables::ParseSceneNumber (text, sceneIndex, 4); }

// Appends to labels without clearing it. Index 5 gives 'A' + 1 and 5 % 4 + 1, so "B2" between
// prefix and suffix. Keep count at or below 104, since index 104 would already step past the
// letter Z.
void BuildPresetLabelList (int count, const juce::String& prefix, const juce::String& suffix,
                           juce::StringArray& labels)
{
    for (int i = 0; i < count; ++i)
        labels.add (prefix + juce::String::charToString ((juce::juce_wchar) ('A' + i / 4)) + juce::String (i % 4 + 1) + suffix);
}

// Turns a zero-based preset into a bank letter and a position from 1 to 4: 0 is "A1", 6 is "B3"
// and 103 is "Z4". Outside 0 to 103 it returns false and leaves text as it was.
bool FormatPresetName (int preset, juce::String& text)
{
    if (preset < 0 || preset >= kPresets)
        return false;
    text = juce::String::charToString ((juce::juce_wchar) ('A' + preset / 4)) + juce::String (preset % 4 + 1);
    return true;
}

// The inverse of FormatPresetName, accepting lower case and surrounding blanks. On false, preset
// is not written.
bool ParsePresetName (const juce::String& text, int& preset)
{
    const auto t = text.trim();
    if (t.length() != 2)
        return false;
    const auto letter = juce::CharacterFunctions::toUpperCase (t[0]);
    const auto digit = t[1];
    if (letter < 'A' || letter > 'Z' || digit < '1' || digit > '4')
        return false;
    // For "b3" this is 1 * 4 + 2 = 6. The largest accepted text, "Z4", gives 25 * 4 + 3 = 103, so
    // no separate check against kPresets is needed while there are 26 banks of 4.
    preset = (int) (letter - 'A') * 4 + (int) (digit - '1');
    return true;
}

int GetParamCount (uint16_t blockId) { return Tables().GetParamCount (blockId); }
int GetTypeParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::typeParamId); }
// The four columns read from here to GetMixLinkParamId hold -1 in every row of kEffectTypes. To
// give a type such a parameter, fill in its row; the functions need no change.
int GetSharedParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::sharedParamId); }
int GetBypassParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::bypassParamId); }
int GetMixParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::mixParamId); }
int GetMixLinkParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::mixLinkParamId); }
bool IsSharedParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetSharedParamId (blockId), paramId); }
bool IsBypassParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetBypassParamId (blockId), paramId); }
bool IsMixParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetMixParamId (blockId), paramId); }
bool IsMixLinkParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetMixLinkParamId (blockId), paramId); }

// The type is written only when the parameter is in the list, and type may be null when the caller
// wants just the yes or no.
bool IsModifierListParam (uint16_t blockId, uint16_t paramId, int* type)
{
    if (! Tables().IsListed (kLiveModifierList, blockId, paramId))
        return false;
    if (type != nullptr)
        *type = GetEffectType (blockId);
    return true;
}

bool GetExtraListParams (uint16_t blockId, juce::Array<uint16_t>& paramIds)
{
    return Tables().GetListedParams (kLiveExtraList, blockId, paramIds);
}

int GetOutputParamId (uint16_t) { return -1; }

int GetFixedTempoParamId (uint16_t blockId)
{
    auto* row = Tables().ColumnRow (blockId);
    if (row == nullptr)
        return -1;
    // The cases are type indices, not block ids: Reverb, the Delay, Multitap and Plex types, and
    // Pitch Shifter. Their tempo parameter shares the id 7, so a type whose id differs needs a
    // case of its own.
    switch (row->index)
    {
        case 12: case 13: case 14: case 15: case 23: return 7;
        default: return -1;
    }
}

int GetUnitFromText (const juce::String& text) { return Tables().GetUnitFromText (text, false); }
juce::String GetUnitSuffixFromText (const juce::String& text) { return Tables().GetUnitSuffixFromText (text); }

// Both ends are inclusive and low is 0 for each known kind. Kinds 18 and 19 lie between the
// accepted ranges and are refused like other unknown kinds, leaving low and high untouched.
bool GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    int top = 0;
    if (kind == 10)
        top = kKindTenHigh;
    else if ((kind >= 11 && kind <= 17) || (kind >= 22 && kind <= 24))
        top = 65534;
    else if (kind == 20)
        top = 6;
    else if (kind == 21)
        top = 1;
    else
        return false;
    low = 0;
    high = top;
    return true;
}

// Bank 1 follows bank 0 at an offset of 256, so bank 1, slot 5 is 261. Other banks give -1. The
// slot itself is not checked, and in bank 0 a slot of 256 or more would collide with the ids of
// bank 1.
int CabSlotId (int bank, int slot)
{
    if (bank == 0)
        return slot;
    return bank == 1 ? 256 + slot : -1;
}

int CabBankOfIndex (int) { return -1; }
int UserCabBankIndex (int) { return -1; }
// Slots count from 0 but are shown from 1 with at least three digits: slot 0 is "001". The bank
// does not appear in the text.
void FormatCabSlotName (int, int slot, juce::String& text) { text = juce::String::formatted ("%03d", slot + 1); }
// Compares the major number only, so any 2.x firmware still answers false, as does model 0x14 with
// any firmware.
bool IsFirmwareAbove2 (const DEVICE_INFO& info) { return info.model == 0x15 && FirmwareMajor (info) > 2; }

// Uses the same condition as IsFirmwareAbove2, so a change to the firmware limit belongs in both.
// The capabilities are not consulted.
int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS&)
{
    return info.model == 0x15 && FirmwareMajor (info) > 2 ? 128 : 0;
}

// Leaves state either a full copy of the data or all zeros, never a mixture. Null data and a
// length that is too short or too long both end as zeros, with no sign to the caller.
void NormalizeShortBlockState (const uint8_t* data, int length, SHORT_BLOCK_STATE& state)
{
    state.fill (0);
    // The length must match exactly before the copy. memcpy takes state.size() as a number of
    // bytes, so this relies on one-byte elements.
    if (data != nullptr && length == (int) state.size())
        std::memcpy (state.data(), data, state.size());
}
} // namespace Model21
