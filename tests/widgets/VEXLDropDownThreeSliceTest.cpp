/*
 * Checks a drop-down painted from three image slices, with an item area that opens a menu and a
 * label area that can ask for a reset. A shared rig sets up the control and records its codes,
 * while scripted menus and faked modifier keys decide what each click meets. Every case of the
 * click test sends exactly one code, even when nothing changes. The other tests cover slice
 * geometry, text colours, device values and deletion during a menu, and the last one opens a real
 * menu where a display exists.
 */
#include "widgets/VEXLDropDownThreeSlice.h"

#include "support/DispatchUntil.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

namespace
{
using Codes = std::vector<int>;

// 200 by 40: item rectangle on the left half, label on the right half.
struct Rig
{
    // The recorder is attached before this body runs, so the tests also depend on the setup
    // sending no code.
    Rig()
    {
        control.setBounds (0, 0, 200, 40);
        control.SetArea ({ 0, 0, 200, 40 });
        control.SetSliceImages (lfrender::Solid (juce::Colours::grey, 10, 40), lfrender::Solid (juce::Colours::grey, 4, 40),
                                lfrender::Solid (juce::Colours::grey, 10, 40));
        // The height of 0 stands for the control's full height, so clicks at y 20 land in the item
        // area from x 10 to 100. The label area runs from 110 to 190, which leaves a gap between
        // them.
        control.SetItemStyle ({ 10, 0, 90, 0 }, juce::Font (20.0f), juce::Font (20.0f, juce::Font::italic),
                              0xffff0000, juce::Justification::centred, 20.0f);
        control.SetLabelStyle ({ 110, 0, 80, 0 }, juce::Font (20.0f), 0xffffff00, juce::Justification::centred, 20.0f);
        control.SetLabelText ("Label");
        // One prefix for three items is accepted, but texts and values must match in number. The
        // value -12 is there to test the sign of device values.
        EXPECT_TRUE (control.SetItemsFromLists ({ "p" }, { "Zero", "One", "Two" }, { 10, 11, -12 }, { false, true }));
    }

    ScriptedPopupMenus menus;
    VEXLDropDownThreeSlice control;
    ParamChangeRecorder recorder { control };
};

// Replaces JUCE's global record of the held keys for one scope and puts the old one back at the
// end, so the keyboard's real state can't affect a test and no test affects the next.
struct HeldKeys
{
    explicit HeldKeys (juce::ModifierKeys keys) : m_previous (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = keys;
    }
    ~HeldKeys() { juce::ModifierKeys::currentModifiers = m_previous; }
    juce::ModifierKeys m_previous;
};
} // namespace

// Issue 19: the cap width was (cap height / area height) x cap width, and a missing cap
// left the middle piece at x 0.
TEST (VEXLDropDownThreeSlice, CapsKeepTheirAspectAndTheMiddleFillsBetween)
{
    struct Case { const char* what; juce::Image left, middle, right; juce::Rectangle<int> area;
                  juce::Rectangle<int> l, m, r; };
    // The tall cap has the same width at twice the height, so fitting it to the area's height must
    // halve its width.
    const auto cap = lfrender::Solid (juce::Colours::grey, 6, 20), tallCap = lfrender::Solid (juce::Colours::grey, 6, 40),
               mid = lfrender::Solid (juce::Colours::grey, 2, 20);
    // A cap's width is its image width times area height over image height: 6 x 20 / 40 = 3. The
    // middle gets the rest, 100 - 3 - 3 = 94, starting at 10 + 3 = 13. A missing cap has an empty
    // rectangle and takes no room. With an area height of 0 the caps shrink to nothing and the
    // middle keeps the full 100.
    const Case cases[] = {
        { "three slices", cap, mid, cap, { 10, 5, 100, 20 }, { 10, 5, 6, 20 }, { 16, 5, 88, 20 }, { 104, 5, 6, 20 } },
        { "caps twice as high", tallCap, mid, tallCap, { 10, 5, 100, 20 }, { 10, 5, 3, 20 }, { 13, 5, 94, 20 },
          { 107, 5, 3, 20 } },
        { "middle only", {}, mid, {}, { 10, 5, 100, 20 }, {}, { 10, 5, 100, 20 }, {} },
        { "left and middle", cap, mid, {}, { 10, 5, 100, 20 }, { 10, 5, 6, 20 }, { 16, 5, 94, 20 }, {} },
        { "an empty area", cap, mid, cap, { 10, 5, 100, 0 }, { 10, 5, 0, 0 }, { 10, 5, 100, 0 }, { 110, 5, 0, 0 } },
    };
    for (auto& c : cases)
    {
        VEXLDropDownThreeSlice control;
        control.SetArea (c.area);
        control.SetSliceImages (c.left, c.middle, c.right);
        EXPECT_EQ (control.GetLeftRect(), c.l) << c.what;
        EXPECT_EQ (control.GetMiddleRect(), c.m) << c.what;
        EXPECT_EQ (control.GetRightRect(), c.r) << c.what;
    }
}

