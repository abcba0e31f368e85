#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The main window on a display of its own, connected to the emulator, with the about
// box up over it.
TEST (AboutBoxShowcase, TheBoxShowsOverTheConnectedMainWindow)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    TempFolder folder;
    const auto shot = folder / "about.png";
    ASSERT_TRUE (showcase::RunOnOwnDisplay ("about_box_showcase", shot, "1400x1000x24"));
    const auto image = juce::ImageFileFormat::loadFrom (shot);
    ASSERT_TRUE (image.isValid());
    lfrender::KeepForALook (image, "about_box_showcase.png");
    const auto home = juce::ImageFileFormat::loadFrom (folder / "about-home.png");
    ASSERT_TRUE (home.isValid());
    lfrender::KeepForALook (home, "about_box_home_showcase.png");
    // Before the box: the connection lines on the content's grey, no panel.
    EXPECT_GT (lfrender::CountNear (home, home.getBounds(), juce::Colour (0xff2a2a2a), 3), 500000);
    EXPECT_LT (lfrender::CountNear (home, home.getBounds(), juce::Colour (0xff0d1b2e), 3), 100);

    // The panel's fill and the OK button's, over the veiled window.
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), juce::Colour (0xff191919), 3), 60000);
    EXPECT_GT (lfrender::CountNear (image, image.getBounds(), juce::Colour (0xff0d1b2e), 3), 2000);
}
