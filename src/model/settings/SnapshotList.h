#pragma once

#include "core/MenuEntry.h"

#include <juce_core/juce_core.h>

/** The preset snapshots taken since start-up, newest first, for the "Load Snapshot"
    menu. Not stored: the files stay in the snapshot folder. Owned by the singleton
    container; message thread only. */
class SnapshotList
{
public:
    SnapshotList() = default;

    void Add (const juce::String& name, const juce::String& path);
    bool GetName (int index, juce::String& name) const;
    bool GetPath (int index, juce::String& path) const;
    bool Remove (int index);
    bool IsNotEmpty() const { return ! m_entries.isEmpty(); }
    void Clear() { m_entries.clear(); }
    int GetCount() const { return m_entries.size(); }

    /** The "Load Snapshot" items, newest first; each carries the command id and the index. */
    juce::Array<MENU_ENTRY> GetMenuEntries (int commandId, bool enabled) const;

private:
    struct ENTRY
    {
        juce::String name;
        juce::String path;
    };
    juce::Array<ENTRY> m_entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapshotList)
};
