/*
 * Checks a text label in two stages: skin attributes are read into a PROPERTIES record, and the
 * record is applied to a label whose bounds, colours and rendered pixels are then examined. Read
 * does the first stage from a string of attributes, and CreateFromProperties or ApplyProperties
 * does the second. Other tests build the label directly and use its setters for group lines, the
 * character mask, dimming, state colours and zoom. Expected text positions are measured with the
 * label's own font, so they do not depend on the machine's default typeface.
 */
#include "skin/TextWidth.h"
#include "support/OffscreenRendering.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

#include <functional>

using gestures::WidgetSkin;

namespace
{
// Each call fills a new record, so no attribute carries over from an earlier case. The element
// lives until the reader returns, so the record must not keep a pointer into it.
VEXLLabelComponent::PROPERTIES Read (const WidgetSkin& skin, const juce::String& attributes)
{
    VEXLLabelComponent::PROPERTIES p;
    VEXLLabelComponent::ReadSkinProperties (&skin.store, WidgetSkin::Widget (attributes).get(), &p);
    return p;
}

// Smoothed glyph edges have lower alphas, so the highest one in the image stands for the strength
// the text was drawn at. An image without pixels gives 0.
int MaxAlpha (const juce::Image& image)
{
    int most = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            most = juce::jmax (most, (int) image.getPixelAt (x, y).getAlpha());
    return most;
}

const juce::Colour kRed (0xffff0000);
} // namespace

TEST (VEXLLabelComponent, ReaderWithoutStoreOrElementLeavesAnInvalidRecordThatChangesNothing)
{
    WidgetSkin skin;
    auto element = WidgetSkin::Widget ("text=\"x\"");
    VEXLLabelComponent::PROPERTIES p;
    // The old text shows whether the reader clears the record before it gives up. Without that, a
    // reused record would carry values from the previous widget.
    p.text = "left over";
    VEXLLabelComponent::ReadSkinProperties (nullptr, element.get(), &p);
    EXPECT_FALSE (p.valid);
    EXPECT_EQ (p.text, "");
    VEXLLabelComponent::ReadSkinProperties (&skin.store, nullptr, &p);
    EXPECT_FALSE (p.valid);

    VEXLLabelComponent label;
    label.setBounds (1, 2, 30, 40);
    // The invalid record must be ignored as a whole. Applying its fields would replace the bounds
    // set just above.
    label.ApplyProperties (p);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 2, 30, 40));
}

