/*
 * Answers questions about the blocks, parameters, cab slots and foot-controller numbers of model
 * 0x12. Most calls go through one of two objects: the family tables, built on first use from the
 * constant rows here together with shared runs and units, and a constant map of parameter numbers.
 * The rest gate a shared function by model, adjust its result for this family or work from
 * constants. Firmware matters in a few places, above all for Multi Delay and for the function
 * lists, which are derived once in three sizes and picked by version. Callers need no setup call
 * and may ask in any order.
 */
#include "device/manager/Model18.h"

#include "device/manager/BlockIds.h"
#include "device/manager/CabSlots.h"
#include "device/manager/ParamIds.h"
#include "device/manager/PedlParamIds.h"

#include <cstring>
#include <vector>

namespace Model18
{
namespace
{
// index, max instances, channels, parameters, type, shared, bypass, mix, mix link, name
constexpr EFFECT_TYPE_ROW kEffectTypes[] = {
    {  0,  1, 1,     0,  -1,  -1,  -1,  -1,  -1, "NULL" },
    {  1,  1, 1, 14911,  -1,  -1,  -1,  -1,  -1, "Global" },
    {  2,  1, 4,   130,  -1,  -1,  -1,  -1,  -1, "Controllers" },
    {  3, 32, 1,    25,   0,  -1,  -1,  -1,  -1, "Modifier" },
    {  4,  1, 1,     7,  -1,  -1,  -1,  -1,  -1, "Tuner" },
    {  5,  0, 1,     2,  -1,  -1,  -1,  -1,  -1, "IR Capture" },
    {  6, 64, 0,     0,  -1,  -1,  -1,  -1,  -1, "Shunt" },
    {  7,  2, 4,    37,  12,  14,   9,  11,  -1, "Compressor" },
    {  8,  4, 4,    20,  15,  13,  18,  10,  14, "Graphic EQ" },
    {  9,  4, 4,    33,  -1,  22,  24,  -1,  23, "Parametric EQ" },
    { 10,  2, 4,   147,  10,   3,   5,  -1,  -1, "Amplifier" },
    { 11,  2, 4,   106,  31,  30,  32,  -1,  -1, "Cabinet" },
    { 12,  2, 4,    73,  10,   3,   5,   0,   4, "Reverb" },
    { 13,  2, 4,    91,  10,   3,   5,   0,   4, "Delay" },
    { 14,  2, 4,   121,   0,  34,  37,  31,  35, "Multi Delay" },
    { 15,  1, 4,    96,   0,  76,  78,  73,  77, "Plex Delay" },
    { 16,  2, 4,    32,   0,  13,  15,  10,  14, "Chorus" },
    { 17,  2, 4,    33,   0,  14,  16,  11,  15, "Flanger" },
    { 18,  2, 4,    21,  -1,   8,  11,   5,  -1, "Rotary" },
    { 19,  2, 4,    36,   0,  14,  16,  11,  15, "Phaser" },
    { 20,  2, 4,    25,   0,   8,  12,   9,  -1, "Wahwah" },
    { 21,  2, 4,    12,  -1,   9,   8,   5,  10, "Formant" },
    { 22,  2, 4,    22,   0,   9,  14,   6,  10, "Tremolo / Panner" },
    { 23,  1, 4,   116,   0,  41,  44,  38,  42, "Pitch Shifter" },
    { 24,  4, 4,    42,   0,   6,   8,  -1,  -1, "Filter" },
    { 25,  3, 4,    44,   0,   5,   7,   4,  -1, "Drive" },
    { 26,  2, 4,    12,   6,  -1,   5,  -1,  -1, "Enhancer" },
    { 27,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
    { 28,  4, 4,    23,  -1,  15,  16,  -1,  -1, "Mixer" },
    { 29,  2, 1,     2,  -1,  -1,  -1,  -1,  -1, "Feedback Send" },
    { 30,  2, 1,     6,  -1,   3,   5,  -1,   4, "Feedback Return" },
    { 31,  1, 4,    42,  -1,  26,  28,  23,  27, "Synth" },
    { 32,  0, 1,    67,  -1,  16,  18,  13,  17, "Vocoder" },
    { 33,  2, 2,    35,  28,  20,  22,  17,  21, "Megatap Delay" },
    { 34,  2, 2,    15,  -1,  13,  14,  10,  -1, "Crossover" },
    { 35,  4, 4,    19,  14,  11,  12,   8,  -1, "Gate / Expander" },
    { 36,  1, 2,    13,  10,   7,   9,   4,   8, "Ring Modulator" },
    { 37,  2, 4,    37,  -1,  26,  27,  23,  -1, "Multiband Compressor" },
    { 38,  2, 4,    48,   0,  43,  45,  40,  44, "Ten-Tap Delay" },
    { 39,  2, 2,    40,   0,  36,  38,  33,  37, "Resonator" },
    { 40,  4, 4,    15,   9,   7,   3,  -1,  -1, "Volume / Pan" },
    { 41,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 1" },
    { 42,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 2" },
    { 43,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input 3" },
    { 44,  1, 4,    10,  -1,  -1,   6,  -1,  -1, "Input USB" },
    { 45,  0, 4,    10,  -1,  -1,   6,  -1,  -1, "Input USB" },
    { 46,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 1" },
    { 47,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 2" },
    { 48,  1, 4,    26,  -1,  14,  15,  -1,  -1, "Output 3" },
    { 49,  0, 4,    26,  -1,  14,  15,  -1,  -1, "Output 4" },
    { 50,  1, 1,    24,  -1,   3,   4,  -1,  -1, "Looper" },
    { 51,  0, 1,    21,  -1,   7,   8,  -1,  -1, "Timbrex" },
    { 52,  0, 1,     6,  -1,  -1,  -1,  -1,  -1, "Realtime Analyzer" },
    { 53,  1, 1,   257,  -1,  -1,  -1,  -1,  -1, "Scene MIDI" },
    { 54,  2, 6,     7,  -1,   4,   5,  -1,  -1, "Multiplexer" },
    { 55,  0, 0,    20,  -1,   9,  10,  -1,  -1, "IR Player" },
    { 56,  1, 1,  6509,  -1,  -1,  -1,  -1,  -1, "Foot Controller" },
    { 57,  1, 1,  1525,  -1,  -1,  -1,  -1,  -1, "Preset Pedl" },
    { 58,  1, 1,   350,  -1,  -1,  -1,  -1,  -1, "Performance" },
    { 59,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, "Dynamic Distortion" },
    { 60,  2, 4,    32,  10,   3,   5,  -1,  -1, "NAM Player" },
    { -1,  0, 0,     0,  -1,  -1,  -1,  -1,  -1, nullptr },
};

// Each run gives a type, its first block id, the number of ids and a name: the first row puts NAM
// Player, type 60, at ids 206 and 207. The runs add to the common ones passed beside them in
// Tables(). The row with type -1 closes the list, so new rows go above it.
constexpr BLOCK_ID_RUN kOwnRuns[] = {
    { 60, 206, 2, "NAM Player" },
    { 6, 1024, 1, "Shunt" },
    { -1, 0, 0, nullptr },
};

// Pairs of a block id and this family's name for it, closed by an id of -1.
constexpr BLOCK_NAME_ROW kRenames[] = {
    { 40, "Input USB" }, { 110, "Pitch" }, { 130, "Synth" }, { 150, "Ring Modulator" }, { 166, "Looper" },
    { 178, "Plex Delay" }, { -1, nullptr },
};

// High end that GetValueRangeOfKind reports for kind 0, in place of the shared one.
constexpr int kKindZeroHigh = 59;
// Row number of Multi Delay in kEffectTypes. The firmware rules below compare types with it, so it
// must follow the row if the table is renumbered.
constexpr int kMultiDelay = 14;

// Gives the tempo parameter that belongs to a type as such, without a list lookup.
// IsFixedTempoParam and IsTempoParam both ask here, so an exception added for a type reaches the
// two alike.
int FixedTempoParam (int type)
{
    // Reverb (12) and Delay (13) have numbers of their own in this family and must be caught
    // before the shared rule, which would otherwise answer for them.
    if (type == 12)
        return 39;
    if (type == 13)
        return 18;
    return FixedTempoParamOfType (type);
}

// Firmware before 8.02 runs one Multi Delay only.
bool BeforeSecondMultiDelay (const DEVICE_INFO& info)
{
    // The minor number counts only within major 8: 7.09 and 8.01 come before the change, 8.02 and
    // 9.00 do not.
    const uint32_t major = FirmwareMajor (info);
    return major < 8 || (major == 8 && info.minor < 2);
}

// A stretch of consecutive ids: { 118, 3 } stands for 118, 119 and 120.
struct ID_RUN
{
    int32_t firstId;
    int32_t count;
};

// The longest second list in run form. The order of the runs matters: Lists() clears and removes
// entries by position, so a run that is added, moved or resized shifts the fixed indices used
// there.
constexpr ID_RUN kLatestSecondRuns[] = {
    { 58, 2 }, { 62, 2 }, { 78, 2 }, { 46, 2 }, { 2, 1 }, { 70, 2 }, { 118, 3 }, { 122, 2 }, { 186, 2 },
    { 182, 2 }, { 114, 4 }, { 82, 2 }, { 98, 2 }, { 146, 4 }, { 50, 4 }, { 37, 4 }, { 166, 1 }, { 138, 2 },
    { 126, 4 }, { 154, 2 }, { 74, 2 }, { 191, 2 }, { 206, 2 }, { 42, 3 }, { 54, 4 }, { 90, 2 }, { 110, 1 },
    { 178, 1 }, { 162, 2 }, { 66, 2 }, { 150, 1 }, { 86, 2 }, { 130, 1 }, { 158, 2 }, { 106, 2 }, { 102, 4 },
    { 94, 2 }, { 142, 2 },
};

// Positions in the full list of 86. The runs before { 206, 2 } hold 53 ids, so entries 53 and 54
// are 206 and 207. The run { 74, 2 } fills entries 49 and 50, so entry 50 is id 75.
constexpr int kNamIndex = 53, kMultiDelay2Index = 50;

// One pair of lists for each of three firmware ranges. Both lists of a pair have the same length,
// and at each index the first holds either the same id as the second or 0.
struct FUNCTION_LISTS
{
    std::vector<int32_t> lists[3][2];   // [86, 84, 83 entries][first, second]
};

// Builds the lists on the first call and returns the same object from then on. The language runs
// the initialisation of a local static once even when several threads arrive together, and the
// lists are const afterwards, so readers need no lock.
const FUNCTION_LISTS& Lists()
{
    static const FUNCTION_LISTS lists = []
    {
        std::vector<int32_t> second;
        for (const auto& run : kLatestSecondRuns)
            for (int i = 0; i < run.count; ++i)
                second.push_back (run.firstId + i);
        // The fixed positions used below fit only a list of this length, so an edit of the runs
        // that changes the total stops here in a debug build.
        jassert (second.size() == 86);
        auto first = second;
        // These entries are set to 0 and not erased, so the ones behind them keep their positions
        // and both lists stay equally long. Entry 8 is id 2, entries 18 and 19 are 182 and 183, 43
        // to 46 are 126 to 129, and 51 and 52 are 191 and 192.
        for (const int index : { 8, 18, 19, 43, 44, 45, 46, 51, 52 })
            first[(size_t) index] = 0;

        FUNCTION_LISTS l;
        // The full lists are copied out before anything is erased; each shorter size is then cut
        // from the one before it.
        l.lists[0][0] = first;
        l.lists[0][1] = second;
        // Both lists lose the same two entries, which keeps them aligned and leaves 84.
        for (auto* list : { &first, &second })
            list->erase (list->begin() + kNamIndex, list->begin() + kNamIndex + 2);
        l.lists[1][0] = first;
        l.lists[1][1] = second;
        // Entry 50 lies in front of the pair erased above, so its position still holds, and 83
        // entries remain. Erasing it first would move that pair from 53 to 52 and make kNamIndex
        // wrong.
        for (auto* list : { &first, &second })
            list->erase (list->begin() + kMultiDelay2Index);
        l.lists[2][0] = first;
        l.lists[2][1] = second;
        return l;
    }();
    return lists;
}

const std::vector<int32_t>& FunctionList (const DEVICE_INFO& info, bool firstList)
{
    const uint32_t major = FirmwareMajor (info);
    // Major 13 and up take the full 86 entries, 8.02 to the end of 12 take 84, and older firmware
    // takes 83. So 13.00 gets size index 0, 8.02 and 12.05 get 1, and 8.01 gets 2. The limit at
    // 8.02 is also the one in BeforeSecondMultiDelay; the two must change together.
    const int size = major > 12 ? 0 : ((major == 8 && info.minor >= 2) || (major >= 9 && major <= 12) ? 1 : 2);
    return Lists().lists[size][firstList ? 0 : 1];
}
} // namespace

// Every table lookup of this family goes through this one object, which is built on the first call
// and const from then on.
const DeviceFamilyTables& Tables()
{
    static const DeviceFamilyTables tables (kEffectTypes, DeviceFamilyTables::CommonBlockRuns(), kOwnRuns,
                                            kRenames, kLiveUnits, { 1024, 1024, 64 });
    return tables;
}

// One constant map serves all the foot-controller, song and set-list functions below. Being
// constexpr, it is set up at compile time and needs no initialisation on the first call.
const PedlParamMap& PedlMap()
{
    static constexpr PedlParamMap map ({ 5537, 5969, 4, 6509, 8721, 9361, 13201, 13970, 14739, 14868 });
    return map;
}

// The leading :: reaches the shared function of the same name. Without it the name would resolve
// to this very function, and the call would never end. The same goes for the other calls below
// that begin with ::.
int GridCellIndex (unsigned row, unsigned column) { return ::GridCellIndex (row, column); }
bool GridCellPosition (int cell, int& row, int& column) { return ::GridCellPosition (cell, row, column); }
bool IsShunt (uint16_t blockId) { return Tables().IsShunt (blockId); }

bool IsValidBlockId (uint16_t blockId, const DEVICE_INFO* info)
{
    // Only a record with firmware before 8.02 cuts Multi Delay down to its first id; its second id
    // is then refused even though the tables hold it. Ids from 1024 on, where the Shunt run
    // begins, skip this and go to the general check, as every id does when info is null.
    if (info != nullptr && BeforeSecondMultiDelay (*info) && blockId < 1024
        && Tables().FindTypeOfId (blockId) == kMultiDelay)
        return blockId == Tables().FirstIdOfType (kMultiDelay);
    return Tables().IsValidBlockId (blockId);
}

// Has to agree with IsValidBlockId about Multi Delay: old firmware gets one instance, matching the
// single id accepted there. A null record leaves the count to the tables.
int GetMaxInstances (int type, const DEVICE_INFO* info)
{
    if (type == kMultiDelay && info != nullptr && BeforeSecondMultiDelay (*info))
        return 1;
    return Tables().GetMaxInstances (type);
}

// The model is tested here and then replaced by 0x10, so the shared function judges the block by
// its 0x10 rule. For any model but 0x12, even 0x10 itself, the answer is false without asking it.
bool CanSetChannel (uint16_t blockId, uint8_t model) { return model == 0x12 && ::CanSetChannel (blockId, 0x10); }
bool CanBypassBlock (uint16_t blockId, uint8_t model) { return model == 0x12 && ::CanBypassBlock (blockId, 0x10); }
// Another model gives -1 and not 0, so the result must be checked before it serves as a loop limit
// or size.
int GetSceneCount (uint8_t model) { return model == 0x12 ? 8 : -1; }
int GetOutputParamId (uint16_t blockId) { return ::GetOutputParamId (blockId); }
// Majors alone are compared: 4.99 is not above 4, 5.00 is.
bool IsFirmwareAbove4 (const DEVICE_INFO& info) { return info.model == 0x12 && FirmwareMajor (info) > 4; }
bool IsFirmwareAbove12 (const DEVICE_INFO& info) { return info.model == 0x12 && FirmwareMajor (info) > 12; }

int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS&)
{
    // The same limit as in IsFirmwareAbove12: 12.x has no such slots and 13.00 has 50. The
    // capabilities play no part in it.
    return info.model == 0x12 && FirmwareMajor (info) >= 13 ? 50 : 0;
}

void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state)
{
    // Cleared first, so that a null pointer or a wrong length cannot leave the values of an
    // earlier reply in a record that the caller reuses. The bytes are then copied as they are,
    // with no change of byte order.
    state = {};
    if (data != nullptr && length == (int) sizeof (BLOCK_STATE))
        std::memcpy (state.words, data, sizeof (BLOCK_STATE));
}

int GetPedlLinkCount() { return 2; }

int GetEffectType (uint16_t blockId) { return Tables().GetEffectType (blockId); }
int GetEffectIdOfType (int type) { return Tables().FirstIdOfType (type); }
void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids) { Tables().GetEffectIdsOfType (type, ids); }
bool IsSameEffectType (uint16_t a, uint16_t b) { return Tables().IsSameEffectType (a, b); }
bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance) { return Tables().GetBlockName (blockId, text, dropInstance, true); }
bool GetEffectTypeName (int type, juce::String& text) { return Tables().GetEffectTypeName (type, text); }
bool GetBlockTypeName (uint16_t blockId, juce::String& text) { return Tables().GetBlockTypeName (blockId, text); }
int GetChannelCount (int type) { return Tables().GetChannelCount (type); }
// The limit of 8 is the scene count that GetSceneCount reports; keep the two equal.
bool ParseSceneNumber (const juce::String& text, int& sceneIndex) { return DeviceFamilyTables::ParseSceneNumber (text, sceneIndex, 8); }

void BuildPresetLabelList (int count, int firstNumber, const juce::String& prefix,
                           const juce::String& suffix, juce::StringArray& labels)
{
    ::BuildPresetLabelList (count, firstNumber, prefix, suffix, labels);
}

int GetParamCount (uint16_t blockId) { return Tables().GetParamCount (blockId); }
// This getter and the next four each read one column of the row for the block's type, picked by
// member pointer. The Compressor row, type 7, holds 12, 14, 9, 11 and -1 in that order, the last
// meaning that it has no mix link parameter.
int GetTypeParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::typeParamId); }
int GetSharedParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::sharedParamId); }
int GetBypassParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::bypassParamId); }
// Zero is a real parameter id here, as the Reverb and Delay rows show, so a missing parameter must
// be told by a negative value and not by zero.
int GetMixParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::mixParamId); }
int GetMixLinkParamId (uint16_t blockId) { return Tables().GetColumn (blockId, &EFFECT_TYPE_ROW::mixLinkParamId); }
// This test and the three after it ask the getters above, so a change to a table row reaches both
// the getter and its test.
bool IsSharedParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetSharedParamId (blockId), paramId); }
bool IsBypassParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetBypassParamId (blockId), paramId); }
bool IsMixParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetMixParamId (blockId), paramId); }
bool IsMixLinkParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetMixLinkParamId (blockId), paramId); }

