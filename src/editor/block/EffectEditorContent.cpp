#include "editor/block/EffectEditorContent.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/ParamScriptImporter.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"

namespace
{
constexpr int kNone = 0xFFFF;
constexpr int kDesignX = 0, kDesignY = 518, kDesignWidth = 1280, kDesignHeight = 414;
constexpr int kControllersType = 2, kFirstModifierBlock = 3, kLastModifierBlock = 34, kPresetPedlBlock = 200;
constexpr int kBypassAlertText = 126;
const char* const kBypassAlertFallback = "This block's Bypass parameter is currently controlled by a modifier. Scene "
                                         "bypass states will have no effect until this modifier is removed.";

/** What the editor does on each device-manager operation it follows. */
enum REACTION
{
    DISABLE, ENABLE, CANCEL_AND_DISABLE, REFRESH_AND_ENABLE, RESET_AND_ENABLE
};
struct NOTIFICATION_ROW
{
    int code;
    REACTION reaction;
};
constexpr NOTIFICATION_ROW kNotifications[] = {
    { 3, DISABLE },  { 4, ENABLE },  { 7, DISABLE },  { 8, ENABLE },  { 9, DISABLE },  { 10, ENABLE },
    { 11, DISABLE }, { 12, ENABLE }, { 13, DISABLE }, { 14, ENABLE }, { 15, DISABLE }, { 16, ENABLE },
    { 19, DISABLE }, { 20, ENABLE }, { 21, DISABLE }, { 22, ENABLE },
    { 25, CANCEL_AND_DISABLE }, { 27, CANCEL_AND_DISABLE }, { 29, CANCEL_AND_DISABLE },
    { 26, REFRESH_AND_ENABLE }, { 28, REFRESH_AND_ENABLE }, { 30, REFRESH_AND_ENABLE }, { 44, REFRESH_AND_ENABLE },
    { 31, DISABLE }, { 33, DISABLE }, { 35, DISABLE }, { 37, DISABLE }, { 39, DISABLE }, { 41, DISABLE },
    { 43, DISABLE }, { 45, DISABLE }, { 47, DISABLE }, { 49, DISABLE }, { 57, DISABLE }, { 59, DISABLE },
    { 61, DISABLE }, { 32, ENABLE },  { 34, ENABLE },  { 36, ENABLE },  { 38, ENABLE },  { 40, ENABLE },
    { 42, ENABLE },  { 46, ENABLE },  { 48, ENABLE },  { 50, ENABLE },  { 58, ENABLE },  { 60, ENABLE },
    { 62, ENABLE },  { 65, DISABLE }, { 66, RESET_AND_ENABLE }, { 71, DISABLE }, { 72, ENABLE },
    { 74, RESET_AND_ENABLE }, { 75, DISABLE }, { 76, ENABLE }, { 81, DISABLE }, { 82, ENABLE },
    { 85, DISABLE }, { 86, ENABLE }, { 87, DISABLE }, { 88, ENABLE }, { 115, DISABLE }, { 116, ENABLE },
};

juce::Component* ComponentOf (VEXLEffectParam* control) { return GetControlComponent (control); }
} // namespace

EffectEditorContent::EffectEditorContent (const EditorServices& services, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm),
      m_services (services),
      m_tabs (m_config != nullptr && m_config->m_defaultAmpIdeal)
{
    setWantsKeyboardFocus (false);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    setBounds (kDesignX, kDesignY, kDesignWidth, kDesignHeight);
    ReadSkin();
    if (m_services.controls != nullptr)
        for (int i = 0; i < PageTabSet::kTabs; ++i)
            if (auto label = m_services.controls->CreatePageLabel ((unsigned) i))
            {
                label->setText ("Page " + juce::String (i + 1), juce::dontSendNotification);
                label->setWantsKeyboardFocus (false);
                label->EnableChangeNotification (true, false);
                label->addChangeListener (this);
                addChildComponent (*label);
                m_tabLabels[i] = std::move (label);
            }
    ShowBlockHeader (0);
}