TEST (VEXLLabelComponent, ReaderCases)
{
    WidgetSkin skin;
    // The image and drawing cases further down need the skin's contents, so the test stops here if
    // loading failed.
    ASSERT_TRUE (skin.loaded);

    // This one attribute switches state colours on and also stands in for the selected and
    // mouse-over text colours that are not given.
    auto p = Read (skin, "normalTextColor=\"ff102030\"");
    EXPECT_TRUE (p.stateColoursOn);
    EXPECT_EQ (p.fontColour, 0xff102030u);
    EXPECT_EQ (p.selectedText, 0xff102030u);
    EXPECT_EQ (p.mouseOverText, 0xff102030u);

    p = Read (skin, "fontColor=\"ff102030\"");
    EXPECT_FALSE (p.stateColoursOn) << "a plain font colour leaves state colours off";
    EXPECT_EQ (p.selectedText, 0xff102030u);

    p = Read (skin, "groupLinesColor=\"ffff0000\"");
    EXPECT_TRUE (p.groupLines.enabled);
    EXPECT_EQ (p.groupLines.style, 0) << "ticks down when no style is given";
    EXPECT_EQ (p.groupLines.colour, 0xffff0000u);
    EXPECT_EQ (Read (skin, "groupLinesStyle=\"up\"").groupLines.enabled, false) << "no colour, no lines";
    // Three words map to fixed numbers, and any number written out passes through unchanged, even
    // one with no word, such as 7.
    const std::pair<const char*, int> styles[] = { { "none", 2 }, { "up", 1 }, { "down", 0 }, { "7", 7 } };
    for (const auto& [text, style] : styles)
        EXPECT_EQ (Read (skin, juce::String ("groupLinesColor=\"red\" groupLinesStyle=\"") + text + "\"").groupLines.style,
                   style)
            << text;

    // Spaces, semicolons and commas all separate the numbers, and a leading space is skipped. When
    // bounds is present it wins over positionX, so x is 1 and not 9.
    p = Read (skin, "bounds=\" 1;2 3,4\" positionX=\"9\"");
    EXPECT_EQ (p.bounds, juce::Rectangle<int> (1, 2, 3, 4));
    EXPECT_EQ (Read (skin, "positionX=\"9\" positionY=\"8\" width=\"7\" height=\"6\"").bounds,
               juce::Rectangle<int> (9, 8, 7, 6));
    EXPECT_EQ (Read (skin, "bgField=\"2,2,0,5\"").bgField, juce::Rectangle<int> (2, 2, 0, 5));
    EXPECT_EQ (Read (skin, "dropshadowOffset=\"3,-2\"").dropShadowOffset, juce::Point<int> (3, -2));
    // An element without attributes is still a valid record. Validity says that a store and an
    // element were there, not that anything was set.
    EXPECT_TRUE (Read (skin, "").valid);
    EXPECT_EQ (Read (skin, "").maxLineCount, -1);

    // Both backgrounds: the drawing is applied after the image and replaces it.
    p = Read (skin, juce::String ("backgroundSvg=\"") + WidgetSkin::kBlueSvg + "\" backgroundImage=\""
                        + WidgetSkin::kRedPng + "\" bounds=\"0,0,10,10\"");
    ASSERT_NE (p.backgroundDrawable, nullptr);
    ASSERT_TRUE (p.backgroundImage.isValid());
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    // The text is made transparent so that no glyph can cover the sampled pixel.
    label->setColour (juce::Label::textColourId, juce::Colours::transparentBlack);
    const auto image = lfrender::Render (*label);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 5), juce::Colour (0xff0000ff)));
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), kRed), 0);

    // The two kinds of background fail differently: a missing drawing leaves a null pointer, while
    // a missing image is replaced by a valid placeholder that gets drawn.
    EXPECT_FALSE (Read (skin, "backgroundSvg=\"svg/absent.svg\"").backgroundDrawable != nullptr);
    EXPECT_EQ (Read (skin, "backgroundImage=\"png/absent.png\"").backgroundImage.getPixelAt (0, 0),
               juce::Colour (0xffff00ff))
        << "an image the skin lacks is the placeholder";

    // useAlpha="false" leaves the label's own dimming (on, 0.5) alone.
    label = VEXLLabelComponent::CreateFromProperties (Read (skin, "useAlpha=\"false\" alpha=\"0.9\""));
    EXPECT_TRUE (label->GetUseAlpha());
    EXPECT_FLOAT_EQ (label->GetAlpha(), 0.5f);
    // The alpha attribute takes effect when useAlpha is true, so 0.9 now replaces the default of
    // 0.5.
    label = VEXLLabelComponent::CreateFromProperties (Read (skin, "useAlpha=\"true\" alpha=\"0.9\""));
    EXPECT_FLOAT_EQ (label->GetAlpha(), 0.9f);
}

TEST (VEXLLabelComponent, WidthZeroTakesTheTextOrTheBackgroundImage)
{
    WidgetSkin skin;
    auto p = Read (skin, "text=\"Gain\" fontSize=\"13.4\" positionX=\"5\" positionY=\"6\"");
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    // No width is given, so it is the measured text rounded up plus 4. The height comes from the
    // font size, 13.4 cut to 13, plus 4, which makes 17.
    EXPECT_EQ (label->getWidth(), GetTextWidthCeil (p.font, "Gain") + 4);
    EXPECT_EQ (label->getHeight(), 13 + 4);
    EXPECT_EQ (label->getPosition(), juce::Point<int> (5, 6));
    EXPECT_EQ (label->getName(), "Gain");

    // A given width is kept and just the missing height is derived: 10 + 4 = 14.
    label = VEXLLabelComponent::CreateFromProperties (Read (skin, "width=\"50\" fontSize=\"10\""));
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (0, 0, 50, 14));

    // With a background image the missing size is the image's, 8 by 6, and the text is not
    // measured.
    label = VEXLLabelComponent::CreateFromProperties (
        Read (skin, juce::String ("text=\"Gain\" backgroundImage=\"") + WidgetSkin::kRedPng + "\""));
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (0, 0, 8, 6));
    EXPECT_EQ (label->GetBackgroundPlacement(), juce::Rectangle<int> (0, 0, 8, 6));
}

