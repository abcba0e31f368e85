#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A knob, a fader and a flat knob on a real window, turned by pointer events through the
// window's peer; the helper checks the values and codes, this test the picture.
TEST (KnobDragShowcase, RealDragsTurnTheControlsOnTheDisplay)
{
    if (! juce::File ("/usr/bin/xvfb-run").existsAsFile() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs xvfb-run and ImageMagick's import";

    TempFolder folder;
    const auto shot = folder / "knob_drag_showcase.png";
    ASSERT_TRUE (showcase::RunOnOwnDisplay ("knob_drag_showcase", shot, "640x480x24"));

    const auto image = juce::ImageFileFormat::loadFrom (shot);
    ASSERT_TRUE (image.isValid());
    lfrender::KeepForALook (image, "knob_drag_showcase.png");
    const auto whole = image.getBounds();
    // About 95 degrees of value arc, 8 px wide on a radius of 48, in the colour it has
    // under the pointer.
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xffff5050), 8), 500);
    EXPECT_LT (lfrender::CountNear (image, whole, juce::Colour (0xffe03030), 8), 50);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colours::white, 0), 350) << "the knob's pointer";
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xffe0e0e0), 0), 400) << "the fader's thumb";
}
