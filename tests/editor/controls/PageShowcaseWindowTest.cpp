#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

// A built-in page made by the factory, on a display of its own, with a drop-down's list
// open; the helper checks that every element got its control and the list its names.
TEST (ParameterPageWindow, ShowsABuiltInPageWithADropDownListOpen)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    const auto shot = RunShowcase ("page_showcase", "1400x1000x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    lfrender::KeepForALook (shot.image, "page_showcase.png");
    const auto whole = shot.image.getBounds();
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xFF161616), 2), 20000) << "the graph's background";
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xFF1E1E1E), 2), 2000) << "the drop-down frames";
}
