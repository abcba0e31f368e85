#include "support/OffscreenRendering.h"
#include "support/ShowcaseScreenshot.h"

#include <gtest/gtest.h>

// The main window on the emulated device, its Block menu open at the Insert sub-menu
// (the helper checks the sub-menu came up with the amplifiers and exits non-zero
// otherwise).
TEST (MainWindowMenuBar, BlockMenuOpensItsInsertSubMenuOverTheWindow)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    const auto shot = RunShowcase ("menubar_showcase", "1400x1000x24");
    ASSERT_TRUE (shot.failure.isEmpty()) << shot.failure;
    lfrender::KeepForALook (shot.image, "menubar_showcase.png");
    EXPECT_GE (shot.image.getWidth(), 1400);
}
