/*
 * Checks a text readout that doubles as a small editor: how it adds units, judges typed numbers,
 * takes its look from skin attributes and draws. Text arrives through SetText from the device or
 * through the editor from the user, and while the editor is open the device's text is held off. On
 * closing, typed text passes the numeric check before it is shown and reported. Tests that open
 * the editor are skipped where there is no display.
 */
#include "skin/TextWidth.h"
#include "support/OffscreenRendering.h"
#include "support/ParamChangeRecorder.h"
#include "support/WidgetGestures.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

using gestures::WidgetSkin;

namespace
{
// A plain readout without a background image, so what a test finds in the rendering comes from the
// text and the colours it sets.
std::unique_ptr<VortaneReadout> MakeReadout (int width = 80, int height = 20)
{
    return std::make_unique<VortaneReadout> (0, 0, width, height, "r", 14.0f, juce::Image(), nullptr,
                                             juce::Colours::black, juce::Justification::centred,
                                             juce::Rectangle<int>());
}
} // namespace

TEST (VortaneReadout, UnitSuffixIsAddedOnceAndSamplesAreStripped)
{
    struct Case
    {
        const char* units;
        const char* text;
        const char* shown;
    };
    // A unit is added after a space unless the text already ends in it, and an empty text stays
    // empty. SAMPLES works the other way round: it is taken off and never shown.
    const Case cases[] = {
        { "dB", "12.5", "12.5 dB" },
        { "dB", "12.5 dB", "12.5 dB" },
        { "dB", "", "" },
        { "SAMPLES", "256 SAMPLES", "256" },
        { "SAMPLES", "256", "256" },
        { "", "12.5", "12.5" },
        { "beats", "4", "4 beats" },
    };
    for (const auto& c : cases)
    {
        auto readout = MakeReadout();
        readout->SetUnits (c.units);
        readout->SetText (c.text);
        EXPECT_EQ (readout->GetText(), c.shown) << c.units << " / " << c.text;
    }

    auto readout = MakeReadout();
    readout->SetUnits ("SAMPLES");
    EXPECT_EQ (readout->GetUnitId(), 14);
    readout->SetUnits ("beats");
    EXPECT_EQ (readout->GetUnitText(), "beats");
}

TEST (VortaneReadout, TypedNumbersAreValidatedAndClamped)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        const char* committed;
    };
    // A number above the range is clamped, so 15 becomes 10, but -3 is refused and not raised to
    // 0. Fractions pass unchanged.
    const Case cases[] = { { "15", true, "10" }, { "-3", false, "" }, { "abc", false, "" },
                           { "7.5", true, "7.5" }, { "4", true, "4" } };
    for (const auto& c : cases)
    {
        auto readout = MakeReadout();
        readout->SetNumericInput (true, true, false, true, 0.0f, 10.0f);
        juce::String text (c.typed);
        EXPECT_EQ (readout->ValidateNumericText (text), c.accepted) << c.typed;
        // The check rewrites its argument in place, so the text is compared when it was accepted;
        // what a refusal leaves in it is not tested.
        if (c.accepted)
        {
            EXPECT_EQ (text, c.committed) << c.typed;
        }
    }
}

TEST (VortaneReadout, EditingCommitsClampsAndIgnoresDeviceText)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the editor needs a display";
    struct Case
    {
        const char* typed;
        const char* shown;
        std::vector<int> codes;
    };
    // Opening the editor reports a click in both cases. The text entry code follows when the typed
    // text is accepted; a refused one brings back the 5 and reports nothing more.
    const Case cases[] = {
        { "15", "10", { PCC_CLICK, PCC_TEXT_ENTRY } },
        { "abc", "5", { PCC_CLICK } },
    };
    for (const auto& c : cases)
    {
        auto readout = MakeReadout();
        gestures::OnScreen shown (*readout);
        readout->SetNumericInput (true, true, false, true, 0.0f, 10.0f);
        readout->SetText ("5");
        // Attached after the first SetText, so the recorder holds the codes of the gesture alone.
        ParamChangeRecorder recorder (*readout);
        readout->mouseDown (gestures::MouseAt (*readout));
        ASSERT_TRUE (readout->IsBeingEdited());
        readout->SetText ("99");
        EXPECT_EQ (readout->GetText(), "5") << "the device does not overwrite what the user types";
        readout->GetEditorLabel().getCurrentTextEditor()->setText (c.typed, false);
        // Passing false keeps the typed text and so commits it; true would throw it away.
        readout->GetEditorLabel().hideEditor (false);
        EXPECT_FALSE (readout->IsBeingEdited());
        EXPECT_EQ (readout->GetText(), c.shown) << c.typed;
        EXPECT_EQ (recorder.Drain(), c.codes) << c.typed;
    }
}

