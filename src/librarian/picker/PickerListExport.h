#pragma once

#include "widgets/SlcItem.h"

#include <vector>

class GlobalConfiguration;

/** The picker's hidden export of its list: asks where to write (from the settings' last
    folder) and writes every item as "number,name" lines, a failure told with the path.
    Reads the items the picker holds when the file is chosen. Owned by the picker window;
    message thread. */
class PickerListExport
{
public:
    /** settings may be null. */
    PickerListExport (const std::vector<SLC_ITEM>& items, GlobalConfiguration* settings)
        : m_items (items), m_settings (settings)
    {
    }

    juce::Result Write (const juce::File& file) const;
    /** The chooser, then the write. */
    void Ask();

private:
    const std::vector<SLC_ITEM>& m_items;
    GlobalConfiguration* m_settings;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PickerListExport)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerListExport)
};
