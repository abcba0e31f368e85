#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

// The buttons, splitter, label and overlay on a real display: the helper shows them in a
// window, one painted button under the pointer and one held down, and grabs the screen.
TEST (WidgetShowcase, ScreenshotShowsHoverPressAndEveryWidget)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    const auto shot = RunShowcase ("widget_showcase", "1024x600x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    const auto& image = shot.image;
    lfrender::KeepForALook (image, "widget_showcase.png");
    const auto whole = image.getBounds();
    // The hovered button's ring and the pressed button's fill are the skin's accent.
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFFFFBC00), 8), 400);
    // The layered buttons: the hovered one's outline and the pressed one's fill.
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFF00CCFF), 0), 2500);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFF505050), 0), 1500);
    // The splitter's lit grip, the overlay plate and the red cover over the background.
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFFA6A6A6), 0), 30);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFF1E1E1E), 0), 5000);
    EXPECT_GT (lfrender::CountNear (image, whole, juce::Colour (0xFF2B2B2B).interpolatedWith (juce::Colour (0xFFFF3030), 0.5f), 3), 5000);
}
