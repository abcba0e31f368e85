/*
 * Checks a toggle button through its public calls, synthetic mouse and key events, and rendered
 * pixels. Changes are compared as pairs whose first number is the code: 2 for a switch, 3 for a
 * modifier request, 9 for a reset and 1 for gaining focus. TakeChanges empties the recorder, so
 * each check sees just what happened since the previous one, and recorders are attached after the
 * button is set up to keep that out of the list. Most tests start from Switch, whose off and on
 * images are plain colours, so one pixel is enough to tell the state.
 */
#include "widgets/VEXLToggleButton.h"

#include "support/OffscreenRendering.h"
#include "support/MouseEvents.h"
#include "support/ParamChangeRecorder.h"

#include <gtest/gtest.h>

using Changes = std::vector<std::pair<int, int>>;

namespace
{
juce::Image Solid (juce::Colour colour, int w = 20, int h = 10) { return lfrender::Solid (colour, w, h); }

// The two colours share no channel but alpha, so an exact pixel compare cannot mistake one state
// for the other.
const juce::Colour kOff (0xFFFF0000), kOn (0xFF00FF00);

/** 100 by 20 with the switch at (0, 0, 20, 10) and a label at the right. */
std::unique_ptr<VEXLToggleButton> Switch()
{
    // The images are 20 by 10 and set the size of the toggle area, so x 20..30 belongs to neither
    // the switch nor the label.
    auto b = std::make_unique<VEXLToggleButton> (juce::Rectangle<int> (0, 0, 100, 20), 0, 0, Solid (kOff), Solid (kOn));
    b->SetContent ({ 30, 0, 70, 20 }, juce::Justification::centredLeft, nullptr, 0xFF000000, "Label", 14.0f);
    return b;
}

// Sets JUCE's global modifier state for the length of a scope, for code that reads the keyboard
// instead of the event. The destructor clears the state and does not restore the earlier one, so
// two of these must not be nested; without it, later tests would still see the key held.
struct HeldKeys
{
    explicit HeldKeys (int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags); }
    ~HeldKeys() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};

// Wraps a device word for UpdateFromDevice, filling intValue alone.
PARAM_VALUE Word (int word)
{
    PARAM_VALUE v;
    v.intValue = word;
    return v;
}
} // namespace

TEST (VEXLToggleButton, EmptyBoundsTakeTheOffImagesSizeAndTheToggleAreaAnImagesSize)
{
    VEXLToggleButton sized ({}, 3, 4, Solid (kOff, 24, 12), Solid (kOn, 8, 8));
    EXPECT_EQ (sized.getBounds(), juce::Rectangle<int> (0, 0, 24, 12));
    // The area keeps the off image's size and is not cut to the bounds: 3 + 24 reaches 27 in a
    // button 24 wide.
    EXPECT_EQ (sized.GetToggleArea(), juce::Rectangle<int> (3, 4, 24, 12));
    EXPECT_EQ (sized.getName(), "VEXLToggleButton");

    // The size is looked up in order: the off image, then the on image, then the button's own
    // bounds, as the next two buttons show. An area given as a rectangle is taken as it is.
    VEXLToggleButton onOnly ({ 5, 5, 50, 20 }, 1, 2, {}, Solid (kOn, 8, 6));
    EXPECT_EQ (onOnly.GetToggleArea(), juce::Rectangle<int> (1, 2, 8, 6));
    VEXLToggleButton none ({ 5, 5, 50, 20 }, 1, 2, {}, {});
    EXPECT_EQ (none.GetToggleArea(), juce::Rectangle<int> (1, 2, 50, 20));
    VEXLToggleButton given ({ 0, 0, 50, 20 }, juce::Rectangle<int> (10, 2, 16, 16), {}, {});
    EXPECT_EQ (given.GetToggleArea(), juce::Rectangle<int> (10, 2, 16, 16));
}

