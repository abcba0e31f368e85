// The menu half of SnapshotList, kept apart so the list itself needs no GUI module.
#include "model/settings/SnapshotList.h"

#include "app/PackShorts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// True only for a command that is registered, has a target at this moment and is not flagged
// disabled by it.
bool IsCommandEnabled (juce::ApplicationCommandManager* commands, int commandId)
{
    if (commands == nullptr || commands->getCommandForID (commandId) == nullptr)
        return false;
    // getTargetForCommand fills this from the target it finds, so the flags tested below are
    // current ones.
    juce::ApplicationCommandInfo info (commandId);
    if (commands->getTargetForCommand (commandId, info) == nullptr)
        return false;
    return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
}
} // namespace

void SnapshotList::BuildMenu (juce::PopupMenu* parent, juce::ApplicationCommandManager* commands, int commandId) const
{
    if (parent == nullptr)
        return;
    // Asked once, since all items share one command and differ only in the packed index.
    const bool enabled = IsCommandEnabled (commands, commandId);
    juce::PopupMenu sub;
    const int count = m_entries.size();
    for (int i = 0; i < count; ++i)
        sub.addItem (PackShorts (commandId, i), juce::String::formatted ("%d: ", count - i) + m_entries[i].name, enabled);
    parent->addSubMenu ("Load Snapshot", sub, true);
}
