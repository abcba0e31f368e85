#include "skin/BlockImages.h"

#include <gtest/gtest.h>

// Issue 114: the bundle dialog fitted a block's "CAB" overlay by its ink, so the word grew
// out of the small tile; the grid maps the drawing's own canvas onto the tile.
TEST (BlockImages, AnOverlayKeepsItsCanvasOnTheTileWhateverItsInk)
{
    juce::ScopedJuceInitialiser_GUI gui;
    juce::DrawableComposite overlay;
    overlay.setContentArea ({ 0.0f, 0.0f, 55.0f, 41.0f });
    auto word = std::make_unique<juce::DrawableRectangle>();
    word->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (20.0f, 30.0f, 15.0f, 6.0f)));
    overlay.addAndMakeVisible (word.release());

    const juce::Rectangle<float> tile (0.0f, 0.0f, 46.0f, 34.0f);
    const auto t = BlockOverlayTransform (overlay, tile);
    const auto topLeft = juce::Point<float> (0.0f, 0.0f).transformedBy (t);
    const auto bottomRight = juce::Point<float> (55.0f, 41.0f).transformedBy (t);
    EXPECT_NEAR (topLeft.x, 0.0f, 1e-4f);
    EXPECT_NEAR (topLeft.y, 0.0f, 1e-4f);
    EXPECT_NEAR (bottomRight.x, 46.0f, 1e-4f);
    EXPECT_NEAR (bottomRight.y, 34.0f, 1e-4f);
    // The word stays inside the tile, at its place on the canvas.
    const auto wordCorner = juce::Point<float> (35.0f, 36.0f).transformedBy (t);
    EXPECT_LT (wordCorner.x, 46.0f);
    EXPECT_LT (wordCorner.y, 34.0f);

    juce::DrawablePath empty;
    EXPECT_TRUE (BlockOverlayTransform (empty, tile).isIdentity());
}
