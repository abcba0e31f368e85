#include "editor/block/EffectEditorContent.h"
#include "editor/block/EditorControlState.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/PackShorts.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "editor/CommandInvoker.h"
#include "editor/block/BlockEditorMenus.h"
#include "editor/block/EditorDeviceSetup.h"
#include "editor/block/EditorPageLayoutReader.h"
#include "editor/block/EditorQueryRules.h"
#include "editor/block/ParamScriptImporter.h"
#include "editor/block/PerformAssignment.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3RotaryKnob.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "editor/CommandInvoker.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/ImageDepot.h"
#include "skin/SkinManager.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLSliderComponent.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kNone = 0xFFFF;
constexpr int kDesignX = 0, kDesignY = 518, kDesignWidth = 1280, kDesignHeight = 414;
constexpr int kControllersType = 2, kFirstModifierBlock = 3, kLastModifierBlock = 34, kPresetPedlBlock = 200;
constexpr int kAnalyserType = 52, kAnalyserResolution = 1;
constexpr int kFirstChannelCommand = 2408; // "Channel A" .. "Channel F"
constexpr int kGlobalBlock = 1, kControllersBlock = 2;
constexpr int kCabNamesRefreshed = 22, kNamModelsRefreshed = 24, kUserCabImported = 82;
constexpr int kNamPlayerType = 60, kNamModelListBlock = 206, kManageNamCommand = 1315;
constexpr int kHostedPanelX = 830, kHostedPanelY = 30;
constexpr int kBypassAlertText = 126;
constexpr int kRemotePanelX = 720, kRemotePanelY = 28;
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
            else if (name == "blockName" || name == "labelChannel")
            {
                VEXLLabelComponent::PROPERTIES p;
                VEXLLabelComponent::ReadSkinProperties (m_services.skin, w, &p);
                auto& label = name == "blockName" ? m_blockName : m_channelCaption;
                label = VEXLLabelComponent::CreateFromProperties (p);
                label->setWantsKeyboardFocus (false);
                addAndMakeVisible (*label);
            }
            else if (name == "blockIcon")
            {
                m_blockIcon = std::make_unique<juce::ImageComponent>();
                m_blockIcon->setBounds (juce::Rectangle<int>::fromString (w->getStringAttribute ("bounds")));
                m_blockIcon->setWantsKeyboardFocus (false);
                m_blockIcon->setInterceptsMouseClicks (false, false);
                addChildComponent (*m_blockIcon);
            }
            else if (name == "dropdownGlobalBlock")
                m_globalBlockBounds = juce::Rectangle<int>::fromString (w->getStringAttribute ("bounds"));
            else if (name == "btnChannel")
            {
                VEXLPaintedButton::PROPERTIES p;
                VEXLPaintedButton::ReadSkinProperties (m_services.skin, w, p);
                m_channelButtons.Create (p, *this, *this);
                UpdateChannelButtons();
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
    // The refresh shows the global-block control once the block's state says it can link.
    if (m_globalBlock != nullptr)
    {
        m_globalBlock->SetBlockId (blockId);
        m_globalBlock->setVisible (false);
    }
    ShowBlockIcon (blockId);
    if (m_channelCaption != nullptr)
        m_channelCaption->setVisible (blockId != 0 && CanSetChannel (blockId, GetCodec().GetModel()));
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

void EffectEditorContent::ShowBlockIcon (uint16_t blockId)
{
    if (m_blockIcon == nullptr)
        return;
    auto* images = m_services.images != nullptr && blockId != 0 ? m_services.images->FindBlockImages (blockId) : nullptr;
    m_blockIcon->removeAllChildren();
    m_blockDrawing.reset();
    if (images == nullptr)
    {
        m_blockIcon->setVisible (false);
        return;
    }
    m_blockIcon->setImage (images->background);
    if (auto* withOverlay = dynamic_cast<Vort3BLOCK_IMAGES*> (images); withOverlay != nullptr && withOverlay->normalOverlay != nullptr)
    {
        m_blockDrawing = withOverlay->normalOverlay->createCopy();
        m_blockDrawing->setTransformToFit (m_blockIcon->getLocalBounds().toFloat(), juce::RectanglePlacement::centred);
        m_blockIcon->addAndMakeVisible (*m_blockDrawing);
    }
    m_blockIcon->setVisible (true);
}

bool EffectEditorContent::HasSelectableChannels()
{
    return m_blockId != 0 && CanSetChannel (m_blockId, GetCodec().GetModel());
}

void EffectEditorContent::UpdateChannelButtons()
{
    BLOCK_STATE state;
    const bool known = m_blockId != 0 && m_services.deviceManager != nullptr && m_services.deviceManager->GetBlockState (m_blockId, state);
    m_channelButtons.Update (known ? &state : nullptr, m_frames.Get (EffectEditorFrames::CHANNELS).bounds.toNearestInt());
}

void EffectEditorContent::SetGlobalBlockControl (std::unique_ptr<EditorGlobalBlockControl> control)
{
    if (m_globalBlock != nullptr)
    {
        m_globalBlock->removeChangeListener (this);
        removeChildComponent (m_globalBlock.get());
    }
    m_globalBlock = std::move (control);
    if (m_globalBlock == nullptr)
        return;
    if (! m_globalBlockBounds.isEmpty())
        m_globalBlock->setBounds (m_globalBlockBounds);
    m_globalBlock->addChangeListener (this);
    addChildComponent (*m_globalBlock);
    m_globalBlock->SetBlockId (m_blockId);
    UpdateGlobalBlockControl();
}

void EffectEditorContent::UpdateGlobalBlockControl()
{
    if (m_globalBlock == nullptr)
        return;
    BLOCK_STATE state;
    const bool known = m_services.deviceManager != nullptr && m_services.deviceManager->GetBlockState (m_blockId, state);
    int number = 0;
    const bool shown = GlobalBlockNumberOf (m_blockId, known ? &state : nullptr, number);
    if (shown)
        m_globalBlock->SetLinkedNumber (number);
    m_globalBlock->setVisible (shown);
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
    if (HandOffPage (*layout))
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
    if (m_blockId == kGlobalBlock && m_page->name == "MIDI/Remote" && m_pageHosts != nullptr && m_hostedPanel == nullptr)
    {
        m_hostedPanel = m_pageHosts->CreateMidiRemotePanel (*this);
        if (m_hostedPanel != nullptr)
        {
            m_hostedPanel->setTopLeftPosition (kHostedPanelX, kHostedPanelY);
            addAndMakeVisible (*m_hostedPanel);
        }
    }
    m_frames.PlaceMixerDivider (layout->mixerX);
    if (m_blockId == kGlobalBlock && m_page->name == "MIDI/Remote" && m_remotePanel == nullptr && m_hostedPanel == nullptr)
    {
        m_remotePanel = std::make_unique<MidiRemotePanel> (m_services, nullptr, this);
        m_remotePanel->setTopLeftPosition (kRemotePanelX, kRemotePanelY);
        m_remotePanel->AddListener (this);
        addAndMakeVisible (*m_remotePanel);
    }

    SetFocusOrder();
    CreateWatcherBindings();
    const int channel = GetCurrentChannel();
    for (auto& control : m_controls)
    {
        PARAM_VALUE v;
        const auto effectId = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (control->GetParamId() != kNone && m_services.effects != nullptr
            && m_services.effects->FindParameter (effectId, control->GetParamId(), channel, v))
        {
            control->UpdateFromDevice (v);
            UpdateControlVisibility (*control);
        }
    }
}

void EffectEditorContent::SetFocusOrder()
{
    int order = 1;
    for (auto& control : m_controls)
        if (auto* component = ComponentOf (control.get()))
            component->setExplicitFocusOrder (order++);
    for (auto& tab : m_tabLabels)
        if (tab != nullptr)
            tab->setExplicitFocusOrder (order++);
}

void EffectEditorContent::CreateWatcherBindings()
{
    if (m_layout == nullptr)
        return;
    for (const auto id : m_layout->pageParameters)
    {
        if (id == kNone || FindControl (m_blockId, id) != nullptr)
            continue;
        auto watcher = VEXLLabelComponent::CreateFromProperties ({});
        watcher->SetEffectId (m_blockId);
        watcher->SetParamId (id);
        watcher->setVisible (false);
        m_watchers.push_back (std::move (watcher));
    }
}

void EffectEditorContent::UpdateControlVisibility (VEXLEffectParam& control)
{
    uint16_t controlling = 0;
    auto* component = ComponentOf (&control);
    if (component == nullptr || ! control.GetControllingParam (controlling))
        return;
    PARAM_VALUE v;
    const bool known = m_services.effects != nullptr
                       && m_services.effects->FindParameter (m_blockId, controlling, GetCurrentChannel(), v);
    component->setVisible (IsControlShownFor (control, known ? &v : nullptr));
}

bool EffectEditorContent::HandOffPage (const PageLayout& layout)
{
    if (m_blockId != kControllersBlock || m_page->name != "Sequencer")
        return false;
    if (m_pageHosts != nullptr)
        m_pageHosts->ShowSequencer (m_blockId, *m_page, layout);
    return true;
}

void EffectEditorContent::HostedPanelTabChanged() { GetWatchedBlocks().SetAllStates (0); }

void EffectEditorContent::ClearControls()
{
    m_remotePanel.reset();
    for (auto& control : m_controls)
    {
        control->removeChangeListener (this);
        control->CancelTextEdit();
        if (auto* component = ComponentOf (control.get()))
            removeChildComponent (component);
    }
    m_controls.clear();
    m_watchers.clear();
    if (m_hostedPanel != nullptr)
    {
        removeChildComponent (m_hostedPanel.get());
        m_hostedPanel.reset();
    }
    CancelPendingRequests();
    if (m_bubble != nullptr)
    {
        m_bubble->Show (false);
        m_bubble->shownParamId = -1;
    }
    repaint();
}

void EffectEditorContent::ResetRequestState()
{
    m_polling.Reset();
    m_blockDataRequest = {};
    m_graphRefresh = false;
    m_timbrex = {};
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
    if (! connected)
    {
        // A reconnected device may hold another preset: nothing of the old page stays.
        m_blockId = 0;
        m_previousBlockId = 0xFFFF;
        m_effectType = 0;
        m_typeParamId = m_variantParamId = kNone;
        m_previousChannel = -1;
        m_layout = nullptr;
        m_variant = nullptr;
        m_page = m_builtPage = nullptr;
        m_planner.SetEditedBlock (0);
        EnableControls (false);
        ClearControls();
        ShowPageTabs (false);
    }
    else
        EnableControls (true);
    UpdateChannelButtons();
    ShowBlockHeader (0);
    repaint();
    UpdatePresetLabels();
}

void EffectEditorContent::EnableControls (bool enable)
{
    m_channelButtons.SetEnabled (enable);
    if (m_globalBlock != nullptr)
        m_globalBlock->setEnabled (enable);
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
        if (passes.modifiers)
            m_passes.RequestModifierValues (CurrentPage());
        if (passes.meters)
        {
            const auto page = CurrentPage();
            m_passes.RequestMeterValues (page);
            m_passes.RequestGraphUpdates (page, false, Clock::Get().Now());
        }
    }
    const int channel = GetCurrentChannel();
    if (m_blockId != m_previousBlockId || channel != m_previousChannel)
        ResetRequestState();
    m_previousBlockId = m_blockId;
    m_previousChannel = channel;
    UpdateGlobalBlockControl();
    UpdateChannelButtons();
    ProcessReplies();
    UpdatePresetLabels();
    UpdatePerformState();
}

