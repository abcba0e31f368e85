/*
 * Covers the two forms of an overlay: a flat translucent colour with a given size, and a picture
 * that sets the size and carries text in a rectangle of its own. The text is set after
 * construction, so the picture is rendered before and after SetText and the text-coloured pixels
 * are counted.
 */
#include "widgets/VEXLOverlay.h"

#include "skin/LookAndFeelSkins.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

TEST (VEXLOverlay, ColourOverlayFillsItsSize)
{
    VEXLOverlay overlay (0x80102030, 30, 50); // height, then width
    EXPECT_EQ (overlay.getWidth(), 50);
    EXPECT_EQ (overlay.getHeight(), 30);
    const auto image = lfrender::Render (overlay);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), juce::Colour (0x80102030), 1), 50 * 30);
}

TEST (VEXLOverlay, ImageOverlayTakesTheImagesSizeAndDrawsItsTextOnIt)
{
    BuiltInLook skin;
    ASSERT_TRUE (skin.Loaded());
    juce::Image picture (juce::Image::ARGB, 120, 40, true);
    picture.clear (picture.getBounds(), juce::Colour (0xFF203040));
    VEXLOverlay overlay (&skin.store, "paused", picture, 7, 9, 20.0f, "Fonts/Roboto-Bold.ttf", 0xFFFFBC00, 10, 5, 100, 30,
                         juce::Justification::centred);
    EXPECT_EQ (overlay.getBounds(), juce::Rectangle<int> (7, 9, 120, 40));
    EXPECT_EQ (overlay.getName(), "paused");

    auto image = lfrender::Render (overlay);
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colour (0xFF203040));
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), juce::Colour (0xFFFFBC00), 10), 0); // no text yet
    overlay.SetText ("PAUSED");
    image = lfrender::Render (overlay);
    EXPECT_GT (lfrender::CountNear (image, { 10, 5, 100, 30 }, juce::Colour (0xFFFFBC00), 10), 40);
    // The strip left of the text area (x from 0 to 9) must stay free of text; the wider tolerance
    // also catches antialiased traces.
    EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 10, 40 }, juce::Colour (0xFFFFBC00), 60), 0);

    // With no picture the overlay keeps its position but has zero size.
    VEXLOverlay empty (nullptr, {}, {}, 7, 9, 12.0f, {}, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ (empty.getBounds(), juce::Rectangle<int> (7, 9, 0, 0));
}