TEST (VEXLToggleButton, InvertedButtonTakesAndReportsTheOppositeValue)
{
    auto b = Switch();
    b->SetInverted (true);
    ParamChangeRecorder recorder (*b, false);
    // Inversion affects the toggle state and the picture, while GetParamValue keeps speaking the
    // device's language: a 0 from the device shows as on and is read back as 0.
    b->UpdateFromDevice (Word (0));
    EXPECT_TRUE (b->GetToggleState());
    EXPECT_EQ (b->GetParamValue(), 0);
    EXPECT_FLOAT_EQ (b->GetValueAsFloat(), 0.0f);
    EXPECT_EQ (lfrender::Render (*b).getPixelAt (10, 5), kOn);
    // The low 16 bits of 0x20001 are 1, which an inverted button shows as off. Testing the whole
    // word for equality with 1 would miss this.
    b->UpdateFromDevice (Word (0x20001)); // the value word is the low half
    EXPECT_FALSE (b->GetToggleState());
    EXPECT_EQ (b->GetParamValue(), 1);
    EXPECT_TRUE (recorder.TakeChanges().empty()); // device values are not broadcast
}

TEST (VEXLToggleButton, MouseGesturesBecomeChangeCodes)
{
    enum Setup { Plain, Modifiable, LeftOnly, RightOnly, NoButtons, NoClickToEdit, Disabled, Inactive };
    struct Case { const char* what; Setup setup; juce::Point<float> at; juce::ModifierKeys mods; Changes expected; bool toggled; };
    // The modifier point (25, 15) lies in the 6 by 6 image placed at (22, 12) and outside the 20
    // by 10 switch, so a toggle there can only come from the modifier image.
    const juce::Point<float> onSwitch { 10, 5 }, onLabel { 60, 10 }, onModifier { 25, 15 };
    const auto left = mouse::kLeft, right = mouse::kRight;
    // Only code 2 goes along with a flipped state; a modifier request leaves the switch as it was.
    // A right click needs both the right button allowed and a modifiable button, otherwise it is
    // dropped without a code.
    const Case cases[] = {
        { "click on the switch", Plain, onSwitch, left, { { 2, 0 } }, true },
        { "click on the modifier image", Plain, onModifier, left, { { 2, 0 } }, true },
        { "click on the label", Plain, onLabel, left, {}, false },
        { "right click", Plain, onSwitch, right, {}, false },
        { "right click, modifiable", Modifiable, onSwitch, right, { { 3, 0 } }, false },
        { "left only: right click", LeftOnly, onSwitch, right, {}, false },
        { "left only: left click", LeftOnly, onSwitch, left, { { 2, 0 } }, true },
        { "right only: left click", RightOnly, onSwitch, left, {}, false },
        { "right only: right click, modifiable", RightOnly, onSwitch, right, { { 3, 0 } }, false },
        { "no buttons", NoButtons, onSwitch, left, {}, false },
        { "click-to-edit off", NoClickToEdit, onSwitch, left, {}, false },
        { "disabled", Disabled, onSwitch, left, {}, false },
        { "inactive", Inactive, onSwitch, left, {}, false },
    };
    for (const auto& c : cases)
    {
        auto b = Switch();
        b->SetModifierImages (22, 12, Solid (kOff, 6, 6), Solid (kOn, 6, 6));
        // The right-only setup is made modifiable too, or its right click would send nothing and
        // prove nothing about the button filter.
        b->SetModifiable (c.setup == Modifiable || c.setup == RightOnly);
        if (c.setup == LeftOnly)
            b->SetMouseButtons (true, false);
        if (c.setup == RightOnly)
            b->SetMouseButtons (false, true);
        if (c.setup == NoButtons)
            b->SetMouseButtons (false, false);
        b->SetClickToEdit (c.setup != NoClickToEdit);
        b->setEnabled (c.setup != Disabled);
        b->SetActive (c.setup != Inactive);
        ParamChangeRecorder recorder (*b, false);
        mouse::ClickWith (*b, c.at, c.mods);
        EXPECT_EQ (recorder.TakeChanges(), c.expected) << c.what;
        EXPECT_EQ (b->GetToggleState(), c.toggled) << c.what;
    }
}

