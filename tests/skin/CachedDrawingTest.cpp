/*
 * Paints the same drawable directly and through a CachedDrawing, then compares the two images
 * pixel by pixel. Painted sets up an equal scale, origin and clip for both, and LargestDifference
 * reduces the comparison to one number. GetRenderCount shows what the pixels cannot: whether the
 * cache reused its picture, made a new one or was bypassed.
 */
#include "skin/CachedDrawing.h"

#include <gtest/gtest.h>

namespace
{
// A background of a few filled shapes, one with a gradient and one half transparent.
std::unique_ptr<juce::Drawable> Background()
{
    auto group = std::make_unique<juce::DrawableComposite>();
    // Shapes stack in the order they are added, so the half-transparent band comes last and blends
    // over the frame. The composite deletes its children, which is why each shape is released into
    // it.
    auto add = [&] (juce::Path path, juce::FillType fill) {
        auto shape = std::make_unique<juce::DrawablePath>();
        shape->setPath (path);
        shape->setFill (fill);
        group->addAndMakeVisible (shape.release());
    };
    juce::Path frame, dot, band;
    frame.addRoundedRectangle (2.0f, 2.0f, 196.0f, 76.0f, 9.0f);
    dot.addEllipse (40.5f, 20.25f, 23.0f, 23.0f);
    band.addTriangle (100.0f, 10.0f, 190.0f, 70.0f, 90.0f, 75.0f);
    add (frame, juce::FillType (juce::ColourGradient (juce::Colour (0xff303840), 0.0f, 0.0f, juce::Colour (0xff101418),
                                                      0.0f, 80.0f, false)));
    add (dot, juce::FillType (juce::Colour (0xffffbc00)));
    add (band, juce::FillType (juce::Colour (0x80e6e6e6)));
    group->resetBoundingBoxToContentArea();
    group->setTopLeftPosition (0, 0);
    return group;
}

juce::Image Canvas() { return juce::Image (juce::Image::ARGB, 240, 120, true); }

// The owner's paint, at `origin` in the window, clipped to `clip` (the owner's coordinates).
template <typename Paint>
juce::Image Painted (Paint&& paint, juce::Point<int> origin, juce::Rectangle<int> clip, float scale = 1.0f)
{
    // The order matters: the scale is set first, so origin and clip are both in scaled units. With
    // scale 1.17 an origin of (3, 1) lands at pixel (3.51, 1.17).
    auto image = Canvas();
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    g.setOrigin (origin);
    g.reduceClipRegion (clip);
    paint (g);
    return image;
}

// The worst gap in any single channel of any pixel, not an average, so one misplaced pixel is
// enough to show. The loops follow the size of a, so both images should be equally large.
int LargestDifference (const juce::Image& a, const juce::Image& b)
{
    int most = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            for (auto [u, v] : { std::pair { p.getAlpha(), q.getAlpha() }, { p.getRed(), q.getRed() },
                                 { p.getGreen(), q.getGreen() }, { p.getBlue(), q.getBlue() } })
                most = juce::jmax (most, std::abs ((int) u - (int) v));
        }
    return most;
}
} // namespace

TEST (CachedDrawing, CopiesWhatTheDrawableDrawsAndPaintsItOnce)
{
    const auto background = Background();
    const juce::Rectangle<int> area (0, 0, 200, 80);
    // One cache serves all three clips, so the final count of 1 means the two small repaints were
    // copied from the first picture.
    CachedDrawing cache;
    // A whole paint, then the corners a blink and a label repaint.
    for (const auto clip : { area, juce::Rectangle<int> (40, 20, 10, 10), juce::Rectangle<int> (150, 30, 40, 22) })
    {
        // The origin away from zero makes sure the copy follows the owner's place in the window.
        const auto direct = Painted ([&] (juce::Graphics& g) { background->draw (g, 1.0f); }, { 17, 23 }, clip);
        const auto copied = Painted ([&] (juce::Graphics& g) { cache.Draw (g, *background, 1.0f, area); }, { 17, 23 }, clip);
        // Blended in the image first, the half-transparent band rounds a level or two
        // apart; a shape left out or moved differs by far more.
        EXPECT_LE (LargestDifference (direct, copied), 3) << clip.toString();
    }
    EXPECT_EQ (cache.GetRenderCount(), 1);
}

TEST (CachedDrawing, PaintsAgainWhenTheDrawableMovesOrIsReplaced)
{
    auto background = Background();
    const juce::Rectangle<int> area (0, 0, 200, 80);
    CachedDrawing cache;
    // Captures by reference, so each call sees the drawable's current position and shares the one
    // cache.
    const auto draw = [&] {
        return Painted ([&] (juce::Graphics& g) { cache.Draw (g, *background, 1.0f, area); }, {}, area);
    };
    draw();
    background->setTopLeftPosition (5, 3);
    const auto moved = draw();
    EXPECT_EQ (cache.GetRenderCount(), 2);
    // The count alone would accept a new picture at the old place; this checks that the copy moved
    // as well.
    EXPECT_LE (LargestDifference (moved, Painted ([&] (juce::Graphics& g) { background->draw (g, 1.0f); }, {}, area)), 3);

    // Nothing about the drawable changes here, so the third rendering comes from Forget alone.
    cache.Forget();
    draw();
    EXPECT_EQ (cache.GetRenderCount(), 3);
}

TEST (CachedDrawing, ZoomedItDrawsTheDrawableItself)
{
    const auto background = Background();
    const juce::Rectangle<int> area (0, 0, 200, 80);
    CachedDrawing cache;
    // At a fractional zoom the match must be exact, unlike the tolerance of 3 above, and the count
    // must stay 0: the drawable paints straight into the target and no picture is made.
    const auto direct = Painted ([&] (juce::Graphics& g) { background->draw (g, 1.0f); }, { 3, 1 }, area, 1.17f);
    const auto drawn = Painted ([&] (juce::Graphics& g) { cache.Draw (g, *background, 1.0f, area); }, { 3, 1 }, area, 1.17f);
    EXPECT_EQ (LargestDifference (direct, drawn), 0);
    EXPECT_EQ (cache.GetRenderCount(), 0);
}
