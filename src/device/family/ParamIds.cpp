/*
 * Answers, for the live family, which parameter of a block plays a given part and whether a
 * parameter is on one of the lists defined here. The lists are keyed by effect type, so queries
 * hand the block id to LiveFamilyTables() together with a list, a column or a callback, and the
 * answer covers any block of that type. The output parameter and the value ranges are answered
 * without those tables. Everything read here is constant, so the calls need no order among
 * themselves.
 */
#include "device/family/ParamIds.h"

#include "device/family/BlockIds.h"

namespace
{
// Effect type numbers for the first column of the rows below. They are not block ids: Output 1 is
// type 46 here, while GetOutputParamId tests block ids 42-45, so the two must not be mixed.
enum : int32_t
{
    tControllers = 2, tCompressor = 7, tGraphicEq = 8, tParametricEq = 9, tAmplifier = 10,
    tCabinet = 11, tReverb = 12, tDelay = 13, tMultiDelay = 14, tPlexDelay = 15, tChorus = 16,
    tFlanger = 17, tRotary = 18, tPhaser = 19, tWahwah = 20, tFormant = 21, tTremolo = 22,
    tPitch = 23, tFilter = 24, tDrive = 25, tEnhancer = 26, tMixer = 28, tFeedbackReturn = 30,
    tSynth = 31, tVocoder = 32, tMegatap = 33, tCrossover = 34, tGate = 35, tRingMod = 36,
    tMultibandComp = 37, tTenTap = 38, tResonator = 39, tVolumePan = 40, tOutput1 = 46,
    tOutput2 = 47, tOutput3 = 48, tOutput4 = 49, tLooper = 50, tTimbrex = 51,
    tMultiplexer = 54, tIrPlayer = 55, tNamPlayer = 60,
};

// One row per type, since the lookup stops at the first match and would not reach a second. It
// needs no end row, unlike the lists below, because the range-for in FixedTempoParamOfType knows
// the array's size.
constexpr TYPE_PARAM_ROW kFixedTempo[] = {
    { tReverb, 35 }, { tDelay, 8 }, { tPlexDelay, 80 }, { tChorus, 22 }, { tFlanger, 22 },
    { tRotary, 16 }, { tMegatap, 29 }, { tTenTap, 10 },
};

} // namespace

// Takes an effect type, not a block id. IsFixedTempoParam and IsTempoParam pass it on as a
// callback, so its signature has to stay as it is. Type 13 (Delay) gives 8; type 14 (Multi Delay)
// has no row and gives -1.
int FixedTempoParamOfType (int type)
{
    for (const auto& f : kFixedTempo)
        if (f.type == type)
            return f.paramId;
    return -1;
}

// The extern declaration in ParamIds.h gives this const array external linkage; without it the
// array would be local to this source and other users would not link. Calls pass no length, so the
// row with type -1 must stay last and new rows go above it.
const TYPE_PARAM_ROW kLiveModifierList[] = {
    { tControllers, 5 }, { tControllers, 11 }, { tControllers, 104 }, { tControllers, 105 }, { tControllers, 35 },
    { tDelay, 9 }, { tDelay, 29 }, { tDelay, 50 }, { tDelay, 51 }, { tDelay, 55 },
    { tMultiDelay, 5 }, { tMultiDelay, 6 }, { tMultiDelay, 7 }, { tMultiDelay, 8 }, { tMultiDelay, 27 },
    { tMultiDelay, 28 }, { tMultiDelay, 69 },
    { tPlexDelay, 26 }, { tPlexDelay, 27 }, { tPlexDelay, 28 }, { tPlexDelay, 29 }, { tPlexDelay, 30 },
    { tPlexDelay, 31 }, { tPlexDelay, 32 }, { tPlexDelay, 33 }, { tPlexDelay, 69 },
    { tTenTap, 4 }, { tTenTap, 9 }, { tTenTap, 37 }, { tTenTap, 38 },
    { tChorus, 3 }, { tChorus, 27 },
    { tFlanger, 2 },
    { tPhaser, 4 },
    { tPitch, 49 }, { tPitch, 50 }, { tPitch, 51 }, { tPitch, 52 }, { tPitch, 53 }, { tPitch, 54 }, { tPitch, 105 },
    { tRotary, 4 },
    { tTremolo, 5 },
    { tReverb, 61 },
    { tFilter, 35 },
    { -1, 0 },
};

