#include "device/family/ParamIds.h"

#include <gtest/gtest.h>

namespace
{
int Rows (const TYPE_PARAM_ROW* list)
{
    int n = 0;
    while (list[n].type >= 0)
        ++n;
    return n;
}

struct IdParam
{
    int id;
    int param;
    bool expected;
};
} // namespace

TEST (ParamIds, ListsHaveTheirFullLength)
{
    EXPECT_EQ (Rows (kLiveModifierList), 45);
    EXPECT_EQ (Rows (kLiveTempoList), 29);
    EXPECT_EQ (Rows (kLiveTempoModeList), 68);
    EXPECT_EQ (Rows (kLiveSecondTempoModeList), 55);
    EXPECT_EQ (Rows (kLiveExtraList), 36);
}

TEST (ParamIds, ParameterCountsComeFromTheTypeAndUnknownIdsHaveNone)
{
    const int cases[][2] = { { 58, 142 }, { 1, 14659 }, { 1024, 0 }, { 300, 0 }, { 0, 0 }, { 199, 6517 }, { 2000, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ (GetParamCount ((uint16_t) c[0]), c[1]) << c[0];
}

TEST (ParamIds, ColumnIdsOfABlockAreMinusOneWhereItHasNone)
{
    EXPECT_EQ (GetTypeParamId (66), 0);
    EXPECT_EQ (GetTypeParamId (62), 31);
    EXPECT_EQ (GetTypeParamId (35), -1);
    EXPECT_EQ (GetTypeParamId (0), -1);
    EXPECT_EQ (GetTypeParamId (1030), -1);
    EXPECT_EQ (GetTypeParamId (300), -1);
    EXPECT_EQ (GetBypassParamId (182), -1);
    EXPECT_EQ (GetBypassParamId (58), 28);
    EXPECT_EQ (GetSharedParamId (62), 30);
    EXPECT_EQ (GetMixParamId (70), 17);
    EXPECT_EQ (GetMixLinkParamId (70), 21);
    EXPECT_EQ (GetMixLinkParamId (46), -1);
}

TEST (ParamIds, AColumnMatchesItsOwnParameterOnlyAndAMissingColumnNever)
{
    EXPECT_TRUE (IsBypassParam (58, 28));
    EXPECT_FALSE (IsBypassParam (58, 27));
    EXPECT_TRUE (IsMixParam (70, 17));
    EXPECT_TRUE (IsMixLinkParam (70, 21));
    EXPECT_TRUE (IsSharedParam (58, 23));
    // a -1 column never matches, not even parameter 0xFFFF
    EXPECT_FALSE (IsBypassParam (182, 0xFFFF));
    EXPECT_FALSE (IsMixParam (58, 0xFFFF));
    EXPECT_FALSE (IsBypassParam (1024, 0));
}

TEST (ParamIds, TempoAndModifierListParamsAreKnownByBlockAndParameter)
{
    const IdParam tempo[] = {
        { 70, 8, true }, { 58, 22, true }, { 54, 12, true }, { 1024, 0, false }, { 1024, 8, false },
        { 66, 35, true }, { 178, 80, true }, { 206, 2, true }, { 206, 14, true }, { 70, 7, false },
        { 0, 8, false }, { 300, 8, false },
    };
    for (const auto& c : tempo)
        EXPECT_EQ (IsTempoParam ((uint16_t) c.id, (uint16_t) c.param), c.expected) << c.id << "/" << c.param;

    EXPECT_TRUE (IsTempoListParam (2, 166));
    EXPECT_FALSE (IsTempoListParam (2, 167));
    EXPECT_TRUE (IsModifierListParam (70, 9));
    EXPECT_TRUE (IsModifierListParam (3, 5) == false);
    for (int p = 0; p < 200; ++p)
        EXPECT_FALSE (IsModifierListParam (0, (uint16_t) p));

    EXPECT_TRUE (IsFixedTempoParam (158, 10));
    EXPECT_FALSE (IsFixedTempoParam (158, 9));
    EXPECT_FALSE (IsFixedTempoParam (0, 0));

    int type = -9;
    EXPECT_TRUE (IsTempoModeListParam (42, 13, &type));
    EXPECT_EQ (type, 46);
    type = -9;
    EXPECT_FALSE (IsTempoModeListParam (42, 14, &type));
    EXPECT_EQ (type, -9);
}

TEST (ParamIds, OnlyTheBlocksWithExtraListParamsGiveThem)
{
    juce::Array<uint16_t> params;
    EXPECT_TRUE (GetExtraListParams (158, params));
    EXPECT_EQ (params, juce::Array<uint16_t> ({ 9, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26 }));

    params.clear();
    EXPECT_FALSE (GetExtraListParams (58, params));
    EXPECT_FALSE (GetExtraListParams (0, params));
    EXPECT_FALSE (GetExtraListParams (1024, params));
    EXPECT_TRUE (params.isEmpty());
}

TEST (ParamIds, OnlyOutputBlocks42To45HaveTheOutputParam12)
{
    EXPECT_EQ (GetOutputParamId (41), -1);
    for (int id = 42; id <= 45; ++id)
        EXPECT_EQ (GetOutputParamId ((uint16_t) id), 12);
    EXPECT_EQ (GetOutputParamId (46), -1);
}

TEST (ParamIds, UnitCodeIsReadFromTheDisplayTextIgnoringCase)
{
    struct Unit { const char* text; int code; };
    const Unit cases[] = {
        { "-3.0 dB", 1 }, { "1.20 sec", 3 }, { "50 %", 5 }, { "Off", 0 }, { "12.0 MS", 4 },
        { "100 Samples", 14 }, { "sec ms", 3 }, { "ms Hz", 2 }, { "", 0 }, { "4.0 cm", 10 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetUnitFromText (c.text), c.code) << c.text;
}

TEST (ParamIds, ValueRangesStartAtZeroAndUnknownKindsLeaveOutputsAlone)
{
    struct Kind { int kind; bool ok; int high; };
    const Kind cases[] = {
        { 0, true, 74 }, { 1, true, 65534 }, { 7, true, 65534 }, { 8, false, 0 }, { 9, false, 0 },
        { 10, true, 6 }, { 11, true, 1 }, { 12, true, 65534 }, { 14, true, 65534 }, { 15, false, 0 },
        { -1, false, 0 },
    };
    for (const auto& c : cases)
    {
        int low = -7, high = -7;
        EXPECT_EQ (GetValueRangeOfKind ((int16_t) c.kind, low, high), c.ok) << c.kind;
        EXPECT_EQ (low, c.ok ? 0 : -7);
        EXPECT_EQ (high, c.ok ? c.high : -7);
    }
}
