/*
 * Checks that the chooser menu numbers set lists from 1, keeps an unnamed one in place, and ticks
 * the one whose zero-based index is passed as active.
 */
#include "tools/setlists/SongSetListMenus.h"

#include <gtest/gtest.h>

namespace
{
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
    // Active index 1 gives item ID 2; with no tick the variable would stay 0.
    EXPECT_EQ (ticked, 2);
}
} // namespace
