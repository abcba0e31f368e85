/*
 * Compares Model17's answers with fixed values: table sizes, block names, the grid, parameter ids,
 * units, cab banks and the function block list. Functions that take a model number or a
 * DEVICE_INFO are also tried with 0x10, which they must refuse; the rest answer from the tables
 * alone. Grid cells and function blocks are mapped there and back to show that both directions
 * agree.
 */
#include "device/family/Model17.h"

#include <gtest/gtest.h>

namespace
{
DEVICE_INFO Info (uint8_t model, uint32_t major, uint32_t minor = 0)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    return info;
}
} // namespace

TEST (Model17, TablesHaveTheFamilysRows)
{
    EXPECT_EQ (Model17::Tables().TypeCount(), 59);
    EXPECT_EQ (Model17::Tables().TypeIds().size(), 203u);
    // With 59 types the last index is 58, so 59 is the first miss and gives -1. GetEffectType, by
    // contrast, gives 0 for id 205.
    EXPECT_EQ (Model17::GetEffectIdOfType (59), -1);
    EXPECT_EQ (Model17::GetEffectType (205), 0);
    EXPECT_EQ (Model17::GetParamCount (58), 144);
    EXPECT_EQ (Model17::GetParamCount (199), 6509);
    EXPECT_EQ (Model17::GetMaxInstances (5), 0);
    EXPECT_EQ (Model17::GetChannelCount (54), 4);

    juce::String text;
    EXPECT_TRUE (Model17::GetEffectTypeName (54, text));
    EXPECT_EQ (text, "Multiplex Delay");
    EXPECT_FALSE (Model17::GetEffectTypeName (59, text));
}

TEST (Model17, BlockNamesAreItsOwnAndIdsFrom202HaveNone)
{
    struct Name { int id; const char* text; };
    // The first instance carries no number: 58 is "Amp" and 59 is "Amp 2".
    const Name cases[] = {
        { 58, "Amp" }, { 59, "Amp 2" }, { 62, "Cab" }, { 74, "Multitap Delay" }, { 75, "Multitap Delay 2" },
        { 110, "Pitch" }, { 166, "Looper" }, { 178, "Plex Delay" }, { 1030, "Shunt" }, { 201, "Performance" },
    };
    for (const auto& c : cases)
    {
        juce::String text;
        EXPECT_TRUE (Model17::GetBlockName ((uint16_t) c.id, text)) << c.id;
        EXPECT_EQ (text, c.text);
    }
    juce::String text;
    EXPECT_FALSE (Model17::GetBlockName (202, text));
    EXPECT_FALSE (Model17::GetBlockName (209, text));
}

TEST (Model17, GridIsFourByTwelve)
{
    // The far corner is the last of 4 * 12 = 48 cells, counted from zero.
    EXPECT_EQ (Model17::GridCellIndex (3, 11), 47);
    EXPECT_EQ (Model17::GridCellIndex (4, 0), -1);
    EXPECT_EQ (Model17::GridCellIndex (0, 12), -1);
    EXPECT_EQ (Model17::GridCellIndex (0, 0), 0);
    for (unsigned column = 0; column < 12; ++column)
        for (unsigned row = 0; row < 4; ++row)
        {
            // Reset for each cell, so a value left from the previous one can't pass the checks.
            int r = -1, c = -1;
            ASSERT_TRUE (Model17::GridCellPosition (Model17::GridCellIndex (row, column), r, c));
            EXPECT_EQ (r, (int) row);
            EXPECT_EQ (c, (int) column);
        }
    // 48 is one past the last cell; the refused call must leave the row as it was.
    int r = 9, c = 9;
    EXPECT_FALSE (Model17::GridCellPosition (48, r, c));
    EXPECT_EQ (r, 9);
}

TEST (Model17, ChannelBypassAndSceneAnswersHoldOnlyForModel17)
{
    EXPECT_TRUE (Model17::CanSetChannel (201, 0x11));
    EXPECT_FALSE (Model17::CanSetChannel (199, 0x11));
    EXPECT_FALSE (Model17::CanSetChannel (200, 0x11));
    EXPECT_TRUE (Model17::CanSetChannel (70, 0x11));
    EXPECT_FALSE (Model17::CanSetChannel (70, 0x10));
    EXPECT_TRUE (Model17::CanBypassBlock (70, 0x11));
    EXPECT_FALSE (Model17::CanBypassBlock (126, 0x11));
    EXPECT_FALSE (Model17::CanBypassBlock (70, 0x10));
    EXPECT_EQ (Model17::GetSceneCount (0x11), 8);
    // A foreign model gives -1, not 0 scenes.
    EXPECT_EQ (Model17::GetSceneCount (0x10), -1);
    EXPECT_TRUE (Model17::IsShunt (1087));
    EXPECT_TRUE (Model17::IsValidBlockId (1087));
}