TEST (VortaneReadout, TheWheelStepsAnOpenEditorByOne)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the editor needs a display";
    auto readout = MakeReadout();
    gestures::OnScreen shown (*readout);
    readout->SetMouseWheelEnabled (true);
    readout->SetNumericInput (true, true, false, true, 0.0f, 10.0f);
    readout->SetText ("4");
    readout->ShowEditor();
    auto* editor = readout->GetEditorLabel().getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);

    // The braces zero the remaining fields, which would otherwise hold no defined value in a plain
    // struct.
    juce::MouseWheelDetails up {};
    up.deltaY = 0.5f;
    auto down = up;
    down.deltaY = -0.5f;
    // A wheel move of 0.5 changes the number by a full 1, and the text changes inside the open
    // editor without closing it: 4, 5, 4, 3.
    readout->mouseWheelMove (gestures::MouseAt (*readout), up);
    EXPECT_EQ (editor->getText(), "5");
    readout->mouseWheelMove (gestures::MouseAt (*readout), down);
    readout->mouseWheelMove (gestures::MouseAt (*readout), down);
    EXPECT_EQ (editor->getText(), "3");
    readout->SetMouseWheelReversed (true);
    // Reversed, the same downward move counts up, from 3 to 4.
    readout->mouseWheelMove (gestures::MouseAt (*readout), down);
    EXPECT_EQ (editor->getText(), "4");
    editor->setText ("10", false);
    readout->SetMouseWheelReversed (false);
    readout->mouseWheelMove (gestures::MouseAt (*readout), up);
    EXPECT_EQ (editor->getText(), "10") << "clamped";
    readout->HideEditor();
}

TEST (VortaneReadout, ReaderDefaultsAndCreatedLook)
{
    WidgetSkin skin;
    VortaneReadout::PROPERTIES p;
    p.bounds = { 9, 9, 9, 9 };
    // Without an element the reader still writes the defaults, so the bounds of 9 put in above
    // must be gone.
    VortaneReadout::ReadSkinProperties (&skin.store, nullptr, &p);
    EXPECT_EQ (p.bounds, juce::Rectangle<int>());
    EXPECT_EQ (p.inputAllowedChars.length(), 95);
    EXPECT_TRUE (p.editable);

    // No focus stroke, restriction flag or text rectangle is given here. The reader derives the
    // first two from the stroke colour and the length of 4, and the text rectangle becomes the
    // full 60 by 20 area, counted from the readout's own corner.
    auto element = WidgetSkin::Widget ("bounds=\"2,3,60,20\" backgroundColor=\"ff0000ff\" strokeWidth=\"2\" "
                                       "strokeColor=\"ff00ff00\" fontColor=\"80000000\" fontSize=\"30\" "
                                       "editable=\"false\" input_restrictions_length=\"4\" textJustify=\"36\"");
    VortaneReadout::ReadSkinProperties (&skin.store, element.get(), &p);
    EXPECT_EQ (p.strokeColourFocus, 0xff00ff00u) << "the focus stroke follows the stroke";
    EXPECT_TRUE (p.hasInputRestrictions);
    EXPECT_EQ (p.inputMaxLength, 4);
    EXPECT_FALSE (p.editable);

    auto readout = VortaneReadout::CreateFromProperties (p);
    EXPECT_EQ (readout->getBounds(), juce::Rectangle<int> (2, 3, 60, 20));
    EXPECT_EQ (readout->GetTextRect(), juce::Rectangle<int> (0, 0, 60, 20));
    readout->SetText ("HH");
    const auto image = lfrender::Render (*readout);
    // Row 1 lies within the 2 pixel stroke, while (8, 10) is inside it and left of the centred
    // text.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (30, 1), juce::Colour (0xff00ff00), 30)) << "stroke";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (8, 10), juce::Colour (0xff0000ff))) << "background";
    // The tolerance of 2 tells the two apart: black at half strength over this blue would leave a
    // blue of about 127, far from black.
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), juce::Colours::black, 2), 0)
        << "a half-transparent text colour is drawn opaque on an enabled readout";
}

TEST (VortaneReadout, PlaceholderShowsWhileEmpty)
{
    auto readout = MakeReadout (80, 30);
    auto element = WidgetSkin::Widget ("placeholderText=\"HH\" placeholderColor=\"ffff0000\"");
    VortaneReadout::ApplySkinEditorColours (readout.get(), element.get());
    EXPECT_TRUE (readout->IsPlaceholderShowing());
    // The readout's own text colour is black, so red pixels can come from the placeholder alone.
    EXPECT_GT (lfrender::CountNear (lfrender::Render (*readout), { 0, 0, 80, 30 }, juce::Colours::red), 0);
    readout->SetText ("x");
    EXPECT_FALSE (readout->IsPlaceholderShowing());
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (*readout), { 0, 0, 80, 30 }, juce::Colours::red), 0);
}

