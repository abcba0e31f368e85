#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/ops/OpResult.h"
#include "device/presets/BUNDLE_MAP.h"

#include <juce_core/juce_core.h>

class MostRecentPresetList;

/** The device manager's operations on whole presets. Each starter refuses its operation
    while it is active; false (or nothing done) is a refusal, never shown, and a refused
    start never calls the completion. Message thread. */
class PresetOps
{
public:
    virtual ~PresetOps() = default;

    /** With askIfEdited, an edited preset is only left when the user says OK; when the
        user keeps it, the completion hears OPERATION_CANCELLED. False when refused. */
    virtual bool ChangePreset (int preset, bool askIfEdited, OpCompletion done = {}) = 0;
    virtual void RevertPreset (OpCompletion done = {}) = 0;
    virtual void ClearPreset (OpCompletion done = {}) = 0;
    virtual void SetPresetName (const juce::String& name, OpCompletion done = {}) = 0;
    virtual void SavePreset (int preset, OpCompletion done = {}) = 0;
    /** kind 0 export to SysEx, 2 preset data, 3 snapshot, 4 template, 5 bundle; the
        dump reaches the completion. */
    virtual bool RequestPresetData (int bank, int preset, int kind, OpCompletion done = {}) = 0;
    virtual bool PastePreset (int bank, int preset, const juce::MemoryBlock* dump, OpCompletion done = {}) = 0;
    virtual bool ImportPresetBundle (const BUNDLE_MAP* map, OpCompletion done = {}) = 0;
    virtual bool RefreshPresetNames (OpCompletion done = {}) = 0;
    virtual void ClearPresetNameList() = 0;
    virtual bool BatchSetParameter (const juce::Array<int32_t>& presets, int value, const PARAM_SET& param,
                                    OpCompletion done = {}) = 0;
    virtual bool UpdateAllPresets (OpCompletion done = {}) = 0;
    /** The list reaches the completion's text. */
    virtual bool ListPresetAndSceneNames (OpCompletion done = {}) = 0;
    virtual const MostRecentPresetList& GetRecentPresets() const = 0;
    virtual void ClearRecentPresets() = 0;
};
