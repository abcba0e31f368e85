/*
 * Checks how a recording is reduced to a few peak values and how the view turns them into pixels.
 * MakeWaveform is tested on its numbers alone. The view is rendered offscreen, and the helpers
 * scan single rows or columns of the image for bars, minute lines and the playhead. The expected
 * positions assume an outline one pixel wide, so the drawing area starts at x 1 and is two pixels
 * narrower than the view.
 */
#include "capture/kit/WaveformView.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour kBar (0xff19b5e8);
const juce::Colour kGrid (0xff2c2c2c);

/** The rows of column x painted in the colour. */
std::vector<int> RowsOf (const juce::Image& image, int x, juce::Colour colour)
{
    // Filled from top to bottom, so front() and back() are the outer edges of what is painted.
    std::vector<int> rows;
    for (int y = 0; y < image.getHeight(); ++y)
        if (lfrender::Near (image.getPixelAt (x, y), colour, 8))
            rows.push_back (y);
    return rows;
}

/** The centres (in pixels, antialiasing weighed) of the lit runs of row y inside the
    outline. */
std::vector<float> LineCentres (const juce::Image& image, int y)
{
    // Any red above zero counts as lit. The bar colour has some red too, so this only finds lines
    // on a row that no bar crosses.
    std::vector<float> centres;
    double weight = 0.0, moment = 0.0;
    for (int x = 1; x < image.getWidth(); ++x)
    {
        // The right outline is read as dark. That keeps it out of the result and also closes a run
        // that reaches the last inner column.
        const double lit = x < image.getWidth() - 1 ? image.getPixelAt (x, y).getRed() : 0.0;
        if (lit > 0.0)
        {
            weight += lit;
            // A pixel's centre is at x + 0.5: equal light in columns 60 and 61 gives a centre of
            // 61.0.
            moment += lit * (x + 0.5);
        }
        else if (weight > 0.0)
        {
            centres.push_back ((float) (moment / weight));
            weight = moment = 0.0;
        }
    }
    return centres;
}

/** The columns of row y painted in the colour. */
std::vector<int> ColumnsOf (const juce::Image& image, int y, juce::Colour colour)
{
    std::vector<int> columns;
    for (int x = 0; x < image.getWidth(); ++x)
        if (lfrender::Near (image.getPixelAt (x, y), colour, 8))
            columns.push_back (x);
    return columns;
}
} // namespace

TEST (MakeWaveform, TakesTheLargestMagnitudeOfEachSpan)
{
    juce::AudioBuffer<float> buffer (2, 8);
    const float samples[] = { 0.1f, -0.4f, 0.2f, 0.3f, -1.5f, 0.05f, 0.25f, -0.25f };
    for (int i = 0; i < 8; ++i)
    {
        buffer.setSample (0, i, samples[i]);
        // The second channel is louder than most of the first, so it would show in the results if
        // it were read.
        buffer.setSample (1, i, 0.9f);
    }
    // Four points over eight samples take two each: 0.1 and -0.4 give 0.4, while -1.5 is limited
    // to 1.0.
    EXPECT_EQ (ncu::MakeWaveform (buffer, 4), (std::vector<float> { 0.4f, 0.3f, 1.0f, 0.25f }));
    EXPECT_EQ (ncu::MakeWaveform (buffer, 1), (std::vector<float> { 1.0f }));
    // More points than samples: spans between two sample boundaries hold none and read 0.
    const auto many = ncu::MakeWaveform (buffer, 12);
    ASSERT_EQ (many.size(), 12u);
    int empty = 0;
    // Point i covers the samples from i * 8 / 12 up to (i + 1) * 8 / 12 in whole numbers. Point 0
    // runs from 0 to 0 and is empty, point 1 holds sample 0 and point 2 holds sample 1.
    for (int i = 0; i < 12; ++i)
        empty += (i + 1) * 8 / 12 == i * 8 / 12 ? 1 : 0;
    EXPECT_EQ (std::count (many.begin(), many.end(), 0.0f), empty);
    EXPECT_EQ (many[1], 0.1f);
    EXPECT_EQ (many[2], 0.4f);

    EXPECT_TRUE (ncu::MakeWaveform (buffer, 0).empty());
    EXPECT_TRUE (ncu::MakeWaveform (juce::AudioBuffer<float>(), 10).empty());
    buffer.clear();
    // Silence still gives one value per point, unlike the empty results above.
    EXPECT_EQ (ncu::MakeWaveform (buffer, 3), (std::vector<float> (3, 0.0f)));
}

