/*
 * Compares Model21's answers with fixed values. The family shares the single-row grid and the A1
 * to Z4 preset names with Model20, but it has real shunts at 212 to 275, a second cab bank, and
 * channel answers for both 0x14 and 0x15. Refused calls are also checked for leaving the caller's
 * output untouched.
 */
#include "device/family/Model21.h"

#include <gtest/gtest.h>

TEST (Model21, TablesHaveTheFamilysRows)
{
    EXPECT_EQ (Model21::Tables().TypeCount(), 64);
    EXPECT_EQ (Model21::Tables().TypeIds().size(), 212u);
    EXPECT_EQ (Model21::GetParamCount (58), 152);
    EXPECT_EQ (Model21::GetParamCount (62), 78);
    EXPECT_EQ (Model21::GetTypeParamId (62), 24);
    EXPECT_EQ (Model21::GetEffectType (210), 63);

    juce::String text;
    EXPECT_TRUE (Model21::GetEffectTypeName (10, text));
    EXPECT_EQ (text, "Amp");
    EXPECT_TRUE (Model21::GetEffectTypeName (14, text));
    EXPECT_EQ (text, "Multitap Delay");

    struct Name { int id; bool ok; const char* text; };
    // Shunt names stop exactly at 275, and 1024 has no name although it shares its type with 212.
    const Name cases[] = {
        { 36, true, "IR Capture" }, { 62, true, "Cab" }, { 63, true, "Cab 2" }, { 209, true, "NAM Player 1" },
        { 210, true, "NAM Player 2" }, { 212, true, "Shunt" }, { 275, true, "Shunt" }, { 276, false, "" },
        { 1024, false, "" }, { 150, true, "Ring Modulator 1" },
    };
    for (const auto& c : cases)
    {
        juce::String name;
        EXPECT_EQ (Model21::GetBlockName ((uint16_t) c.id, name), c.ok) << c.id;
        EXPECT_EQ (name, c.text);
    }
}

TEST (Model21, ShuntsAre212To275)
{
    // The range holds 275 - 212 + 1 = 64 ids; both ends and the ids just outside are tried.
    EXPECT_TRUE (Model21::IsShunt (212));
    EXPECT_TRUE (Model21::IsShunt (275));
    EXPECT_FALSE (Model21::IsShunt (211));
    EXPECT_FALSE (Model21::IsShunt (276));
    EXPECT_FALSE (Model21::IsShunt (1024));
    EXPECT_TRUE (Model21::IsValidBlockId (212));
    EXPECT_TRUE (Model21::IsValidBlockId (275));
    EXPECT_FALSE (Model21::IsValidBlockId (276));
    EXPECT_TRUE (Model21::IsValidBlockId (210));
    EXPECT_TRUE (Model21::IsSameEffectType (212, 1024));
    EXPECT_FALSE (Model21::CanBypassBlock (212, 0x15));
    EXPECT_FALSE (Model21::CanBypassBlock (275, 0x14));
    // The bypass answer excludes shunts but says nothing about whether an id exists: 276 is not a
    // valid block and still gives true. Check IsValidBlockId separately.
    EXPECT_TRUE (Model21::CanBypassBlock (276, 0x15));
    EXPECT_TRUE (Model21::CanBypassBlock (174, 0x15));
    EXPECT_TRUE (Model21::CanSetChannel (46, 0x15));
    EXPECT_TRUE (Model21::CanSetChannel (46, 0x14));
}

TEST (Model21, PresetNamesRunFromA1ToZ4AndGridCabsAndGatesAnswerFromItsTables)
{
    EXPECT_EQ (Model21::GridCellIndex (0, 5), 5);
    EXPECT_EQ (Model21::GridCellIndex (1, 0), -1);

    juce::String name ("kept");
    EXPECT_TRUE (Model21::FormatPresetName (0, name));
    EXPECT_EQ (name, "A1");
    // 103 = 25 * 4 + 3, so the last letter and the fourth number.
    EXPECT_TRUE (Model21::FormatPresetName (103, name));
    EXPECT_EQ (name, "Z4");
    EXPECT_FALSE (Model21::FormatPresetName (104, name));
    EXPECT_FALSE (Model21::FormatPresetName (-1, name));
    EXPECT_EQ (name, "Z4");

    struct Parse { const char* text; bool ok; int preset; };
    // A name is one letter and one digit from 1 to 4, in that order. "b3" gives 1 * 4 + 2 = 6, and
    // refused texts leave the preset at -1.
    const Parse cases[] = { { "b3", true, 6 }, { "A5", false, -1 }, { "A0", false, -1 }, { "A", false, -1 },
                            { "A12", false, -1 }, { "1A", false, -1 }, { "", false, -1 }, { " z4", true, 103 } };
    for (const auto& c : cases)
    {
        int preset = -1;
        EXPECT_EQ (Model21::ParsePresetName (c.text, preset), c.ok) << c.text;
        EXPECT_EQ (preset, c.preset);
    }

    EXPECT_EQ (Model21::CabSlotId (0, 5), 5);
    // Banks are 256 slots apart, so slot 5 of bank 1 is 256 + 5.
    EXPECT_EQ (Model21::CabSlotId (1, 5), 261);
    EXPECT_EQ (Model21::CabSlotId (2, 5), -1);
    EXPECT_EQ (Model21::UserCabBankIndex (2), -1);

    int low = 0, high = 0;
    EXPECT_TRUE (Model21::GetValueRangeOfKind (10, low, high));
    EXPECT_EQ (high, 37);

    DEVICE_INFO info;
    info.model = 0x15;
    info.major = 3;
    EXPECT_TRUE (Model21::IsFirmwareAbove2 (info));
    EXPECT_EQ (Model21::GetPlenixCabSlots (info, {}), 128);
    // The gate opens above major 2, so 2 itself gives no slots.
    info.major = 2;
    EXPECT_EQ (Model21::GetPlenixCabSlots (info, {}), 0);
}