VEXLEffectParam* EffectEditorContent::FindRemoteControl (juce::ChangeBroadcaster* source) const
{
    if (m_remotePanel != nullptr)
        for (int tab = 0; tab < MidiRemotePanel::kTabs; ++tab)
            for (const auto& control : m_remotePanel->GetTabControls (tab))
                if (source == static_cast<juce::ChangeBroadcaster*> (control.get()))
                    return control.get();
    return nullptr;
}

EDITOR_PAGE EffectEditorContent::CurrentPage (bool withPanel)
{
    EDITOR_PAGE page;
    page.blockId = m_blockId;
    page.effectType = m_effectType;
    page.tracker = &GetWatchedBlocks();
    page.controls.reserve (m_controls.size());
    for (auto& control : m_controls)
        page.controls.push_back (control.get());
    if (withPanel)
        for (auto& watcher : m_watchers)
            page.controls.push_back (watcher.get());
    if (withPanel && m_hostedPanel != nullptr)
        m_hostedPanel->GetCurrentTabControls (page.controls);
    if (withPanel && m_remotePanel != nullptr)
        m_remotePanel->GetCurrentTabControls (page.controls);
    return page;
}

void EffectEditorContent::RequestControlValues()
{
    RequestBlockDataIfDue();
    m_passes.RequestControlValues (CurrentPage (true));
    GetWatchedBlocks().AcknowledgeAll();
    PollWatchedBlocks();
}

