#include "app/MenuEntries.h"

#include "model/settings/MostRecentPresetList.h"
#include "model/settings/SnapshotList.h"

namespace
{
bool IsCommandEnabled (juce::ApplicationCommandManager* commands, int commandId)
{
    if (commands == nullptr || commands->getCommandForID (commandId) == nullptr)
        return false;
    juce::ApplicationCommandInfo info (commandId);
    if (commands->getTargetForCommand (commandId, info) == nullptr)
        return false;
    return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
}
} // namespace

void AddMenuEntries (juce::PopupMenu& menu, const juce::Array<MENU_ENTRY>& entries)
{
    for (const auto& entry : entries)
    {
        if (entry.separator)
            menu.addSeparator();
        else
            menu.addItem (entry.id, entry.text, entry.enabled);
    }
}

int BuildRecentPresetsMenu (const MostRecentPresetList& list, juce::PopupMenu& menu)
{
    const auto entries = list.GetMenuEntries();
    AddMenuEntries (menu, entries);
    return entries.size();
}

void BuildSnapshotMenu (const SnapshotList& list, juce::PopupMenu* parent,
                        juce::ApplicationCommandManager* commands, int commandId)
{
    if (parent == nullptr)
        return;
    juce::PopupMenu sub;
    AddMenuEntries (sub, list.GetMenuEntries (commandId, IsCommandEnabled (commands, commandId)));
    parent->addSubMenu ("Load Snapshot", sub, true);
}
