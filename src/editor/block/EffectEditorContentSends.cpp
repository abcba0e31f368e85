#include "editor/block/EffectEditorContent.h"
#include "editor/block/EditorControlState.h"
#include "editor/block/EffectEditorContentIds.h"
#include "editor/controls/Era3ControlManager.h"

#include "core/Dialogs.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/CommandInvoker.h"
#include "editor/block/ParamScriptImporter.h"
#include "editor/block/PerformAssignment.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/LanguageManager.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

using namespace effect_editor;

namespace
{
const char* const kBypassAlertFallback = "This block's Bypass parameter is currently controlled by a modifier. Scene "
                                         "bypass states will have no effect until this modifier is removed.";
} // namespace

bool EffectEditorContent::AddPerformControl (int slot, bool global, int blockId, int paramId)
{
    VEXLEffectParam* control = nullptr;
    if (m_shell != nullptr && m_shell->IsSequencerVisible())
    {
        for (auto* c = m_shell->GetSequencerFocus(); c != nullptr && control == nullptr; c = c->getParentComponent())
            control = dynamic_cast<VEXLEffectParam*> (c);
    }
    else if (isVisible())
    {
        if (blockId == -1 || paramId == -1)
            control = FindControl (m_lastChangedEffect, m_lastChangedParam);
        else
            control = FindControl (blockId, paramId);
    }
    if (control == nullptr)
        return false;

    PERFORM_CANDIDATE candidate;
    candidate.kind = PerformControlKindOf (control);
    candidate.blockId = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
    candidate.paramId = control->GetParamId();
    candidate.name = control->GetName().isNotEmpty() ? control->GetName() : GetControlComponent (control)->getName();
    PERFORM_ASSIGNMENT assignment;
    auto* dm = m_services.Status();
    const auto stateOf = [dm] (int id, BLOCK_STATE& state) { return dm != nullptr && dm->GetBlockState (id, state); };
    if (! BuildPerformAssignment (slot, global, candidate, stateOf, assignment))
        return false;
    WritePerformControl (assignment);
    return true;
}

EDITOR_CONTROL_STATE EffectEditorContent::ReadControl (VEXLEffectParam& control)
{
    return ReadEditorControlState (control);
}

void EffectEditorContent::OnControlChange (VEXLEffectParam& control)
{
    // Name labels are bound to no parameter, yet a click on a modifier's opens its editor.
    const auto shownTitle = m_tabs.GetSelectedPage() != nullptr ? m_tabs.GetTab (m_tabs.GetSelectedSlot()).title : juce::String();
    if (m_commands.OnControlChange (control, control.GetChangeCode(), PageControls(), shownTitle))
        return;
    if (control.GetParamId() == kNone)
        return;
    const int code = control.GetChangeCode();
    if (code == PCC_MANAGER)
    {
        // The NAM model list asks for the model manager.
        if (control.GetChangeData() == 1 && m_effectType == kNamPlayerType && control.GetParamId() == 0
            && m_services.commands != nullptr)
            m_services.commands->InvokeCommand (kManageNamCommand);
        return;
    }
    // The block no longer matches the library entry it was loaded from.
    if (code != PCC_CLICK)
        m_headerDropDowns.MarkLibraryChanged (m_services.library);
    m_lastChangedEffect = control.GetEffectId() != 0 ? control.GetEffectId() : m_blockId;
    m_lastChangedParam = control.GetParamId();
    const auto state = ReadControl (control);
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

void EffectEditorContent::Execute (const EDITOR_SEND_PLAN& plan, VEXLEffectParam* control)
{
    switch (plan.route)
    {
        case ESR_NONE: return;
        case ESR_CONTROL_CHANGE: SendControlChange (plan.controller, 0); return;
        case ESR_BYPASS_ALERT:
        {
            juce::String text;
            if (m_services.language == nullptr || ! m_services.language->LookupText (kBypassAlertText, text))
                text.clear();
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Rigwright III", text.isNotEmpty() ? text : kBypassAlertFallback, {});
            return;
        }
        case ESR_CAB_PICKER: ShowCabPicker (plan.paramId); return;
        case ESR_TEXT_80: SendParamAction80 (plan.text); return;
        case ESR_REQUESTS: break;
        default:
            if (control != nullptr)
                OnPseudoControl (plan.route, *control);
            return;
    }
    for (const auto& r : plan.requests)
    {
        const auto set = MakeParamSet (r.effectId, r.paramId, r.action, r.value);
        switch (r.way)
        {
            case ESW_UNDOABLE_COALESCING: SetParamValue (set, true, &GetUndoManager()); break;
            case ESW_UNDOABLE: SetParamValue (set, false, &GetUndoManager()); break;
            case ESW_DIRECT: SetParamValue (set, false, nullptr); break;
            case ESW_SLOT0: SetParamValueSlot (set, 0); break;
            case ESW_SLOT1: SetParamValueSlot (set, 1); break;
        }
    }
    if (plan.refreshDeviceName)
    {
        GetWatchedBlocks().SetState ((int16_t) m_blockId, 0);
        if (m_services.Model() != nullptr)
            m_services.Model()->QueryDeviceName();
    }
    if (plan.function18 >= 0)
        SendFunction18 ((uint8_t) plan.function18);
}

bool EffectEditorContent::GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings)
{
    return ReadCatalogueValueList (m_services.effects, effectId, paramId, definition, strings);
}

bool EffectEditorContent::IsFirmwareAbove30()
{
    return m_services.Model() != nullptr && m_services.Model()->IsFirmwareAbove30();
}

bool EffectEditorContent::GetStoredFloat (int effectId, int paramId, float& out)
{
    PARAM_VALUE v;
    if (m_services.effects == nullptr || ! m_services.effects->FindParameter ((uint16_t) effectId, (uint16_t) paramId, GetCurrentChannel(), v))
        return false;
    out = v.floatValue;
    return true;
}

void EffectEditorContent::StoreFloat (int effectId, int paramId, float value)
{
    if (m_services.effects == nullptr)
        return;
    PARAM_VALUE v;
    v.effectId = (uint16_t) effectId;
    v.paramId = (uint16_t) paramId;
    v.floatValue = value;
    m_services.effects->StoreParamValue (GetCurrentChannel(), v);
}

bool EffectEditorContent::ImportParamScript (const juce::File& file)
{
    std::vector<PARAM_SCRIPT_ROW> rows;
    if (! ParamScriptImporter().Read (file, rows))
        return false;
    for (const auto& row : rows)
        Execute (m_planner.ConvertedValue (row.blockId, row.paramId, row.value), nullptr);
    return true;
}
