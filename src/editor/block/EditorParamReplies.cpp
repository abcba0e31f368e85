/*
 * Brings a parameter value the device sent to the block editor's controls. OnParamValue corrects
 * the position, stores the value in the catalogue and hands it to Apply, then has the pages
 * rebuilt or dependent drop-downs refilled where the parameter calls for it. Apply and the refill
 * each ask the host for the targets again, because a rebuild can change them. Visibility, the
 * model name and the graph resolution are read back from the catalogue under the block's present
 * channel.
 */
#include "editor/block/EditorParamReplies.h"

#include "device/manager/roles/DeviceStatus.h"
#include "editor/EditorPicker.h"
#include "editor/block/EditorHeaderDropDowns.h"
#include "editor/block/EditorQueryRules.h"
#include "editor/block/EditorValueBubble.h"
#include "editor/block/EffectEditorContentIds.h"
#include "editor/block/MidiRemotePanel.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "widgets/VEXLLabelComponent.h"

using namespace effect_editor;

// Page controls come first, then the type drop-down, then the watchers, and the first match wins.
// Effect id 0 is read as the edited block for page controls only; the other two must carry the
// full address. Controls of the MIDI/Remote panel are not searched.
VEXLEffectParam* EDITOR_REPLY_TARGETS::Find (int effectId, int paramId) const
{
    if (page != nullptr)
        for (const auto& control : *page)
        {
            const int e = control->GetEffectId() != 0 ? control->GetEffectId() : blockId;
            if (e == effectId && control->GetParamId() == paramId)
                return control.get();
        }
    if (type != nullptr && type->GetEffectId() == effectId && type->GetParamId() == paramId)
        return type;
    if (watchers != nullptr)
        for (const auto& watcher : *watchers)
            if (watcher->GetEffectId() == effectId && watcher->GetParamId() == paramId)
                return watcher.get();
    return nullptr;
}

// An unknown channel gives 0, which callers cannot tell from a real channel 0.
int EditorParamReplies::ChannelOf (uint16_t blockId) const
{
    uint32_t channel = 0;
    if (m_services.Status() == nullptr || ! m_services.Status()->GetBlockChannel (blockId, channel))
        return 0;
    return (int) channel;
}

void EditorParamReplies::OnParamValue (const PARAM_VALUE& reply)
{
    const auto t = m_host.ReplyTargets();
    uint32_t channel = 0;
    if (m_services.Status() != nullptr)
        m_services.Status()->GetBlockChannel (reply.effectId, channel);
    PARAM_VALUE value = reply;
    if (value.effectId == t.blockId)
        value.intValue = CorrectedReplyPosition (t.effectType, value.paramId, value.intValue, value.floatValue, value.text);
    // Pitch Shifter and Multi Delay lists follow other values: a new text asks them anew.
    bool dependent = false;
    // The held text has to be compared before the store below replaces it. A value the catalogue
    // does not hold yet counts as changed. The NAM Player is left out here and refills its list in
    // UpdateNamModelName.
    if (value.effectId == t.blockId && t.effectType != kNamPlayerType
        && ! DependentDropDownParams (t.effectType, value.paramId).empty())
    {
        PARAM_VALUE held;
        dependent = m_services.effects == nullptr
                    || ! m_services.effects->FindParameter (value.effectId, value.paramId, (int) channel, held)
                    || held.text != value.text;
    }
    // Stored before it is shown, since Apply decides visibility from the catalogue.
    if (m_services.effects != nullptr)
        m_services.effects->StoreParamValue ((int) channel, value);
    Apply (value);
    if (value.effectId == t.blockId
        && (value.paramId == t.typeParamId || value.paramId == t.variantParamId
            || (t.layout != nullptr && t.layout->ContainsParameter (value.paramId))))
        m_host.RebuildPages();
    // Comes after the rebuild, so the look-up runs on the targets the host gives from then on.
    if (dependent)
        RefreshDependentDropDowns (value.paramId);
    m_host.OnValueReplied();
}