EffectEditorContent::~EffectEditorContent()
{
    ClearControls();
    for (auto& label : m_tabLabels)
        if (label != nullptr)
            label->removeChangeListener (this);
}

void EffectEditorContent::ReadSkin()
{
    auto* root = m_services.skin != nullptr ? m_services.skin->GetSkinXml() : nullptr;
    if (root == nullptr)
        return;
    if (auto* section = root->getChildByName ("EffectEditorSkin"))
        for (auto* w : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = w->getStringAttribute ("name");
            const int role = EffectEditorFrames::RoleOfName (name);
            if (role >= 0)
                m_frames.Read ((EffectEditorFrames::ROLE) role, *w);
            else if (name == "blockName")
            {
                VEXLLabelComponent::PROPERTIES p;
                VEXLLabelComponent::ReadSkinProperties (m_services.skin, w, &p);
                m_blockName = VEXLLabelComponent::CreateFromProperties (p);
                m_blockName->setWantsKeyboardFocus (false);
                addAndMakeVisible (*m_blockName);
            }
        }
    if (m_services.layouts != nullptr)
        AddSkinPageLayouts (m_services.skin, *m_services.layouts);
}

VEXLLabelComponent* EffectEditorContent::GetPageTab (int slot) const
{
    return slot >= 0 && slot < PageTabSet::kTabs ? m_tabLabels[slot].get() : nullptr;
}

bool EffectEditorContent::GetFirmware (uint32_t& major, uint32_t& minor) const
{
    DEVICE_INFO info;
    const bool valid = m_services.deviceManager != nullptr && m_services.deviceManager->GetDeviceVersion (info, true);
    major = info.major;
    minor = info.minor;
    return valid;
}

int EffectEditorContent::GetCurrentChannel() const
{
    uint32_t channel = 0;
    if (m_services.deviceManager == nullptr || ! m_services.deviceManager->GetBlockChannel (m_blockId, channel))
        return 0;
    return (int) channel;
}

void EffectEditorContent::ShowBlockHeader (uint16_t blockId)
{
    if (m_blockName == nullptr)
        return;
    juce::String name;
    if (IsShunt (blockId))
        name = "Shunt";
    else if (blockId != 0)
        GetBlockName (blockId, name);
    m_blockName->setText (name, juce::dontSendNotification);
    m_blockName->setVisible (blockId != 0);
}

void EffectEditorContent::ShowPageTabs (bool show)
{
    for (auto& label : m_tabLabels)
        if (label != nullptr)
        {
            label->setEnabled (show);
            label->setVisible (show);
        }
}

void EffectEditorContent::RebuildPages()
{
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    const int channel = GetCurrentChannel();
    auto valueOf = [this, channel] (uint16_t effectId, uint16_t paramId) {
        PARAM_VALUE v;
        const auto block = effectId != 0 ? effectId : m_blockId;
        return m_services.effects != nullptr && m_services.effects->FindParameter (block, paramId, channel, v) ? v.intValue : 0;
    };
    const int variantValue = m_variantParamId != kNone ? valueOf (m_blockId, (uint16_t) m_variantParamId) : 0;
    m_variant = m_services.layouts != nullptr ? m_services.layouts->FindVariantForEffect (m_blockId, variantValue, major, minor)
                                              : nullptr;
    m_tabs.Fill (m_variant, major, minor, valueOf, [this] (const EffectPage& page) { return GetPageTitle (page); });
    for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        if (auto* label = m_tabLabels[slot].get())
        {
            const auto& tab = m_tabs.GetTab (slot);
            const bool shown = tab.page != nullptr;
            label->setVisible (shown);
            label->setEnabled (shown);
            if (shown)
            {
                label->setText (tab.title, juce::dontSendNotification);
                label->setTitle ("Page: " + tab.title);
            }
        }
    SelectTab (m_tabs.SelectRemembered (m_effectType));
    if (m_page != m_builtPage)
    {
        m_builtPage = m_page;
        BuildPage();
        ResetRequestState();
        repaint();
    }
}

