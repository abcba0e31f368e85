#include "tools/setlists/SongSetListMenus.h"

#include <gtest/gtest.h>

namespace
{
TEST (SongSetListMenus, AnExportNameGetsItsExtensionUnlessItEndsInItInAnyCase)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    struct Case { const char* chosen; const char* written; };
    for (const auto& c : { Case { "mine", "mine.vexl-songs" }, Case { "mine.txt", "mine.txt.vexl-songs" },
                           Case { "MINE.VEXL-SONGS", "MINE.VEXL-SONGS" }, Case { "a.vexl-songs", "a.vexl-songs" } })
        EXPECT_EQ (SongSetListMenus::WithExtension (folder.getChildFile (c.chosen), ".vexl-songs").getFileName(),
                   juce::String (c.written));
}

TEST (SongSetListMenus, SetListImportsAskAboutTheCurrentOneOrAllFromTheFirst)
{
    int target = 9;
    EXPECT_EQ (SongSetListMenus::SetListsImportQuestion (1, 2, target),
               "You are about to overwrite the current setlist.\nDo you want to continue?");
    EXPECT_EQ (target, 2);
    EXPECT_EQ (SongSetListMenus::SetListsImportQuestion (6, 2, target),
               "You are about to overwrite 6 setlists.\nDo you want to continue?");
    EXPECT_EQ (target, -1);
    EXPECT_EQ (SongSetListMenus::SongsImportQuestion (128), "You are about to overwrite 128 songs.\nDo you want to continue?");
}

TEST (SongSetListMenus, TheChooserTicksTheActiveSetList)
{
    const auto menu = SongSetListMenus::SetListChooser ({ "Gig", "Rehearse", "", "Home" }, 1);
    juce::StringArray texts;
    int ticked = 0;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        texts.add (it.getItem().text);
        if (it.getItem().isTicked)
            ticked = it.getItem().itemID;
    }
    EXPECT_EQ (texts, juce::StringArray ({ "Setlist 1: Gig", "Setlist 2: Rehearse", "Setlist 3: ", "Setlist 4: Home" }));
    EXPECT_EQ (ticked, 2);
}
} // namespace
