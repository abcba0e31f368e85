#pragma once

#include "widgets/SlcItem.h"

#include <vector>

class ColorAssignments;

/** The picker's colour tags: whether the user may tag items with colours (and of which kind
    of item), the colour the list is filtered by, how each item shows the colour saved for its
    name, and the saving of a colour given to items. The saved colours live in the settings'
    colour assignments (null: nothing is saved or read). Owned by the picker window; message
    thread. */
class PickerColourTags
{
public:
    explicit PickerColourTags (ColorAssignments* saved) : m_saved (saved) {}

    /** Turns tagging on or off for the kind; the filter is dropped. True when the mode or the
        kind changed. */
    bool SetMode (bool enable, int kind);
    bool IsOn() const { return m_on; }
    int GetKind() const { return m_kind; }

    juce::uint32 GetFilter() const { return m_filter; }
    void SetFilter (juce::uint32 argb) { m_filter = argb; }
    /** The filter the view is built with: none while tagging is off. */
    juce::uint32 ViewFilter() const { return m_on ? m_filter : 0; }

    /** Each item shows a marker while tagging is on, in the colour saved for its name, and a
        tagged item's number in assignedNumber. */
    void ShowSaved (std::vector<SLC_ITEM>& items, juce::uint32 assignedNumber) const;
    /** Gives the items of the id (its low 16 bits) the colour (0: none) and saves it for their names. */
    void Assign (std::vector<SLC_ITEM>& items, int id, juce::uint32 argb, juce::uint32 assignedNumber);
    /** A new colour of the selection hides it from a list filtered by another. */
    bool AssignmentLeavesFilter (juce::uint32 argb) const { return m_filter != 0 && argb != m_filter; }

private:
    ColorAssignments* m_saved;
    bool m_on = false;
    int m_kind = 0;
    juce::uint32 m_filter = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerColourTags)
};