// Read by IsTempoListParam alone; IsTempoParam is not given it. No row repeats a pair of
// kFixedTempo: Delay has 11 here and 8 there.
const TYPE_PARAM_ROW kLiveTempoList[] = {
    { tControllers, 169 }, { tControllers, 170 }, { tControllers, 166 },
    { tCompressor, 20 },
    { tCabinet, 39 }, { tCabinet, 66 }, { tCabinet, 67 }, { tCabinet, 68 }, { tCabinet, 69 },
    { tReverb, 64 }, { tReverb, 2 },
    { tDelay, 11 },
    { tAmplifier, 83 },
    { tMultiDelay, 62 },
    { tPlexDelay, 61 },
    { tChorus, 5 },
    { tFlanger, 9 }, { tFlanger, 19 },
    { tPhaser, 27 }, { tPhaser, 33 },
    { tPitch, 57 },
    { tFilter, 13 },
    { tDrive, 9 },
    { tEnhancer, 3 },
    { tGate, 7 },
    { tTenTap, 14 },
    { tLooper, 6 },
    { tIrPlayer, 3 },
    { tMegatap, 27 },
    { -1, 0 },
};

// Serves two queries, alone in IsTempoModeListParam and beside the second list in IsTempoParam, so
// a new row changes both answers.
const TYPE_PARAM_ROW kLiveTempoModeList[] = {
    { tCabinet, 29 }, { tCabinet, 12 }, { tCabinet, 13 }, { tCabinet, 14 }, { tCabinet, 15 },
    { tChorus, 12 },
    { tCrossover, 12 },
    { tDelay, 19 }, { tDelay, 34 }, { tDelay, 35 },
    { tAmplifier, 22 },
    { tEnhancer, 10 },
    { tFeedbackReturn, 2 },
    { tFilter, 5 }, { tFilter, 9 }, { tFilter, 10 },
    { tFlanger, 13 },
    { tFormant, 7 },
    { tDrive, 18 },
    { tGate, 10 },
    { tGraphicEq, 12 },
    { tIrPlayer, 8 }, { tIrPlayer, 16 }, { tIrPlayer, 17 },
    { tLooper, 2 },
    { tMixer, 13 },
    { tMegatap, 19 },
    { tMultibandComp, 25 },
    { tMultiplexer, 3 },
    { tMultiDelay, 33 }, { tMultiDelay, 43 }, { tMultiDelay, 17 }, { tMultiDelay, 18 }, { tMultiDelay, 19 }, { tMultiDelay, 20 },
    { tOutput1, 13 }, { tOutput2, 13 }, { tOutput3, 13 }, { tOutput4, 13 },
    { tParametricEq, 21 },
    { tPhaser, 13 },
    { tPitch, 40 }, { tPitch, 23 }, { tPitch, 24 }, { tPitch, 25 }, { tPitch, 26 }, { tPitch, 61 },
    { tPlexDelay, 75 }, { tPlexDelay, 53 },
    { tResonator, 35 }, { tResonator, 29 }, { tResonator, 30 }, { tResonator, 31 }, { tResonator, 32 },
    { tReverb, 15 }, { tReverb, 59 },
    { tRingMod, 6 },
    { tRotary, 7 },
    { tTenTap, 42 },
    { tTremolo, 8 },
    { tTimbrex, 6 },
    { tSynth, 25 },
    { tWahwah, 7 },
    { tVocoder, 15 },
    { tVolumePan, 1 }, { tVolumePan, 4 }, { tVolumePan, 5 },
    { tNamPlayer, 2 },
    { -1, 0 },
};

// Kept apart from the first mode list because IsTempoModeListParam must not report these. No pair
// stands in both: Delay 4 is here, Delay 19 is there.
const TYPE_PARAM_ROW kLiveSecondTempoModeList[] = {
    { tCompressor, 4 },
    { tDelay, 4 }, { tDelay, 6 }, { tDelay, 30 }, { tDelay, 31 }, { tDelay, 65 }, { tDelay, 66 },
    { tFilter, 3 }, { tFilter, 15 },
    { tFlanger, 4 },
    { tMultiDelay, 81 }, { tMultiDelay, 82 }, { tMultiDelay, 83 }, { tMultiDelay, 84 }, { tMultiDelay, 109 },
    { tParametricEq, 10 }, { tParametricEq, 11 }, { tParametricEq, 12 }, { tParametricEq, 13 }, { tParametricEq, 14 },
    { tPhaser, 6 },
    { tPitch, 11 }, { tPitch, 12 }, { tPitch, 13 }, { tPitch, 14 }, { tPitch, 15 }, { tPitch, 16 }, { tPitch, 17 },
    { tPitch, 18 }, { tPitch, 2 }, { tPitch, 4 }, { tPitch, 5 }, { tPitch, 6 }, { tPitch, 7 }, { tPitch, 77 },
    { tPitch, 78 }, { tPitch, 79 }, { tPitch, 80 }, { tPitch, 81 }, { tPitch, 82 }, { tPitch, 83 }, { tPitch, 84 },
    { tPitch, 85 }, { tPitch, 86 }, { tPitch, 87 }, { tPitch, 88 }, { tPitch, 89 }, { tPitch, 90 }, { tPitch, 91 },
    { tPitch, 92 },
    { tReverb, 30 }, { tReverb, 31 }, { tReverb, 52 }, { tReverb, 53 },
    { tNamPlayer, 14 },
    { -1, 0 },
};

