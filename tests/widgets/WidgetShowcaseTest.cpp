#include "support/OffscreenRendering.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The buttons, splitter, label and overlay on a real display: the helper shows them in a
// window, one painted button under the pointer and one held down, and grabs the screen.
TEST (WidgetShowcase, ScreenshotShowsHoverPressAndEveryWidget)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    TempFolder folder;
    const auto shot = folder / "widget_showcase.png";
    // A screen of its own, so that windows of tests running beside this one do not cover it.
    juce::StringArray command;
    if (juce::File ("/usr/bin/xvfb-run").existsAsFile())
        command.addArray ({ "/usr/bin/xvfb-run", "-a", "-s", "-screen 0 1024x600x24" });
    command.addArray ({ juce::String (RW_TEST_HELPER_DIR) + "/widget_showcase", shot.getFullPathName() });
    juce::ChildProcess helper;
    ASSERT_TRUE (helper.start (command));
    ASSERT_TRUE (helper.waitForProcessToFinish (60000));
    const auto output = helper.readAllProcessOutput();
    ASSERT_EQ (helper.getExitCode(), 0u) << output;
    EXPECT_FALSE (output.contains ("JUCE Assertion failure")) << output;

    const auto image = juce::ImageFileFormat::loadFrom (shot);
    ASSERT_TRUE (image.isValid());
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
