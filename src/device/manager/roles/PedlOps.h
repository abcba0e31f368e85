#pragma once

#include "device/family/PedlRecords.h"
#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

/** The foot controller's layouts and switches, and the clipboards their copies fill;
    the starters' rules are PresetOps'. The device manager's PedlService implements it;
    message thread. */
class PedlOps
{
public:
    virtual ~PedlOps() = default;

    virtual bool ClearLayout (int layout, OpCompletion done = {}) = 0;
    virtual bool CopyLayout (int layout, OpCompletion done = {}) = 0;
    virtual bool PasteLayouts (int firstTarget, const juce::Array<PEDL_LAYOUT>& layouts, OpCompletion done = {}) = 0;
    virtual bool ResetSwitch (int layout, int switchIndex, OpCompletion done = {}) = 0;
    virtual bool CopySwitch (int layout, int switchIndex, OpCompletion done = {}) = 0;
    /** A null record pastes the switch clipboard. */
    virtual bool PasteSwitch (int layout, int switchIndex, const PEDL_SWITCH* record, OpCompletion done = {}) = 0;
    virtual bool SwapSwitches (int layout, int first, int second, int mode, OpCompletion done = {}) = 0;
    virtual bool ResetPresetSwitch (int switchIndex, OpCompletion done = {}) = 0;
    virtual bool CopyPresetSwitch (int switchIndex, OpCompletion done = {}) = 0;
    virtual bool PastePresetSwitch (int firstTarget, const juce::Array<PEDL_SWITCH>& switches,
                                    OpCompletion done = {}) = 0;
    virtual void GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const = 0;
    virtual void GetLayoutClipboard (juce::Array<PEDL_LAYOUT>& out) const = 0;
};
