#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The main window on a display of its own: the device list after a scan over two
// emulated units, then the paused window under its overlay, resumed by a real click.
TEST (DeviceListShowcase, ScanListsBothUnitsAndAClickOnTheOverlayResumes)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    TempFolder folder;
    const auto shot = folder / "list.png";
    ASSERT_TRUE (showcase::RunOnOwnDisplay ("device_list_showcase", shot, "1400x1000x24"));
    const auto list = juce::ImageFileFormat::loadFrom (shot);
    const auto paused = juce::ImageFileFormat::loadFrom (folder / "list-paused.png");
    ASSERT_TRUE (list.isValid());
    ASSERT_TRUE (paused.isValid());
    lfrender::KeepForALook (list, "device_list_showcase.png");
    lfrender::KeepForALook (paused, "device_list_paused_showcase.png");

    // The list's white field, its selected row and the dialog body.
    EXPECT_GT (lfrender::CountNear (list, list.getBounds(), juce::Colours::white, 2), 100000);
    EXPECT_GT (lfrender::CountNear (list, list.getBounds(), juce::Colour (0xffadd8e6), 2), 5000);
    EXPECT_GT (lfrender::CountNear (list, list.getBounds(), juce::Colour (0xff2b2b2b), 2), 20000);
    // The overlay's box over the dimmed window, with its accent text.
    EXPECT_GT (lfrender::CountNear (paused, paused.getBounds(), juce::Colour (0xff2b2b2b), 2), 150000);
    EXPECT_GT (lfrender::CountNear (paused, paused.getBounds(), juce::Colour (0xffffbc00), 8), 500);
}
