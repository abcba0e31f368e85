#pragma once

#include <juce_core/juce_core.h>

class GlobalConfiguration;
class LanguageManager;
class SnapshotList;
class StripStatus;

/** What the control strip saves from a preset read that ended: a snapshot into the
    snapshots folder (added to the snapshot list), or an export or template where the user
    chooses (the folder remembered), each under the preset's name. Owned by the strip;
    message thread. */
class StripPresetSaving
{
public:
    /** Any pointer may be null: what needs it is skipped. */
    StripPresetSaving (GlobalConfiguration* settings, SnapshotList* snapshots, const LanguageManager* language,
                       const StripStatus& status)
        : m_settings (settings), m_snapshots (snapshots), m_language (language), m_status (status)
    {
    }

    /** Whether a read of this kind (3 snapshot, 0 export, 4 template) saves a file. */
    static bool SavesFile (int kind) { return kind == 0 || kind == 3 || kind == 4; }
    /** True when the snapshot was written (and listed). */
    bool SaveSnapshot (const juce::MemoryBlock& dump);
    void SaveAs (bool asTemplate, const juce::MemoryBlock& dump);
    /** The language's text, empty without it. */
    juce::String Text (int id) const;

private:
    GlobalConfiguration* const m_settings;
    SnapshotList* const m_snapshots;
    const LanguageManager* const m_language;
    const StripStatus& m_status;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripPresetSaving)
};
