/*
 * Drives a numeric field with minus and plus buttons through its editor, its buttons, its keys and
 * the overlays that cover it while it is greyed. The tests build a Spin, which pairs the control
 * with the skin store it draws from, and put text straight into the editor or send keys the way
 * the framework would. Stepping and typing stay silent, while Return, Escape and a click on the
 * greyed control send a change message that Broadcasts records by origin. Those messages arrive
 * asynchronously, so a test has to run the message loop before it can say what was or was not
 * heard.
 */
#include "updater/ui/VEXLSpinControl.h"

#include "support/DispatchUntil.h"
#include "support/FirmletSheetRig.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
// Registers for as long as it lives, so it has to be declared after the Spin it listens to and
// thus be destroyed first. The origin is read on delivery, not on sending, so it is whatever the
// control holds at that moment.
struct Broadcasts : juce::ChangeListener
{
    explicit Broadcasts (VEXLSpinControl& c) : control (c) { control.addChangeListener (this); }
    ~Broadcasts() override { control.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { origins.push_back (control.GetChangeOrigin()); }
    VEXLSpinControl& control;
    std::vector<int> origins;
};

// The skin is declared before the control because members are built in that order and the
// control's constructor takes a pointer to the skin's store.
struct Spin
{
    explicit Spin (int minimum = 1, int maximum = 64, int initial = 1, int maximumLength = 0,
                   const char* allowed = "0123456789")
        : control (&skin.store, 92, minimum, maximum, 1, initial, allowed, maximumLength)
    {
    }
    FirmletTestSkin skin;
    VEXLSpinControl control;
};

/** A key as the framework delivers it to the focused text field: its key listeners first. */
void TypeInField (VEXLSpinControl& c, const juce::KeyPress& key)
{
    auto& editor = c.GetEditor();
    // The editor sees the key only if the control declined it. That is how a step key can change
    // the number without its character being inserted as well.
    if (! c.keyPressed (key, &editor))
        editor.keyPressed (key);
}

// Proves silence. JUCE posts change messages to the message queue, so once this later callback has
// run, a message sent before the call has been delivered too.
void Settle()
{
    bool done = false;
    juce::MessageManager::callAsync ([&done] { done = true; });
    DispatchUntil ([&done] { return done; });
}
} // namespace

TEST (VEXLSpinControl, ShowsValuesWithTheirLeadingZeros)
{
    // With digits at -1 the width comes from the maximum: 64 has two digits, so 5 shows as "05",
    // and 1024 has four, so 7 shows as "0007". Zero digits means no padding. A longer number is
    // never cut, and -4 stays "-4" even with three digits. SetValue does not clamp either, since
    // 100 is shown with a maximum of 64.
    struct CASE
    {
        int digits, maximum, value;
        const char* shown;
    };
    const CASE cases[] = {
        { -1, 64, 5, "05" },   { -1, 64, 100, "100" }, { -1, 64, 0, "00" }, { -1, 1024, 7, "0007" },
        { 3, 64, 0, "000" },   { 3, 64, -4, "-4" },    { 0, 64, 5, "5" },   { 2, 64, 12345, "12345" },
    };
    for (const auto& c : cases)
    {
        Spin spin (1, c.maximum);
        spin.control.SetDigits (c.digits);
        spin.control.SetValue (c.value);
        EXPECT_EQ (spin.control.GetText(), c.shown) << c.digits << " digits, " << c.value;
    }
}

TEST (VEXLSpinControl, ARangeChangeRewritesTheZeros)
{
    Spin spin (1, 64, 5);
    spin.control.SetDigits (-1);
    EXPECT_EQ (spin.control.GetText(), "05");
    // The automatic width is worked out again with each new maximum and the text already in the
    // field is rewritten: two digits become four for 1024, then one for 9.
    spin.control.SetMaximum (1024);
    EXPECT_EQ (spin.control.GetText(), "0005");
    spin.control.SetRange (1, 9, 1);
    EXPECT_EQ (spin.control.GetText(), "5");
    EXPECT_EQ (spin.control.GetMaximum(), 9);
}

// Mended: the framework's reader wrapped "4294967297" to 1, which passed a range check.
TEST (VEXLSpinControl, ReadsNumbersPastTheRangeAsPastIt)
{
    // An empty field reads as -1. Numbers too large for an int stop at its limits instead of
    // wrapping, and reading ends at the first character that is no digit, so "12ab" gives 12.
    // SetText on the editor bypasses the character filter, which is how the minus sign and the
    // letters get in.
    const std::pair<const char*, int> cases[] = {
        { "", -1 }, { "12", 12 }, { "007", 7 }, { "4294967297", INT_MAX }, { "99999999999999999999", INT_MAX },
        { "-4294967297", INT_MIN }, { "12ab", 12 },
    };
    for (const auto& [text, value] : cases)
    {
        Spin spin;
        spin.control.GetEditor().setText (text, false);
        EXPECT_EQ (spin.control.GetValue(), value) << text;
    }
}

