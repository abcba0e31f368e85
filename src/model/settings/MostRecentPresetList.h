#pragma once

#include "core/MenuEntry.h"

#include <juce_core/juce_core.h>

/** The presets most recently active on the device, newest first, without duplicates;
    stored in the setting PRESET_MRU as "12,5,3,". A member of the device manager,
    which adds the current preset as its polling reports new ones. Message thread. */
class MostRecentPresetList
{
public:
    enum COMMAND
    {
        CMD_RECALL_RECENT_PRESET = 2545,
        CMD_CLEAR_RECENT_PRESETS = 2546
    };

    MostRecentPresetList() = default;
    virtual ~MostRecentPresetList() = default;

    void Add (int preset);
    void RemoveValue (int preset);
    void Clear() { m_presets.clear(); }
    void SetMaxSize (int n);
    int GetCount() const { return m_presets.size(); }
    int GetAt (int index) const;

    juce::String ToString() const;
    void FromString (const juce::String& text);

    /** The recent-presets menu: one numbered item per preset, a separator and
        "Clear"; a single disabled "<Empty>" without presets or device. */
    juce::Array<MENU_ENTRY> GetMenuEntries() const;
    void HandleMenuResult (int result);

private:
    void CutToMaxSize();

    juce::Array<int> m_presets;
    int m_maxSize = 10;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MostRecentPresetList)
};