TEST (VEXLLabelComponent, GroupLinesRunFromTheTextToTheEdgesWithTicks)
{
    struct Case
    {
        const char* what;
        juce::Justification justification;
        int style;
        bool leftLine, rightLine, leftTickDown, rightTickDown;
    };
    const Case cases[] = {
        { "centred", juce::Justification::centred, 0, true, true, true, true },
        { "left", juce::Justification::centredLeft, 0, false, true, false, true },
        { "right", juce::Justification::centredRight, 0, true, false, true, false },
        { "centred, ticks up", juce::Justification::centred, 1, true, true, false, false },
        { "no horizontal flag: no lines", juce::Justification::top, 0, false, false, false, false },
    };
    for (const auto& c : cases)
    {
        // Transparent text leaves the lines as the one source of red, so the probes below cannot
        // hit a letter.
        VEXLLabelComponent label (0, 0, 120, 20, "g", 12.0f, "AB", juce::Font(), juce::Colours::transparentBlack,
                                  c.justification);
        label.SetGroupLines (true, c.style, 0xffff0000, 2.0f);
        const auto image = lfrender::Render (label);
        // The two spaces belong to the gap the label keeps between text and line, so they have to
        // be measured with the text.
        const auto tw = GetTextWidthCeil (label.getFont(), "AB  ");
        auto red = [&] (int x, int y) { return lfrender::Near (image.getPixelAt (x, y), kRed, 40); };
        // Row 10 is the middle of the 20 pixel label, where the lines run. Ticks sit at the outer
        // columns 0 and 119: row 16 catches one pointing down, row 3 one pointing up.
        EXPECT_EQ (red (10, 10), c.leftLine) << c.what;
        EXPECT_EQ (red (110, 10), c.rightLine) << c.what;
        EXPECT_EQ (red (0, 16), c.leftTickDown) << c.what;
        EXPECT_EQ (red (119, 16), c.rightTickDown) << c.what;
        EXPECT_EQ (red (0, 3), c.style == 1 && c.leftLine) << c.what;
        if (c.justification == juce::Justification::centred)
        {
            // The gap is the text with its two trailing spaces, centred.
            EXPECT_TRUE (red (60 - tw / 2 - 2, 10)) << c.what;
            // With tw at 30, for example, the gap runs from 45 to 75. The probes at 43 and 77 hit
            // the lines and the one at 47 falls inside the gap.
            EXPECT_FALSE (red (60 - tw / 2 + 2, 10)) << c.what;
            EXPECT_TRUE (red (60 + tw / 2 + 2, 10)) << c.what;
        }
        if (c.justification == juce::Justification::centredLeft)
        {
            // Left-aligned text starts at the edge, so the gap ends at tw and a single line runs
            // from there to the right.
            EXPECT_FALSE (red (tw - 2, 10)) << c.what;
            EXPECT_TRUE (red (tw + 2, 10)) << c.what;
        }
    }
}

TEST (VEXLLabelComponent, CharacterMaskActsOnOneLineLabelsOnly)
{
    // The same mask is set in both rounds. It keeps four characters and draws the rest at alpha 0,
    // but a label that allows two lines has to ignore it.
    for (const int lines : { 1, 2 })
    {
        VEXLLabelComponent label (0, 0, 200, 40, "m", 18.0f, "HHHHHHHH", juce::Font(), juce::Colours::black,
                                  juce::Justification::centredLeft);
        label.SetMaxLineCount (lines);
        label.SetCharMask (true, 4, 0.0f);
        const auto image = lfrender::Render (label);
        // The text starts after the label's left border; measured from there, so the
        // test holds whatever face the machine gives the default font.
        const auto left = label.getBorderSize().getLeft();
        const auto split = left + juce::roundToInt (GetTextWidth (label.getFont(), "HHHH"));
        const auto whole = left + GetTextWidthCeil (label.getFont(), "HHHHHHHH");
        // Starting 3 pixels after the split keeps the smoothed edge of the fourth letter out of
        // the count for the masked part.
        const auto tail = lfrender::CountPainted (image, { split + 3, 1, whole - split - 3, 38 });
        EXPECT_GT (lfrender::CountPainted (image, { left + 1, 1, split - left - 3, 38 }), 0) << lines;
        if (lines == 1)
            EXPECT_EQ (tail, 0) << "the masked tail is drawn at alpha 0";
        else
            EXPECT_GT (tail, 0) << "two lines: the whole text is drawn";
    }
}

