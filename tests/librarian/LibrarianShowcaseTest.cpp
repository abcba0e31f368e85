#include "support/OffscreenRendering.h"
#include "support/ShowcaseHelper.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// The librarian on a display of its own: the presets tab beside the browser pane, the
// NAM tab reached by a real click with its metadata pane, and the tab-switch warning.
TEST (LibrarianShowcase, PresetsThenNamByAClickThenTheTabSwitchWarning)
{
    if (! lfrender::HasDisplay() || ! juce::File ("/usr/bin/import").existsAsFile())
        GTEST_SKIP() << "needs a display and ImageMagick's import";

    TempFolder folder;
    const auto shot = folder / "librarian.png";
    ASSERT_TRUE (showcase::RunOnOwnDisplay ("librarian_showcase", shot, "1400x1000x24"));
    const auto presets = juce::ImageFileFormat::loadFrom (folder / "librarian-presets.png");
    const auto nam = juce::ImageFileFormat::loadFrom (folder / "librarian-nam.png");
    const auto warning = juce::ImageFileFormat::loadFrom (folder / "librarian-warning.png");
    ASSERT_TRUE (presets.isValid() && nam.isValid() && warning.isValid());
    lfrender::KeepForALook (presets, "librarian_presets_showcase.png");
    lfrender::KeepForALook (nam, "librarian_nam_showcase.png");
    lfrender::KeepForALook (warning, "librarian_warning_showcase.png");

    // The panel, the list area and the highlighted SAVE and CLOSE of the browser's hint.
    EXPECT_GT (lfrender::CountNear (presets, presets.getBounds(), juce::Colour (0xff2c2c2c), 2), 100000);
    EXPECT_GT (lfrender::CountNear (presets, presets.getBounds(), juce::Colour (0xff191919), 2), 100000);
    EXPECT_GT (lfrender::CountNear (presets, presets.getBounds(), juce::Colour (0xffffbc00), 8), 500);
    // The NAM tab lays out a shorter list above its metadata pane: more panel colour.
    EXPECT_GT (lfrender::CountNear (nam, nam.getBounds(), juce::Colour (0xff2c2c2c), 2),
               lfrender::CountNear (presets, presets.getBounds(), juce::Colour (0xff2c2c2c), 2));
}
