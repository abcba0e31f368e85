#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

// The header with More open and a suggestion menu up, over a scrolled results page, on a
// display of its own; the helper checks where the menu and the stuck header are.
TEST (NavShowcase, HeaderWithASuggestionMenuOverAScrolledResultsPage)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    const auto shot = RunShowcase ("t3b_nav_showcase", "1320x1040x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    lfrender::KeepForALook (shot.image, "t3b_nav_showcase.png");
    const auto whole = shot.image.getBounds();
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xff3a3a3a), 2), 50000) << "the header panel";
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xff1f1f1f), 2), 50000) << "the lower panel";
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xff191919), 2), 200000) << "the results panel";
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xff222222), 2), 30000) << "the stuck list header";
}