TEST (VEXLToggleButton, DoubleClickResetsOnlyWithTheResetKeys)
{
    {
        auto b = Switch();
        ParamChangeRecorder recorder (*b, false);
        mouse::ClickWith (*b, { 10, 5 }, mouse::kLeft, 1);
        mouse::ClickWith (*b, { 10, 5 }, mouse::kLeft, 2);
        // With no key held, the second click of a pair is a reset. The first click has already
        // switched the button on, and the reset sends its code without touching that state.
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 0 }, { 9, 0 } }));
        EXPECT_TRUE (b->GetToggleState());
    }
    {
        auto b = Switch();
        ParamChangeRecorder recorder (*b, false);
        // The events carry just the left button; shift comes from the global state. It must be in
        // place before the clicks are made.
        const HeldKeys shift (juce::ModifierKeys::shiftModifier);
        mouse::ClickWith (*b, { 10, 5 }, mouse::kLeft, 1);
        mouse::ClickWith (*b, { 10, 5 }, mouse::kLeft, 2);
        // With shift held the second click counts as an ordinary one, so the button goes on and
        // back off.
        EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 0 }, { 2, 0 } }));
        EXPECT_FALSE (b->GetToggleState());
    }
}

TEST (VEXLToggleButton, KeysSwitchAsConfigured)
{
    enum Setup { Plain, On, Modifiable, NoSpace, NoArrows, Disabled, Inactive };
    struct Case { const char* what; Setup setup; juce::KeyPress key; bool consumed; Changes expected; };
    // The text character is left at 0, so the button has to match on the key code.
    const auto k = [] (int code, int mods = 0) { return juce::KeyPress (code, juce::ModifierKeys (mods), 0); };
    // Up can only switch on and Down can only switch off. When there is nothing to change the key
    // is not consumed, which lets JUCE offer it to the parent. Return and Space flip either way,
    // and Return still works with Space turned off. Ctrl with M is refused, so a shortcut on that
    // combination is not swallowed.
    const Case cases[] = {
        { "up when off", Plain, k (juce::KeyPress::upKey), true, { { 2, 0 } } },
        { "up when on", On, k (juce::KeyPress::upKey), false, {} },
        { "down when on", On, k (juce::KeyPress::downKey), true, { { 2, 0 } } },
        { "down when off", Plain, k (juce::KeyPress::downKey), false, {} },
        { "arrows off", NoArrows, k (juce::KeyPress::upKey), false, {} },
        { "return", Plain, k (juce::KeyPress::returnKey), true, { { 2, 0 } } },
        { "space", Plain, k (juce::KeyPress::spaceKey), true, { { 2, 0 } } },
        { "space off", NoSpace, k (juce::KeyPress::spaceKey), false, {} },
        { "return with space off", NoSpace, k (juce::KeyPress::returnKey), true, { { 2, 0 } } },
        { "M, modifiable", Modifiable, k ('M'), true, { { 3, 0 } } },
        { "m, modifiable", Modifiable, k ('m'), true, { { 3, 0 } } },
        { "M with Ctrl", Modifiable, k ('M', juce::ModifierKeys::ctrlModifier), false, {} },
        { "M, not modifiable", Plain, k ('M'), false, {} },
        { "other key", Plain, k ('x'), false, {} },
        { "disabled", Disabled, k (juce::KeyPress::returnKey), false, {} },
        { "inactive", Inactive, k (juce::KeyPress::returnKey), false, {} },
        { "inactive M", Inactive, k ('M'), false, {} },
    };
    for (const auto& c : cases)
    {
        auto b = Switch();
        b->SetToggleState (c.setup == On, false);
        // The inactive setup is modifiable as well, so its refused M is due to being inactive and
        // not to the missing modifiable flag.
        b->SetModifiable (c.setup == Modifiable || c.setup == Inactive);
        if (c.setup == NoSpace)
            b->SetKeys (true, false, true);
        if (c.setup == NoArrows)
            b->SetKeys (false, true, true);
        b->setEnabled (c.setup != Disabled);
        b->SetActive (c.setup != Inactive);
        ParamChangeRecorder recorder (*b, false);
        EXPECT_EQ (b->keyPressed (c.key), c.consumed) << c.what;
        EXPECT_EQ (recorder.TakeChanges(), c.expected) << c.what;
    }
}