void EffectEditorContent::RequestBlockDataIfDue()
{
    // Only blocks with channels have per-channel type names to read.
    if (m_blockId == 0 || GetChannelCount (m_effectType) <= 1
        || ! GetWatchedBlocks().ShouldRequest ((int16_t) m_blockId, &m_blockDataRequest))
        return;
    m_blockDataRequest.MarkSent();
    RequestBlockData (m_blockId);
}

void EffectEditorContent::Query (int action, int effectId, int paramId)
{
    switch (action)
    {
        case EVQ_VALUE: RequestParamValue (effectId, paramId); break;
        case EVQ_VALUE_EX: RequestParamValueEx (effectId, paramId); break;
        case 28: RequestParamInfo (effectId, paramId); break;
        case 57: RequestParamAction57 (effectId, paramId); break;
        case 25: RequestParamAction25 (effectId, paramId); break;
        case 34: RequestParamAction34 (effectId, paramId); break;
        case 35: RequestGraphData (effectId, paramId); break;
        default: jassertfalse; break;
    }
}

VEXLEffectParam* EffectEditorContent::FindControl (int effectId, int paramId) const
{
    for (const auto& control : m_controls)
    {
        const int e = control->GetEffectId() != 0 ? control->GetEffectId() : m_blockId;
        if (e == effectId && control->GetParamId() == paramId)
            return control.get();
    }
    for (const auto& watcher : m_watchers)
        if (watcher->GetEffectId() == effectId && watcher->GetParamId() == paramId)
            return watcher.get();
    return nullptr;
}