void EffectEditorContent::SelectTab (int slot)
{
    for (int i = 0; i < PageTabSet::kTabs; ++i)
        if (auto* label = m_tabLabels[i].get())
            label->SetSelected (i == slot);
    if (slot >= 0 && m_tabLabels[slot] != nullptr)
        m_frames.FollowTab (m_tabLabels[slot]->getY());
    m_page = m_tabs.GetSelectedPage();
    repaint();
}

void EffectEditorContent::ChangePage (bool next)
{
    const int slot = m_tabs.Step (m_effectType, next);
    if (slot < 0)
        return;
    SelectTab (slot);
    m_builtPage = m_page;
    BuildPage();
    ResetRequestState();
}

void EffectEditorContent::BuildPage()
{
    ClearControls();
    if (m_page == nullptr || m_services.layouts == nullptr || m_services.controls == nullptr)
        return;
    const auto* layout = m_services.layouts->FindPageLayout (m_page->layoutKind);
    if (layout == nullptr)
        return;
    uint32_t major = 0, minor = 0;
    GetFirmware (major, minor);
    auto build = [&] (const std::vector<std::unique_ptr<EditorControl>>& list, bool mixer) {
        for (const auto& element : list)
        {
            if (element == nullptr || ! element->AppliesTo (major, minor))
                continue;
            auto control = m_services.controls->CreateParameterCtrl (m_blockId, element.get(), layout, mixer, nullptr);
            auto* component = ComponentOf (control.get());
            if (component == nullptr)
                continue;
            control->addChangeListener (this);
            addChildComponent (*component);
            component->setVisible (true);
            OnControlCreated (*control);
            m_controls.push_back (std::move (control));
        }
    };
    build (m_page->parameterControls, false);
    build (m_page->pageControls, false);
    build (m_page->mixerControls, true);
    m_frames.PlaceMixerDivider (layout->mixerX);

    const int channel = GetCurrentChannel();
    for (auto& control : m_controls)
    {
        PARAM_VALUE v;
        const auto effectId = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (control->GetParamId() != kNone && m_services.effects != nullptr
            && m_services.effects->FindParameter (effectId, control->GetParamId(), channel, v))
            control->UpdateFromDevice (v);
    }
}

void EffectEditorContent::ClearControls()
{
    for (auto& control : m_controls)
    {
        control->removeChangeListener (this);
        control->CancelTextEdit();
        if (auto* component = ComponentOf (control.get()))
            removeChildComponent (component);
    }
    m_controls.clear();
    CancelPendingRequests();
    repaint();
}

void EffectEditorContent::ResetRequestState()
{
    m_polling.Reset();
    m_channelTypeNames.clear();
    m_planner.ResetTaps();
    auto& watched = GetWatchedBlocks();
    watched.Clear();
    if (watched.IsSupported())
        for (auto& control : m_controls)
            if (control->GetEffectId() != 0)
                watched.FindOrAdd ((int16_t) control->GetEffectId());
}

void EffectEditorContent::RefreshEditedBlock()
{
    auto* dm = m_services.deviceManager;
    if (dm == nullptr || m_blockId == 0)
        return;
    dm->RequestBlockRefresh (m_blockId);
    if (m_effectType == kControllersType)
    {
        for (int id = kFirstModifierBlock; id <= kLastModifierBlock; ++id)
            dm->RequestBlockRefresh ((uint16_t) id);
        dm->RequestBlockRefresh (kPresetPedlBlock);
    }
}

void EffectEditorContent::SetConnected (bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    EnableControls (connected);
}

void EffectEditorContent::EnableControls (bool enable)
{
    for (auto& control : m_controls)
        if (auto* component = ComponentOf (control.get()))
            component->setEnabled (enable);
}

