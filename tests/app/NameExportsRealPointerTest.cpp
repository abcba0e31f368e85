#include "core/Utf8Text.h"

#include <gtest/gtest.h>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

namespace
{
struct NameExportsRealPointer : EditorAppRealPointer
{
    /** Tools, then each submenu of the path and its last item, as a screen reader takes
        them (under Xvfb the menus light no item for the test's pointer). */
    ::testing::AssertionResult ChooseFromTools (const juce::StringArray& path)
    {
        juce::String failure;
        if (AppOnEmulator::ChooseFromPath ("Tools", path, failure))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failure;
    }

    /** The message the exports showed last under the title; empty when none. */
    juce::String MessageTitled (const juce::String& title) const
    {
        for (auto it = dialogs.GetShown().rbegin(); it != dialogs.GetShown().rend(); ++it)
            if (it->kind == "message" && it->title == title)
                return it->text;
        return {};
    }

    juce::File folder = home.Get().getChildFile ("Lists");
};

// Issue 138: the preset-and-scene list wrote "003: Cr me Br l e 3" for the unit's
// "Crème Brûlée 3", and no export said that it had saved its file.
TEST_F (NameExportsRealPointer, TheListsHoldTheUnitsAccentedNamesAndSayTheyWereSaved)
{
    // The listing steps from the current preset, so it waits for the unit's status.
    ASSERT_TRUE (Until ([&] { return IsStartUpReadOver() && ConnectedAndIdle(); }, 60000));
    ASSERT_TRUE (folder.createDirectory());
    const juce::StringArray exportsMenu { "Utilities", "Export Names As Text" };

    const auto scenes = folder.getChildFile ("scenes.txt");
    dialogs.ChooseNext (scenes);
    auto path = exportsMenu;
    path.add ("Preset and Scenes List...");
    ASSERT_TRUE (ChooseFromTools (path));
    // The listing steps through every preset of the unit first.
    ASSERT_TRUE (Until ([&] { return MessageTitled ("Export Preset-Scene Names").isNotEmpty(); }, 180000))
        << "nothing said the list was saved";
    Keep ("name_exports_0_scenes_saved.png");
    EXPECT_EQ (MessageTitled ("Export Preset-Scene Names"), "Saved as " + scenes.getFullPathName() + ".");
    juce::MemoryBlock bytes;
    ASSERT_TRUE (scenes.loadFileAsData (bytes));
    juce::String text;
    ASSERT_TRUE (DecodeUtf8 (bytes, text).wasOk()) << "the file is UTF-8";
    const auto creme = juce::String (juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e"));
    EXPECT_TRUE (text.contains ("003: " + creme + " 3\n")) << text.substring (0, 300);
    EXPECT_TRUE (text.contains ("016: " + creme + " 16\n"));

    const auto presets = folder.getChildFile ("presets.txt");
    dialogs.ChooseNext (presets);
    path = exportsMenu;
    path.add ("Preset List...");
    ASSERT_TRUE (ChooseFromTools (path));
    ASSERT_TRUE (Until ([&] { return MessageTitled ("Export Preset List").isNotEmpty(); }, 30000))
        << "nothing said the list was saved";
    EXPECT_EQ (MessageTitled ("Export Preset List"), "Saved as " + presets.getFullPathName() + ".");
    ASSERT_TRUE (presets.loadFileAsData (bytes));
    ASSERT_TRUE (DecodeUtf8 (bytes, text).wasOk());
    EXPECT_TRUE (text.contains ("003  \t" + creme + " 3\n")) << text.substring (0, 300);
}
} // namespace