TEST (VEXLToggleButton, FocusProgrammaticClicksAndSetToggleState)
{
    auto b = Switch();
    ParamChangeRecorder recorder (*b, false);
    b->focusGained (juce::Component::focusChangedByMouseClick);
    b->focusGained (juce::Component::focusChangedByTabKey);
    b->focusGained (juce::Component::focusChangedDirectly);
    // Three causes go in and two codes come out, so one kind of focus change is silent.
    EXPECT_EQ (recorder.TakeChanges(), (Changes { { 1, 0 }, { 1, 0 } }));

    // HandleClick takes the modifier request as its second flag and the reset as its third; with
    // both clear it switches. The modifier call sends its code only once the button is modifiable,
    // and the final list has the single 3 that proves it.
    b->HandleClick (true, false, true);  // reset wins
    b->HandleClick (true, true, false);  // not modifiable: nothing
    b->SetModifiable (true);
    b->HandleClick (true, true, false);
    b->HandleClick (true, false, false);
    EXPECT_EQ (recorder.TakeChanges(), (Changes { { 9, 0 }, { 3, 0 }, { 2, 0 } }));
    EXPECT_TRUE (b->GetToggleState());

    b->SetToggleState (true, true); // unchanged: nothing
    // The second argument decides whether a change is sent. This silent switch off makes the next
    // call a real change, and that one accounts for the single 2.
    b->SetToggleState (false, false);
    b->SetToggleState (true, true);
    EXPECT_EQ (recorder.TakeChanges(), (Changes { { 2, 0 } }));
    // Being inactive blocks direct calls as well as mouse and key events.
    b->SetActive (false);
    b->HandleClick (true, false, false);
    EXPECT_TRUE (recorder.TakeChanges().empty());
}

TEST (VEXLToggleButton, InactiveButtonDrawsOnlyHighlightAndLabels)
{
    auto b = Switch();
    // Differs from the switch and label colours, so a match can come from the highlight alone.
    const juce::Colour highlight (0xFF2040C0);
    b->SetContent ({ 30, 0, 70, 20 }, juce::Justification::centred, nullptr, 0xFFFFFF00, "WWW", 18.0f);
    b->SetHighlight (true, highlight.getARGB());
    b->SetModifiable (true);
    b->SetModifierImages (22, 12, Solid (kOff, 6, 6), Solid (kOn, 6, 6));
    auto image = lfrender::Render (*b);
    // While active, the switch image is painted over the highlight.
    EXPECT_EQ (image.getPixelAt (10, 5), kOff);
    EXPECT_EQ (image.getPixelAt (24, 14), kOff); // the modifier-disabled image
    b->SetModifierEnabled (true);
    EXPECT_EQ (lfrender::Render (*b).getPixelAt (24, 14), kOn);

    b->SetActive (false);
    image = lfrender::Render (*b);
    // A tolerance of 0 over the whole image proves that neither the switch nor the modifier image
    // left a pixel, since both use these colours.
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), kOff, 0), 0);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), kOn, 0), 0);
    EXPECT_EQ (image.getPixelAt (10, 5), highlight);
    // Text edges are blended, so near matches are counted and the threshold is a small number
    // instead of an exact glyph area.
    EXPECT_GT (lfrender::CountNear (image, { 30, 0, 70, 20 }, juce::Colour (0xFFFFFF00), 10), 20);
}