TEST (VEXLLabelComponent, DisabledTextAndPlaceholderAlphas)
{
    struct Case
    {
        const char* what;
        const char* text;
        bool enabled, useAlpha;
        int expectedAlpha;
    };
    // Dimming halves 255 to about 128. The placeholder has its own alpha, 0.25 * 255 = 64, and
    // disabling does not dim it further, which would give 32.
    const Case cases[] = {
        { "enabled", "HH", true, true, 255 },
        { "disabled dims to half", "HH", false, true, 128 },
        { "disabled without dimming", "HH", false, false, 255 },
        { "placeholder at its own alpha, even disabled", "", false, true, 64 },
        { "placeholder enabled", "", true, true, 64 },
    };
    for (const auto& c : cases)
    {
        VEXLLabelComponent label (0, 0, 100, 40, "a", 30.0f, c.text, juce::Font(), juce::Colours::black,
                                  juce::Justification::centred);
        // The placeholder is set in every case, but it shows where the label's own text is empty.
        // Using the same letters keeps the measured alphas comparable.
        label.SetEmptyText ("HH", 0.25f);
        label.SetUseAlpha (c.useAlpha);
        label.setEnabled (c.enabled);
        EXPECT_NEAR (MaxAlpha (lfrender::Render (label)), c.expectedAlpha, 3) << c.what;
    }
}

TEST (VEXLLabelComponent, SelectedStateColoursWinAndEditsStoreTheName)
{
    VEXLLabelComponent label (0, 0, 60, 20, "s", 12.0f, "", juce::Font(), juce::Colours::black,
                              juce::Justification::centred);
    // The colours come in pairs of text and background. The second pair, red and green, is the
    // selected one, so each pair having its own colours tells which state won.
    label.SetStateColours (juce::Colours::black, juce::Colours::white, juce::Colours::red, juce::Colours::green,
                           juce::Colours::blue, juce::Colours::yellow);
    label.SetSelected (true);
    // Selection outranks the mouse, so reporting the mouse over the label must not bring in the
    // later colours.
    label.SetMouseOverState (true, false);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::red);
    EXPECT_EQ (label.findColour (juce::Label::backgroundColourId), juce::Colours::green);
    label.SetSelected (false);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), juce::Colours::black)
        << "off screen the label is never under the mouse";

    // The name follows the text even when the change is made without a notification.
    label.setText ("typed", juce::dontSendNotification);
    EXPECT_EQ (label.GetName(), "typed");
    // The checks above need no window and have already run, so on a machine without a display just
    // the editor part is skipped.
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the editor needs a display";
    gestures::OnScreen shown (label);
    // Set before the editor opens, so that the limits are in place for the first key.
    label.SetInputRestrictions (3, "abc");
    label.setEditable (true);
    label.showEditor();
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);
    // a and b are accepted, x is not in the allowed set, c fills the third place, and the last two
    // letters exceed the length. That leaves "abc".
    gestures::Type (*label.getCurrentTextEditor(), "abxcab");
    EXPECT_EQ (label.getCurrentTextEditor()->getText(), "abc");
    // False keeps what was typed, and closing the editor must then carry it into the name.
    label.hideEditor (false);
    EXPECT_EQ (label.GetName(), "abc");
}

