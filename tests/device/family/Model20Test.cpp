/*
 * Compares Model20's answers with fixed values for a device with a single row of six cells, 104
 * presets in groups of four, and four scenes. Most lookups read the family tables directly, while
 * the channel, bypass, scene and firmware functions also look at the model. Preset names are
 * formatted and parsed back, and short block states are kept at exactly one length.
 */
#include "device/family/Model20.h"
#include "device/family/Model21.h"

#include <gtest/gtest.h>

namespace
{
DEVICE_INFO Info (uint8_t model, uint32_t major)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    return info;
}
} // namespace

TEST (Model20, TablesHaveTheFamilysRows)
{
    EXPECT_EQ (Model20::Tables().TypeCount(), 64);
    EXPECT_EQ (Model20::Tables().TypeIds().size(), 211u);
    EXPECT_EQ (Model20::GetParamCount (58), 150);
    EXPECT_EQ (Model20::GetEffectType (209), 63);
    EXPECT_EQ (Model20::GetEffectType (206), 60);
    EXPECT_EQ (Model20::GetEffectType (210), 0);
    EXPECT_EQ (Model20::GetEffectType (211), 0);
    EXPECT_EQ (Model20::GetEffectType (212), 6);
    EXPECT_EQ (Model20::GetEffectType (1024), 6);
    // Ids 212 and 1024 share type 6, and the lookup by type gives the lower one.
    EXPECT_EQ (Model20::GetEffectIdOfType (6), 212);
    EXPECT_EQ (Model20::GetTypeParamId (62), 41);
    EXPECT_EQ (Model20::GetTypeParamId (74), 118);
    EXPECT_EQ (Model20::GetBypassParamId (58), -1);

    juce::String text;
    EXPECT_TRUE (Model20::GetEffectTypeName (61, text));
    EXPECT_EQ (text, "Effect Ctrl");
}

TEST (Model20, HasNoShunts)
{
    // Every seventh id samples the 16-bit range. The counter is an int because a uint16_t would
    // wrap to 0 before reaching 0x10000 and the loop would not end. The steps miss 212, as 212 = 7
    // * 30 + 2, so it gets its own check.
    for (int id = 0; id < 0x10000; id += 7)
        EXPECT_FALSE (Model20::IsShunt ((uint16_t) id));
    EXPECT_FALSE (Model20::IsShunt (212));
    // Block 212 has a type and a name, yet it is not a valid block id here.
    EXPECT_FALSE (Model20::IsValidBlockId (212));
    EXPECT_FALSE (Model20::IsValidBlockId (1024));
    EXPECT_TRUE (Model20::IsValidBlockId (209));
    EXPECT_FALSE (Model20::IsValidBlockId (58));   // no amplifier instances
    // Since 212 doesn't count as a shunt in this family, it isn't refused as one; Model21 refuses
    // the same id.
    EXPECT_TRUE (Model20::CanBypassBlock (212, 0x14));
    EXPECT_TRUE (Model20::CanBypassBlock (174, 0x14));
    EXPECT_FALSE (Model20::CanBypassBlock (174, 0x15));
}

TEST (Model20, NamesItsBlocksUpToTheShuntAt212AndNoneBeyond)
{
    struct Name { int id; bool ok; const char* text; };
    // Having a type doesn't imply a name: 1024 shares its type with 212 but has none. A failed
    // lookup leaves the text empty, as it started.
    const Name cases[] = {
        { 150, true, "Ring Modulator" }, { 195, true, "IR Player" }, { 196, true, "NAM Cab" }, { 197, true, "IR Player 3" },
        { 206, true, "Patch Control" }, { 207, true, "Ctrl" }, { 208, true, "4CM" }, { 209, true, "NAM Player" },
        { 210, true, "NAM Player 2" }, { 212, true, "Shunt" }, { 1024, false, "" }, { 213, false, "" },
    };
    for (const auto& c : cases)
    {
        juce::String text;
        EXPECT_EQ (Model20::GetBlockName ((uint16_t) c.id, text), c.ok) << c.id;
        EXPECT_EQ (text, c.text);
    }
}

TEST (Model20, GridIsOneRowAndPresetNamesAndScenesRoundTrip)
{
    for (unsigned column = 0; column < 6; ++column)
    {
        EXPECT_EQ (Model20::GridCellIndex (0, column), (int) column);
        int r = -1, c = -1;
        ASSERT_TRUE (Model20::GridCellPosition ((int) column, r, c));
        EXPECT_EQ (r, 0);
        EXPECT_EQ (c, (int) column);
    }
    EXPECT_EQ (Model20::GridCellIndex (1, 0), -1);
    EXPECT_EQ (Model20::GridCellIndex (0, 6), -1);

    // 26 letters with four numbers each make 104 presets. Preset 5 is 1 * 4 + 1, the second letter
    // and second number, so "B2".
    for (int preset = 0; preset < 104; ++preset)
    {
        juce::String name;
        ASSERT_TRUE (Model20::FormatPresetName (preset, name));
        int back = -1;
        ASSERT_TRUE (Model20::ParsePresetName (name, back)) << name;
        EXPECT_EQ (back, preset);
        // Parsing has to accept lower case and spaces around the name.
        ASSERT_TRUE (Model20::ParsePresetName (" " + name.toLowerCase() + " ", back));
        EXPECT_EQ (back, preset);
    }

    juce::StringArray labels;
    Model20::BuildPresetLabelList (6, "<", ">", labels);
    EXPECT_EQ (labels, juce::StringArray ({ "<A1>", "<A2>", "<A3>", "<A4>", "<B1>", "<B2>" }));

    EXPECT_EQ (Model20::GetSceneCount (0x14), 4);
    // The scene count is also given for 0x15, although CanSetChannel and CanBypassBlock in this
    // family refuse that model.
    EXPECT_EQ (Model20::GetSceneCount (0x15), 4);
    EXPECT_EQ (Model20::GetSceneCount (0x10), -1);
    int scene = -1;
    // Scene numbers in text start at 1 and the result starts at 0. "5" is refused because there
    // are only four scenes.
    EXPECT_TRUE (Model20::ParseSceneNumber ("Scene 4", scene));
    EXPECT_EQ (scene, 3);
    EXPECT_FALSE (Model20::ParseSceneNumber ("5", scene));
}