TEST (WaveformView, DrawsTheLoudestPointAtNinetyFivePercentOfTheHalfHeight)
{
    ncu::WaveformView view;
    view.setBounds (0, 0, 202, 202);
    view.SetWaveform ({ 0.1f, 0.5f, 0.25f, 0.0f });
    // The loudest point is 0.5, so the scale is 0.95 / 0.5 = 1.9.
    EXPECT_FLOAT_EQ (view.GetScale(), 1.9f);
    const auto image = lfrender::Render (view);
    // Half height 100 about row 101: the loudest bar spans 95 rows each way.
    const auto rows = RowsOf (image, 60, kBar);
    ASSERT_FALSE (rows.empty());
    EXPECT_EQ (rows.front(), 101 - 95);
    EXPECT_EQ (rows.back(), 101 + 95 - 1);
    // Each of the four points is 50 px wide here. Column 60 is in the second, the loudest, and
    // column 160 in the fourth, which is zero.
    EXPECT_TRUE (RowsOf (image, 160, kBar).empty());
    // Both start as true so that the false values below must come from the view.
    bool self = true, children = true;
    view.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
}

TEST (WaveformView, SilenceKeepsScaleOneAndDrawsOnlyTheGrid)
{
    ncu::WaveformView view;
    view.setBounds (0, 0, 192, 52);
    view.SetWaveform ({ 0.0f, 0.0f, 0.0f });
    // A loudest point of zero cannot be divided by, so the scale stays at 1.
    EXPECT_FLOAT_EQ (view.GetScale(), 1.0f);
    const auto image = lfrender::Render (view);
    EXPECT_EQ (lfrender::CountNear (image, image.getBounds(), kBar, 8), 0);
    EXPECT_EQ (LineCentres (image, 10).size(), 2u);
}

TEST (WaveformView, LengthMovesTheMinuteLines)
{
    ncu::WaveformView view;
    view.setBounds (0, 0, 302, 40);
    // 190 s over 300 px: 60 s at x 1 + 94.7, 120 s at 1 + 189.5.
    EXPECT_NEAR (view.TimeToX (60.0), 1.0f + 60.0f / 190.0f * 300.0f, 1e-3f);
    auto lines = LineCentres (lfrender::Render (view), 5);
    // Only the lines at 60 s and 120 s are expected, although 180 s would also fit into 190 s.
    ASSERT_EQ (lines.size(), 2u);
    EXPECT_NEAR (lines[0], view.TimeToX (60.0), 0.05f);
    EXPECT_NEAR (lines[1], view.TimeToX (120.0), 0.05f);

    // Lengths of zero or less are ignored and the 190 s stay in force.
    view.SetLength (0.0);
    view.SetLength (-5.0);
    EXPECT_NEAR (view.TimeToX (60.0), 1.0f + 60.0f / 190.0f * 300.0f, 1e-3f);
    view.SetLength (300.0);
    // 300 s over 300 px is one pixel per second, plus the outline: 1 + 60.
    EXPECT_FLOAT_EQ (view.TimeToX (60.0), 61.0f);
    lines = LineCentres (lfrender::Render (view), 5);
    ASSERT_EQ (lines.size(), 2u);
    EXPECT_NEAR (lines[0], 61.0f, 0.05f);
    EXPECT_NEAR (lines[1], 121.0f, 0.05f);
}

TEST (WaveformView, PlayheadOneIsAtTheInnerRight)
{
    ncu::WaveformView view;
    view.setBounds (0, 0, 102, 40);
    // No playhead is drawn until a position is set.
    EXPECT_TRUE (ColumnsOf (lfrender::Render (view), 20, juce::Colours::white).empty());
    view.SetPlayhead (1.0f);
    auto image = lfrender::Render (view);
    // The inner area ends at x 101; the line stays inside it rather than being clipped away.
    const auto columns = ColumnsOf (image, 20, juce::Colours::white);
    ASSERT_FALSE (columns.empty());
    EXPECT_EQ (columns.back(), 100);
    // A negative position hides the playhead again.
    view.SetPlayhead (-1.0f);
    EXPECT_TRUE (ColumnsOf (lfrender::Render (view), 20, juce::Colours::white).empty());
}
