/*
 * Renders a text field holding 40 letters and checks by brightness that the first 32 are drawn
 * bright and the rest grey, and that disabling the field dims the kept ones.
 */
#include "capture/kit/NameEditor.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
/** The brightest red channel in the columns [from, to) of the editor's inner band. */
int Brightest (const juce::Image& image, int from, int to)
{
    int best = 0;
    for (int x = from; x < to; ++x)
        for (int y = 4; y < image.getHeight() - 4; ++y)
            best = juce::jmax (best, (int) image.getPixelAt (x, y).getRed());
    return best;
}

TEST (NameEditor, KeptCharactersBrightTheRestGrey)
{
    ncu::NameEditor editor;
    editor.setBounds (0, 0, 600, 30);
    editor.setText (juce::String::repeatedString ("W", 40), false);
    // Character 32, counted from zero, is the first one past the limit, so its left edge divides
    // the two colours.
    const int split = editor.getTextBounds ({ 31, 32 }).getBounds().getX();
    const int end = editor.getTextBounds ({ 39, 40 }).getBounds().getRight();
    // The grey part must be wide enough to measure.
    ASSERT_LT (split + 20, end);
    const auto image = lfrender::Render (editor);
    EXPECT_GE (Brightest (image, 10, split - 1), 0xe8);
    const int tail = Brightest (image, split + 1, end);
    EXPECT_LE (tail, 0x7c);
    EXPECT_GE (tail, 0x70);

    editor.setEnabled (false);
    const int disabled = Brightest (lfrender::Render (editor), 10, split - 1);
    EXPECT_LE (disabled, 0x8c);
    EXPECT_GE (disabled, 0x80);
}
} // namespace