TEST (Model20, ChannelCanBeSetOnlyForChannelledBlocksOfItsModel)
{
    struct Case { int id; bool expected; };
    const Case cases[] = {
        { 37, false }, { 45, false }, { 2, false }, { 201, false }, { 206, false }, { 46, true }, { 207, true },
        { 210, true }, { 211, false }, { 134, false }, { 138, true }, { 199, false }, { 200, false }, { 36, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (Model20::CanSetChannel ((uint16_t) c.id, 0x14), c.expected) << c.id;
    EXPECT_FALSE (Model20::CanSetChannel (46, 0x15));
}

TEST (Model20, UnitsRangesCabSlotsAndFirmwareGatesAnswerFromItsTables)
{
    EXPECT_EQ (Model20::GetUnitFromText ("120 BPM"), 10);
    EXPECT_EQ (Model20::GetUnitFromText ("3 meters"), 11);
    EXPECT_EQ (Model20::GetUnitFromText ("3 Meters"), 0);
    EXPECT_EQ (Model20::GetUnitSuffixFromText ("120 BPM"), "BPM");
    EXPECT_EQ (Model20::GetUnitSuffixFromText ("Off"), "");

    struct Kind { int kind; bool ok; int high; };
    // The rows sit on both sides of the gaps: kinds 9, 18 and 25 have no range, while their
    // neighbours 10, 17, 20 and 24 do.
    const Kind cases[] = {
        { 0, false, 0 }, { 9, false, 0 }, { 10, true, 36 }, { 11, true, 65534 }, { 17, true, 65534 }, { 18, false, 0 },
        { 20, true, 6 }, { 21, true, 1 }, { 22, true, 65534 }, { 24, true, 65534 }, { 25, false, 0 },
    };
    for (const auto& c : cases)
    {
        // -3 matches no expected limit, so it shows whether a refused kind left the output alone.
        int low = -3, high = -3;
        EXPECT_EQ (Model20::GetValueRangeOfKind ((int16_t) c.kind, low, high), c.ok) << c.kind;
        EXPECT_EQ (high, c.ok ? c.high : -3);
    }

    // Bank 0 is the one tested here that has slot ids, and they start at 0. The index lookup still
    // offers no bank, not even for index 0.
    EXPECT_EQ (Model20::CabSlotId (0, 5), 5);
    EXPECT_EQ (Model20::CabSlotId (1, 5), -1);
    EXPECT_EQ (Model20::CabBankOfIndex (0), -1);
    juce::String text;
    // Names have three digits and no prefix, and bank 3 is formatted although it isn't a cab bank
    // here.
    Model20::FormatCabSlotName (3, 9, text);
    EXPECT_EQ (text, "010");
    EXPECT_TRUE (Model20::IsFirmwareAbove4 (Info (0x14, 5)));
    EXPECT_FALSE (Model20::IsFirmwareAbove4 (Info (0x15, 5)));
    EXPECT_EQ (Model20::GetPlenixCabSlots (Info (0x14, 5), {}), 128);
    EXPECT_EQ (Model20::GetPlenixCabSlots (Info (0x14, 4), {}), 0);
    EXPECT_EQ (Model20::GetFixedTempoParamId (66), 7);
    EXPECT_EQ (Model20::GetFixedTempoParamId (110), 7);
    EXPECT_EQ (Model20::GetFixedTempoParamId (58), -1);
    EXPECT_EQ (Model20::GetOutputParamId (42), -1);
}

TEST (Model20, AShortBlockStateIsKeptOnlyAt54Bytes)
{
    uint8_t reply[56];
    for (int i = 0; i < 56; ++i)
        reply[i] = (uint8_t) (i + 1);
    Model20::SHORT_BLOCK_STATE state;
    Model20::NormalizeShortBlockState (reply, 54, state);
    EXPECT_EQ (state[0], 1);
    EXPECT_EQ (state[53], 54);
    // 56 is a valid length for CabSlots but not here. The state is still filled from the 54-byte
    // call, so the first pass proves that old content is wiped.
    for (int length : { 53, 55, 56, 0 })
    {
        Model20::NormalizeShortBlockState (reply, length, state);
        for (auto b : state)
            EXPECT_EQ (b, 0) << length;
    }
}
