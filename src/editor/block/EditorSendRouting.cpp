/*
 * Turns a reported control change into a state snapshot, has the planner make a plan from it, and
 * carries that plan out through the link or the host. While planning, the planner calls back
 * through the private context overrides at the end, which read and store values on the channel
 * `m_channelOf` gives. The block id passed to OnChange does not reach the planner, so its own
 * edited block must be kept in step through Planner(). Script import joins at Execute without a
 * control; performance slots, the NAM scratch slot, global-block requests and channel buttons
 * bypass the planner.
 */
#include "editor/block/EditorSendRouting.h"

#include "core/Dialogs.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/CommandInvoker.h"
#include "editor/block/EditorControlState.h"
#include "editor/block/EditorGlobalBlock.h"
#include "editor/block/EditorPollingRule.h"
#include "editor/block/EffectEditorContentIds.h"
#include "editor/block/ParamScriptImporter.h"
#include "editor/block/PerformAssignment.h"
#include "editor/controls/Era3ControlManager.h"
#include "model/catalogue/EffectManager.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/settings/LanguageManager.h"

using namespace effect_editor;

namespace
{
const char* const kBypassAlertFallback = "This block's Bypass parameter is currently controlled by a modifier. Scene "
                                         "bypass states will have no effect until this modifier is removed.";
} // namespace

EditorSendRouting::EditorSendRouting (const EditorServices& services, EditorSendLink& link, EditorSendHost& host,
                                      std::function<int()> channelOf)
    : m_services (services), m_link (link), m_host (host), m_channelOf (std::move (channelOf))
{
}

void EditorSendRouting::OnChange (VEXLEffectParam& control, uint16_t blockId, int effectType)
{
    // A control without a parameter leaves the last-changed pair, the library mark and the graph
    // flag as they were.
    if (control.GetParamId() == kNone)
        return;
    const int code = control.GetChangeCode();
    if (code == PCC_MANAGER)
    {
        // The NAM model list asks for the model manager.
        if (control.GetChangeData() == 1 && effectType == kNamPlayerType && control.GetParamId() == 0
            && m_services.commands != nullptr)
            m_services.commands->InvokeCommand (kManageNamCommand);
        // Returns ahead of the bookkeeping below, so asking for the manager does not count as an
        // edit.
        return;
    }
    if (code != PCC_CLICK)
        m_host.MarkLibraryChanged();
    // Effect id 0 means the edited block: a control with id 0 on block 58 is remembered as 58, one
    // with id 2 as 2.
    m_lastEffect = control.GetEffectId() != 0 ? control.GetEffectId() : blockId;
    m_lastParam = control.GetParamId();
    const auto state = ReadEditorControlState (control);
    // Relies on the step, reset and text entry codes being contiguous (5 to 10). The companion
    // button's 11 falls outside and raises no refresh. The flag is set even when the plan turns
    // out to be ESR_NONE.
    if (code == PCC_VALUE || code == PCC_TOGGLE || (code >= PCC_STEP_UP_SMALL && code <= PCC_TEXT_ENTRY))
        m_graphRefresh = true;
    switch (code)
    {
        case PCC_TOGGLE:
        case PCC_VALUE: Execute (m_planner.ValueChanged (state), &control); break;
        case PCC_STEP_UP_SMALL: Execute (m_planner.Step (state, true, false), &control); break;
        case PCC_STEP_UP_LARGE: Execute (m_planner.Step (state, true, true), &control); break;
        case PCC_STEP_DOWN_SMALL: Execute (m_planner.Step (state, false, false), &control); break;
        case PCC_STEP_DOWN_LARGE: Execute (m_planner.Step (state, false, true), &control); break;
        case PCC_RESET: Execute (m_planner.Reset (state), &control); break;
        case PCC_TEXT_ENTRY: Execute (m_planner.Typed (state), &control); break;
        case PCC_COMPANION: Execute (m_planner.KnobButton (state), &control); break;
        default: break;
    }
}

void EditorSendRouting::Execute (const EDITOR_SEND_PLAN& plan, VEXLEffectParam* control)
{
    // Only ESR_REQUESTS leaves this switch by `break`; with any other route, requests in the plan
    // are not sent.
    switch (plan.route)
    {
        case ESR_NONE: return;
        case ESR_CONTROL_CHANGE: m_link.ControlChange (plan.controller); return;
        case ESR_BYPASS_ALERT:
        {
            juce::String text;
            if (m_services.language == nullptr || ! m_services.language->LookupText (kBypassAlertText, text))
                text.clear();
            // A missing language manager, a failed lookup and an empty translation all end in the
            // built-in English text.
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Rigwright III", text.isNotEmpty() ? text : kBypassAlertFallback, {});
            return;
        }
        case ESR_CAB_PICKER: m_host.ShowCabPicker (plan.paramId); return;
        case ESR_TEXT_80: m_link.Text80 (plan.text); return;
        case ESR_REQUESTS: break;
        default:
            // Pseudo-parameter handlers need the control itself, so a plan run without one, as
            // from a script, does nothing here.
            if (control != nullptr)
                m_host.OnPseudoControl (plan.route, *control);
            return;
    }
    for (const auto& r : plan.requests)
        m_link.Set (MakeParamSet (r.effectId, r.paramId, r.action, r.value), r.way);
    if (plan.refreshDeviceName)
    {
        m_link.ReadBlockAgain (m_planner.GetEditedBlock());
        if (m_services.Model() != nullptr)
            m_services.Model()->QueryDeviceName();
    }
    // 0 is a real argument and only negatives mean none. The cast keeps the low byte, so 256 would
    // go out as 0.
    if (plan.function18 >= 0)
        m_link.Function18 ((uint8_t) plan.function18);
}

