#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <mutex>

class DeviceIdentity;
class DeviceManagerThread;
class EffectManager;
class Era3GlobalConfiguration;
class OperationStarter;
class PolledDeviceState;
class PresetTranslator;
struct BUNDLE_MAP;

/** What the preset starters read and change of the device manager: its operation
    starter, the polled preset and the identity they ask, the settings and catalogue
    they consult (either may be null), the bundle to import, and the job hand-over's
    re-save thread and cancel. References to what the manager owns. */
struct PRESET_STARTER_STATE
{
    OperationStarter& starter;
    const PolledDeviceState& polledState;
    const DeviceIdentity& identity;
    Era3GlobalConfiguration* config;
    EffectManager* effectManager;
    BUNDLE_MAP& bundleMap;
    bool& cancelUpdateAll;
    const std::unique_ptr<DeviceManagerThread>& jobThread;
};

/** The starters of the preset operations (change, revert, name, save, the dump reads
    and the paste, the bundle import, the re-save of every preset with its progress and
    cancel) and the fitting of a preset dump to the connected device: its destination
    and its translation from another model, with the translator and the lock that keeps
    the two callers of the fitting apart. Owned by the manager, which keeps the
    PresetOps names as calls into it; the starters run on the message thread, the
    fitting on the message thread and the librarian's worker, one at a time. */
class PresetStarters
{
public:
    explicit PresetStarters (const PRESET_STARTER_STATE& state) : m_state (state) {}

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
    /** The shared translator; not owned, may be null (dumps are then left as they are). */
    void SetTranslator (PresetTranslator* translator) { m_translator = translator; }

private:
    PRESET_STARTER_STATE m_state;
    std::mutex m_importLock;
    PresetTranslator* m_translator = nullptr;
    /** Lets the user's answer to the edited-preset question find out whether this
        object still exists. */
    std::shared_ptr<int> m_lifeToken = std::make_shared<int> (0);

    JUCE_DECLARE_NON_COPYABLE (PresetStarters)
};
