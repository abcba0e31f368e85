/*
 * Fills popup menus from the model lists' entries through AddMenuEntries, either straight into the
 * caller's menu or into a new submenu.
 */
#include "app/MenuEntries.h"

#include "model/settings/MostRecentPresetList.h"
#include "model/settings/SnapshotList.h"

int BuildRecentPresetsMenu (const MostRecentPresetList& list, juce::PopupMenu& menu)
{
    const auto entries = list.GetMenuEntries();
    AddMenuEntries (menu, entries);
    return entries.size();
}

void BuildSnapshotMenu (const SnapshotList& list, juce::PopupMenu* parent,
                        juce::ApplicationCommandManager* commands, int commandId)
{
    // Without a parent there is nowhere to hang the submenu, so nothing is built.
    if (parent == nullptr)
        return;
    juce::PopupMenu sub;
    AddMenuEntries (sub, list.GetMenuEntries (commandId, IsMenuCommandEnabled (commands, commandId)));
    parent->addSubMenu ("Load Snapshot", sub, true);
}