// Several controls can be bound to one parameter, so the page and the watchers are searched to the
// end, unlike in Find. Watchers take the value but stay out of `shown`, so the host gets no
// OnParamValueShown for them.
void EditorParamReplies::Apply (const PARAM_VALUE& value)
{
    const auto t = m_host.ReplyTargets();
    const auto give = [&value] (VEXLEffectParam& control) {
        control.GetValueRequest().pending = false;
        control.UpdateFromDevice (value);
    };
    std::vector<VEXLEffectParam*> shown;
    if (t.page != nullptr)
        for (auto& control : *t.page)
        {
            const int e = control->GetEffectId() != 0 ? control->GetEffectId() : t.blockId;
            if (e == value.effectId && control->GetParamId() == value.paramId)
            {
                give (*control);
                UpdateVisibility (*control, t.blockId);
                shown.push_back (control.get());
            }
        }
    if (t.type != nullptr && t.type->GetEffectId() == value.effectId && t.type->GetParamId() == value.paramId)
    {
        give (*t.type);
        shown.push_back (t.type);
    }
    if (t.watchers != nullptr)
        for (auto& watcher : *t.watchers)
            if (watcher->GetEffectId() == value.effectId && watcher->GetParamId() == value.paramId)
                give (*watcher);
    if (t.remote != nullptr)
        if (auto* control = t.remote->FindControl (value.effectId, value.paramId))
        {
            give (*control);
            shown.push_back (control);
        }
    // The reactions may re-point controls; each that got the value sees it once.
    for (auto* control : shown)
        m_host.OnParamValueShown (*control, value);
    if (t.bubble != nullptr && t.bubble->shownParamId == value.paramId && value.effectId == t.blockId)
        t.bubble->SetValueText (value.text);
}

// The controlling parameter is looked up in `blockId`, not in the control's own effect. When the
// catalogue does not hold its value the control is hidden; a control without a component or a
// controlling parameter keeps the visibility it has.
void EditorParamReplies::UpdateVisibility (VEXLEffectParam& control, uint16_t blockId)
{
    uint16_t controlling = 0;
    auto* component = GetControlComponent (&control);
    if (component == nullptr || ! control.GetControllingParam (controlling))
        return;
    PARAM_VALUE v;
    const bool known = m_services.effects != nullptr
                       && m_services.effects->FindParameter (blockId, controlling, ChannelOf (blockId), v);
    component->setVisible (IsControlShownFor (control, known ? &v : nullptr));
}

void EditorParamReplies::RefreshDependentDropDowns (int paramId)
{
    if (m_services.controls == nullptr)
        return;
    const auto t = m_host.ReplyTargets();
    for (const int p : DependentDropDownParams (t.effectType, paramId))
        if (auto* dropDown = dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (t.Find (t.blockId, p))))
            RefillDropDown (*dropDown, *m_services.controls, t.picker, t.blockId, (uint16_t) p);
}

// The position of parameter 0 serves as the index into the model list. The name goes into a copy
// that is applied but not stored, so the catalogue keeps its own text. With no held position, no
// list or no such entry, nothing is applied.
void EditorParamReplies::UpdateNamModelName()
{
    const auto t = m_host.ReplyTargets();
    if (t.effectType != kNamPlayerType || m_services.effects == nullptr)
        return;
    RefreshDependentDropDowns (0);
    PARAM_VALUE v;
    if (! m_services.effects->FindParameter (t.blockId, 0, ChannelOf (t.blockId), v))
        return;
    auto names = m_services.effects->GetValueList (kNamModelListBlock, 0);
    juce::String name;
    if (names == nullptr || ! names->GetString (v.intValue, name))
        return;
    v.text = name.trim();
    Apply (v);
}

// -1 means the block is no analyser, whereas an analyser whose value is not held gives 0, as does
// a negative one. GraphPointCount turns 0 into 32 points at most.
int EditorParamReplies::GraphResolution()
{
    const auto t = m_host.ReplyTargets();
    if (t.effectType != kAnalyserType)
        return -1;
    PARAM_VALUE v;
    return m_services.effects != nullptr
                   && m_services.effects->FindParameter (t.blockId, kAnalyserResolution, ChannelOf (t.blockId), v)
               ? juce::jmax (0, (int) v.intValue)
               : 0;
}