void EffectEditorContent::OnParamValue (const PARAM_VALUE& reply)
{
    uint32_t channel = 0;
    if (m_services.deviceManager != nullptr)
        m_services.deviceManager->GetBlockChannel (reply.effectId, channel);
    PARAM_VALUE value = reply;
    if (value.effectId == m_blockId)
        value.intValue = CorrectedReplyPosition (m_effectType, value.paramId, value.intValue, value.floatValue, value.text);
    if (m_services.effects != nullptr)
        m_services.effects->StoreParamValue ((int) channel, value);
    ApplyParamValue (value);
    if (value.effectId == m_blockId
        && (value.paramId == m_typeParamId || value.paramId == m_variantParamId
            || (m_layout != nullptr && m_layout->ContainsParameter (value.paramId))))
        RebuildPages();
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
    m_passes.OnParamRange (CurrentPage(), effectId, paramId, definition.lowLimit, definition.highLimit);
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
    for (auto& watcher : m_watchers)
        if (watcher->GetEffectId() == value.effectId && watcher->GetParamId() == value.paramId)
        {
            watcher->GetValueRequest().pending = false;
            watcher->UpdateFromDevice (value);
        }
    if (m_hostedPanel != nullptr)
        if (auto* control = m_hostedPanel->FindControl (value.effectId, value.paramId))
        {
            control->GetValueRequest().pending = false;
            control->UpdateFromDevice (value);
            shown.push_back (control);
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
    m_blockDataRequest.pending = false;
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

void EffectEditorContent::UpdateNamModelName()
{
    if (m_effectType != kNamPlayerType || m_services.effects == nullptr)
        return;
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
    auto* dm = m_services.deviceManager;
    uint32_t channel = 0;
    if (dm == nullptr || ! dm->CanInstallNamModels() || ! dm->GetBlockChannel (kNamModelListBlock, channel))
        return false;
    const int slot = dm->GetNamScratchSlot();
    PARAM_VALUE v;
    if (m_services.effects == nullptr || ! m_services.effects->FindParameter (kNamModelListBlock, 0, (int) channel, v)
        || v.intValue != slot)
    {
        PARAM_SET set;
        set.effectId = kNamModelListBlock;
        set.paramId = 0;
        set.action = 9;
        set.value = (float) slot;
        SetParamValue (set, false, &GetUndoManager());
    }
    return true;
}

juce::String EffectEditorContent::GetChannelTypeName (int index) const { return m_channelTypeNames[index]; }

void EffectEditorContent::ClosePickers()
{
    if (m_picker != nullptr)
        m_picker->ClosePicker();
    ClearControls();
}

void EffectEditorContent::GetChannelTypeName (uint16_t blockId, int index, juce::String& name) const
{
    name = blockId == m_blockId && index >= 0 && index < m_channelTypeNames.size() ? m_channelTypeNames[index].trim()
                                                                                   : juce::String();
}

void EffectEditorContent::ShowBlockMenu (BLOCK_MENU which, juce::Component* arrow)
{
    auto* commands = m_services.commands;
    auto* manager = commands != nullptr ? commands->GetCommandManager() : nullptr;
    const auto filter = commands != nullptr ? commands->GetMenuFilter() : MenuFilter();
    auto* dm = m_services.deviceManager;
    juce::PopupMenu menu;
    auto options = juce::PopupMenu::Options();
    if (arrow != nullptr && which != MENU_BLOCK_LIST)
        options = options.withTargetComponent (arrow);
    switch (which)
    {
        case MENU_CHANNEL:
        {
            CHANNEL_MENU_STATE state;
            BLOCK_STATE block;
            if (dm != nullptr && dm->GetBlockState (m_blockId, block))
                state.channelCount = (int) block.words[6];
            state.ampSoftReset = dm != nullptr && dm->SupportsAmpSoftReset() && m_effectType == 10;
            if (dm != nullptr)
                dm->GetChannelClipboardName (state.clipboardName);
            FillChannelMenu (menu, state, manager, filter);
            break;
        }
        case MENU_BLOCK_LIST:
        {
            juce::Array<int32_t> grid;
            if (dm != nullptr)
                dm->GetGridBlocks (grid);
            FillBlockListMenu (menu, grid, m_blockId);
            break;
        }
        case MENU_LIBRARY: FillBlockLibraryMenu (menu, manager, filter); break;
    }
    juce::Component::SafePointer<EffectEditorContent> self (this);
    const int result = PopupMenuSeam::Show (menu, options);
    if (self == nullptr || result == 0 || commands == nullptr)
        return;
    int16_t low = 0, high = 0;
    UnpackShorts (result, low, high);
    if (which == MENU_BLOCK_LIST && low == kSelectEffectCommand)
        commands->InvokeSelectEffect (high);
    else if (manager == nullptr && IsBlockEditorMenuCommand (result))
        commands->InvokeCommand (result); // plain items: nobody else carries them out
}

void EffectEditorContent::OnInitializationDone()
{
    EDITOR_SETUP_SERVICES s;
    s.deviceManager = m_services.deviceManager;
    s.effects = m_services.effects;
    s.config = m_config;
    s.library = m_services.library;
    s.shell = m_shell;
    s.codec = &GetCodec();
    DEVICE_INFO info;
    if (SetUpEditorForDevice (s, info))
        m_deviceInfo = info;
}

void EffectEditorContent::ShowReadingDefinitionsNotice()
{
    if (m_shell != nullptr)
        m_shell->ShowBubbleMessage (GetReadingDefinitionsText(), 10000);
}

void EffectEditorContent::ApplyKnobStyle()
{
    const int mode = m_services.settings != nullptr && m_services.settings->m_knobTracking == 2 ? 1 : 0;
    for (auto& control : m_controls)
        if (auto* knob = dynamic_cast<VEXLRotaryKnob*> (ComponentOf (control.get())))
            knob->SetDragMode (mode);
}

void EffectEditorContent::ApplyKnobContrast()
{
    const float factor = KnobContrastFactor (m_config != nullptr ? m_config->m_knobContrast : 0);
    for (auto& control : m_controls)
        if (auto* knob = dynamic_cast<Vort3RotaryKnob*> (ComponentOf (control.get())))
            knob->SetContrast (factor);
}

void EffectEditorContent::ApplyMouseWheelMode()
{
    const int mode = m_services.settings != nullptr ? m_services.settings->m_mouseScrolling : 0;
    for (auto& control : m_controls)
        switch (mode)
        {
            case 1:
                control->SetMouseWheelReversed (false);
                control->SetMouseWheelEnabled (true);
                break;
            case 2:
                control->SetMouseWheelReversed (true);
                control->SetMouseWheelEnabled (true);
                break;
            case 3: control->SetMouseWheelEnabled (false); break;
            default: break;
        }
}

void EffectEditorContent::SetNameCharMask (bool on)
{
    const auto& labels = m_overview.GetLabels();
    if (auto* preset = dynamic_cast<VEXLLabelComponent*> (labels.presetName))
        preset->SetUseCharMask (on);
    for (auto* label : labels.sceneNames)
        if (auto* scene = dynamic_cast<VEXLLabelComponent*> (label))
            scene->SetUseCharMask (on);
}

void EffectEditorContent::UpdatePresetLabels()
{
    PRESET_STATUS status;
    const bool valid = m_services.deviceManager != nullptr && m_services.deviceManager->GetPresetStatus (status);
    m_overview.SetDeviceManager (m_services.deviceManager);
    m_overview.Update (valid ? &status : nullptr);
}

void EffectEditorContent::SetPerformViews (VEXLLabelComponent* blockArrow, juce::Colour normalText,
                                           juce::Colour performText, juce::Component* warning)
{
    m_blockArrow = blockArrow;
    m_arrowNormalText = normalText;
    m_arrowPerformText = performText;
    m_performWarning = warning;
}

void EffectEditorContent::UpdatePerformState()
{
    const bool panelShown = m_shell != nullptr && m_shell->IsPerformPanelVisible();
    const bool shift = m_isShiftDown ? m_isShiftDown() : juce::ModifierKeys::getCurrentModifiers().isShiftDown();
    const bool clickToEdit = ! panelShown || shift;
    if (m_blockArrow != nullptr)
    {
        juce::Colour c[6];
        if (m_blockArrow->GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]))
            m_blockArrow->SetStateColours (panelShown ? m_arrowPerformText : m_arrowNormalText, c[1], c[2], c[3], c[4], c[5]);
    }
    for (auto& control : m_controls)
        if (control->IsClickToEdit() != clickToEdit)
            control->SetClickToEdit (clickToEdit);
    if (m_performWarning != nullptr)
        m_performWarning->setVisible (panelShown && m_blockId != 0);
}

