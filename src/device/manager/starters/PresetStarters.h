#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

class Era3DeviceManager;
struct BUNDLE_MAP;

/** The starters of the preset operations (change, revert, name, save, the dump reads
    and the paste, the bundle import, the re-save of every preset with its progress and
    cancel) and the fitting of a preset dump to the connected device: its destination
    and its translation from another model. Owned by the manager, which keeps the
    PresetOps names as calls into it; the starters run on the message thread, the
    fitting on the message thread and the librarian's worker, one at a time. */
class PresetStarters
{
public:
    explicit PresetStarters (Era3DeviceManager& manager) : m_dm (manager) {}

    bool ChangePreset (int preset, bool askIfEdited, OpCompletion done);
    void RevertPreset (OpCompletion done);
    void SetPresetName (const juce::String& name, OpCompletion done);
    void SavePreset (int preset, OpCompletion done);
    bool RequestPresetData (int bank, int preset, int kind, OpCompletion done);
    bool PastePreset (int bank, int preset, const juce::MemoryBlock* dump, OpCompletion done);
    bool ImportPresetBundle (const BUNDLE_MAP* map, OpCompletion done);
    bool UpdateAllPresets (OpCompletion done);
    void GetUpdateAllPresetsProgress (juce::String& out) const;
    void CancelUpdateAllPresets();
    /** Readdresses the dump's header in place to bank and preset. */
    bool RetargetDump (int bank, int preset, juce::MemoryBlock& dump);
    /** Fits a dump of another model to the connected one; true leaves it usable. */
    bool TranslateDump (juce::MemoryBlock& dump);

private:
    Era3DeviceManager& m_dm;

    JUCE_DECLARE_NON_COPYABLE (PresetStarters)
};