TEST (VEXLDropDownThreeSlice, EveryClickSendsACode)
{
    struct Case { const char* what; juce::Point<int> at; int clicks; int choose; int items; bool ctrlIsReset;
                  Codes codes; int after; };
    // The fourth value is the menu answer, the item's index plus one, with 0 for a dismissal. So 3
    // selects index 2, and 1 repeats the selected index 0.
    const Case cases[] = {
        { "another item chosen", { 50, 20 }, 1, 3, 3, false, { PCC_VALUE }, 2 },
        { "the same item chosen", { 50, 20 }, 1, 1, 3, false, { PCC_CLICK }, 0 },
        { "the menu dismissed", { 50, 20 }, 1, 0, 3, false, { PCC_CLICK }, 0 },
        { "an empty list", { 50, 20 }, 1, 0, 0, false, { PCC_CLICK }, 0 },
        { "outside both areas", { 104, 20 }, 2, 0, 3, false, { PCC_CLICK }, 0 },
        { "two clicks in the label with the reset keys", { 150, 20 }, 2, 0, 3, false, { PCC_RESET }, 0 },
        { "one click in the label", { 150, 20 }, 1, 0, 3, false, { PCC_CLICK }, 0 },
        { "two clicks in the label without the reset keys", { 150, 20 }, 2, 0, 3, true, { PCC_CLICK }, 0 },
    };
    for (auto& c : cases)
    {
        Rig rig;
        if (c.items == 0)
            rig.control.SetItems ({});
        // Makes ctrl the key required for a reset. No key is held below, so the double click in
        // the label counts as a plain click.
        if (c.ctrlIsReset)
            rig.control.SetResetModifiers (false, true, false);
        rig.menus.Choose (c.choose);
        // With the default reset keys, holding nothing is what lets a double click reset. The keys
        // are therefore fixed and not read from the keyboard.
        const HeldKeys none ({});
        mouse::Press (rig.control, c.at.x, c.at.y, c.clicks);
        EXPECT_EQ (rig.recorder.Take(), c.codes) << c.what;
        EXPECT_EQ (rig.control.GetSelectedIndex(), c.after) << c.what;
    }
}

TEST (VEXLDropDownThreeSlice, TheMenuListsTheItemsUnderTheItemArea)
{
    Rig rig;
    const HeldKeys ctrl (juce::ModifierKeys::ctrlModifier);
    rig.control.SetResetModifiers (false, true, false);
    // The double click with ctrl held gives PCC_RESET without opening a menu. The press in the
    // item area then opens the one menu counted below, and dismissing it gives PCC_CLICK.
    mouse::Press (rig.control, 150, 20, 2);
    mouse::Press (rig.control, 20, 20);
    ASSERT_EQ (rig.menus.Count(), 1);
    const auto& items = rig.menus.Items (0);
    ASSERT_EQ (items.size(), 3u);
    EXPECT_EQ (items[2].text, "Two");
    EXPECT_TRUE (items[0].isTicked);
    ASSERT_NE (rig.menus.Target (0), nullptr);
    // The menu is attached to a temporary child that covers the item area, so it opens there and
    // not under the whole control.
    EXPECT_EQ (rig.menus.Target (0)->getBounds(), rig.control.GetItemRect());
    EXPECT_EQ (rig.control.getNumChildComponents(), 0) << "the menu's anchor is gone again";
    EXPECT_EQ (rig.recorder.Take(), (Codes { PCC_RESET, PCC_CLICK }));

    rig.control.setEnabled (false);
    mouse::Press (rig.control, 20, 20);
    EXPECT_TRUE (rig.recorder.Take().empty());
    EXPECT_EQ (rig.menus.Count(), 1);
    EXPECT_FLOAT_EQ (rig.control.getAlpha(), rig.control.GetAlphaDimmed());
}