TEST (VEXLToggleButton, LabelColoursFollowTheState)
{
    auto b = Switch();
    EXPECT_EQ (b->GetCurrentColour(), 0xFF000000u);
    // Four distinct numbers identify which slot is picked: 1 at rest, 2 under the mouse, 3
    // pressed, 4 switched on. Pressed beats hover, and hover beats on.
    b->SetStateColours (1, 2, 3, 4);
    EXPECT_EQ (b->GetCurrentColour(), 1u);
    b->SetToggleState (true, false);
    EXPECT_EQ (b->GetCurrentColour(), 4u);
    b->mouseEnter (mouse::AtFrom (*b, { 60, 10 }, {}));
    EXPECT_EQ (b->GetCurrentColour(), 2u);
    // The press is on the label, not the switch, so it does not toggle; that is why 4 is back once
    // the mouse has left.
    mouse::PressWith (*b, { 60, 10 }, mouse::kLeft);
    EXPECT_EQ (b->GetCurrentColour(), 3u);
    mouse::ReleaseWith (*b, { 60, 10 }, mouse::kLeft);
    b->mouseExit (mouse::AtFrom (*b, { 60, 10 }, {}));
    EXPECT_EQ (b->GetCurrentColour(), 4u);

    b->CloneLabel ({ 0, 0, 0, 0 }, juce::Justification::left);
    b->SetSecondText ("Second");
    EXPECT_EQ (b->GetSecondText(), "Second");
    // The point (5, 5) is on the switch and left of the first label, so the clone is what makes
    // this true.
    EXPECT_TRUE (b->IsMouseEventFor (mouse::AtFrom (*b, { 5, 5 }, {}))); // the clone covers the button
}

TEST (VEXLToggleButton, HighlightColourChangesOnlyWithTheSwitch)
{
    auto b = Switch();
    b->SetActive (false);
    // Without text, the probed pixel at (50, 10) can show nothing but the highlight.
    b->SetContent ({}, 36, nullptr, 0, {}, 12.0f);
    b->SetHighlight (true, 0xFF0000FF);
    b->SetHighlight (true, 0xFFFFFFFF); // unchanged switch: the colour stays
    EXPECT_EQ (lfrender::Render (*b).getPixelAt (50, 10), juce::Colour (0xFF0000FF));
    b->SetHighlight (false, 0xFFFFFFFF);
    EXPECT_EQ (lfrender::Render (*b).getPixelAt (50, 10).getAlpha(), 0);
}

TEST (VEXLToggleButton, NameIsTheFirstLabelAndOnlyLabelsTakeItsMouseEvents)
{
    auto b = Switch();
    b->SetName ("Bypass");
    EXPECT_TRUE (b->IsMouseEventFor (mouse::AtFrom (*b, { 60, 10 }, {})));
    EXPECT_FALSE (b->IsMouseEventFor (mouse::AtFrom (*b, { 10, 5 }, {})));
    // Setting the name fills the existing label and creates no separate one.
    EXPECT_EQ (b->GetNameLabel(), nullptr);

    b->setEnabled (false);
    EXPECT_NEAR (b->getAlpha(), 0.6f, 0.01f);
    b->setEnabled (true);
    // Changed while the button is enabled, so the next disabling is what has to respect it.
    b->SetDimWhenDisabled (false);
    b->setEnabled (false);
    EXPECT_NEAR (b->getAlpha(), 1.0f, 0.01f);
}

TEST (VEXLToggleButton, RescaleZoomsTheWholeButtonFromItsDesignBounds)
{
    auto b = Switch();
    b->setTopLeftPosition (10, 20);
    b->SetScaleFactor (false, 2.0); // only records the design bounds
    EXPECT_EQ (b->GetOriginalBounds(), juce::Rectangle<int> (10, 20, 100, 20));
    EXPECT_TRUE (b->getTransform().isIdentity());
    // The scale applies to position and size alike: (10, 20, 100, 20) times 1.5 is (15, 30, 150,
    // 30). The earlier 2.0 leaves no trace, as it was never applied.
    b->SetScaleFactor (true, 1.5);
    EXPECT_EQ (b->getBoundsInParent(), juce::Rectangle<int> (15, 30, 150, 30));
    EXPECT_EQ (b->GetToggleArea(), juce::Rectangle<int> (0, 0, 20, 10)); // in design pixels
}
