#pragma once

#include "device/manager/roles/PedlOps.h"

#include <mutex>

class OperationStarter;

/** The foot-controller role of the device manager: the starters of the layout and
    switch operations, and the switch and layout clipboards their copy jobs fill and
    their paste jobs send. The manager owns it, hands it out as PedlOps and moves the
    clipboards to and from its jobs. Message thread; each clipboard call copies in or
    out under the clipboards' own lock, so no caller holds a reference into them. */
class PedlService final : public PedlOps
{
public:
    explicit PedlService (OperationStarter& starter) : m_starter (starter) {}

    bool ClearLayout (int layout, OpCompletion done = {}) override;
    bool CopyLayout (int layout, OpCompletion done = {}) override;
    bool PasteLayouts (int firstTarget, const juce::Array<PEDL_LAYOUT>& layouts, OpCompletion done = {}) override;
    bool ResetSwitch (int layout, int switchIndex, OpCompletion done = {}) override;
    bool CopySwitch (int layout, int switchIndex, OpCompletion done = {}) override;
    bool PasteSwitch (int layout, int switchIndex, const PEDL_SWITCH* record, OpCompletion done = {}) override;
    bool SwapSwitches (int layout, int first, int second, int mode, OpCompletion done = {}) override;
    bool ResetPresetSwitch (int switchIndex, OpCompletion done = {}) override;
    bool CopyPresetSwitch (int switchIndex, OpCompletion done = {}) override;
    bool PastePresetSwitch (int firstTarget, const juce::Array<PEDL_SWITCH>& switches, OpCompletion done = {}) override;
    void GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const override;
    void GetLayoutClipboard (juce::Array<PEDL_LAYOUT>& out) const override;

    /** What a copy job read; the manager stores it when the job ends. */
    void SetSwitchClipboard (const juce::Array<PEDL_SWITCH>& switches);
    void SetLayoutClipboard (const juce::Array<PEDL_LAYOUT>& layouts);

private:
    OperationStarter& m_starter;
    mutable std::mutex m_lock;
    juce::Array<PEDL_SWITCH> m_switchClipboard;
    juce::Array<PEDL_LAYOUT> m_layoutClipboard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlService)
};
