#include "device/presets/BlockParamConversion.h"
#include "device/presets/PresetGrid.h"
#include "support/FakePresetFamily.h"

#include <gtest/gtest.h>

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
    FakePresetFamily family;
    std::vector<uint16_t> src (116, 0), dst (116, 0);
    struct CASE { uint16_t in, out; };
    for (auto c : { CASE { 0, 32767 }, CASE { 65534, 65534 } })
    {
        src[57] = c.in;
        std::fill (dst.begin(), dst.end(), 0);
        ConvertBlockParams (18, 16, 323, 322, 110, (int) src.size(), src.data(), dst.data(), (int) dst.size(), nullptr, family);
        EXPECT_EQ (dst[57], c.out) << c.in;
    }
}

TEST (BlockParamConversion, ModifierLosesABlockMissingFromTheTargetGrid)
{
    FakePresetFamily family;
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