void EffectEditorContent::UpdateFromDevice()
{
    const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
    if (m_blockId != 0 && m_config != nullptr)
    {
        const auto passes = m_polling.Take (Clock::Get().Now(), pending, EDITOR_POLL_INTERVALS::FromSettings (m_config->m_pollIntervals));
        if (passes.controls)
            RequestControlValues();
    }
    const int channel = GetCurrentChannel();
    if (m_blockId != m_previousBlockId || channel != m_previousChannel)
        ResetRequestState();
    m_previousBlockId = m_blockId;
    m_previousChannel = channel;
    ProcessReplies();
}

void EffectEditorContent::RequestControlValues()
{
    auto& watched = GetWatchedBlocks();
    for (auto& control : m_controls)
    {
        const int p = control->GetParamId();
        const int e = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (p == kNone || p >= GetParamCount ((uint16_t) e) || ! watched.ShouldRequestParam (control.get()))
            continue;
        RequestParamValue (e, p);
        control->GetValueRequest().MarkSent();
    }
    watched.AcknowledgeAll();
    PollWatchedBlocks();
}

VEXLEffectParam* EffectEditorContent::FindControl (int effectId, int paramId) const
{
    for (const auto& control : m_controls)
    {
        const int e = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (e == effectId && control->GetParamId() == paramId)
            return control.get();
    }
    return nullptr;
}

void EffectEditorContent::OnParamValue (const PARAM_VALUE& value)
{
    uint32_t channel = 0;
    if (m_services.deviceManager != nullptr)
        m_services.deviceManager->GetBlockChannel (value.effectId, channel);
    if (m_services.effects != nullptr)
        m_services.effects->StoreParamValue ((int) channel, value);
    ApplyParamValue (value);
    if (value.effectId == m_blockId && (value.paramId == m_typeParamId || value.paramId == m_variantParamId))
        RebuildPages();
}

void EffectEditorContent::ApplyParamValue (const PARAM_VALUE& value)
{
    for (auto& control : m_controls)
    {
        const int e = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (e == value.effectId && control->GetParamId() == value.paramId)
        {
            control->GetValueRequest().pending = false;
            control->UpdateFromDevice (value);
        }
    }
}

void EffectEditorContent::OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock&)
{
    m_channelTypeNames.clear();
    const int d = GetTypeParamId ((uint16_t) blockId);
    BLOCK_STATE state;
    if (d < 0 || m_services.effects == nullptr || m_services.deviceManager == nullptr
        || ! m_services.deviceManager->GetBlockState (blockId, state))
        return;
    auto list = m_services.effects->GetValueList ((uint16_t) blockId, (uint16_t) d);
    if (list == nullptr || list->GetNumStrings() == 0)
        return;
    const int count = (int) state.words[7];
    const int channels = (int) state.words[6];
    for (int i = 0; i < channels; ++i)
    {
        // The data may hold fewer channels than the state counts (issue 36): past it, no name.
        const int at = d + i * count;
        if (at < 0 || at >= (int) data.values.size())
            break;
        juce::String name;
        if (list->GetString (data.values[(size_t) at], name))
            m_channelTypeNames.add (name);
    }
}

juce::String EffectEditorContent::GetChannelTypeName (int index) const { return m_channelTypeNames[index]; }

void EffectEditorContent::ClosePickers()
{
    if (m_picker != nullptr)
        m_picker->ClosePicker();
    ClearControls();
}