// The type is written only after a hit: on false the caller's variable keeps its value, and a null
// pointer is accepted for callers that don't want it.
bool IsModifierListParam (uint16_t blockId, uint16_t paramId, int* type)
{
    if (! Tables().IsListed (kLiveModifierList, blockId, paramId))
        return false;
    if (type != nullptr)
        *type = GetEffectType (blockId);
    return true;
}

// Asks a different list from the ones IsTempoParam searches, so the two functions need not agree
// on a parameter.
bool IsTempoListParam (uint16_t blockId, uint16_t paramId) { return Tables().IsListed (kLiveTempoList, blockId, paramId); }

bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId)
{
    // Turns away 0 and the ids from 1024 up before any type lookup.
    if (blockId < 1 || blockId > 1023)
        return false;
    const int type = Tables().FindTypeOfId (blockId);
    // The type is tested first, so that FixedTempoParam never gets a negative one.
    return type >= 0 && DeviceFamilyTables::ColumnMatches (FixedTempoParam (type), paramId);
}

bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type)
{
    if (! Tables().IsListed (kLiveTempoModeList, blockId, paramId))
        return false;
    if (type != nullptr)
        *type = GetEffectType (blockId);
    return true;
}

// Joins three sources, and a hit in one is enough: the type's fixed tempo parameter, the tempo
// mode list and the second tempo mode list.
bool IsTempoParam (uint16_t blockId, uint16_t paramId)
{
    if (blockId == 0 || IsShunt (blockId))
        return false;
    // A Reverb block matches parameter 39 here and a Delay block 18, with no need for an entry in
    // either list. A miss is not final, as the lists are still searched.
    if (blockId < 1024 && DeviceFamilyTables::ColumnMatches (FixedTempoParam (GetEffectType (blockId)), paramId))
        return true;
    return Tables().IsListed (kLiveTempoModeList, blockId, paramId)
        || Tables().IsListed (kLiveSecondTempoModeList, blockId, paramId);
}

