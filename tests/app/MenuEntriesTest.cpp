/*
 * Builds the snapshot and recent-preset menus in memory and walks their items with JUCE's menu
 * iterator, so nothing is shown on screen. The snapshot tests read the submenu under the first
 * item, once with no command manager and once with a manager whose sole target can be switched on
 * and off. The recent-presets test checks the empty list, then passes hand-made entries through
 * the step that fills a popup menu.
 */
#include "app/MenuEntries.h"

#include "core/PackShorts.h"
#include "model/settings/MostRecentPresetList.h"
#include "model/settings/SnapshotList.h"

#include <gtest/gtest.h>

namespace
{
struct Target final : juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override { commands.add (4100); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.shortName = "Load Snapshot";
        info.commandID = id;
        // Read on each query, so a change to the flag counts without registering the command
        // again.
        info.setActive (active);
    }
    bool perform (const InvocationInfo&) override { return true; }
    bool active = true;
};

// The parent menu owns the result, which is valid only while that menu lives; null when the menu
// is empty or its first item has no submenu.
const juce::PopupMenu* SubMenu (const juce::PopupMenu& parent)
{
    juce::PopupMenu::MenuItemIterator it (parent);
    return it.next() ? it.getItem().subMenu.get() : nullptr;
}
} // namespace

TEST (SnapshotMenu, ShowsTheLoadSnapshotSubmenuWithoutACommandManagerAsDisabled)
{
    SnapshotList list;
    list.Add ("a", "/p/a.syx");
    list.Add ("b", "/p/b.syx");
    juce::PopupMenu parent;
    BuildSnapshotMenu (list, &parent, nullptr, 4100);
    juce::PopupMenu::MenuItemIterator top (parent);
    ASSERT_TRUE (top.next());
    EXPECT_EQ (top.getItem().text, "Load Snapshot");
    const auto* sub = SubMenu (parent);
    ASSERT_NE (sub, nullptr);
    juce::StringArray texts;
    for (juce::PopupMenu::MenuItemIterator it (*sub); it.next();)
    {
        texts.add (it.getItem().text);
        EXPECT_FALSE (it.getItem().isEnabled);
    }
    // The last added comes first, yet numbers follow the order of adding: a is 1, b is 2.
    EXPECT_EQ (texts, juce::StringArray ({ "2: b", "1: a" }));
}

TEST (SnapshotMenu, ItemsFollowTheCommandState)
{
    Target target;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (&target);
    // Names the target outright; otherwise the manager would search from the focused component,
    // and no window exists here.
    commands.setFirstCommandTarget (&target);

    SnapshotList list;
    list.Add ("a", "/p/a.syx");
    list.Add ("b", "/p/b.syx");
    for (bool active : { true, false })
    {
        target.active = active;
        juce::PopupMenu parent;
        BuildSnapshotMenu (list, &parent, &commands, 4100);
        juce::PopupMenu::MenuItemIterator it (*SubMenu (parent));
        ASSERT_TRUE (it.next());
        EXPECT_EQ (it.getItem().isEnabled, active);
        ASSERT_TRUE (it.next());
        // The second row is "1: a"; its ID packs the command 4100 with 1.
        EXPECT_EQ (it.getItem().itemID, PackShorts (4100, 1));
    }
    BuildSnapshotMenu (list, nullptr, &commands, 4100); // nothing to add to
}

TEST (RecentPresetsMenu, SeparatorsAndItemsReachThePopupMenu)
{
    MostRecentPresetList list;
    juce::PopupMenu menu;
    EXPECT_EQ (BuildRecentPresetsMenu (list, menu), 1);
    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next());
    EXPECT_EQ (it.getItem().text, "<Empty>");
    EXPECT_FALSE (it.getItem().isEnabled);

    juce::PopupMenu built;
    juce::Array<MENU_ENTRY> entries;
    entries.add ({ 7, "Seven" });
    // Placed between two items because JUCE's addSeparator ignores a leading or repeated
    // separator.
    entries.add ({ 0, {}, true, true });
    entries.add ({ 8, "Eight", false });
    AddMenuEntries (built, entries);
    juce::Array<int> ids;
    juce::Array<bool> separators;
    for (juce::PopupMenu::MenuItemIterator i (built); i.next();)
    {
        ids.add (i.getItem().itemID);
        separators.add (i.getItem().isSeparator);
    }
    EXPECT_EQ (ids, juce::Array<int> ({ 7, 0, 8 }));
    EXPECT_EQ (separators, juce::Array<bool> ({ false, true, false }));
}