EDITOR_CONTROL_STATE EffectEditorContent::ReadControl (VEXLEffectParam& control)
{
    EDITOR_CONTROL_STATE s;
    auto* component = ComponentOf (&control);
    if (dynamic_cast<VEXLRotaryKnob*> (component) != nullptr)
        s.kind = ECK_KNOB;
    else if (dynamic_cast<VEXLSliderComponent*> (component) != nullptr)
        s.kind = ECK_FADER;
    else if (dynamic_cast<VEXLSliderBar*> (component) != nullptr)
        s.kind = ECK_SLIDER_BAR;
    else if (auto* toggle = dynamic_cast<Vort3ToggleCtrl*> (component))
    {
        s.kind = ECK_TOGGLE;
        s.on = toggle->GetState();
    }
    s.effectId = control.GetEffectId();
    s.paramId = control.GetParamId();
    s.secondaryId = control.GetSecondaryParamId();
    s.modifierEnabled = control.IsModifierEnabled();
    uint16_t cc = 0;
    if (control.GetMidiCC (cc))
        s.midiCC = cc;
    s.messageId = control.GetMessageId();
    s.position = control.GetValueAsFloat();
    s.typed = control.GetValueAsFloat();
    s.deviceValue = control.GetParamValue();
    s.itemId = control.GetParamValue();
    control.GetDisplayText (s.text);
    return s;
}

void EffectEditorContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_services.deviceManager != nullptr && source == m_services.deviceManager)
    {
        OnDeviceNotification (m_services.deviceManager->GetNotification());
        return;
    }
    for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        if (m_tabLabels[slot] != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_tabLabels[slot].get()))
        {
            if (m_tabLabels[slot]->GetChangeCode() == PCC_CLICK)
            {
                SelectTab (m_tabs.SelectSlot (m_effectType, slot));
                m_builtPage = m_page;
                BuildPage();
                ResetRequestState();
            }
            return;
        }
    for (auto& control : m_controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
        {
            OnControlChange (*control);
            return;
        }
}

void EffectEditorContent::OnControlChange (VEXLEffectParam& control)
{
    // Name labels are bound to no parameter, yet a click on a modifier's opens its editor.
    const auto shownTitle = m_tabs.GetSelectedPage() != nullptr ? m_tabs.GetTab (m_tabs.GetSelectedSlot()).title : juce::String();
    if (m_commands.OnControlChange (control, control.GetChangeCode(), PageControls(), shownTitle))
        return;
    if (control.GetParamId() == kNone)
        return;
    const auto state = ReadControl (control);
    switch (control.GetChangeCode())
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
        PARAM_SET set;
        set.effectId = (uint16_t) r.effectId;
        set.paramId = (uint16_t) r.paramId;
        set.action = r.action;
        set.value = r.value;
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
        if (m_services.deviceManager != nullptr)
            m_services.deviceManager->QueryDeviceName();
    }
    if (plan.function18 >= 0)
        SendFunction18 ((uint8_t) plan.function18);
}

void EffectEditorContent::OnDeviceNotification (int code)
{
    m_commands.OnDeviceNotification (code);
    for (const auto& row : kNotifications)
    {
        if (row.code != code)
            continue;
        switch (row.reaction)
        {
            case DISABLE: EnableControls (false); break;
            case ENABLE: EnableControls (true); break;
            case CANCEL_AND_DISABLE:
                CancelPendingRequests();
                EnableControls (false);
                break;
            case REFRESH_AND_ENABLE:
                RefreshEditedBlock();
                EnableControls (true);
                break;
            case RESET_AND_ENABLE:
                ResetRequestState();
                if (code == 74)
                    RefreshEditedBlock();
                EnableControls (true);
                break;
        }
        return;
    }
}

bool EffectEditorContent::GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings)
{
    auto list = m_services.effects != nullptr ? m_services.effects->GetValueList ((uint16_t) effectId, (uint16_t) paramId) : nullptr;
    if (list == nullptr)
        return false;
    definition = list->GetDefinition();
    strings = list->GetStrings();
    return true;
}

bool EffectEditorContent::IsFirmwareAbove30()
{
    return m_services.deviceManager != nullptr && m_services.deviceManager->IsFirmwareAbove30();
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

std::vector<VEXLEffectParam*> EffectEditorContent::PageControls() const
{
    std::vector<VEXLEffectParam*> page;
    for (const auto& control : m_controls)
        page.push_back (control.get());
    return page;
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

void EffectEditorContent::paint (juce::Graphics& g)
{
    m_frames.Paint (g, m_blockId != 0, m_blockId != 0, m_blockId != 0);
}
