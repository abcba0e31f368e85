#pragma once

#include "model/settings/ColorAssignmentGroup.h"

/** The colour marks the user gives to names in the librarian's and the picker's lists,
    one group per kind of list, and their checksummed data block. The settings own the
    one instance; message thread. */
class ColorAssignments
{
public:
    ColorAssignments() = default;

    int32_t GetVersion() const { return m_version; }
    int32_t GetColor (int32_t kind, const juce::String& name) const;
    void SetColor (int32_t kind, const juce::String& name, int32_t colour);
    /** The first entry of `oldColour` in the kind's group takes `newColour`. */
    bool ReplaceColor (int32_t kind, int32_t oldColour, int32_t newColour);

    int GetNumKinds() const { return m_groups.size(); }
    ColorAssignmentGroup* GetKind (int index) const { return m_groups[index]; }
    void Clear() { m_groups.clear(); }

    /** Appends the data block; the caller passes an empty block. */
    bool Write (juce::MemoryBlock& block) const;
    /** Replaces the groups by those of a data block. False when it is not valid: a
        wrong check byte leaves no groups, a bad group keeps those before it. */
    bool Read (const juce::MemoryBlock& block);

    /** For a block that Read refused: keeps every group whose own check byte and fields
        are sound, ignoring the outer check byte and the group count, so one damaged
        byte costs at most the group it lies in. Returns the number of groups kept. */
    int ReadSalvaging (const juce::MemoryBlock& block);

private:
    ColorAssignmentGroup* FindGroup (int32_t kind) const;

    int32_t m_version = 1;
    juce::OwnedArray<ColorAssignmentGroup> m_groups;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColorAssignments)
};