TEST (VEXLLabelComponent, DropShadowBackgroundFieldAndZoom)
{
    WidgetSkin skin;
    auto p = Read (skin, "bounds=\"0,0,60,30\" text=\"HH\" fontSize=\"24\" fontColor=\"ff000000\" textJustify=\"36\" useDropshadow=\"true\" "
                         "dropshadowRadius=\"2\" dropshadowColor=\"ffff0000\" dropshadowOffset=\"6,0\"");
    auto label = VEXLLabelComponent::CreateFromProperties (p);
    EXPECT_NE (label->getComponentEffect(), nullptr);
    // Counted now because the next step changes the same label.
    const auto shadowed = lfrender::CountPainted (lfrender::Render (*label), label->getLocalBounds());
    // Everything but the shadow matches the first record, so the difference in painted pixels
    // comes from the shadow alone. It also shows that applying a record takes away an effect it
    // does not mention.
    label->ApplyProperties (Read (skin, "bounds=\"0,0,60,30\" text=\"HH\" fontSize=\"24\" fontColor=\"ff000000\" textJustify=\"36\""));
    EXPECT_EQ (label->getComponentEffect(), nullptr) << "a record without a shadow removes it";
    EXPECT_GT (shadowed, lfrender::CountPainted (lfrender::Render (*label), label->getLocalBounds()))
        << "the shadow shows beside the text";

    VEXLLabelComponent field (0, 0, 40, 20, "f", 12.0f, "", juce::Font(), juce::Colours::black,
                              juce::Justification::centred);
    field.setColour (juce::Label::backgroundColourId, kRed);
    // The field spans x 10 to 30 and y 5 to 15, so (15, 10) lies in it and (5, 10) to its left.
    field.SetBgField ({ 10, 5, 20, 10 }, 0.0f);
    auto image = lfrender::Render (field);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (15, 10), kRed));
    EXPECT_EQ (image.getPixelAt (5, 10).getAlpha(), 0) << "only the field is filled";
    field.SetBgField ({ 10, 5, 0, 10 }, 0.0f);
    image = lfrender::Render (field);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (5, 10), kRed)) << "an empty field is off: the whole label";

    // Zoom is done with a transform, so the bounds keep their unscaled size. Code that needs the
    // size on screen has to include the transform, here 80 by 40.
    field.SetScaleFactor (true, 2.0);
    EXPECT_EQ (field.getBounds(), juce::Rectangle<int> (0, 0, 40, 20));
    EXPECT_EQ (field.getTransform().mat00, 2.0f);
    EXPECT_EQ (field.GetOriginalBounds(), juce::Rectangle<int> (0, 0, 40, 20));
}

TEST (VEXLLabelComponent, ARepeatedTextColourShowsAgainAfterTheColourChangedElsewhere)
{
    // Issue 45: a repeated colour is recognised without reading it back, unless it changed.
    struct Case
    {
        const char* what;
        std::function<void (VEXLLabelComponent&)> change;
    };
    const Case cases[] = {
        { "nothing", [] (VEXLLabelComponent&) {} },
        { "another text colour", [] (VEXLLabelComponent& l) { l.setColour (juce::Label::textColourId, juce::Colours::blue); } },
        { "the colour removed", [] (VEXLLabelComponent& l) { l.removeColour (juce::Label::textColourId); } },
        { "selected state colours", [] (VEXLLabelComponent& l) {
              // The selected text colour is green, so the red set before is replaced from within
              // the label and not by a direct colour call.
              l.SetStateColours (kRed, {}, juce::Colours::green, {}, kRed, {});
              l.SetSelected (true);
          } },
    };
    for (const auto& c : cases)
    {
        VEXLLabelComponent label;
        label.SetTextColour (kRed);
        // The second identical call puts the label in the state where the colour counts as a
        // repeat, before the case changes it.
        label.SetTextColour (kRed);
        c.change (label);
        // If the label trusted its memory of the last colour alone, it would skip this call and
        // keep the blue, green or removed colour.
        label.SetTextColour (kRed);
        // Checked apart from the value, because after a removal findColour could still answer with
        // a colour from elsewhere, such as the look and feel.
        EXPECT_TRUE (label.isColourSpecified (juce::Label::textColourId)) << c.what;
        EXPECT_EQ (label.findColour (juce::Label::textColourId), kRed) << c.what;
    }
}