TEST (VortaneReadout, CharacterMaskDrawsTheTailAtItsOwnAlphaAndDisabledTextDims)
{
    struct Case
    {
        const char* what;
        bool enabled, mask;
        int headAlpha, tailAlpha;
    };
    // The alpha of 0.5 applies when the readout is disabled, giving 128 of 255; an enabled one
    // draws at full strength. The tail behind the fourth character uses the mask's alpha of 0 in
    // either state, not a product with the dimming.
    const Case cases[] = {
        { "plain", true, false, 255, 255 },
        { "masked tail", true, true, 255, 0 },
        { "disabled, dimmed head, masked tail", false, true, 128, 0 },
        { "disabled, no mask", false, false, 128, 128 },
    };
    for (const auto& c : cases)
    {
        auto readout = std::make_unique<VortaneReadout> (0, 0, 200, 30, "r", 20.0f, juce::Image(), nullptr,
                                                         juce::Colours::black, juce::Justification::centredLeft,
                                                         juce::Rectangle<int>());
        readout->SetText ("HHHHHHHH");
        readout->SetUseAlpha (true);
        readout->SetAlpha (0.5f);
        readout->SetCharMask (c.mask, 4, 0.0f);
        readout->setEnabled (c.enabled);
        const auto image = lfrender::Render (*readout);
        const juce::Font font (20.0f);
        // The text is left-aligned, so the width of four letters is where the head ends and the
        // tail begins.
        const auto split = juce::roundToInt (GetTextWidth (font, "HHHH"));
        // Takes the strongest alpha in an area and not an average, because the gaps between
        // letters are transparent and would pull an average down.
        auto most = [&] (juce::Rectangle<int> area)
        {
            int alpha = 0;
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    alpha = juce::jmax (alpha, (int) image.getPixelAt (x, y).getAlpha());
            return alpha;
        };
        EXPECT_NEAR (most ({ 0, 0, split - 2, 30 }), c.headAlpha, 3) << c.what;
        // Both areas keep 2 pixels away from the split, so the soft edge of a neighbouring letter
        // can't leak into the other part. This one ends at 2 * split - 2, just before the end of
        // the eight letters.
        EXPECT_NEAR (most ({ split + 2, 0, split - 4, 30 }), c.tailAlpha, 3) << c.what;
    }
}

TEST (VortaneReadout, AccessibilityTitleAndZoomOfTheEditor)
{
    auto readout = MakeReadout (80, 20);
    readout->SetAccessibleName ("Gain");
    readout->SetText ("3\n4");
    // The line break turns into a space, so the title stays on one line.
    EXPECT_EQ (readout->getTitle(), "Gain: 3 4");
    readout->SetModifiable (true);
    EXPECT_EQ (readout->getTitle(), "Gain: 3 4, Modifier Disabled");

    readout->SetEditorBounds ({ 2, 2, 40, 10 });
    readout->SetScaleFactor (true, 1.5);
    // The editor's bounds are scaled directly, 2, 2, 40, 10 times 1.5, while the readout keeps its
    // own unscaled.
    EXPECT_EQ (readout->GetEditorLabel().getBounds(), juce::Rectangle<int> (3, 3, 60, 15));
    EXPECT_EQ (readout->GetOriginalBounds(), juce::Rectangle<int> (0, 0, 80, 20));
    EXPECT_EQ (readout->getBounds(), juce::Rectangle<int> (0, 0, 80, 20)) << "the bounds stay in design pixels";
}

// issue 138: the preset name's editor drew the old name under what was typed, and a
// click left the caret at the end, so typing appended to the old name.
TEST (VortaneReadout, AnOpenEditorLightsTheWholeTextAndDrawsOnlyWhatIsTyped)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the editor needs a display";
    auto readout = std::make_unique<VortaneReadout> (0, 0, 200, 30, "r", 20.0f, juce::Image(), nullptr,
                                                     juce::Colours::red, juce::Justification::centredLeft,
                                                     juce::Rectangle<int>());
    gestures::OnScreen shown (*readout);
    // A see-through editor background lets anything the readout paints beneath it show. Red for
    // the readout and blue for the editor tell the two texts apart.
    readout->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    readout->setColour (juce::TextEditor::textColourId, juce::Colours::blue);
    readout->SetText ("HHHHHHHH");
    readout->mouseDown (gestures::MouseAt (*readout));
    ASSERT_TRUE (readout->IsBeingEdited());
    auto* editor = readout->GetEditorLabel().getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // The selection spans the eight old letters, so the first key typed replaces them.
    EXPECT_EQ (editor->getHighlightedRegion(), juce::Range<int> (0, 8)) << "the whole old text is lit";
    // One narrow letter can't cover eight wide ones, so old text still being drawn would leave red
    // pixels to its right.
    editor->setText ("I", false);
    const auto image = lfrender::Render (*readout);
    EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 200, 30 }, juce::Colours::red, 60), 0) << "no old text under the editor";
    readout->HideEditor();
}
