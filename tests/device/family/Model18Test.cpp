/*
 * Compares Model18's answers with fixed values, above all where they change with the firmware. The
 * second multi delay depends on major and minor together, the Plenix slots on the major alone, and
 * the function block list has a different layout for several versions. Block states are accepted
 * in the 80-byte layout, while the 56-byte reply is cleared.
 */
#include "device/family/Model18.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The model comes last and defaults to 0x12, so Info (8, 2) reads as firmware 8.2; pass a third
// argument to try a gate with another model.
DEVICE_INFO Info (uint32_t major, uint32_t minor = 0, uint8_t model = 0x12)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    return info;
}
} // namespace

TEST (Model18, TablesHaveTheFamilysRows)
{
    EXPECT_EQ (Model18::Tables().TypeCount(), 61);
    EXPECT_EQ (Model18::Tables().TypeIds().size(), 205u);
    EXPECT_EQ (Model18::GetParamCount (58), 147);
    // Id 206 has a type of its own, while 202 and 208 give 0, so the ids above 201 are not one
    // unbroken run.
    EXPECT_EQ (Model18::GetEffectType (206), 60);
    EXPECT_EQ (Model18::GetEffectType (202), 0);
    EXPECT_EQ (Model18::GetEffectType (208), 0);
    EXPECT_EQ (Model18::GetEffectIdOfType (59), -1);
    EXPECT_EQ (Model18::GetTypeParamId (206), 10);
    EXPECT_EQ (Model18::GetTypeParamId (58), 10);
    EXPECT_EQ (Model18::GetMixParamId (66), 0);
    EXPECT_EQ (Model18::GetMixLinkParamId (70), 4);

    juce::String text;
    EXPECT_TRUE (Model18::GetEffectTypeName (44, text));
    EXPECT_EQ (text, "Input USB");
    EXPECT_TRUE (Model18::GetBlockName (40, text));
    EXPECT_EQ (text, "Input USB");
    EXPECT_TRUE (Model18::GetBlockName (207, text));
    EXPECT_EQ (text, "NAM Player 2");
    EXPECT_TRUE (Model18::GetBlockName (110, text));
    EXPECT_EQ (text, "Pitch");
    EXPECT_FALSE (Model18::GetBlockName (208, text));
}

TEST (Model18, SecondMultiDelayNeedsFirmware802)
{
    // The beta has a raw major of 72. Compared unmasked it would pass as newer than 8.2, and block
    // 75 would wrongly become valid.
    const auto at801 = Info (8, 1), at802 = Info (8, 2), beta801 = Info (8 | 0x40, 1);
    EXPECT_FALSE (Model18::IsValidBlockId (75, &at801));
    EXPECT_FALSE (Model18::IsValidBlockId (75, &beta801));
    EXPECT_TRUE (Model18::IsValidBlockId (75, &at802));
    // Without a DEVICE_INFO the answer is the one for newer firmware: block 75 exists and type 14
    // has two instances.
    EXPECT_TRUE (Model18::IsValidBlockId (75));
    EXPECT_TRUE (Model18::IsValidBlockId (74, &at801));
    EXPECT_FALSE (Model18::IsValidBlockId (76));
    EXPECT_EQ (Model18::GetMaxInstances (14, &at801), 1);
    EXPECT_EQ (Model18::GetMaxInstances (14, &at802), 2);
    EXPECT_EQ (Model18::GetMaxInstances (14), 2);
    // Firmware 8.1 lowers the count for type 14 but leaves type 25 at three.
    EXPECT_EQ (Model18::GetMaxInstances (25, &at801), 3);
}

TEST (Model18, TempoParamsChannelBypassAndScenesAnswerForModel18)
{
    // Parameter numbers differ between families: for block 66 the fixed tempo parameter is 39
    // here, and 35, which Model17 uses, must be refused.
    EXPECT_TRUE (Model18::IsFixedTempoParam (66, 39));
    EXPECT_FALSE (Model18::IsFixedTempoParam (66, 35));
    EXPECT_TRUE (Model18::IsFixedTempoParam (70, 18));
    EXPECT_TRUE (Model18::IsTempoParam (58, 22));
    EXPECT_TRUE (Model18::CanSetChannel (70, 0x12));
    EXPECT_FALSE (Model18::CanSetChannel (70, 0x10));
    EXPECT_FALSE (Model18::CanBypassBlock (70, 0x10));
    EXPECT_TRUE (Model18::CanBypassBlock (70, 0x12));
    EXPECT_EQ (Model18::GetSceneCount (0x12), 8);
    EXPECT_EQ (Model18::GridCellIndex (5, 13), 83);
    EXPECT_EQ (Model18::GetOutputParamId (45), 12);

    int low = 0, high = 0;
    EXPECT_TRUE (Model18::GetValueRangeOfKind (0, low, high));
    EXPECT_EQ (high, 59);
}

TEST (Model18, FirmwareGatesGivePlenixSlotsAndAShortBlockStateIsCleared)
{
    EXPECT_TRUE (Model18::IsFirmwareAbove4 (Info (5)));
    EXPECT_FALSE (Model18::IsFirmwareAbove4 (Info (4)));
    EXPECT_TRUE (Model18::IsFirmwareAbove12 (Info (13)));
    // The major is high enough, but the model is wrong, so the gate stays shut.
    EXPECT_FALSE (Model18::IsFirmwareAbove12 (Info (13, 0, 0x10)));
    EXPECT_EQ (Model18::GetPlenixCabSlots (Info (13), {}), 50);
    EXPECT_EQ (Model18::GetPlenixCabSlots (Info (12), {}), 0);

    uint8_t reply[80];
    for (int i = 0; i < 80; ++i)
        reply[i] = (uint8_t) (i + 1);
    BLOCK_STATE state;
    Model18::NormalizeBlockState (reply, 80, state);
    EXPECT_EQ (std::memcmp (&state, reply, 80), 0);
    // CabSlots widens a reply of this length, but here it is cleared. The state still holds the 80
    // copied bytes, so the zeros must come from this call.
    Model18::NormalizeBlockState (reply, 56, state);
    for (auto w : state.words)
        EXPECT_EQ (w, 0u);
}

TEST (Model18, FunctionBlockListsFollowTheFirmware)
{
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), false, 0, 53), 206);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (12), false, 0, 53), 42);
    // From 8.2 on, block 75 takes index 50, where 8.1 has block 191. An index is therefore
    // meaningful only together with the firmware it was made for.
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (8, 1), false, 0, 50), 191);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (8, 2), false, 0, 50), 75);
    // Block 143 closes the list in each tested version, at index 85 for 13, 83 for 12 and 82 for
    // 7.9; one index further gives 0.
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), false, 0, 85), 143);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), false, 0, 86), 0);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (12), false, 0, 83), 143);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (12), false, 0, 84), 0);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (7, 9), false, 0, 82), 143);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (7, 9), false, 0, 83), 0);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), true, 0, 8), 0);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), false, 0, 8), 2);
    // The two directions report a miss differently: an id outside the list gives -1, an index
    // outside it gives 0. The flag hides block 126, which otherwise sits at index 43.
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), true, 1, 126), -1);
    EXPECT_EQ (Model18::MapPedlFunctionId (Info (13), false, 1, 126), 43);
}