TEST (VEXLDropDownThreeSlice, HidesOnlyTheItemTextWhenDisabledIfAsked)
{
    Rig rig;
    // Renders afresh on each call, so each count shows the current state. Red is the item text,
    // yellow the label and grey the slices.
    auto count = [&rig] (juce::Colour colour)
    { return lfrender::CountNear (lfrender::Render (rig.control), { 0, 0, 200, 40 }, colour, 60); };
    EXPECT_GT (count (juce::Colours::red), 20);
    EXPECT_GT (count (juce::Colours::yellow), 20);
    rig.control.setEnabled (false);
    EXPECT_GT (count (juce::Colours::red), 20) << "shown while disabled unless asked";
    // The option is set while the control is already disabled and must take effect at once.
    rig.control.SetHideTextWhenDisabled (true);
    EXPECT_EQ (count (juce::Colours::red), 0);
    EXPECT_GT (count (juce::Colours::yellow), 20);
    EXPECT_GT (count (juce::Colours::grey), 200) << "the slices";
    rig.control.setEnabled (true);
    EXPECT_GT (count (juce::Colours::red), 20);
}

TEST (VEXLDropDownThreeSlice, ReadsDeviceValuesAndRefusesMismatchedLists)
{
    Rig rig;
    auto& c = rig.control;
    PARAM_VALUE value;
    // As an unsigned word -12 is 65524. The control has to compare it as a signed 16-bit number to
    // find the third item.
    value.intValue = (uint16_t) -12;
    c.UpdateFromDevice (value);
    EXPECT_EQ (c.GetSelectedIndex(), 2);
    EXPECT_EQ ((int16_t) c.GetParamValue(), -12);
    juce::String text;
    c.GetSelectedItemText (text);
    EXPECT_EQ (text, "Two");
    value.intValue = 99;
    c.UpdateFromDevice (value);
    EXPECT_EQ (c.GetSelectedIndex(), 0);
    // The unknown value 99 selected the first item, whose value is 10.
    EXPECT_EQ (c.GetValueAsFloat(), 10.0f);
    EXPECT_TRUE (rig.recorder.Take().empty());

    EXPECT_FALSE (c.SetItemsFromLists ({}, { "a" }, { 1, 2 }, {}));
    // A refused list leaves the old three items in place.
    EXPECT_EQ (c.GetNumItems(), 3);
    c.SetItems ({});
    c.GetSelectedItemText (text);
    EXPECT_EQ (text, "");
    // With no items there is no value to report, so the result is 0 and the text is cleared.
    EXPECT_EQ (c.GetParamValue(), 0);
}

TEST (VEXLDropDownThreeSlice, SurvivesBeingDeletedWhileItsMenuIsUp)
{
    ScriptedPopupMenus menus;
    // A raw pointer is used because the menu callback deletes the control.
    auto* doomed = new VEXLDropDownThreeSlice();
    doomed->setBounds (0, 0, 100, 20);
    // The empty item rectangle covers the whole control, so the press at (5, 5) opens the menu.
    doomed->SetItemStyle ({}, juce::Font (12.0f), juce::Font (12.0f), 0xff000000, 36, 12.0f);
    doomed->SetItemsFromLists ({}, { "a", "b" }, { 1, 2 }, {});
    menus.WhileShown ([&] { delete doomed; });
    // The menu answers with the second item although the control no longer exists, so the answer
    // must be dropped.
    menus.Choose (2);
    mouse::Press (*doomed, 5, 5);
    EXPECT_EQ (menus.Count(), 1);
}

TEST (VEXLDropDownThreeSlice, OpensTheRealMenuOnTheDisplay)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "popup windows need a display (scripts/test runs under Xvfb)";
    VEXLDropDownThreeSlice control;
    control.setBounds (0, 0, 100, 20);
    control.SetItemStyle ({}, juce::Font (12.0f), juce::Font (12.0f), 0xff000000, 36, 12.0f);
    control.SetItemsFromLists ({}, { "One", "Two" }, { 1, 2 }, {});
    ParamChangeRecorder recorder (control);

    bool opened = false;
    // Posted before the press because the press doesn't return until the menu has closed. The
    // result is true only if a menu was open when the message ran.
    juce::MessageManager::callAsync ([&opened] { opened = juce::PopupMenu::dismissAllActiveMenus(); });
    mouse::Press (control, 5, 5);
    EXPECT_TRUE (opened);
    EXPECT_EQ (recorder.Take(), Codes { PCC_CLICK });
    // The child that the menu was attached to must be removed after a real menu as well.
    EXPECT_EQ (control.getNumChildComponents(), 0);
}
