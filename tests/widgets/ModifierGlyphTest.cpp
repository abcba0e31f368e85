/*
 * Checks how a modifier glyph's style is read from a skin element and how that style is painted.
 * Read turns an XML string into a PROPERTIES value, and Draw paints such a value on a blank 20 x
 * 20 image. The tests then compare fields directly or count pixels in a region, so no window is
 * needed.
 */
#include "widgets/ModifierGlyph.h"

#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
ModifierGlyph::PROPERTIES Read (const char* xml)
{
    // Starts from the defaults, so a field the reader leaves alone shows its default and not a
    // stale value.
    ModifierGlyph::PROPERTIES glyph;
    auto element = juce::parseXML (xml);
    ModifierGlyph::ReadSkinProperties (element.get(), &glyph);
    return glyph;
}

juce::Image Draw (const ModifierGlyph::PROPERTIES& glyph, bool attached)
{
    auto image = lfrender::Blank (20, 20);
    juce::Graphics g (image);
    DrawModifierGlyph (g, glyph, attached);
    return image;
}

const char* kShipped = "<Widget name=\"modifier\" bounds=\"4,4,12,12\" onFill=\"true\" onColor=\"FFFFBC00\""
                       " onLineThickness=\"0\" offFill=\"false\" offColor=\"FFA47C16\" offLineThickness=\"1.5\"/>";
} // namespace

TEST (ModifierGlyph, ReadsTheShippedStyle)
{
    const auto glyph = Read (kShipped);
    EXPECT_EQ (glyph.bounds, juce::Rectangle<float> (4, 4, 12, 12));
    EXPECT_TRUE (glyph.onFill);
    EXPECT_FALSE (glyph.offFill);
    EXPECT_EQ (glyph.onColor, juce::Colour (0xFFFFBC00));
    EXPECT_EQ (glyph.offColor, juce::Colour (0xFFA47C16));
    EXPECT_FLOAT_EQ (glyph.offLineThickness, 1.5f);
}

TEST (ModifierGlyph, MissingNumbersReadZeroAndMissingBoundsKeepTheOldOnes)
{
    // Two numbers after a leading space still give x = 1 and y = 2, and the absent width and
    // height become 0.
    EXPECT_EQ (Read ("<Widget bounds=\" 1,2\"/>").bounds, juce::Rectangle<float> (1, 2, 0, 0));
    ModifierGlyph::PROPERTIES glyph;
    glyph.bounds = { 1, 1, 5, 5 };
    glyph.onFill = true;
    auto element = juce::parseXML ("<Widget/>");
    ModifierGlyph::ReadSkinProperties (element.get(), &glyph);
    EXPECT_EQ (glyph.bounds, juce::Rectangle<float> (1, 1, 5, 5));
    EXPECT_FALSE (glyph.onFill) << "the styles are always written";
    // A null element must be accepted and leave the bounds as they were.
    ModifierGlyph::ReadSkinProperties (nullptr, &glyph);
    EXPECT_EQ (glyph.bounds, juce::Rectangle<float> (1, 1, 5, 5));
}

TEST (ModifierGlyph, ARingWithoutAModifierAndADotOfTheSameOuterSizeWithOne)
{
    const auto glyph = Read (kShipped);
    // The centre is 4 x 4 = 16 pixels around the middle of the 12 x 12 bounds, clear of the ring's
    // stroke, so it is empty for the ring and full for the dot.
    const juce::Rectangle<int> centre { 8, 8, 4, 4 }, outside { 0, 0, 20, 3 };
    const auto off = Draw (glyph, false);
    EXPECT_EQ (lfrender::CountPainted (off, centre), 0);
    EXPECT_GT (lfrender::CountNear (off, off.getBounds(), glyph.offColor, 60), 20);
    const auto on = Draw (glyph, true);
    EXPECT_EQ (lfrender::CountNear (on, centre, glyph.onColor), 16);
    // The ring is stroked on the bounds' edge, so both reach the same 0.75 pixels past it.
    EXPECT_EQ (lfrender::CountPainted (on, outside), lfrender::CountPainted (off, outside));
    EXPECT_EQ (lfrender::CountPainted (Draw ({}, true), off.getBounds()), 0) << "a style left zero shows nothing";
}
