/*
 * Sends real X pointer and key events to a text field and a chip group placed in a desktop window.
 * Both tests skip without a display, wait until the window is showing and has a peer, then act and
 * pump messages with DispatchUntil until the effect appears. Callbacks write to locals captured by
 * reference, and exact counts are checked after each wait, so a surplus callback that has arrived
 * by then fails the test.
 */
#include "support/DispatchUntil.h"
#include "t3b/ChipGroup.h"
#include "t3b/TextField.h"
// Last: the X headers define KeyPress and None as macros.
#include "support/XServerPointer.h"

#include <gtest/gtest.h>

namespace
{
struct KitWindow final : juce::Component
{
    KitWindow()
        : field ([] {
              t3b::TextFieldStyle style;
              style.fill = juce::Colour (0xff141414);
              style.border = juce::Colour (0xff3a3a3a);
              style.focusedBorder = juce::Colour (0xff0099cc);
              style.text = juce::Colour (0xfff2f2f2);
              style.placeholder = juce::Colour (0xff8a8a8a);
              style.clearButton = true;
              return style;
          }(), "Search tones", "Search"),
          chips ("Gear")
    {
        field.setBounds (20, 20, 300, 40);
        addAndMakeVisible (field);
        for (auto label : { "All", "Amp", "Pedal" })
            chips.AddChip (std::make_unique<t3b::Chip> (label, nullptr, juce::Colours::orange, false, true));
        chips.setBounds (20, 80, 400, 50);
        // Gives both widgets fixed places at the screen's top left. The peer comes from
        // addToDesktop in the constructor, so tests still have to wait for it to show.
        chips.setSize (chips.LayoutChips (8), 50);
        addAndMakeVisible (chips);
        setSize (460, 160);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setTopLeftPosition (0, 0);
        setVisible (true);
        toFront (true);
    }
    // Runs before the members are destroyed, so the field and chips still exist while the window
    // is taken off the desktop.
    ~KitWindow() override { removeFromDesktop(); }

    t3b::TextField field;
    t3b::ChipGroup chips;
};
} // namespace

TEST (KitRealPointer, TypingReturnEscapeAndTheClearButton)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    KitWindow window;
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    juce::StringArray calls;
    window.field.onChange = [&] { calls.add ("change"); };
    window.field.onReturn = [&] { calls.add ("return"); };
    window.field.onClear = [&] { calls.add ("clear"); };

    // The point is relative to the field, which is 300 by 40: halfway down, and well left of the
    // clear icon.
    pointer.MoveTo (window.field, { 60, 20 });
    pointer.Press();
    pointer.Release();
    // Editing alone is not enough to go on: keys typed before the editor holds keyboard focus
    // would not reach it.
    ASSERT_TRUE (DispatchUntil ([&] { return window.field.IsEditing() && window.field.GetEditor().hasKeyboardFocus (false); }));
    pointer.Type ("ab");
    // The editor posts its change notices: the text can read "ab" a moment before the
    // second notice has been dispatched.
    ASSERT_TRUE (DispatchUntil ([&] { return window.field.GetText() == "ab" && calls.size() >= 2; }));
    EXPECT_EQ (calls, juce::StringArray ({ "change", "change" }));
    EXPECT_FALSE (window.field.GetClearArea().isEmpty());

    pointer.TapKey (XK_Return);
    ASSERT_TRUE (DispatchUntil ([&] { return calls.size() >= 3; }));
    // The wait accepts three or more calls, so this pins it to one for Return. Return also leaves
    // the field in editing.
    EXPECT_EQ (calls.size(), 3);
    EXPECT_EQ (calls[2], "return");
    EXPECT_TRUE (window.field.IsEditing());

    pointer.TapKey (XK_Escape);
    ASSERT_TRUE (DispatchUntil ([&] { return ! window.field.IsEditing(); }));
    // Escape ends editing with no callback and keeps the text.
    EXPECT_EQ (calls.size(), 3);
    EXPECT_EQ (window.field.GetText(), "ab");

    // The clear icon empties the field and leaves it idle.
    const auto clear = window.field.GetClearArea().getCentre();
    pointer.MoveTo (window.field, clear);
    pointer.Press();
    pointer.Release();
    // Three calls so far plus "change" and "clear" make five.
    ASSERT_TRUE (DispatchUntil ([&] { return calls.size() >= 5; }));
    EXPECT_EQ (calls.size(), 5);
    EXPECT_EQ (calls[3], "change");
    EXPECT_EQ (calls[4], "clear");
    EXPECT_EQ (window.field.GetText(), "");
    EXPECT_FALSE (window.field.IsEditing());
}

TEST (KitRealPointer, AChipClickedSelectsIt)
{
    XServerPointer pointer;
    if (! pointer.IsAvailable())
        GTEST_SKIP() << "no display";
    KitWindow window;
    ASSERT_TRUE (DispatchUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    int changes = 0;
    window.chips.onChange = [&] { ++changes; };
    // Index 2 is "Pedal", the last of the three labels added in KitWindow.
    auto& pedal = *window.chips.GetChip (2);
    pointer.MoveTo (pedal, pedal.getLocalBounds().getCentre());
    pointer.Press();
    pointer.Release();
    ASSERT_TRUE (DispatchUntil ([&] { return window.chips.GetSelected() == 2; }));
    EXPECT_EQ (changes, 1);
    EXPECT_TRUE (pedal.getToggleState());
    EXPECT_FALSE (window.chips.GetChip (0)->getToggleState());
}
