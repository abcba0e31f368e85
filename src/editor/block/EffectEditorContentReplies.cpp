#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/family/ParamIds.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/block/EditorDeviceSetup.h"
#include "editor/block/EditorQueryRules.h"
#include "editor/block/PerformAssignment.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"

using namespace effect_editor;

void EffectEditorContent::OnParamValue (const PARAM_VALUE& reply)
{
    uint32_t channel = 0;
    if (m_services.Status() != nullptr)
        m_services.Status()->GetBlockChannel (reply.effectId, channel);
    PARAM_VALUE value = reply;
    if (value.effectId == m_blockId)
        value.intValue = CorrectedReplyPosition (m_effectType, value.paramId, value.intValue, value.floatValue, value.text);
    // Pitch Shifter and Multi Delay lists follow other values: a new text asks them anew.
    bool dependent = false;
    if (value.effectId == m_blockId && m_effectType != kNamPlayerType
        && ! DependentDropDownParams (m_effectType, value.paramId).empty())
    {
        PARAM_VALUE held;
        dependent = m_services.effects == nullptr
                    || ! m_services.effects->FindParameter (value.effectId, value.paramId, (int) channel, held)
                    || held.text != value.text;
    }
    if (m_services.effects != nullptr)
        m_services.effects->StoreParamValue ((int) channel, value);
    ApplyParamValue (value);
    if (value.effectId == m_blockId
        && (value.paramId == m_typeParamId || value.paramId == m_variantParamId
            || (m_layout != nullptr && m_layout->ContainsParameter (value.paramId))))
        RebuildPages();
    if (dependent)
        RefreshDependentDropDowns (value.paramId);
    const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
    if (m_graphRefresh && pending < EditorPollingRule::kPendingLimit)
    {
        m_graphRefresh = false;
        m_passes.RequestGraphUpdates (CurrentPage(), true, Clock::Get().Now());
    }
}

void EffectEditorContent::OnParamAction25 (const PARAM_VALUE& value)
{
    OnParamValue (value);
    m_passes.OnLevel (CurrentPage(), value);
}

void EffectEditorContent::OnParamAction34 (int, int line, int value)
{
    m_passes.OnGraphCounter (CurrentPage(), line, value, Clock::Get().Now());
}

void EffectEditorContent::OnGraphData (int, int line, const float* points, int count)
{
    int resolution = -1;
    if (m_effectType == kAnalyserType)
    {
        PARAM_VALUE v;
        resolution = m_services.effects != nullptr
                             && m_services.effects->FindParameter (m_blockId, kAnalyserResolution, GetCurrentChannel(), v)
                         ? juce::jmax (0, (int) v.intValue)
                         : 0;
    }
    m_passes.OnGraphData (CurrentPage(), line, points, count, resolution);
}

void EffectEditorContent::OnParamAction57 (int effectId, int paramId, int enabled)
{
    m_passes.OnModifierState (CurrentPage(), effectId, paramId, enabled != 0);
}

void EffectEditorContent::OnParamInfo (int effectId, int paramId)
{
    auto list = m_services.effects != nullptr ? m_services.effects->GetValueList ((uint16_t) effectId, (uint16_t) paramId) : nullptr;
    if (list == nullptr)
        return;
    const auto definition = list->GetDefinition();
    if (m_passes.OnParamRange (CurrentPage(), effectId, paramId, definition.lowLimit, definition.highLimit))
        RefreshDependentDropDowns (paramId);
}

void EffectEditorContent::RefreshDependentDropDowns (int paramId)
{
    if (m_services.controls == nullptr)
        return;
    for (const int p : DependentDropDownParams (m_effectType, paramId))
        if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (FindControl (m_blockId, p))))
            RefillDropDown (*dropDown, *m_services.controls, m_picker, m_blockId, (uint16_t) p);
}

void EffectEditorContent::ApplyParamValue (const PARAM_VALUE& value)
{
    std::vector<VEXLEffectParam*> shown;
    for (auto& control : m_controls)
    {
        const int e = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (e == value.effectId && control->GetParamId() == value.paramId)
        {
            control->GetValueRequest().pending = false;
            control->UpdateFromDevice (value);
            UpdateControlVisibility (*control);
            shown.push_back (control.get());
        }
    }
    if (auto* type = TypeControl(); type != nullptr && type->GetEffectId() == value.effectId && type->GetParamId() == value.paramId)
    {
        type->GetValueRequest().pending = false;
        type->UpdateFromDevice (value);
        shown.push_back (type);
    }
    for (auto& watcher : m_watchers)
        if (watcher->GetEffectId() == value.effectId && watcher->GetParamId() == value.paramId)
        {
            watcher->GetValueRequest().pending = false;
            watcher->UpdateFromDevice (value);
        }
    if (m_remotePanel != nullptr)
        if (auto* control = m_remotePanel->FindControl (value.effectId, value.paramId))
        {
            control->GetValueRequest().pending = false;
            control->UpdateFromDevice (value);
            shown.push_back (control);
        }
    // The reactions may re-point controls; each that got the value sees it once.
    for (auto* control : shown)
        OnParamValueShown (*control, value);
    if (m_bubble != nullptr && m_bubble->shownParamId == value.paramId && value.effectId == m_blockId)
        m_bubble->SetValueText (value.text);
}

void EffectEditorContent::OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock&)
{
    m_channelTypes.OnBlockData (blockId, data);
}

void EffectEditorContent::UpdateNamModelName()
{
    if (m_effectType != kNamPlayerType || m_services.effects == nullptr)
        return;
    RefreshDependentDropDowns (0);
    PARAM_VALUE v;
    if (! m_services.effects->FindParameter (m_blockId, 0, GetCurrentChannel(), v))
        return;
    auto names = m_services.effects->GetValueList (kNamModelListBlock, 0);
    juce::String name;
    if (names == nullptr || ! names->GetString (v.intValue, name))
        return;
    v.text = name.trim();
    ApplyParamValue (v);
}

bool EffectEditorContent::SelectNamScratchSlot()
{
    auto* model = m_services.Model();
    auto* status = m_services.Status();
    uint32_t channel = 0;
    if (model == nullptr || status == nullptr || ! model->CanInstallNamModels()
        || ! status->GetBlockChannel (kNamModelListBlock, channel))
        return false;
    const int slot = model->GetNamScratchSlot();
    PARAM_VALUE v;
    if (m_services.effects == nullptr || ! m_services.effects->FindParameter (kNamModelListBlock, 0, (int) channel, v)
        || v.intValue != slot)
    {
        SetParamValue (MakeParamSet (kNamModelListBlock, 0, 9, (float) slot), false, &GetUndoManager());
    }
    return true;
}

juce::String EffectEditorContent::GetChannelTypeName (int index) const { return m_channelTypes.Get (index); }

void EffectEditorContent::GetChannelTypeName (uint16_t blockId, int index, juce::String& name) const
{
    name = blockId == m_blockId ? m_channelTypes.Get (index).trim() : juce::String();
}

void EffectEditorContent::OnParamAction81 (int result)
{
    const auto text = TimbrexExportText (result);
    if (result != 0)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Timbrex Export", text, {});
    else if (m_shell != nullptr)
        m_shell->ShowBubbleMessage (text, 3000);
}
