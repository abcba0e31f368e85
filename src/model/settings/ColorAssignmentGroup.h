#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/** One colour mark and the item names that bear it. */
struct COLOR_ENTRY
{
    int32_t colour = 0;
    juce::StringArray names;
};

/** The colour marks of one kind of list. A name stands in at most one entry; names
    compare exactly. Owned by ColorAssignments; message thread. */
class ColorAssignmentGroup
{
public:
    explicit ColorAssignmentGroup (int32_t kind) : m_kind (kind) {}

    int32_t GetKindId() const { return m_kind; }
    int GetNumEntries() const { return m_entries.size(); }
    const COLOR_ENTRY* GetEntry (int index) const { return m_entries[index]; }

    /** Colour 0 removes the name's mark; any other colour moves the name to it. */
    void SetColor (int32_t colour, const juce::String& name);
    int32_t GetColor (const juce::String& name) const;
    bool RemoveName (const juce::String& name);
    COLOR_ENTRY* FindColorEntry (int32_t colour);

    /** Appends this group's block (kind, entries, names, check byte). */
    bool Write (juce::MemoryBlock& block) const;
    /** Replaces the entries by those of a group block. False for an empty block, a
        wrong check byte or any field that does not fit; entries read before the bad
        field stay. */
    bool Read (const void* data, size_t size);

private:
    struct Assignment
    {
        int32_t colour;
        juce::String name;
    };
    void Apply (const std::vector<Assignment>& assignments);

    int32_t m_kind;
    juce::OwnedArray<COLOR_ENTRY> m_entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColorAssignmentGroup)
};