bool EditorSendRouting::ImportScript (const juce::File& file)
{
    std::vector<PARAM_SCRIPT_ROW> rows;
    if (! ParamScriptImporter().Read (file, rows))
        return false;
    // Rows run in file order, each through its value list. The result reports that the file was
    // read, not that every row led to a request.
    for (const auto& row : rows)
        Execute (m_planner.ConvertedValue (row.blockId, row.paramId, row.value), nullptr);
    return true;
}

bool EditorSendRouting::AssignPerform (int slot, bool global, VEXLEffectParam& control, uint16_t blockId)
{
    PERFORM_CANDIDATE candidate;
    candidate.kind = PerformControlKindOf (&control);
    candidate.blockId = control.GetEffectId() != 0 ? control.GetEffectId() : blockId;
    candidate.paramId = control.GetParamId();
    candidate.name = control.GetName().isNotEmpty() ? control.GetName() : GetControlComponent (&control)->getName();
    PERFORM_ASSIGNMENT assignment;
    auto* dm = m_services.Status();
    // Without a device manager each block state query answers false.
    const auto stateOf = [dm] (int id, BLOCK_STATE& state) { return dm != nullptr && dm->GetBlockState (id, state); };
    if (! BuildPerformAssignment (slot, global, candidate, stateOf, assignment))
        return false;
    m_link.WritePerformSlot (assignment);
    return true;
}

bool EditorSendRouting::SelectNamScratchSlot()
{
    auto* model = m_services.Model();
    auto* status = m_services.Status();
    uint32_t channel = 0;
    // `channel` is the NAM block's own, not the edited block's from `m_channelOf`; the lookup
    // below depends on it.
    if (model == nullptr || status == nullptr || ! model->CanInstallNamModels()
        || ! status->GetBlockChannel (kNamModelListBlock, channel))
        return false;
    const int slot = model->GetNamScratchSlot();
    PARAM_VALUE v;
    // A value unknown to the catalogue counts as different. With scratch slot 3, a stored 5 or no
    // stored value sends 3, while a stored 3 sends nothing; the result is true either way.
    if (m_services.effects == nullptr || ! m_services.effects->FindParameter (kNamModelListBlock, 0, (int) channel, v)
        || v.intValue != slot)
        m_link.Set (MakeParamSet (kNamModelListBlock, 0, 9, (float) slot), ESW_UNDOABLE);
    return true;
}

void EditorSendRouting::OnGlobalBlockRequest (int request, int index, uint16_t blockId)
{
    GLOBAL_BLOCK_SEND send;
    if (blockId != 0 && GlobalBlockSendOf (request, index, send))
        m_link.GlobalBlock (blockId, send.number, send.kind);
}

void EditorSendRouting::OnChannelButton (int channel, int changeCode)
{
    PRESET_STATUS status;
    const bool valid = m_services.Status() != nullptr && m_services.Status()->GetPresetStatus (status);
    // The channel commands have consecutive ids, so channel 2 invokes `kFirstChannelCommand + 2`.
    // The status serves only as proof that a preset is known.
    if (changeCode == PCC_TOGGLE && valid && m_services.commands != nullptr)
        m_services.commands->InvokeCommand (kFirstChannelCommand + channel);
}

bool EditorSendRouting::TakeGraphRefresh (int pending)
{
    // At the limit the flag stays set, so the refresh is postponed to a later call rather than
    // lost.
    if (! m_graphRefresh || pending >= EditorPollingRule::kPendingLimit)
        return false;
    m_graphRefresh = false;
    return true;
}

void EditorSendRouting::Reset()
{
    // The last-changed pair survives a reset.
    m_graphRefresh = false;
    m_planner.ResetTaps();
}

bool EditorSendRouting::GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings)
{
    return ReadCatalogueValueList (m_services.effects, effectId, paramId, definition, strings);
}

bool EditorSendRouting::IsFirmwareAbove30()
{
    return m_services.Model() != nullptr && m_services.Model()->IsFirmwareAbove30();
}

bool EditorSendRouting::GetStoredFloat (int effectId, int paramId, float& out)
{
    PARAM_VALUE v;
    // On failure `out` is left untouched, so callers must check the result.
    if (m_services.effects == nullptr
        || ! m_services.effects->FindParameter ((uint16_t) effectId, (uint16_t) paramId, m_channelOf(), v))
        return false;
    out = v.floatValue;
    return true;
}

void EditorSendRouting::StoreFloat (int effectId, int paramId, float value)
{
    if (m_services.effects == nullptr)
        return;
    PARAM_VALUE v;
    v.effectId = (uint16_t) effectId;
    v.paramId = (uint16_t) paramId;
    v.floatValue = value;
    // Updates the catalogue only; nothing goes through the link here.
    m_services.effects->StoreParamValue (m_channelOf(), v);
}