// Independent of kLiveModifierList although pairs recur: Delay 50 is in both, Delay 2 only here,
// Delay 9 only there. Rotary 0 is a real entry, so a parameter id of 0 does not mark the end; only
// type -1 can.
const TYPE_PARAM_ROW kLiveExtraList[] = {
    { tDelay, 2 }, { tDelay, 26 }, { tDelay, 50 }, { tDelay, 51 }, { tDelay, 55 },
    { tMultiDelay, 1 }, { tMultiDelay, 2 }, { tMultiDelay, 3 }, { tMultiDelay, 4 }, { tMultiDelay, 27 },
    { tMultiDelay, 28 }, { tMultiDelay, 69 },
    { tPlexDelay, 26 }, { tPlexDelay, 27 }, { tPlexDelay, 28 }, { tPlexDelay, 29 }, { tPlexDelay, 30 },
    { tPlexDelay, 31 }, { tPlexDelay, 32 }, { tPlexDelay, 33 },
    { tTenTap, 9 }, { tTenTap, 17 }, { tTenTap, 18 }, { tTenTap, 19 }, { tTenTap, 20 }, { tTenTap, 21 },
    { tTenTap, 22 }, { tTenTap, 23 }, { tTenTap, 24 }, { tTenTap, 25 }, { tTenTap, 26 },
    { tPhaser, 2 },
    { tRotary, 0 },
    { tTremolo, 2 },
    { tFlanger, 1 },
    { tChorus, 2 },
    { -1, 0 },
};

int GetParamCount (uint16_t blockId) { return LiveFamilyTables().GetParamCount (blockId); }

// The pointer to member picks the column, so these five getters share one lookup and differ only
// in the field they name.
int GetTypeParamId (uint16_t blockId) { return LiveFamilyTables().GetColumn (blockId, &EFFECT_TYPE_ROW::typeParamId); }
int GetSharedParamId (uint16_t blockId) { return LiveFamilyTables().GetColumn (blockId, &EFFECT_TYPE_ROW::sharedParamId); }
int GetBypassParamId (uint16_t blockId) { return LiveFamilyTables().GetColumn (blockId, &EFFECT_TYPE_ROW::bypassParamId); }
int GetMixParamId (uint16_t blockId) { return LiveFamilyTables().GetColumn (blockId, &EFFECT_TYPE_ROW::mixParamId); }
int GetMixLinkParamId (uint16_t blockId) { return LiveFamilyTables().GetColumn (blockId, &EFFECT_TYPE_ROW::mixLinkParamId); }

// The getter's int goes on without narrowing. Cast to uint16_t, a -1 for no such parameter would
// turn into 65535, which is a possible paramId.
bool IsSharedParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetSharedParamId (blockId), paramId); }
bool IsBypassParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetBypassParamId (blockId), paramId); }
bool IsMixParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetMixParamId (blockId), paramId); }
bool IsMixLinkParam (uint16_t blockId, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (GetMixLinkParamId (blockId), paramId); }

bool IsModifierListParam (uint16_t blockId, uint16_t paramId)
{
    return LiveFamilyTables().IsListed (kLiveModifierList, blockId, paramId);
}

bool IsTempoListParam (uint16_t blockId, uint16_t paramId)
{
    return LiveFamilyTables().IsListed (kLiveTempoList, blockId, paramId);
}

bool IsFixedTempoParam (uint16_t blockId, uint16_t paramId)
{
    // The callback supplies this family's own ids, so the shared table code can run the same test
    // for a family with other numbers.
    return LiveFamilyTables().IsFixedTempoParam (blockId, paramId, FixedTempoParamOfType);
}

bool IsTempoModeListParam (uint16_t blockId, uint16_t paramId, int* type)
{
    return LiveFamilyTables().IsListed (kLiveTempoModeList, blockId, paramId, type);
}

bool IsTempoParam (uint16_t blockId, uint16_t paramId)
{
    // Three sources go in: the fixed parameters and both mode lists. A parameter found only in
    // kLiveTempoList, such as Gate 7, has to be asked for through IsTempoListParam.
    return LiveFamilyTables().IsTempoParam (blockId, paramId, FixedTempoParamOfType, kLiveTempoModeList, kLiveSecondTempoModeList);
}

bool GetExtraListParams (uint16_t blockId, juce::Array<uint16_t>& paramIds)
{
    // Results are appended, so a caller that reuses an array has to clear it first to get this
    // block's ids alone.
    return LiveFamilyTables().GetListedParams (kLiveExtraList, blockId, paramIds);
}

int GetOutputParamId (uint16_t blockId) { return blockId >= 42 && blockId <= 45 ? 12 : -1; }

int GetUnitFromText (const juce::String& text) { return LiveFamilyTables().GetUnitFromText (text, true); }

bool GetValueRangeOfKind (int16_t kind, int& low, int& high)
{
    return DeviceFamilyTables::GetValueRangeOfKind (kind, 0, 74, low, high);
}