bool GetExtraListParams (uint16_t blockId, juce::Array<uint16_t>& paramIds)
{
    return Tables().GetListedParams (kLiveExtraList, blockId, paramIds);
}

int GetUnitFromText (const juce::String& text) { return Tables().GetUnitFromText (text, false); }

bool GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    // The shared function must accept the kind before the high end is replaced, and the low end
    // stays as it set it.
    if (! ::GetValueRangeOfKind (kind, low, high))
        return false;
    if (kind == 0)
        high = kKindZeroHigh;
    return true;
}

// The two banks start 1024 ids apart: slot 5 is 2053 in bank 2 and 3077 in bank 4. The slot is not
// checked, so callers must keep it within 0 to 1023; slot 1024 of bank 2 would equal slot 0 of
// bank 4.
int CabSlotId (int bank, int slot)
{
    switch (bank)
    {
        case 2: return 2048 + slot;
        case 4: return 3072 + slot;
        default: return -1;
    }
}

// Steps through exactly the banks that CabSlotId can pack. An index past them gives -1, which
// CabSlotId in turn answers with -1.
int CabBankOfIndex (int index)
{
    switch (index)
    {
        case 0: return 2;
        case 1: return 4;
        default: return -1;
    }
}

// Undoes CabBankOfIndex for bank 2 only: bank 4 gives -1 here, although index 1 leads to it.
int UserCabBankIndex (int bank) { return bank == 2 ? 0 : -1; }