void EffectEditorContent::mouseDrag (const juce::MouseEvent& event)
{
    if (! isShowing() || m_shell == nullptr || ! m_shell->IsPerformPanelVisible() || ! event.mouseWasDraggedSinceMouseDown()
        || event.eventComponent == this)
        return;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    auto* child = event.eventComponent;
    while (child != nullptr && child->getParentComponent() != this)
        child = child->getParentComponent();
    auto* control = dynamic_cast<VEXLEffectParam*> (child);
    // Only in perform view without Shift: then a click does not edit and the control moves.
    if (container == nullptr || control == nullptr || control->IsClickToEdit() || container->isDragAndDropActive())
        return;
    container->startDragging ("EFFECT_TO_PERFORM", child, juce::ScaledImage(), false);
}

void EffectEditorContent::mouseEnter (const juce::MouseEvent& event)
{
    if (dynamic_cast<VEXLRotaryKnob*> (event.eventComponent) != nullptr && Clock::ElapsedSince (m_knobMouseUpMs) > 10)
        ShowValueBubble (true, 250, event.eventComponent);
}

void EffectEditorContent::mouseExit (const juce::MouseEvent& event)
{
    if (dynamic_cast<VEXLRotaryKnob*> (event.eventComponent) != nullptr)
        ShowValueBubble (false, 250, event.eventComponent);
}

