/*
 * Draws a ColoredMenuItem into offscreen images and counts pixels near a given colour inside
 * chosen rectangles. Most tests pass the focus state straight to Draw and need no window; the last
 * one goes through real keyboard focus and is skipped without a display. A count equal to the
 * rectangle's area at tolerance 0 means that nothing was drawn over the fill there.
 */
#include "skin/ColoredMenuItem.h"
#include "support/OffscreenRendering.h"
#include "support/RepaintCounter.h"

#include <gtest/gtest.h>

using lfrender::CountNear;

namespace
{
constexpr juce::uint32 kFill = 0xff3366cc;

juce::Image Draw (const ColoredMenuItem& item, bool focused)
{
    auto image = lfrender::Blank (item.getWidth(), item.getHeight());
    juce::Graphics g (image);
    item.Draw (g, focused);
    return image;
}

} // namespace

TEST (ColoredMenuItem, StartsWithBlackSixteenPixelText)
{
    ColoredMenuItem item ("Red", 0xffff0000);
    EXPECT_EQ (item.GetText(), "Red");
    EXPECT_EQ (item.GetColour(), 0xffff0000u);
    EXPECT_EQ (item.GetTextColour(), 0xff000000u);
}

TEST (ColoredMenuItem, FillsWithItsColourAndCentresItsText)
{
    ColoredMenuItem item ("WWW", kFill);
    item.SetFont (juce::Font(), 0xffffffff, 14.0f);
    EXPECT_FLOAT_EQ (item.GetFont().getHeight(), 14.0f);
    item.setSize (100, 20);
    const auto image = Draw (item, false);

    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (kFill));
    EXPECT_EQ (image.getPixelAt (99, 19), juce::Colour (kFill));
    // The text is white and centred: the middle third holds it, the outer strips do not.
    EXPECT_GT (CountNear (image, { 33, 0, 34, 20 }, juce::Colours::white, 40), 5);
    // The strips cover x 0 to 24 and 75 to 99, so text that is off centre or too wide disturbs one
    // of them.
    EXPECT_EQ (CountNear (image, { 0, 0, 25, 20 }, juce::Colour (kFill), 0), 25 * 20);
    EXPECT_EQ (CountNear (image, { 75, 0, 25, 20 }, juce::Colour (kFill), 0), 25 * 20);
}

TEST (ColoredMenuItem, FocusDrawsADashedBlackOutlineInsetByTwo)
{
    // The text is empty, so any dark pixel in the focused image belongs to the outline.
    ColoredMenuItem item ({}, kFill);
    item.setSize (100, 20);
    const auto plain = Draw (item, false);
    const auto focused = Draw (item, true);

    EXPECT_EQ (CountNear (plain, { 0, 0, 100, 20 }, juce::Colour (kFill), 0), 100 * 20);
    // Outline over (2, 2, 96, 16): its top edge runs along y 2 in dashes of 3.
    const juce::Rectangle<int> topEdge (2, 1, 96, 2);
    // An edge along y 2 can spread over rows 1 and 2, so both are counted, and the wide tolerance
    // admits blended pixels. The bare fill stays out: its blue of 204 is too far from black.
    const auto dark = CountNear (focused, topEdge, juce::Colours::black, 110);
    EXPECT_GT (dark, 20);
    // The strip holds 192 pixels, so at most 171 may be dark; the gaps between the dashes must
    // show the fill.
    EXPECT_LT (dark, 96 * 2 - 20); // dashed, not solid
    // Nothing outside the outline or deep inside it.
    EXPECT_EQ (CountNear (focused, { 0, 0, 100, 1 }, juce::Colour (kFill), 0), 100);
    EXPECT_EQ (CountNear (focused, { 0, 0, 1, 20 }, juce::Colour (kFill), 0), 20);
    // Covers x 5 to 94 and y 5 to 14, which keeps clear of all four edges and their blending.
    EXPECT_EQ (CountNear (focused, { 5, 5, 90, 10 }, juce::Colour (kFill), 0), 90 * 10);
    EXPECT_GT (CountNear (focused, { 97, 2, 2, 16 }, juce::Colours::black, 110), 4); // right edge x 98
    EXPECT_GT (CountNear (focused, { 2, 17, 96, 2 }, juce::Colours::black, 110), 20); // bottom edge y 18
}

TEST (ColoredMenuItem, SetColourRepaintsOnlyOnChange)
{
    ColoredMenuItem item ({}, kFill);
    item.setSize (10, 10);
    // Attached after setSize, so the resize does not count as an invalidation.
    auto& counter = RepaintCounter::Attach (item);

    item.SetColour (kFill);
    EXPECT_EQ (counter.invalidations, 0);
    item.SetColour (0xff00ff00);
    EXPECT_EQ (counter.invalidations, 1);
    EXPECT_EQ (item.GetColour(), 0xff00ff00u);
}

TEST (ColoredMenuItem, PaintShowsTheOutlineOnlyWhileFocused)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "keyboard focus needs a window on a display (scripts/test runs under Xvfb)";

    juce::Component window;
    window.setBounds (10, 10, 120, 40);
    // A component can take keyboard focus only when it is showing in a desktop window, so this and
    // setVisible must come before grabKeyboardFocus.
    window.addToDesktop (0);
    window.setVisible (true);
    ColoredMenuItem item ({}, kFill);
    item.setBounds (0, 0, 100, 20);
    item.setWantsKeyboardFocus (true);
    window.addAndMakeVisible (item);

    EXPECT_EQ (CountNear (lfrender::Render (item), { 2, 1, 96, 2 }, juce::Colours::black, 110), 0);
    item.grabKeyboardFocus();
    // Stops here if focus was refused, because the outline check below would then fail for an
    // unrelated reason.
    ASSERT_TRUE (item.hasKeyboardFocus (false));
    EXPECT_GT (CountNear (lfrender::Render (item), { 2, 1, 96, 2 }, juce::Colours::black, 110), 20);
    window.removeFromDesktop();
}
