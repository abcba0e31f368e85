#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

namespace
{
bool CanShow()
{
    return lfrender::HasDisplay() && juce::File ("/usr/bin/import").existsAsFile();
}
} // namespace

// The popup opens at the value label with the framework's menu; a choice arrives as code 4
// and leaves the shown item alone (the helper checks both and exits non-zero otherwise).
TEST (PaintedDropDownWindow, ClickOnTheValueOpensTheMenuThereAndAChoiceIsOnlyRequested)
{
    if (! CanShow())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    const auto shot = RunShowcase ("dropdown_showcase", "640x480x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    lfrender::KeepForALook (shot.image, "dropdown_showcase.png");
    const auto whole = shot.image.getBounds();
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xFF3A5A40), 4), 4000) << "the menu";
    EXPECT_GT (lfrender::CountNear (shot.image, whole, juce::Colour (0xFF1C3F6E), 4), 1500) << "the field";
}

TEST (ProgressDialogWindow, ShowsTheWorkersProgressAndCancels)
{
    if (! CanShow())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    const auto shot = RunShowcase ("progress_showcase", "800x600x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    lfrender::KeepForALook (shot.image, "progress_showcase.png");
    const auto whole = shot.image.getBounds();
    const int done = lfrender::CountNear (shot.image, whole, juce::Colour (0xFF00C060), 24);
    const int left = lfrender::CountNear (shot.image, whole, juce::Colour (0xFF202020), 4);
    EXPECT_GT (done, 500) << "the worker's 60 %";
    EXPECT_GT (done, left) << "more than half of the bar is filled";
}
