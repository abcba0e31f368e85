/*
 * Starts one device operation per request, with the request's target in the operation's job
 * argument, and keeps the switch and layout clipboards. A paste that brings its own data stores it
 * in the clipboard once the start is accepted, so a refused paste leaves the earlier contents
 * alone. One lock covers both clipboards, and each access copies a whole array.
 */
#include "device/manager/PedlService.h"

#include "device/manager/OperationStarter.h"

namespace
{
/** Starts the operation and gives it the argument; false when it was refused. */
bool StartWith (OperationStarter& starter, DeviceOp id, const DM_JOB_ARGUMENT& argument, OpCompletion done)
{
    auto* op = starter.Start (id, std::move (done));
    // The refusal is passed on as false, which the paste methods rely on to skip their clipboard
    // update.
    if (op == nullptr)
        return false;
    op->m_jobArgument = argument;
    return true;
}

// Both indexes are packed into 16 bits each; the casts are needed because brace initialisation
// rejects narrowing from int.
SWITCH_REF_ARGS SwitchRef (int layout, int switchIndex)
{
    return SWITCH_REF_ARGS { (uint16_t) layout, (uint16_t) switchIndex };
}
} // namespace

bool PedlService::ClearLayout (int layout, OpCompletion done)
{
    // The plain int becomes a DM_JOB_ARGUMENT by implicit conversion; the same form carries a
    // switch index in ResetPresetSwitch.
    return StartWith (m_starter, DeviceOp::ClearLayout, layout, std::move (done));
}

bool PedlService::CopyLayout (int layout, OpCompletion done)
{
    return StartWith (m_starter, DeviceOp::CopyLayout, layout, std::move (done));
}

bool PedlService::PasteLayouts (int firstTarget, const juce::Array<PEDL_LAYOUT>& layouts, OpCompletion done)
{
    if (! StartWith (m_starter, DeviceOp::PasteLayout, firstTarget, std::move (done)))
        return false;
    SetLayoutClipboard (layouts);
    return true;
}

bool PedlService::ResetSwitch (int layout, int switchIndex, OpCompletion done)
{
    return StartWith (m_starter, DeviceOp::ResetSwitch, SwitchRef (layout, switchIndex), std::move (done));
}

bool PedlService::CopySwitch (int layout, int switchIndex, OpCompletion done)
{
    return StartWith (m_starter, DeviceOp::CopySwitch, SwitchRef (layout, switchIndex), std::move (done));
}

bool PedlService::PasteSwitch (int layout, int switchIndex, const PEDL_SWITCH* record, OpCompletion done)
{
    if (! StartWith (m_starter, DeviceOp::PasteSwitch, SwitchRef (layout, switchIndex), std::move (done)))
        return false;
    // A null record keeps what the clipboard already holds; otherwise the record replaces it as a
    // one-entry array.
    if (record != nullptr)
        SetSwitchClipboard ({ *record });
    return true;
}

bool PedlService::SwapSwitches (int layout, int first, int second, int mode, OpCompletion done)
{
    // All four values are cut to 8 bits, so they have to lie in 0 to 255: 256 would arrive as 0.
    const SWITCH_MOVE_ARGS move { (uint8_t) layout, (uint8_t) first, (uint8_t) second, (uint8_t) mode };
    return StartWith (m_starter, DeviceOp::SwapSwitch, move, std::move (done));
}

bool PedlService::ResetPresetSwitch (int switchIndex, OpCompletion done)
{
    return StartWith (m_starter, DeviceOp::ResetPresetSwitch, switchIndex, std::move (done));
}

bool PedlService::CopyPresetSwitch (int switchIndex, OpCompletion done)
{
    return StartWith (m_starter, DeviceOp::CopyPresetSwitch, switchIndex, std::move (done));
}

bool PedlService::PastePresetSwitch (int firstTarget, const juce::Array<PEDL_SWITCH>& switches, OpCompletion done)
{
    if (! StartWith (m_starter, DeviceOp::PastePresetSwitch, firstTarget, std::move (done)))
        return false;
    SetSwitchClipboard (switches);
    return true;
}

void PedlService::GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const
{
    // out is replaced whole: entries the caller had in it are gone, and an empty clipboard gives
    // an empty array.
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_switchClipboard;
}

void PedlService::SetSwitchClipboard (const juce::Array<PEDL_SWITCH>& switches)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_switchClipboard = switches;
}

void PedlService::GetLayoutClipboard (juce::Array<PEDL_LAYOUT>& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_layoutClipboard;
}

void PedlService::SetLayoutClipboard (const juce::Array<PEDL_LAYOUT>& layouts)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_layoutClipboard = layouts;
}
