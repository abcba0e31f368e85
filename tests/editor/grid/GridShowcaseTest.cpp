#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

// The grid on a real display with a preset of the emulated device: the helper shows it,
// selects the amp, changes to another preset and grabs the screen after each step.
TEST (GridShowcase, ScreenshotShowsTheRebuiltGridOfTheNextPreset)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    const auto shot = RunShowcase ("grid_showcase", "1400x600x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    const auto& image = shot.image;
    lfrender::KeepForALook (image, "grid_showcase.png");
    const auto whole = image.getBounds();
    // The field behind the tiles, the tiles' fill and the cables' grey.
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xff191919), 0), 100000);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xff0c0c0c), 0), 20000);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xffc6c6c6), 0), 300);
}