TEST (VEXLSpinControl, StepsStayInsideTheRangeWithoutBroadcasting)
{
    struct CASE
    {
        const char* text;
        bool up;
        const char* after;
    };
    // An empty field goes to 1 in both directions. Above the maximum a step down takes off just
    // one, so 5000 becomes 4999 and not 64. The huge number is read as 2147483647, so a step down
    // gives 2147483646, while a step up leaves the text as it was and cannot overflow.
    const CASE cases[] = {
        { "", true, "1" },    { "", false, "1" },    { "64", true, "64" }, { "1", false, "1" },
        { "5", true, "6" },   { "5", false, "4" },   { "5000", false, "4999" }, { "4294967297", false, "2147483646" },
        { "4294967297", true, "4294967297" },
    };
    for (const auto& c : cases)
    {
        Spin spin;
        Broadcasts heard (spin.control);
        spin.control.SetControlEnabled (true);
        spin.control.GetEditor().setText (c.text, false);
        if (c.up)
            spin.control.Increment();
        else
            spin.control.Decrement();
        EXPECT_EQ (spin.control.GetText(), c.after) << "'" << c.text << "' " << (c.up ? "up" : "down");
        // Without this wait the list would be empty even if a step had sent a message, as nothing
        // would have been delivered yet.
        Settle();
        EXPECT_TRUE (heard.origins.empty());
    }
}

