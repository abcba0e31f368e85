/*
 * Checks how a block's channels get their names from its raw values. EditorChannelTypeNames is
 * given two callbacks, one for the block's state and one for the list of type names, and the
 * fixture answers both from members that a test may change between calls. OnBlockData finds the
 * type value of each channel and looks it up in the list. TakeRequest decides, from the states
 * kept in an ObjectSetCnt, whether the block's data should be asked for.
 */
#include "editor/block/EditorChannelTypeNames.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "model/containers/ObjectSetCnt.h"

#include <gtest/gtest.h>

namespace
{
// A block type with channels: the amp.
constexpr int kAmpType = 10;

struct ChannelTypeNames : ::testing::Test
{
    void SetUp() override
    {
        // The blank at the end is expected back in the channel's name, so names are not trimmed.
        list->AppendString ("Clean ");
        list->AppendString ("Crunch");
        list->AppendString ("Lead");
        state.words[6] = 3; // channels
        state.words[7] = 5; // values per channel
    }

    BLOCK_DATA DataOf (std::vector<int32_t> values)
    {
        BLOCK_DATA data;
        data.values = std::move (values);
        return data;
    }

    // Members are initialised in the order they are declared, and typeParam is computed from
    // block, so block has to come first.
    const int block = GetEffectIdOfType (kAmpType);
    const int typeParam = GetTypeParamId ((uint16_t) block);
    BLOCK_STATE state;
    bool hasState = true;
    EffectValueListPtr list = std::make_shared<EffectValueList> (0);
    // Both callbacks read the members through this, so a change to state, hasState or list counts
    // from the next call on. Any parameter other than typeParam gets no list.
    EditorChannelTypeNames names { [this] (int, BLOCK_STATE& out) { out = state; return hasState; },
                                   [this] (int, int paramId) { return paramId == typeParam ? list : nullptr; } };
};
} // namespace

TEST_F (ChannelTypeNames, EachChannelIsNamedByItsTypeValueAndShortDataEndsTheNames)
{
    ASSERT_GE (block, 0);
    ASSERT_GE (typeParam, 0);
    struct Case
    {
        const char* what;
        int dataSize;
        juce::StringArray expected;
    };
    // Channel i's type sits at typeParam + i * 5.
    const Case cases[] = {
        { "all three channels", typeParam + 11, { "Clean ", "Lead", "Crunch" } },
        { "the data ends inside the third channel", typeParam + 10, { "Clean ", "Lead" } },
        { "the data ends before the first type", typeParam, {} },
    };
    for (const auto& c : cases)
    {
        // The filler 7 lies beyond the three entries of the list, so a type read from the wrong
        // place cannot give an expected name.
        std::vector<int32_t> values ((size_t) c.dataSize, 7);
        const int types[] = { 0, 2, 1 };
        for (int i = 0; i < 3; ++i)
            if (typeParam + i * 5 < c.dataSize)
                values[(size_t) (typeParam + i * 5)] = types[i];
        names.OnBlockData (block, DataOf (values));
        ASSERT_EQ (names.GetCount(), c.expected.size()) << c.what;
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ (names.Get (i), c.expected[i]) << c.what;
        EXPECT_EQ (names.Get (c.expected.size()), juce::String()) << c.what;
    }
}

TEST_F (ChannelTypeNames, NoStateOrNoListLeavesNoNamesFromAnEarlierReply)
{
    std::vector<int32_t> values ((size_t) typeParam + 11, 0);
    names.OnBlockData (block, DataOf (values));
    ASSERT_EQ (names.GetCount(), 3);

    hasState = false;
    names.OnBlockData (block, DataOf (values));
    EXPECT_EQ (names.GetCount(), 0);

    hasState = true;
    // Fills the names again, so the zero below comes from the emptied list and not from the
    // missing state before.
    names.OnBlockData (block, DataOf (values));
    list->ClearStrings();
    names.OnBlockData (block, DataOf (values));
    EXPECT_EQ (names.GetCount(), 0) << "an empty type list names nothing";

    list->AppendString ("Clean");
    names.OnBlockData (block, DataOf (values));
    names.Reset();
    EXPECT_EQ (names.GetCount(), 0);
}

TEST_F (ChannelTypeNames, OnlyABlockWithChannelsIsAskedAndOnceUntilItsReply)
{
    ObjectSetCnt watched;
    watched.FindOrAdd ((int16_t) block);
    // Gives the block a change that has not been acknowledged, without which TakeRequest would
    // have nothing to ask for.
    watched.SetState ((int16_t) block, 1);
    ASSERT_GT (GetChannelCount (kAmpType), 1);

    EXPECT_FALSE (names.TakeRequest (0, kAmpType, watched)) << "no block";
    // Searches for a type with a single channel instead of fixing its number here; -1 means none
    // was found and stops the test at the assertion.
    const int oneChannelType = [] {
        for (int type = 1; type < 200; ++type)
            if (GetEffectIdOfType (type) > 0 && GetChannelCount (type) == 1)
                return type;
        return -1;
    }();
    ASSERT_GT (oneChannelType, 0);
    EXPECT_FALSE (names.TakeRequest ((uint16_t) block, oneChannelType, watched));

    EXPECT_TRUE (names.TakeRequest ((uint16_t) block, kAmpType, watched));
    // Acknowledging settles state 1, so the next request is refused until SetState brings a
    // different value.
    watched.Acknowledge ((int16_t) block);
    EXPECT_FALSE (names.TakeRequest ((uint16_t) block, kAmpType, watched)) << "nothing changed since";
    watched.SetState ((int16_t) block, 2);
    EXPECT_TRUE (names.TakeRequest ((uint16_t) block, kAmpType, watched));
}
