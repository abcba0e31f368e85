/*
 * Checks how a peak in dB is sorted into states, written as text and drawn as a bar. The state and
 * text functions are called directly with values on both sides of each limit. The meter is
 * rendered to an image whose pixels are then counted or compared with expected colours, so the
 * sizes are picked to leave a round number of pixels inside a one-pixel frame.
 */
#include "capture/kit/LevelMeter.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
struct STATE_CASE
{
    float peak;
    int level, capture;
};

TEST (LevelStates, ThresholdsAreStrict)
{
    // The values sit just either side of each limit. LevelState clips above -0.01 and is low below
    // -40; CaptureLevelState already clips above -0.03 and has no low state here. So -0.029 is OK
    // for the first and CLIP for the second.
    const STATE_CASE cases[] = {
        { -0.01f, ncu::LEVEL_OK, ncu::LEVEL_CLIP },      { -0.0099f, ncu::LEVEL_CLIP, ncu::LEVEL_CLIP },
        { -40.0f, ncu::LEVEL_OK, ncu::LEVEL_OK },      { -40.01f, ncu::LEVEL_LOW, ncu::LEVEL_OK },
        { -0.03f, ncu::LEVEL_OK, ncu::LEVEL_OK },      { -0.029f, ncu::LEVEL_OK, ncu::LEVEL_CLIP },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.peak);
        EXPECT_EQ (ncu::LevelState (c.peak), c.level);
        EXPECT_EQ (ncu::CaptureLevelState (c.peak), c.capture);
        EXPECT_EQ (ncu::IsLevelOutOfRange (c.peak), c.level != ncu::LEVEL_OK);
    }
    EXPECT_EQ (ncu::LevelStateText (0), "");
    EXPECT_EQ (ncu::LevelStateText (ncu::LEVEL_CLIP), "CLIP");
    // With true as second argument a clipped level gets the same colour as state 0; with false it
    // turns red.
    EXPECT_EQ (ncu::LevelColour (ncu::LEVEL_CLIP, true), ncu::LevelColour (0, true));
    EXPECT_EQ (ncu::LevelColour (ncu::LEVEL_CLIP, false), juce::Colour (0xffff6b6b));
}

TEST (LevelStates, FormatDbUsesTheMinusSign)
{
    EXPECT_EQ (ncu::FormatDb (-3.456f), juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92" "3.46")));
    // A value that rounds to zero loses its minus sign, and one above zero is shown as 0.00.
    EXPECT_EQ (ncu::FormatDb (-0.004f), "0.00");
    EXPECT_EQ (ncu::FormatDb (0.7f), "0.00");
}

/** Lit (bar-coloured) columns of the middle row of a horizontal meter. */
int BarColumns (const juce::Image& image)
{
    // The strip is one pixel high, so the number of matching pixels is the number of lit columns.
    return lfrender::CountNear (image, { 0, image.getHeight() / 2, image.getWidth(), 1 }, juce::Colour (0xff19b5e8), 8);
}

TEST (LevelMeter, BarFollowsTheLevelScale)
{
    ncu::LevelMeter meter (0, false);
    meter.setSize (202, 12); // inner width 200
    meter.SetLevel (-80.0f);
    EXPECT_EQ (BarColumns (lfrender::Render (meter)), 0);
    meter.SetLevel (0.0f);
    EXPECT_EQ (BarColumns (lfrender::Render (meter)), 200);
    meter.SetLevel (-6.0f);
    // The scale is linear over 80 dB: (80 - 6) / 80 = 0.925, and 0.925 of 200 columns is 185. One
    // column is allowed for the bar's edge.
    EXPECT_NEAR (BarColumns (lfrender::Render (meter)), 185, 1);
    EXPECT_FLOAT_EQ (ncu::LevelFraction (-6.0f), 0.925f);
}

TEST (LevelMeter, PeakLineOnlyWhenAboveTheFloor)
{
    ncu::LevelMeter meter (0, false);
    meter.setSize (202, 12);
    const auto white = juce::Colours::white;
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (meter), { 1, 6, 200, 1 }, white, 8), 0);
    meter.SetPeak (-40.0f);
    const auto image = lfrender::Render (meter);
    // -40 is halfway: 100 columns in, plus one for the frame, puts the line around x = 101, and it
    // covers columns 100 and 101.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (100, 6), white, 8));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (101, 6), white, 8));
}

TEST (LevelMeter, KindOneTintsTheClipZoneAndKindTwoDrawsBrackets)
{
    ncu::LevelMeter tinted (1, false);
    tinted.setSize (202, 12);
    const auto zone = juce::Colours::black.overlaidWith (juce::Colour ((juce::uint8) 150, (juce::uint8) 24, (juce::uint8) 18, 0.3f));
    // x = 195 is inside the tinted zone near the top of the scale, while x = 150 is outside it and
    // stays black.
    EXPECT_TRUE (lfrender::Near (lfrender::Render (tinted).getPixelAt (195, 6), zone, 6));
    // Issue 116: at rest the zone read as a lit clip light; it is a faint mark now.
    EXPECT_LT (lfrender::Render (tinted).getPixelAt (195, 6).getRed(), 60);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (tinted).getPixelAt (150, 6), juce::Colours::black, 6));

    ncu::LevelMeter bracketed (2, true);
    bracketed.setSize (30, 102);
    bracketed.SetColour (juce::Colour (0xffff00ff));
    const auto image = lfrender::Render (bracketed);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (1, 20), juce::Colour (0xffff00ff), 30));  // left bracket, x = 6 - 5
    EXPECT_FALSE (lfrender::Near (image.getPixelAt (1, 80), juce::Colour (0xffff00ff), 60)); // below -40 dBFS
    EXPECT_TRUE (bracketed.getProperties()["ncuTipBeside"]);
}
} // namespace
