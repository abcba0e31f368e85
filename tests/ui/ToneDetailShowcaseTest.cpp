#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"
#include "ui/Kit.h"

#include <gtest/gtest.h>

// The detail page of a stand-in tone in a real window, light and then dark; the pictures
// are kept beside the helpers for a look.
TEST (UiToneDetailShowcase, StandInToneInBothThemes)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";
    TempFolder folder;
    const auto shot = folder / "detail.png";
    ASSERT_TRUE (showcase::RunOnOwnDisplay ("ui_detail_showcase", shot, "1100x1000x24"));
    const auto light = juce::ImageFileFormat::loadFrom (shot);
    const auto dark = juce::ImageFileFormat::loadFrom (folder / "detail-dark.png");
    ASSERT_TRUE (light.isValid() && dark.isValid());
    lfrender::KeepForALook (light, "ui_detail_showcase.png");
    lfrender::KeepForALook (dark, "ui_detail_showcase-dark.png");
    // Each theme's window colour fills the frame round the content; the cover's picture shows in both.
    EXPECT_GT (lfrender::CountNear (light, light.getBounds(), ui::lightPalette.window, 1), 40000);
    EXPECT_GT (lfrender::CountNear (light, light.getBounds(), ui::lightPalette.surface, 1), 30000);
    EXPECT_GT (lfrender::CountNear (dark, dark.getBounds(), ui::darkPalette.surface, 1), 30000);
    EXPECT_EQ (lfrender::CountNear (dark, dark.getBounds(), ui::lightPalette.window, 1), 0);
    EXPECT_GT (lfrender::CountNear (light, light.getBounds(), juce::Colour (0xffe5c07b), 4), 500);
    EXPECT_GT (lfrender::CountNear (dark, dark.getBounds(), juce::Colour (0xffe5c07b), 4), 500);
}