void FormatCabSlotName (int bank, int slot, juce::String& text)
{
    // The slot counts from 0 but is shown from 1, padded to four digits: bank 2, slot 0 reads
    // "U:0001". A bank outside 0 to 4 loses just the prefix, and the test keeps the array index in
    // range.
    static constexpr const char* prefixes[] = { "F1:", "F2:", "U:", "L:", "S:" };
    const juce::String prefix = bank >= 0 && bank <= 4 ? prefixes[bank] : "";
    text = prefix + juce::String::formatted ("%04d", slot + 1);
}

int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value)
{
    // The record must be that of the device the value belongs to, since positions shift with the
    // firmware: id 42 is entry 55 of the full list, 53 of the list of 84 and 52 of the list of 83.
    const auto& list = FunctionList (info, firstList);
    return MapPedlFunctionIdInList (list.data(), (int) list.size(), direction, value);
}

// From here on each function passes its arguments to the map unchanged and returns the map's
// answer. One kind fills block and param from a position; the From kind leads back from a param.
bool PedlLayoutNameParam (int layout, uint16_t& block, uint16_t& param) { return PedlMap().PedlLayoutNameParam (layout, block, param); }
bool PedlLayoutFromNameParam (uint16_t param, int& layout) { return PedlMap().PedlLayoutFromNameParam (param, layout); }
bool PedlSwitchCategoryParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return PedlMap().PedlSwitchCategoryParam (tap, layout, sw, block, param); }
// A From call is given no block id, so the caller must know already that the number belongs to the
// right block. Here tap is an input too: it has to be supplied and is not worked out from the
// number.
bool PedlSwitchFromCategoryParam (bool tap, uint16_t param, int& layout, int& sw) { return PedlMap().PedlSwitchFromCategoryParam (tap, param, layout, sw); }
bool PedlSwitchFunctionParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return PedlMap().PedlSwitchFunctionParam (tap, layout, sw, block, param); }
bool PedlSwitchFromFunctionParam (bool tap, uint16_t param, int& layout, int& sw) { return PedlMap().PedlSwitchFromFunctionParam (tap, param, layout, sw); }
bool PedlSwitchDisplayParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return PedlMap().PedlSwitchDisplayParam (tap, layout, sw, block, param); }
bool PedlSwitchFromDisplayParam (bool tap, uint16_t param, int& layout, int& sw) { return PedlMap().PedlSwitchFromDisplayParam (tap, param, layout, sw); }
bool PedlSwitchLabelParam (bool tap, int layout, int sw, uint16_t& block, uint16_t& param) { return PedlMap().PedlSwitchLabelParam (tap, layout, sw, block, param); }
bool PedlSwitchValueParam (bool tap, int layout, int sw, int value, uint16_t& block, uint16_t& param) { return PedlMap().PedlSwitchValueParam (tap, layout, sw, value, block, param); }
bool PedlSwitchFromValueParam (bool tap, uint16_t param, int& layout, int& sw, int& value) { return PedlMap().PedlSwitchFromValueParam (tap, param, layout, sw, value); }
bool PedlConfigParam (int setting, uint16_t& block, uint16_t& param) { return PedlMap().PedlConfigParam (setting, block, param); }
bool PedlSwitchRingColorParam (int layout, int sw, uint16_t& block, uint16_t& param) { return PedlMap().PedlSwitchRingColorParam (layout, sw, block, param); }
bool PedlLayoutLinkParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) { return PedlMap().PedlLayoutLinkParam (tap, layout, sw, link, block, param); }
// Brings back less than PedlLayoutLinkParam was given: layout and sw, but neither tap nor link.
// The view pair below behaves alike.
bool PedlLayoutFromLinkParam (uint16_t param, int& layout, int& sw) { return PedlMap().PedlLayoutFromLinkParam (param, layout, sw); }
bool PedlLayoutViewParam (bool tap, int layout, int sw, int link, uint16_t& block, uint16_t& param) { return PedlMap().PedlLayoutViewParam (tap, layout, sw, link, block, param); }
bool PedlLayoutFromViewParam (uint16_t param, int& layout, int& sw) { return PedlMap().PedlLayoutFromViewParam (param, layout, sw); }
bool PresetPedlSwitchParam (int layout, int sw, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlSwitchParam (layout, sw, block, param); }
bool PresetPedlFromSwitchParam (uint16_t param, int& layout, int& sw) { return PedlMap().PresetPedlFromSwitchParam (param, layout, sw); }
// Unlike the switch pair above, these take a single w where the matching Pedl functions take
// layout and sw.
bool PresetPedlCategoryParam (bool tap, int w, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlCategoryParam (tap, w, block, param); }
bool PresetPedlFromCategoryParam (bool tap, uint16_t param, int& w) { return PedlMap().PresetPedlFromCategoryParam (tap, param, w); }
bool PresetPedlFunctionParam (bool tap, int w, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlFunctionParam (tap, w, block, param); }
bool PresetPedlFromFunctionParam (bool tap, uint16_t param, int& w) { return PedlMap().PresetPedlFromFunctionParam (tap, param, w); }
bool PresetPedlDisplayParam (bool tap, int w, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlDisplayParam (tap, w, block, param); }
bool PresetPedlFromDisplayParam (bool tap, uint16_t param, int& w) { return PedlMap().PresetPedlFromDisplayParam (tap, param, w); }
bool PresetPedlLabelParam (bool tap, int w, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlLabelParam (tap, w, block, param); }
bool PresetPedlValueParam (bool tap, int w, int value, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlValueParam (tap, w, value, block, param); }
bool PresetPedlFromValueParam (bool tap, uint16_t param, int& w, int& value) { return PedlMap().PresetPedlFromValueParam (tap, param, w, value); }
bool PresetPedlSettingParam (int setting, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlSettingParam (setting, block, param); }
bool PresetPedlLinkParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlLinkParam (tap, w, link, block, param); }
bool PresetPedlViewParam (bool tap, int w, int link, uint16_t& block, uint16_t& param) { return PedlMap().PresetPedlViewParam (tap, w, link, block, param); }
bool SongNameParam (int song, uint16_t& block, uint16_t& param) { return PedlMap().SongNameParam (song, block, param); }
bool SongFromNameParam (uint16_t param, int& song) { return PedlMap().SongFromNameParam (param, song); }
bool SongSectionNameParam (int song, int section, uint16_t& block, uint16_t& param) { return PedlMap().SongSectionNameParam (song, section, block, param); }
// Song and section come back together, as a section number means nothing without its song.
bool SongSectionFromNameParam (uint16_t param, int& song, int& section) { return PedlMap().SongSectionFromNameParam (param, song, section); }
bool SongSectionPresetParam (int song, int section, uint16_t& block, uint16_t& param) { return PedlMap().SongSectionPresetParam (song, section, block, param); }
bool SongSectionFromPresetParam (uint16_t param, int& song, int& section) { return PedlMap().SongSectionFromPresetParam (param, song, section); }
bool SongSectionSceneParam (int song, int section, uint16_t& block, uint16_t& param) { return PedlMap().SongSectionSceneParam (song, section, block, param); }
bool SongSectionFromSceneParam (uint16_t param, int& song, int& section) { return PedlMap().SongSectionFromSceneParam (param, song, section); }
bool SetListNameParam (int setList, uint16_t& block, uint16_t& param) { return PedlMap().SetListNameParam (setList, block, param); }
bool SetListFromNameParam (uint16_t param, int& setList) { return PedlMap().SetListFromNameParam (param, setList); }
bool SetListEntryParam (int setList, int entry, uint16_t& block, uint16_t& param) { return PedlMap().SetListEntryParam (setList, entry, block, param); }
bool SetListFromEntryParam (uint16_t param, int& setList, int& entry) { return PedlMap().SetListFromEntryParam (param, setList, entry); }
} // namespace Model18
