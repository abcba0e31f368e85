/*
 * Holds name and path pairs, newest at index 0, so Add shifts every older entry up by one. An
 * index carried by a menu item may therefore mean another snapshot once the list has changed. Out
 * of range, the getters return false and leave their output untouched.
 */
#include "model/settings/SnapshotList.h"

#include "core/PackShorts.h"

void SnapshotList::Add (const juce::String& name, const juce::String& path)
{
    m_entries.insert (0, { name, path });
}

bool SnapshotList::GetName (int index, juce::String& name) const
{
    if (! juce::isPositiveAndBelow (index, m_entries.size()))
        return false;
    name = m_entries.getReference (index).name;
    return true;
}

bool SnapshotList::GetPath (int index, juce::String& path) const
{
    if (! juce::isPositiveAndBelow (index, m_entries.size()))
        return false;
    path = m_entries.getReference (index).path;
    return true;
}

bool SnapshotList::Remove (int index)
{
    if (! juce::isPositiveAndBelow (index, m_entries.size()))
        return false;
    m_entries.remove (index);
    return true;
}

juce::Array<MENU_ENTRY> SnapshotList::GetMenuEntries (int commandId, bool enabled) const
{
    juce::Array<MENU_ENTRY> entries;
    // Labels count down as indexes rise: of three snapshots, index 0 reads "3: ".
    const int count = m_entries.size();
    for (int i = 0; i < count; ++i)
        entries.add ({ PackShorts (commandId, i), juce::String::formatted ("%d: ", count - i) + m_entries[i].name, enabled });
    return entries;
}