TEST (Model17, ParameterIdsTempoParamsAndValueRangesComeFromItsTables)
{
    EXPECT_EQ (Model17::GetTypeParamId (58), 6);
    EXPECT_EQ (Model17::GetBypassParamId (58), 5);
    // -1 means that the block has no such parameter. 0 is a real id, as block 70 shows next, so a
    // test for zero would be wrong.
    EXPECT_EQ (Model17::GetMixParamId (58), -1);
    EXPECT_EQ (Model17::GetMixParamId (70), 0);
    EXPECT_EQ (Model17::GetMixLinkParamId (70), 4);
    EXPECT_EQ (Model17::GetBypassParamId (66), 22);
    EXPECT_TRUE (Model17::IsFixedTempoParam (70, 14));
    EXPECT_FALSE (Model17::IsFixedTempoParam (70, 8));
    EXPECT_TRUE (Model17::IsTempoParam (70, 14));
    EXPECT_TRUE (Model17::IsFixedTempoParam (66, 35));
    int type = -1;
    EXPECT_TRUE (Model17::IsModifierListParam (70, 9, &type));
    EXPECT_EQ (type, 13);
    EXPECT_EQ (Model17::GetOutputParamId (43), 12);
    EXPECT_EQ (Model17::GetOutputParamId (44), -1);

    int low = -1, high = -1;
    EXPECT_TRUE (Model17::GetValueRangeOfKind (0, low, high));
    EXPECT_EQ (high, 60);
    // The same variables are reused, so this call has to replace the 60 from kind 0.
    EXPECT_TRUE (Model17::GetValueRangeOfKind (10, low, high));
    EXPECT_EQ (high, 6);
    EXPECT_FALSE (Model17::GetValueRangeOfKind (8, low, high));
}

TEST (Model17, UnitsRegardLetterCase)
{
    EXPECT_EQ (Model17::GetUnitFromText ("12.0 ms"), 4);
    // Matching is case-sensitive, and 0 is the answer when no unit is recognised: "ms" counts but
    // "MS" doesn't, while for samples it is the upper-case form that counts.
    EXPECT_EQ (Model17::GetUnitFromText ("12.0 MS"), 0);
    EXPECT_EQ (Model17::GetUnitFromText ("100 SAMPLES"), 14);
    EXPECT_EQ (Model17::GetUnitFromText ("100 Samples"), 0);
}

TEST (Model17, CabBanksAreUserAndScratchpadAndTheFirmwareGateNeedsModel17)
{
    EXPECT_EQ (Model17::CabSlotId (2, 3), 2051);
    // Bank 4 follows directly after bank 2's range, at 3072 and not at 4 * 1024. Bank 3 has no
    // slots, so the bank list steps from 2 to 4.
    EXPECT_EQ (Model17::CabSlotId (4, 0), 3072);
    EXPECT_EQ (Model17::CabSlotId (3, 0), -1);
    EXPECT_EQ (Model17::CabBankOfIndex (0), 2);
    EXPECT_EQ (Model17::CabBankOfIndex (1), 4);
    EXPECT_EQ (Model17::CabBankOfIndex (2), -1);
    EXPECT_EQ (Model17::UserCabBankIndex (2), 0);
    EXPECT_EQ (Model17::UserCabBankIndex (3), -1);
    juce::String text;
    Model17::FormatCabSlotName (2, 0, text);
    EXPECT_EQ (text, "U.0001");
    Model17::FormatCabSlotName (4, 9, text);
    EXPECT_EQ (text, "S.0010");
    Model17::FormatCabSlotName (5, 0, text);
    EXPECT_EQ (text, "0001");
    EXPECT_TRUE (Model17::IsFirmwareAbove6 (Info (0x11, 7)));
    // 6 | 0x40 is 70 as a raw number; it must be read as 6, which is not above 6.
    EXPECT_FALSE (Model17::IsFirmwareAbove6 (Info (0x11, 6 | 0x40)));
    EXPECT_FALSE (Model17::IsFirmwareAbove6 (Info (0x10, 9)));
}

TEST (Model17, FunctionBlockListIgnoresTheFirmware)
{
    // The list has 63 entries at each of these majors: index 62 is the last, and 63 gives 0.
    for (uint32_t major : { 1u, 20u, 40u })
    {
        EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, major), false, 0, 0), 58);
        EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, major), false, 0, 62), 95);
        EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, major), false, 0, 63), 0);
    }
    EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, 1), false, 0, 6), 2);
    // With the flag set, index 6 gives 0 instead of block 2. Later entries keep their places:
    // index 40 is still block 192, the same pair that the reverse lookup gives without the flag.
    EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, 1), true, 0, 6), 0);
    EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, 1), true, 0, 39), 191);
    EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, 1), true, 0, 40), 192);
    EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, 1), false, 1, 192), 40);
    // The third argument picks the direction: 0 turns a list index into a block id, 1 turns the id
    // back. This also needs 63 different ids, since a repeated one could lead back to only one of
    // its indices.
    for (int i = 0; i < 63; ++i)
    {
        const int id = Model17::MapPedlFunctionId (Info (0x11, 1), false, 0, i);
        EXPECT_EQ (Model17::MapPedlFunctionId (Info (0x11, 1), false, 1, id), i);
    }
}
