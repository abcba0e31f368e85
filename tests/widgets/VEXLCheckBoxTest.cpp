/*
 * Checks where a check box puts its tick box and text, what its reader makes of skin attributes,
 * and how the result looks when ticked and when disabled. The tests fill in a PROPERTIES struct,
 * by hand or through the reader, and let CreateFromProperties build the box from it. Text widths
 * are measured with the font in use, because the expected positions depend on them.
 */
#include "skin/TextWidth.h"
#include "support/OffscreenRendering.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLCheckBox.h"

#include <gtest/gtest.h>

using gestures::WidgetSkin;

namespace
{
VEXLCheckBox::PROPERTIES Read (const juce::String& attributes)
{
    // The skin lives only for this call; the properties are returned by value and can be used
    // after it is gone.
    WidgetSkin skin;
    VEXLCheckBox::PROPERTIES p;
    VEXLCheckBox::ReadSkinProperties (&skin.store, WidgetSkin::Widget (attributes).get(), p);
    return p;
}
} // namespace

TEST (VEXLCheckBox, FourLayoutsOfBoxAndText)
{
    struct Case
    {
        const char* what;
        bool square, left, after;
        float boxX;   // with tw the text width, see below
        bool boxAfterText;
        int textX;
    };
    const juce::Font font;
    // Three spaces are measured along with the text, and the expected text area is as wide as the
    // result, so it has some slack at its end.
    const auto tw = GetTextWidthCeil (font.withHeight (10.0f), "Sync   ");
    // Where the box follows the text, boxX holds only the fixed part and the measured width is
    // added in the check: 18 + tw for the square one. A box on the right edge is 2 short of it:
    // 200 - 10 - 2 = 188.
    const Case cases[] = {
        { "square, left", true, true, false, 2.0f, false, 18 },
        { "square, right edge", true, false, false, 200.0f - 10.0f - 2.0f, false, 0 },
        { "square, right after text", true, false, true, 10.0f + 8.0f, true, 0 },
        { "framework box, left", false, true, false, 4.0f, false, 16 },
        { "framework box, right edge", false, false, false, 200.0f - 11.0f - 2.0f, false, 0 },
        { "framework box, right after text", false, false, true, 11.0f + 5.0f, true, 0 },
    };
    for (const auto& c : cases)
    {
        VEXLCheckBox::PROPERTIES p;
        p.text = "Sync";
        p.bounds = { 0, 0, 200, 20 };
        p.squareTickBox = c.square;
        p.leftTickBox = c.left;
        p.tickAfterText = c.after;
        auto box = VEXLCheckBox::CreateFromProperties (p, false);
        juce::Rectangle<float> tick;
        juce::Rectangle<int> text;
        box->GetTickAndTextAreas (tick, text);
        // The square box is 10 wide and the framework's 11. Both are centred in the height of 20,
        // at y 5 and 4.5.
        const auto side = c.square ? 10.0f : 11.0f;
        EXPECT_FLOAT_EQ (tick.getX(), c.boxX + (c.boxAfterText ? (float) tw : 0.0f)) << c.what;
        EXPECT_FLOAT_EQ (tick.getWidth(), side) << c.what;
        EXPECT_FLOAT_EQ (tick.getY(), (20.0f - side) * 0.5f) << c.what;
        EXPECT_EQ (text, juce::Rectangle<int> (c.textX, 0, tw, 20)) << c.what;
    }
}

TEST (VEXLCheckBox, ReaderDefaultsAndTheTickColourFollowsTheText)
{
    auto p = Read ("textColor=\"ffb4b4b4\" text=\"Loop\"");
    EXPECT_EQ (p.tickColour, 0xffb4b4b4u);
    EXPECT_EQ (p.fontSize, 0) << "no fontSize reads 0, not the default 10";
    EXPECT_EQ (p.textJustify, 0) << "no textJustify: top-left";
    EXPECT_EQ (p.maxLines, 1);
    EXPECT_TRUE (p.leftTickBox);
    EXPECT_EQ (Read ("textColor=\"ffb4b4b4\" tickColor=\"ff00ff00\"").tickColour, 0xff00ff00u);
    EXPECT_EQ (Read ("bounds=\"1,2,3,4\"").bounds, juce::Rectangle<int> (1, 2, 3, 4));

    auto box = VEXLCheckBox::CreateFromProperties (p, true);
    juce::Rectangle<float> tick;
    juce::Rectangle<int> text;
    box->GetTickAndTextAreas (tick, text);
    EXPECT_FLOAT_EQ (tick.getWidth(), 0.0f) << "font size 0 makes the box 0 wide";
    EXPECT_TRUE (box->getWantsKeyboardFocus());
    EXPECT_EQ (box->getName(), "Loop");
}

TEST (VEXLCheckBox, WidthZeroIsWidenedToTheBoxAndText)
{
    VEXLCheckBox::PROPERTIES p;
    p.text = "Bypass";
    // Only the width of 0 is replaced, by the box side of 12 (the font size) plus the measured
    // text; position and height stay.
    p.bounds = { 3, 4, 0, 16 };
    p.fontSize = 12;
    p.squareTickBox = true;
    auto box = VEXLCheckBox::CreateFromProperties (p, false);
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (3, 4, 12 + GetTextWidthCeil (p.font.withHeight (12.0f), "Bypass   "), 16));
}

TEST (VEXLCheckBox, SquareBoxTickAndDisabledLook)
{
    VEXLCheckBox::PROPERTIES p;
    p.text = "HH";
    p.bounds = { 0, 0, 120, 30 };
    p.fontSize = 18;
    p.squareTickBox = true;
    // Fill, text and tick get colours far apart, so a pixel tells which of them was drawn.
    p.buttonColour = 0xff0000ff;
    p.textColour = 0xff000000;
    p.tickColour = 0xffff0000;
    p.textJustify = juce::Justification::centredLeft;
    auto box = VEXLCheckBox::CreateFromProperties (p, false);
    juce::Rectangle<float> tick;
    juce::Rectangle<int> text;
    box->GetTickAndTextAreas (tick, text);

    auto image = lfrender::Render (*box);
    const auto inside = tick.getCentre().toInt();
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (inside.x, inside.y), juce::Colour (0xff0000ff))) << "unticked fill";
    EXPECT_EQ (lfrender::CountNear (image, tick.toNearestInt(), juce::Colour (0xffff0000), 40), 0);

    box->setToggleState (true, juce::dontSendNotification);
    image = lfrender::Render (*box);
    // A tick is thin and its edges are blended, so a wide tolerance and a low count are enough to
    // prove it is there.
    EXPECT_GT (lfrender::CountNear (image, tick.toNearestInt(), juce::Colour (0xffff0000), 40), 3) << "the tick";

    // Unticked first, because the tick could cover the centre pixel whose alpha is read below. The
    // fill's 0.6 of 255 is 153.
    box->setToggleState (false, juce::dontSendNotification);
    box->setEnabled (false);
    image = lfrender::Render (*box);
    EXPECT_NEAR (image.getPixelAt (inside.x, inside.y).getAlpha(), 153, 2) << "the fill at alpha 0.6";
    int textAlpha = 0;
    // Takes the highest alpha, since only a pixel wholly inside a stroke shows the text's real
    // opacity, about half of 255. The search starts at the text's left edge to keep out the box,
    // whose 153 would win.
    for (int y = 0; y < 30; ++y)
        for (int x = text.getX(); x < 120; ++x)
            textAlpha = juce::jmax (textAlpha, (int) image.getPixelAt (x, y).getAlpha());
    EXPECT_NEAR (textAlpha, 128, 3) << "the text at the disabled opacity";
}
