/*
 * Feeds made-up device replies to a PedlSwitchReadback and checks what it stores and what it tells
 * its view. Requests go to a recording link and notices to ShownNotes, so a test sees both ends
 * without a device or a window. A reply is matched by its block and parameter number against the
 * layout and switch set beforehand, which is why the tests call SetLayout, and where needed
 * SetSelectedSwitch, before any reply.
 */
#include "footctl/flows/PedlSwitchReadback.h"

#include "support/PedlSwitchLinkRecorder.h"
#include "device/family/PedlParamIds.h"
#include "support/PedlEditorReplies.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
constexpr int kFoot = 199, kPreset = 200, kGlobal = 1;
constexpr int kLcdLayout = 5602, kLcdTexts = 5603, kRingColours = 4618, kOverrides = 960, kPresetRingColours = 1069;

/** Notes what the readback tells; shows no value drop-down and follows no unit. */
struct ShownNotes final : PedlSwitchReadbackView
{
    bool IsValueShown (bool, int) const override { return false; }
    void AskFollowers() override {}
    bool TakeFollowReply (int, int, int) override { return false; }
    void UpdateTileTexts (int s) override { texts.push_back (s); }
    void UpdateRingColour (int s) override { rings.push_back (s); }
    void UpdateOverrideSection() override { ++overrides; }
    void ShowLayoutName (const juce::String&) override {}
    void ShowCustomLabel (bool, const juce::String&) override {}
    void ShowSideField (bool tap, int field) override { fields.emplace_back (tap, field); }
    void ShowSideValue (bool, int, int) override {}
    void ApplyEzState() override {}
    void ShowPedl6Mode() override {}

    // Calls are kept in order with repeats, so comparing a whole list also rules out an extra
    // notice.
    std::vector<int> texts, rings;
    std::vector<std::pair<bool, int>> fields;
    int overrides = 0;
};

// The readback is built from the link and the view, so both are declared before it and destroyed
// after it.
struct SwitchReadback : ::testing::Test
{
    PedlSwitchLinkRecorder link;
    ShownNotes shown;
    PedlSwitchReadback readback { link, shown };
};
} // namespace

TEST_F (SwitchReadback, MiniDisplayTextsAskedBeforeTheLayoutWriteIsAnsweredBelongToTheLayoutBefore)
{
    readback.SetLayout (2);
    readback.SetSelectedSwitch (0);
    readback.RequestRefresh();
    readback.Poll();
    ASSERT_EQ (link.Count ('w', kFoot, kLcdLayout), 1);
    // Offset 11 is the last of the twelve switches. Its text is asked in the same poll as the
    // layout write, so text replies can arrive before the write is answered.
    EXPECT_EQ (link.Count ('t', kFoot, kLcdTexts + 11), 1);

    const auto text = PedlReply (kFoot, kLcdTexts, 0, " LAYOUT-1   HOLD-1");
    readback.TakeText (text);
    EXPECT_TRUE (shown.texts.empty());
    EXPECT_EQ (readback.Switch (0).lcdTexts.replyCount, 0);

    // This answer to the layout write opens the gate: the very same text, dropped a moment ago
    // with its count left at 0, is now stored and shown.
    readback.TakeText (PedlReply (kFoot, kLcdLayout, 2));
    readback.TakeText (text);
    EXPECT_EQ (shown.texts, std::vector<int> { 0 });
    EXPECT_EQ (readback.Switch (0).lcdTexts.replyCount, 1);
    EXPECT_TRUE (readback.Switch (0).lcdTexts.text.isNotEmpty());

    // The layout is written only when it changes: a quiet refresh asks the texts alone.
    readback.RequestRefresh();
    readback.Poll();
    EXPECT_EQ (link.Count ('w', kFoot, kLcdLayout), 1);
    EXPECT_EQ (link.Count ('t', kFoot, kLcdTexts), 2);
}

TEST_F (SwitchReadback, ALateAnswerForAnotherLayoutOrSwitchIsNotShownAsTheSelectedOnes)
{
    readback.SetLayout (1);
    readback.SetSelectedSwitch (4);
    uint16_t block = 0, param = 0;
    // The replies carry the same value 3 throughout the category checks, so only the address can
    // tell them apart. The first is for switch 5 of the right layout, the second for switch 4 of
    // the wrong one.
    ASSERT_TRUE (PedlSwitchCategoryParam (true, 1, 5, block, param));
    readback.TakeValue (PedlReply (block, param, 3));
    ASSERT_TRUE (PedlSwitchCategoryParam (true, 0, 4, block, param));
    readback.TakeValue (PedlReply (block, param, 3));
    EXPECT_TRUE (shown.fields.empty());
    EXPECT_EQ (readback.Side (true).category.replyCount, 0);

    ASSERT_TRUE (PedlSwitchCategoryParam (true, 1, 4, block, param));
    readback.TakeValue (PedlReply (block, param, 3));
    ASSERT_TRUE (PedlSwitchFunctionParam (false, 1, 4, block, param));
    readback.TakeValue (PedlReply (block, param, 7));
    // Field 0 is the category and field 1 the function; the flag is true for tap.
    const std::vector<std::pair<bool, int>> fields { { true, 0 }, { false, 1 } };
    EXPECT_EQ (shown.fields, fields);
    EXPECT_EQ (readback.Side (true).category.value, 3);
    EXPECT_EQ (readback.Side (false).function.value, 7);
}

TEST_F (SwitchReadback, ARingShowsItsOwnColourItsCategorysDefaultOrItsOverridesPerPresetColour)
{
    readback.SetLayout (0);
    uint16_t block = 0, param = 0;
    ASSERT_TRUE (PedlSwitchCategoryParam (true, 0, 1, block, param));
    readback.TakeText (PedlReply (block, param, 1, "Effects"));
    readback.TakeValue (PedlReply (kGlobal, 6105, 7));        // category 1's default colour
    readback.TakeValue (PedlReply (kFoot, kRingColours + 1, 0));   // switch 2: Default
    readback.TakeValue (PedlReply (kFoot, kRingColours + 2, 5));   // switch 3: its own colour
    readback.TakeValue (PedlReply (kPreset, kPresetRingColours + 2, 9));
    readback.TakeValue (PedlReply (kPreset, kOverrides + 3, 2));   // switch 4 overridden by per-preset switch 3
    // Each layout takes twelve ring colours, so this is 4618 + 12 + 3 = 4633, outside the layout 0
    // range of 4618 to 4629.
    readback.TakeValue (PedlReply (kFoot, kRingColours + 12 + 3, 4));   // layout 2's switch 4: not shown

    // Switch 1 has colour 0, so it falls back through its category 1 to that category's default,
    // 7. Switch 2 has its own 5. Switch 3 has override 2, which leads to the per-preset colour at
    // 1069 + 2, which is 9.
    EXPECT_EQ (readback.EffectiveRingColour (1), 7);
    EXPECT_EQ (readback.EffectiveRingColour (2), 5);
    EXPECT_EQ (readback.EffectiveRingColour (3), 9);
    EXPECT_EQ (readback.Switch (3).ringColour.replyCount, 0);
    EXPECT_EQ (shown.overrides, 0) << "the override is of a switch not selected";
}
