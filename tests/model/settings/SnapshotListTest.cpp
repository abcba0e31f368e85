#include "model/settings/SnapshotList.h"

#include "app/PackShorts.h"

#include <juce_gui_basics/juce_gui_basics.h>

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
        info.setActive (active);
    }
    bool perform (const InvocationInfo&) override { return true; }
    bool active = true;
};

const juce::PopupMenu* SubMenu (const juce::PopupMenu& parent)
{
    juce::PopupMenu::MenuItemIterator it (parent);
    return it.next() ? it.getItem().subMenu.get() : nullptr;
}
} // namespace

TEST (SnapshotList, NewestComesFirstAndCarriesTheHighestNumber)
{
    SnapshotList list;
    list.Add ("a", "/p/a.syx");
    list.Add ("b", "/p/b.syx");
    list.Add ("c", "/p/c.syx");
    juce::String text;
    ASSERT_TRUE (list.GetName (0, text));
    EXPECT_EQ (text, "c");
    EXPECT_FALSE (list.GetPath (3, text));

    juce::PopupMenu parent;
    list.BuildMenu (&parent, nullptr, 4100);
    juce::PopupMenu::MenuItemIterator top (parent);
    ASSERT_TRUE (top.next());
    EXPECT_EQ (top.getItem().text, "Load Snapshot");
    const auto* sub = SubMenu (parent);
    ASSERT_NE (sub, nullptr);
    juce::StringArray texts;
    for (juce::PopupMenu::MenuItemIterator it (*sub); it.next();)
    {
        texts.add (it.getItem().text);
        EXPECT_FALSE (it.getItem().isEnabled); // no command manager
    }
    EXPECT_EQ (texts, juce::StringArray ({ "3: c", "2: b", "1: a" }));

    EXPECT_TRUE (list.Remove (1));
    EXPECT_FALSE (list.Remove (2));
    list.GetName (1, text);
    EXPECT_EQ (text, "a");
}

TEST (SnapshotList, ItemsFollowTheCommandState)
{
    Target target;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget (&target);
    commands.setFirstCommandTarget (&target);

    SnapshotList list;
    list.Add ("a", "/p/a.syx");
    list.Add ("b", "/p/b.syx");
    for (bool active : { true, false })
    {
        target.active = active;
        juce::PopupMenu parent;
        list.BuildMenu (&parent, &commands, 4100);
        juce::PopupMenu::MenuItemIterator it (*SubMenu (parent));
        ASSERT_TRUE (it.next());
        EXPECT_EQ (it.getItem().isEnabled, active);
        ASSERT_TRUE (it.next());
        EXPECT_EQ (it.getItem().itemID, PackShorts (4100, 1));
    }
    list.BuildMenu (nullptr, &commands, 4100); // nothing to add to
}
