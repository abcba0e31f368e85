/*
 * Checks that a scripted presenter answers popup menus in place of real ones, for as long as it
 * lives. Scripts nest: an inner one takes over and hands back to the outer when its scope ends.
 */
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

TEST (PopupMenuSeam, AScriptedPresenterAnswersAndTheDefaultComesBackAfterIt)
{
    juce::PopupMenu menu;
    menu.addItem (3, "Three");
    menu.addSeparator();
    // Disabled and ticked, in that order, which the recorded items must show below.
    menu.addItem (7, "Seven", false, true);

    {
        ScriptedPopupMenus menus;
        menus.Choose (7);
        EXPECT_EQ (PopupMenuSeam::Show (menu), 7);
        EXPECT_EQ (PopupMenuSeam::Show (menu), 0) << "with nothing scripted the menu is dismissed";
        ASSERT_EQ (menus.Count(), 2);
        const auto& items = menus.Items (0);
        ASSERT_EQ (items.size(), 3u);
        EXPECT_EQ (items[0].text, "Three");
        EXPECT_TRUE (items[1].isSeparator);
        EXPECT_FALSE (items[2].isEnabled);
        EXPECT_TRUE (items[2].isTicked);

        {
            ScriptedPopupMenus inner;
            inner.Choose (3);
            EXPECT_EQ (PopupMenuSeam::Show (menu), 3);
        }
        menus.Choose (3);
        EXPECT_EQ (PopupMenuSeam::Show (menu), 3) << "the outer script is back once the inner one ends";
        // The outer script counts its own three menus, 7, 0 and 3, and not the one the inner
        // script answered.
        EXPECT_EQ (menus.Count(), 3);
    }
}
