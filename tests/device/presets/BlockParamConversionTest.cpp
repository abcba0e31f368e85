#include "device/presets/BlockParamConversion.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetGrid.h"
#include "support/FakePresetFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST (BlockParamConversion, LayoutColumnFollowsModelSpaceAndTypeAndUnknownOnesHaveNone)
{
    struct CASE { uint8_t model; int space; int type; int column; };
    const CASE cases[] = {
        { 16, 300, 2, 0 }, { 17, 300, 3, 1 }, { 21, 300, 2, 3 }, { 18, 297, 10, 2 }, { 18, 298, 10, 3 },
        { 20, 300, 60, 4 }, { 21, 300, 12, 5 }, { 18, 300, 7, 0 }, { 20, 300, 7, 1 }, { 19, 300, 7, -1 }, { 3, 0, 2, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParamLayoutColumn (c.model, c.space, c.type), c.column) << int (c.model) << " " << c.type;
    EXPECT_EQ (RemapParamIndex (18, 16, 300, 300, 7, 12), 12);
    EXPECT_EQ (RemapParamIndex (18, 19, 300, 300, 7, 12), -1);
}

TEST (BlockParamConversion, PitchShifterRescalesAcrossSpace323)
{
    // Models 16 to 18 share the Pitch Shifter's layout: between any two, or within one
    // (a stored block), 57 is rescaled and the other values keep their indexes.
    FakePresetFamily family;
    std::vector<uint16_t> src (116, 0), dst (116, 0);
    src[56] = 1234;
    struct CASE { uint16_t in, out; };
    for (const auto& [target, source] : { std::pair<uint8_t, uint8_t> { 18, 16 }, { 16, 16 }, { 16, 17 }, { 17, 18 } })
        for (auto c : { CASE { 0, 32767 }, CASE { 65534, 65534 } })
        {
            src[57] = c.in;
            std::fill (dst.begin(), dst.end(), 0);
            ConvertBlockParams (target, source, 323, 322, 110, (int) src.size(), src.data(), dst.data(), (int) dst.size(), nullptr, family);
            EXPECT_EQ (dst[57], c.out) << c.in << " to " << int (target) << " from " << int (source);
            EXPECT_EQ (dst[56], 1234);
        }
    // Within one space nothing is rescaled.
    src[57] = 0;
    ConvertBlockParams (18, 16, 323, 323, 110, (int) src.size(), src.data(), dst.data(), (int) dst.size(), nullptr, family);
    EXPECT_EQ (dst[57], 0);
}

// Issue 156: every index was kept between layouts that differ, so an Amp, Reverb, Delay,
// Controllers, Modifier or NAM Player of another model put its values on other parameters.
TEST (BlockParamConversion, LayoutsThatDifferWithoutAHeldTableCarryNothing)
{
    struct CASE { uint8_t target, source; int targetSpace, sourceSpace, type; bool carried; };
    const CASE cases[] = {
        { 16, 17, 326, 326, 10, false }, { 16, 17, 326, 326, 12, false }, { 16, 18, 326, 326, 13, false },
        { 17, 18, 326, 326, 2, false },  { 18, 16, 326, 326, 3, false },  { 16, 18, 326, 326, 60, false },
        { 18, 18, 298, 297, 10, false }, // model 18's own layout changes above space 297
        { 18, 18, 297, 296, 10, true },  { 16, 16, 326, 300, 10, true },  { 16, 20, 300, 260, 7, false },
        { 20, 16, 260, 300, 23, false }, { 21, 20, 260, 260, 23, true },  { 16, 17, 326, 326, 16, true },
        { 18, 16, 326, 326, 23, true },  { 17, 16, 326, 326, 11, true },  { 20, 16, 260, 300, 11, true },
        { 16, 17, 326, 326, 58, true },  { 16, 19, 326, 326, 16, false }, { 3, 16, 326, 326, 16, false },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (IsBlockLayoutCarried (c.target, c.source, c.targetSpace, c.sourceSpace, c.type), c.carried)
            << int (c.target) << " from " << int (c.source) << " type " << c.type;
        for (int i : { 0, 5, 43, 140 })
            EXPECT_EQ (RemapParamIndex (c.target, c.source, c.targetSpace, c.sourceSpace, c.type, i), c.carried ? i : -1)
                << int (c.target) << " from " << int (c.source) << " type " << c.type << " index " << i;
    }
}

TEST (BlockParamConversion, ABlockThatCannotBeCarriedGetsNothingWritten)
{
    // The live family: Amp 1, Reverb 1, Controllers and a Modifier of model 17 on model 16.
    std::vector<uint16_t> src (200, 7);
    for (const int id : { 58, 66, 2, 3 })
    {
        std::vector<uint16_t> dst (200, 0xAAAA);
        ConvertBlockParams (16, 17, 326, 326, id, 142, src.data(), dst.data(), 178, nullptr);
        EXPECT_EQ (std::count (dst.begin(), dst.end(), 0xAAAA), 200) << id;
    }
    // A block whose layout the models share keeps every value where it was.
    const int chorus = 78;
    ASSERT_EQ (Era3PresetFamilyInfo::Get().GetEffectType (chorus), 16);
    std::vector<uint16_t> values (32), dst (32, 0);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint16_t (100 + i);
    ConvertBlockParams (16, 17, 326, 326, chorus, 32, values.data(), dst.data(), 32, nullptr);
    EXPECT_EQ (dst, values);
}

TEST (BlockParamConversion, AHeldIndexTableMovesEachParameterToItsRow)
{
    FakePresetFamily family;
    // Layout columns 16, 17, 18 to 297, 18 above, 20, 21.
    family.indexTables[10] = { { 0, 6, 10, 10, 0, 0 }, { 1, -1, 1, 1, 1, 1 }, { 2, 3, 2, 2, 2, 2 }, { 2, 4, 2, 2, 2, 2 } };
    EXPECT_TRUE (IsBlockLayoutCarried (17, 16, 326, 326, 10, family));
    EXPECT_EQ (RemapParamIndex (17, 16, 326, 326, 10, 0, family), 6);
    EXPECT_EQ (RemapParamIndex (17, 16, 326, 326, 10, 1, family), -1); // no counterpart
    EXPECT_EQ (RemapParamIndex (17, 16, 326, 326, 10, 2, family), 3);  // the first row that holds it
    EXPECT_EQ (RemapParamIndex (17, 16, 326, 326, 10, 5, family), -1); // no row holds it
    EXPECT_EQ (RemapParamIndex (16, 18, 326, 298, 10, 10, family), 0);

    std::vector<uint16_t> src { 11, 22, 33, 44, 55, 66 }, dst (8, 0);
    ConvertBlockParams (17, 16, 326, 326, 58, 6, src.data(), dst.data(), 8, nullptr, family);
    EXPECT_EQ (dst, (std::vector<uint16_t> { 0, 0, 0, 33, 0, 0, 11, 0 }));
}

TEST (BlockParamConversion, AModifierSourceOfAnotherModelWithoutItsTableIsCleared)
{
    FakePresetFamily family;
    family.HoldIdentityTable (3, 25);
    std::vector<uint16_t> src (25, 0), dst (25, 0);
    src[0] = 3;
    src[8] = 84; // a block outside the fake family: no grid block
    src[9] = 5;
    src[4] = 9;
    ConvertBlockParams (18, 17, 326, 326, 3, 25, src.data(), dst.data(), 25, nullptr, family);
    EXPECT_EQ (dst[0], 0);
    EXPECT_EQ (dst[8], 0);
    EXPECT_EQ (dst[9], 0);
    EXPECT_EQ (dst[4], 9);
}

TEST (BlockParamConversion, ModifierLosesABlockMissingFromTheTargetGrid)
{
    // A family that holds the Modifier's and the Reverb's tables, so that the Modifier is carried.
    FakePresetFamily family;
    family.HoldIdentityTable (3, 25);
    family.HoldIdentityTable (12, 71);
    family.valueTables[3] = { { 3, 3, 3, 3, 0, 0 } };
    std::vector<uint16_t> src (25, 0), dst (25, 0);
    src[0] = 3;  // source
    src[8] = 66; // controls Reverb 1
    src[9] = 5;
    PresetGrid grid;
    grid.AddCell ({ 58, 0 });
    ConvertBlockParams (17, 16, 300, 300, 3, 25, src.data(), dst.data(), 25, &grid, family);
    EXPECT_EQ (dst[0], 0);
    EXPECT_EQ (dst[8], 0);
    EXPECT_EQ (dst[9], 0);

    std::fill (dst.begin(), dst.end(), 0);
    ConvertBlockParams (17, 16, 300, 300, 3, 25, src.data(), dst.data(), 25, nullptr, family); // no grid: kept
    EXPECT_EQ (dst[8], 66);
    EXPECT_EQ (dst[9], 5);

    std::fill (dst.begin(), dst.end(), 0);
    ConvertBlockParams (16, 17, 300, 300, 3, 25, src.data(), dst.data(), 25, nullptr, family);
    EXPECT_EQ (dst[21], 0xFFFE);
    EXPECT_EQ (dst[22], 0xFFFE);
}

TEST (BlockParamConversion, CabinetValuesAreFixedUpForTheTargetSpace)
{
    FakePresetFamily family;
    std::vector<uint16_t> src (106, 0), dst (106, 0);
    src[0] = 3; src[1] = 5; src[2] = 9;  // cab types through the 6-row table; 9 has no row
    src[16] = 7000; src[17] = 20;
    src[70] = 4;
    src[85] = 21; src[86] = 3;
    ConvertBlockParams (17, 16, 320, 300, 62, 106, src.data(), dst.data(), 106, nullptr, family);
    EXPECT_EQ (dst[0], 2);
    EXPECT_EQ (dst[1], 4);
    EXPECT_EQ (dst[2], 0);
    EXPECT_EQ (dst[16], 65530); // capped at 6553 first
    EXPECT_EQ (dst[17], 200);
    EXPECT_EQ (dst[70], 0);
    EXPECT_EQ (dst[85], 24);    // +1 at space 315, then +2 at space 320
    EXPECT_EQ (dst[86], 4);
}

TEST (BlockParamConversion, NeverWritesPastEitherArray)
{
    FakePresetFamily family;
    // An amplifier whose target holds only 10 values: the fix-up word 139 is out of reach.
    std::vector<uint16_t> src (200, 7), dst (12, 0xAAAA);
    ConvertBlockParams (16, 18, 300, 300, 58, 200, src.data(), dst.data(), 10, nullptr, family);
    EXPECT_EQ (dst[10], 0xAAAA);
    EXPECT_EQ (dst[11], 0xAAAA);
    ConvertBlockParams (16, 18, 300, 300, 58, 200, nullptr, dst.data(), 10, nullptr, family);
}

TEST (BlockParamConversion, FootControllerFunctionsFollowTheTargetList)
{
    FakePresetFamily family;
    std::vector<uint16_t> src (440, 0), dst (440, 0);
    src[0] = 4;   src[72] = 0;         // switch 0: block 58 (index 0 on 16, 1 on 17)
    src[1] = 4;   src[78] = 1;         // switch 1: block 66, which 17 lacks
    src[216] = 4; src[288] = 2;        // second half: block 62
    ConvertBlockParams (17, 16, 320, 320, 200, 440, src.data(), dst.data(), 440, nullptr, family);
    EXPECT_EQ (dst[0], 4);
    EXPECT_EQ (dst[72], 1);
    EXPECT_EQ (dst[1], 0);
    EXPECT_EQ (dst[288], 2);
    EXPECT_EQ (dst[216], 4);
}

TEST (BlockParamConversion, PerformanceEntriesKeepOnlyBlocksTheTargetHas)
{
    FakePresetFamily family;
    family.HoldIdentityTable (10, 142); // the Amplifier's parameters are carried
    family.missing.insert ({ 17, 61 });
    std::vector<uint16_t> src (30, 0), dst (30, 0);
    src[0] = 1; src[10] = 58; src[20] = 7;
    src[1] = 1; src[11] = 61; src[21] = 3;
    ConvertBlockParams (17, 16, 320, 320, 201, 30, src.data(), dst.data(), 30, nullptr, family);
    EXPECT_EQ (dst[10], 58);
    EXPECT_EQ (dst[20], 7);
    EXPECT_EQ (dst[1], 0);
    EXPECT_EQ (dst[11], 0);
    EXPECT_EQ (dst[21], 0);
}
