/*
 * Compares CachedShadow with juce::DropShadow drawn directly for the same rounded card, and counts
 * how often the blur was computed. One CachedShadow is used throughout, so its render count
 * carries over from paint to paint.
 */
#include "skin/CachedShadow.h"

#include <gtest/gtest.h>

namespace
{
const juce::DropShadow kShadow (juce::Colour (0x99000000), 40, { 0, 12 });

juce::Image Canvas() { return juce::Image (juce::Image::ARGB, 400, 300, true); }

juce::Image Direct (juce::Rectangle<int> card)
{
    auto image = Canvas();
    juce::Graphics g (image);
    juce::Path shape;
    shape.addRoundedRectangle (card.toFloat(), 12.0f);
    kShadow.drawForPath (g, shape);
    return image;
}

int LargestDifference (const juce::Image& a, const juce::Image& b)
{
    int most = 0;
    // Comparing alpha is enough because the shadow is pure black; only its opacity varies.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            most = juce::jmax (most, std::abs ((int) a.getPixelAt (x, y).getAlpha() - (int) b.getPixelAt (x, y).getAlpha()));
    return most;
}
} // namespace

TEST (CachedShadow, DrawsWhatTheBlurDrawsAndBlursOncePerCardSize)
{
    // The corner radius must equal the 12 used in Direct, or the two outlines differ.
    CachedShadow shadow (kShadow, 12.0f);
    const juce::Rectangle<int> card (80, 60, 220, 140);

    auto first = Canvas();
    {
        juce::Graphics g (first);
        shadow.Draw (g, card);
    }
    EXPECT_LE (LargestDifference (first, Direct (card)), 2);
    // Two blank images would also pass the comparison above, so this proves that something was
    // drawn.
    EXPECT_GT (first.getPixelAt (card.getCentreX(), card.getBottom() + 10).getAlpha(), 0) << "the shadow falls below the card";

    // Moved, or drawn again for a repaint: the same blur; a new size makes a new one.
    for (const auto& [at, renders] : { std::pair { card.translated (30, 20), 1 }, std::pair { card, 1 },
                                       std::pair { card.withWidth (160), 2 } })
    {
        auto again = Canvas();
        juce::Graphics g (again);
        shadow.Draw (g, at);
        EXPECT_EQ (shadow.GetRenderCount(), renders);
        EXPECT_LE (LargestDifference (again, Direct (at)), 2) << at.toString();
    }
}
