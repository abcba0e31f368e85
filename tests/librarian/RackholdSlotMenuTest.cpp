/*
 * Checks the shortcut texts of the slot menu's items and the category of the rows in each tab's
 * table.
 */
#include "librarian/RackholdSlotMenu.h"

#include <gtest/gtest.h>

TEST (RackholdSlotMenu, TheKeysBesideTheItemsAndNoneForRenameLoadOrClear)
{
    struct ROW { int id; char key; };
    // The expected text comes from juce::KeyPress, so it follows the framework's own wording of
    // the modifier.
    for (const auto& r : { ROW { 2105, 'X' }, ROW { 2103, 'C' }, ROW { 2104, 'V' }, ROW { 2107, 'I' }, ROW { 2108, 'E' },
                           ROW { 2100, 'A' }, ROW { 2109, 'Z' } })
        EXPECT_EQ (GetRackholdSlotShortcutText (r.id), juce::KeyPress (r.key, juce::ModifierKeys::ctrlModifier, 0).getTextDescription())
            << r.id;
    for (const int id : { 2101, 2106, 2102, 2538, 2539, 2540, 2541 })
        EXPECT_TRUE (GetRackholdSlotShortcutText (id).isEmpty()) << id;
}

TEST (RackholdSlotMenu, EveryRowIsOfTheRackholdCategory)
{
    // Each table must end with a MENU_TABLE_END row, or this walk would run past it.
    for (int tab = 0; tab < 4; ++tab)
        for (auto* row = GetRackholdSlotMenu (tab); row->id != MENU_TABLE_END; ++row)
            EXPECT_STREQ (row->category, "Rackhold") << tab << " " << row->id;
    EXPECT_EQ (GetRackholdSlotMenu (4), nullptr);
}