void EffectEditorContent::mouseUp (const juce::MouseEvent& event)
{
    m_knobMouseUpMs = dynamic_cast<VEXLRotaryKnob*> (event.eventComponent) != nullptr ? Clock::Get().Now() : 0;
}

void EffectEditorContent::ShowValueBubble (bool entering, int delayMs, juce::Component* component)
{
    if (m_bubble == nullptr)
        return;
    bool visible = false;
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (component);
    auto* readout = knob != nullptr ? knob->GetReadout() : nullptr;
    if (entering && readout != nullptr && readout->GetHideWhenEditorClosed() && ! readout->IsBeingEdited())
    {
        auto& bubble = m_bubble->GetBubbleComponent();
        const auto at = getLocalPoint (knob->getParentComponent(), knob->getPosition());
        bubble.setTopLeftPosition (at.x + knob->getWidth() / 2 - bubble.getWidth() / 2, at.y - bubble.getHeight());
        bubble.toFront (false);
        m_bubble->SetParamName ({});
        m_bubble->SetValueText (readout->GetText());
        m_bubble->shownParamId = knob->GetParamId();
        visible = true;
    }
    if (delayMs > 0)
        m_bubble->SetVisibleAfter (visible, delayMs);
    else
        m_bubble->Show (visible);
}

