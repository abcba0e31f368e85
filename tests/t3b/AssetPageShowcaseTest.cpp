#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A full tone page and its stuck models toolbar, on a display of its own; the helper
// checks the ticks and where the toolbar sticks.
TEST (AssetPageShowcase, AFullPageAndItsStuckToolbar)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    TempFolder folder;
    const auto shot = folder / "page.png";
    ASSERT_TRUE (showcase::RunOnOwnDisplay ("t3b_asset_showcase", shot, "1320x1000x24"));
    const auto page = juce::ImageFileFormat::loadFrom (shot);
    const auto stuck = juce::ImageFileFormat::loadFrom (folder / "page-stuck.png");
    ASSERT_TRUE (page.isValid() && stuck.isValid());
    lfrender::KeepForALook (page, "t3b_asset_showcase.png");
    lfrender::KeepForALook (stuck, "t3b_asset_showcase-stuck.png");
    EXPECT_GT (lfrender::CountNear (page, page.getBounds(), juce::Colour (0xff191919), 2), 30000) << "the models box";
    EXPECT_GT (lfrender::CountNear (page, page.getBounds(), juce::Colour (0xff0d1b2e), 2), 20000) << "two ticked rows";
    EXPECT_GT (lfrender::CountNear (stuck, stuck.getBounds(), juce::Colour (0xff0d1b2e), 2), 20000) << "two ticked rows";
}
