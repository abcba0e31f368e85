#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

class GlobalConfiguration;
class LanguageManager;
class SnapshotList;
class StripStatus;

/** What the control strip shows of what it saved. */
class StripSavingView
{
public:
    virtual ~StripSavingView() = default;
    /** The bubble at the snapshot button saying the snapshot was written. */
    virtual void ShowSnapshotSaved() = 0;
};

/** What the control strip saves from a preset read that ended: a snapshot into the
    snapshots folder (added to the snapshot list), or an export or template where the user
    chooses (the folder remembered), each under the preset's name. Owned by the strip;
    message thread. */
class StripPresetSaving
{
public:
    /** Any pointer may be null: what needs it is skipped. */
    StripPresetSaving (StripSavingView& view, GlobalConfiguration* settings, SnapshotList* snapshots,
                       const LanguageManager* language, const StripStatus& status)
        : m_view (view), m_settings (settings), m_snapshots (snapshots), m_language (language), m_status (status)
    {
    }

    /** The completion of a preset read of `kind` (3 snapshot, 0 export, 4 template) that
        saves its dump once the read completed; none for another kind. Safe to call after
        the flow is gone. */
    OpCompletion Writer (int kind);
    /** Writes the snapshot, lists it and says so; nothing listed when nothing was written. */
    void SaveSnapshot (const juce::MemoryBlock& dump);
    void SaveAs (bool asTemplate, const juce::MemoryBlock& dump);
    /** The language's text, empty without it. */
    juce::String Text (int id) const;

private:
    StripSavingView& m_view;
    GlobalConfiguration* const m_settings;
    SnapshotList* const m_snapshots;
    const LanguageManager* const m_language;
    const StripStatus& m_status;

    JUCE_DECLARE_WEAK_REFERENCEABLE (StripPresetSaving)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripPresetSaving)
};