void EffectEditorContent::OnParamAction81 (int result)
{
    const auto text = TimbrexExportText (result);
    if (result != 0)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Timbrex Export", text, {});
    else if (m_shell != nullptr)
        m_shell->ShowBubbleMessage (text, 3000);
}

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
    candidate.name = control->GetName().isNotEmpty() ? control->GetName() : ComponentOf (control)->getName();
    PERFORM_ASSIGNMENT assignment;
    auto* dm = m_services.deviceManager;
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

void EffectEditorContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_services.deviceManager != nullptr && source == m_services.deviceManager)
    {
        OnDeviceNotification (m_services.deviceManager->GetNotification());
        return;
    }
    if (m_globalBlock != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_globalBlock.get()))
    {
        int index = 0;
        const int request = m_globalBlock->GetRequest (index);
        GLOBAL_BLOCK_SEND send;
        if (m_blockId != 0 && GlobalBlockSendOf (request, index, send))
            SendParamAction114 (m_blockId, send.number, send.kind);
        return;
    }
    if (const int channel = m_channelButtons.IndexOf (source); channel >= 0)
    {
        PRESET_STATUS status;
        const bool valid = m_services.deviceManager != nullptr && m_services.deviceManager->GetPresetStatus (status);
        if (m_channelButtons.Get (channel)->GetChangeCode() == PCC_TOGGLE && valid && m_services.commands != nullptr)
            m_services.commands->InvokeCommand (kFirstChannelCommand + channel);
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
    for (auto* control : CurrentPage (true).controls)
        if (source == static_cast<juce::ChangeBroadcaster*> (control))
        {
            OnControlChange (*control);
            return;
        }
    if (auto* control = FindRemoteControl (source))
        OnControlChange (*control);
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
    // The new cab names must reach an open picker before the controls come back.
    if (code == kCabNamesRefreshed || code == kUserCabImported)
        OnCabNamesChanged (code == kCabNamesRefreshed);
    if (code == kNamModelsRefreshed)
        UpdateNamModelName();
    if (code == 8)
        OnInitializationDone();
    else if (code == 15)
        ShowReadingDefinitionsNotice();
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
    return ReadCatalogueValueList (m_services.effects, effectId, paramId, definition, strings);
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
    m_frames.Paint (g, m_blockId != 0, HasSelectableChannels(), m_blockId != 0);
}