TEST (VEXLSpinControl, StepKeysStepAndInsertNothingAndLettersAreFiltered)
{
    // '+' and '-' are allowed characters here, so that only stepping keeps them out.
    Spin spin (1, 64, 5, 0, "0123456789+-");
    Broadcasts heard (spin.control);
    spin.control.SetControlEnabled (true);
    auto& editor = spin.control.GetEditor();
    editor.setHighlightedRegion ({});
    // A caret right after the 5 with nothing selected means that an inserted sign would show up in
    // the text, for example as "5+".
    editor.setCaretPosition (1);

    TypeInField (spin.control, juce::KeyPress ('+', 0, '+'));
    EXPECT_EQ (spin.control.GetText(), "6");
    TypeInField (spin.control, juce::KeyPress (juce::KeyPress::upKey));
    EXPECT_EQ (spin.control.GetText(), "7");
    // Two steps down, one by character and one by arrow key, take 7 to 5.
    TypeInField (spin.control, juce::KeyPress ('-', 0, '-'));
    TypeInField (spin.control, juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (spin.control.GetText(), "5");
    TypeInField (spin.control, juce::KeyPress (juce::KeyPress::numberPadAdd));
    EXPECT_EQ (spin.control.GetText(), "6");

    // Stepping has replaced the text meanwhile, so the caret is put at the end again for the typed
    // nines to follow the 6.
    editor.setCaretPosition (editor.getTotalNumChars());
    TypeInField (spin.control, juce::KeyPress ('a', 0, 'a'));
    EXPECT_EQ (spin.control.GetText(), "6");
    TypeInField (spin.control, juce::KeyPress ('9', 0, '9'));
    TypeInField (spin.control, juce::KeyPress ('9', 0, '9'));
    EXPECT_EQ (spin.control.GetText(), "699"); // past the maximum: the owner checks
    Settle();
    EXPECT_TRUE (heard.origins.empty());
    // A key the control has no use for must come back as unhandled, or it would never reach the
    // editor or a parent.
    EXPECT_FALSE (spin.control.keyPressed (juce::KeyPress ('x', 0, 'x')));
}

TEST (VEXLSpinControl, ReturnOrEscapeBroadcastOriginOneAndChangeNothing)
{
    Spin spin (1, 64, 12);
    Broadcasts heard (spin.control);
    spin.control.SetControlEnabled (true);
    TypeInField (spin.control, juce::KeyPress (juce::KeyPress::returnKey));
    // Each message is awaited before the next key, because JUCE merges change messages that are
    // still pending and two quick keys could be heard as one.
    EXPECT_TRUE (DispatchUntil ([&heard] { return heard.origins.size() == 1; }));
    TypeInField (spin.control, juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_TRUE (DispatchUntil ([&heard] { return heard.origins.size() == 2; }));
    EXPECT_EQ (heard.origins, (std::vector<int> { 1, 1 }));
    EXPECT_EQ (spin.control.GetText(), "12");
}

TEST (VEXLSpinControl, DisablingRemembersTheValueAndRefillsAClearedField)
{
    Spin spin (1, 64, 30);
    // JUCE keeps a component's alpha in eight bits, so 0.35 comes back as 89/255, about 0.349.
    // Hence the tolerance.
    EXPECT_NEAR (spin.control.getAlpha(), 0.35f, 0.005f); // starts disabled
    EXPECT_TRUE (spin.control.GetPlusOverlay().isVisible());
    spin.control.SetControlEnabled (true);
    EXPECT_FLOAT_EQ (spin.control.getAlpha(), 1.0f);
    EXPECT_FALSE (spin.control.GetPlusOverlay().isVisible());
    EXPECT_TRUE (spin.control.GetEditor().isEnabled());

    spin.control.GetEditor().setText ("12", false);
    spin.control.SetControlEnabled (false);
    // Disabling stores the number in the field. When the field is empty at that moment, the number
    // stored earlier is put back instead, as the next block shows with 12.
    EXPECT_EQ (spin.control.GetRememberedValue(), 12);
    EXPECT_FALSE (spin.control.GetPlusButton().isEnabled());

    spin.control.SetControlEnabled (true);
    spin.control.GetEditor().setText ("", false);
    spin.control.SetControlEnabled (false);
    EXPECT_EQ (spin.control.GetText(), "12");

    // Clamped into a range that changed meanwhile.
    spin.control.SetControlEnabled (true);
    spin.control.GetEditor().setText ("", false);
    spin.control.SetRange (1, 8, 1);
    spin.control.SetControlEnabled (false);
    EXPECT_EQ (spin.control.GetText(), "8");
    spin.control.SetControlEnabled (true);
    spin.control.GetEditor().setText ("", false);
    // The new range lies above both the remembered 12 and the 8 last shown, so the refill comes up
    // to the minimum, 20.
    spin.control.SetRange (20, 30, 1);
    spin.control.SetControlEnabled (false);
    EXPECT_EQ (spin.control.GetText(), "20");
}

TEST (VEXLSpinControl, AClickOnTheGreyedControlEnablesItAndDoesWhatItAimedAt)
{
    struct CASE
    {
        const char* part;
        const char* after;
    };
    for (const auto& c : { CASE { "plus", "13" }, CASE { "minus", "11" }, CASE { "text", "12" } })
    {
        Spin spin (1, 64, 12);
        Broadcasts heard (spin.control);
        const juce::String part (c.part);
        auto& overlay = part == "plus"    ? spin.control.GetPlusOverlay()
                      : part == "minus" ? spin.control.GetMinusOverlay()
                                        : spin.control.GetTextOverlay();
        // The press goes to the control as an event that came from the overlay, and the control
        // picks the action by that origin: plus takes 12 to 13, minus to 11, and the text part
        // leaves it at 12.
        spin.control.mouseDown (mouse::At (overlay, 5, 5));
        EXPECT_TRUE (spin.control.GetEditor().isEnabled()) << c.part;
        EXPECT_FALSE (overlay.isVisible());
        EXPECT_EQ (spin.control.GetText(), c.after) << c.part;
        EXPECT_TRUE (DispatchUntil ([&heard] { return ! heard.origins.empty(); }));
        // One message with origin 0 announces the enabling. The step that comes with it adds none
        // of its own, and 0 tells it apart from the 1 of Return and Escape.
        EXPECT_EQ (heard.origins, (std::vector<int> { 0 })) << c.part;
        EXPECT_TRUE (spin.control.GetEditor().getWantsKeyboardFocus());
    }
    // A press from any other part is not the control's business.
    Spin spin (1, 64, 12);
    spin.control.mouseDown (mouse::At (spin.control.GetEditor(), 5, 5));
    EXPECT_FALSE (spin.control.GetEditor().isEnabled());
}

TEST (VEXLSpinControl, BoundsButtonsAndFieldLookAsTheSkinGives)
{
    // The last argument limits the text to three characters, which the typing at the end of this
    // test relies on.
    Spin spin (1, 64, 12, 3);
    EXPECT_EQ (spin.control.getBounds(), juce::Rectangle<int> (0, 0, 92, 26));
    EXPECT_EQ (spin.control.GetMinusButton().getBounds(), juce::Rectangle<int> (0, 0, 24, 26));
    // The field takes what the two buttons leave: 92 - 24 - 24 = 44.
    EXPECT_EQ (spin.control.GetEditor().getBounds(), juce::Rectangle<int> (24, 0, 44, 26));
    EXPECT_EQ (spin.control.GetPlusButton().getBounds(), juce::Rectangle<int> (68, 0, 24, 26));
    EXPECT_EQ (spin.control.GetPlusButton().getName(), "Increment Button");
    EXPECT_FALSE (spin.control.GetPlusButton().getWantsKeyboardFocus());

    spin.control.SetControlEnabled (true);
    auto& plus = spin.control.GetPlusButton();
    const std::pair<juce::Button::ButtonState, juce::uint32> looks[] = {
        { juce::Button::buttonNormal, 0xff444444 }, { juce::Button::buttonOver, 0xff555555 }, { juce::Button::buttonDown, 0xff191919 }
    };
    for (const auto& [state, fill] : looks)
    {
        plus.setState (state);
        EXPECT_EQ (lfrender::Render (plus).getPixelAt (3, 3), juce::Colour (fill)) << (int) state;
    }
    // Rounded on the outer side only: the plus button's top-left corner is square.
    plus.setState (juce::Button::buttonNormal);
    const auto image = lfrender::Render (plus);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xff444444));
    EXPECT_LT (image.getPixelAt (23, 0).getAlpha(), 255);

    // The length limit holds for typing.
    auto& editor = spin.control.GetEditor();
    editor.setCaretPosition (editor.getTotalNumChars());
    TypeInField (spin.control, juce::KeyPress ('4', 0, '4'));
    // "12" and the 4 fill the three characters, so the 5 is dropped.
    TypeInField (spin.control, juce::KeyPress ('5', 0, '5'));
    EXPECT_EQ (spin.control.GetText(), "124");
}
