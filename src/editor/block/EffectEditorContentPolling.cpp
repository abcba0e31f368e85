#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "core/Clock.h"
#include "device/family/BlockIds.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/ops/DeviceEventOfCode.h"
#include "editor/CommandInvoker.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/block/EditorDeviceSetup.h"
#include "editor/block/EditorQueryRules.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

using namespace effect_editor;

namespace
{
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
// The begin codes not listed here disable the controls when DeviceOps.inc marks their
// operation DISABLES_EDITOR.
constexpr NOTIFICATION_ROW kNotifications[] = {
    { 4, ENABLE },  { 8, ENABLE },  { 10, ENABLE }, { 12, ENABLE }, { 14, ENABLE }, { 16, ENABLE },
    { 20, ENABLE }, { 22, ENABLE },
    { 25, CANCEL_AND_DISABLE }, { 27, CANCEL_AND_DISABLE }, { 29, CANCEL_AND_DISABLE },
    { 26, REFRESH_AND_ENABLE }, { 28, REFRESH_AND_ENABLE }, { 30, REFRESH_AND_ENABLE }, { 44, REFRESH_AND_ENABLE },
    { 32, ENABLE }, { 34, ENABLE }, { 36, ENABLE }, { 38, ENABLE }, { 40, ENABLE },
    { 42, ENABLE }, { 46, ENABLE }, { 48, ENABLE }, { 50, ENABLE }, { 58, ENABLE }, { 60, ENABLE },
    { 62, ENABLE }, { 66, RESET_AND_ENABLE }, { 72, ENABLE },
    { 74, RESET_AND_ENABLE }, { 76, ENABLE }, { 82, ENABLE },
    { 86, ENABLE }, { 88, ENABLE }, { 116, ENABLE },
};
} // namespace

void EffectEditorContent::ResetRequestState()
{
    m_polling.Reset();
    m_channelTypes.Reset();
    m_graphRefresh = false;
    m_timbrex = {};
    m_planner.ResetTaps();
    auto& watched = GetWatchedBlocks();
    watched.Clear();
    if (watched.IsSupported())
        for (auto& control : m_controls)
            if (control->GetEffectId() != 0)
                watched.FindOrAdd ((int16_t) control->GetEffectId());
    if (auto* type = TypeControl(); type != nullptr && watched.IsSupported())
        watched.FindOrAdd ((int16_t) type->GetEffectId());
}

void EffectEditorContent::RefreshEditedBlock()
{
    auto* dm = m_services.Model();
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
    m_headerDropDowns.SetEnabled (enable);
    if (m_globalBlock != nullptr)
        m_globalBlock->setEnabled (enable);
    m_overview.SetEnabled (enable);
    // A tab without a page stays hidden and disabled.
    for (auto& tab : m_tabLabels)
        if (tab != nullptr)
            tab->setEnabled (enable && tab->isVisible());
    // Read-only labels stay readable.
    for (auto& control : m_controls)
        if (auto* component = GetControlComponent (control.get()); component != nullptr
                                                                    && dynamic_cast<VEXLLabelComponent*> (control.get()) == nullptr)
            component->setEnabled (enable);
}

void EffectEditorContent::UpdateFromDevice()
{
    m_definitionsNotice.Tick (m_shell, m_services.Definitions());
    ReturnFromHandedOffPage();
    // A window over the editor has the device's queue to itself. Asked only with a block
    // shown: it walks the main window's panels, on every tick.
    const auto covered = [this] {
        return (m_coverage != nullptr && m_coverage->IsEditorCovered (IsOwnPickerOpen()))
               || m_commands.Params().IsModifierDialogOpen();
    };
    if (m_blockId != 0 && m_config != nullptr && ! covered())
    {
        const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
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
    {
        RefillLibrary();
        ResetRequestState();
    }
    m_previousBlockId = m_blockId;
    m_previousChannel = channel;
    m_headerDropDowns.UpdateLibraryColour (m_services.library);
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
    page.views = &m_graphViews;
    if (auto* type = TypeControl(); type != nullptr && withPanel)
        page.controls.push_back (type);
    if (withPanel)
        for (auto& watcher : m_watchers)
            page.controls.push_back (watcher.get());
    if (withPanel && m_remotePanel != nullptr)
        m_remotePanel->GetCurrentTabControls (page.controls);
    return page;
}

void EffectEditorContent::RequestControlValues()
{
    if (m_channelTypes.TakeRequest (m_blockId, m_effectType, GetWatchedBlocks()))
        RequestBlockData (m_blockId);
    m_passes.RequestControlValues (CurrentPage (true));
    GetWatchedBlocks().AcknowledgeAll();
    PollWatchedBlocks();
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

void EffectEditorContent::OnInitializationDone()
{
    EDITOR_SETUP_SERVICES s;
    s.device = m_services.Roles();
    s.effects = m_services.effects;
    s.config = m_config;
    s.library = m_services.library;
    s.shell = m_shell;
    s.codec = &GetCodec();
    DEVICE_INFO info;
    if (SetUpEditorForDevice (s, info))
        m_deviceInfo = info;
}

void EffectEditorContent::ShowReadingDefinitionsNotice() { m_definitionsNotice.Begin (m_shell, m_services.Definitions()); }

void EffectEditorContent::OnDeviceNotification (int code) { OnDeviceEvent (DeviceEventOfCode (code)); }

void EffectEditorContent::OnDeviceEvent (const DeviceEvent& event)
{
    const int code = event.code;
    m_commands.OnDeviceNotification (code);
    // The new cab names must reach an open picker before the controls come back.
    if (code == kCabNamesRefreshed || code == kUserCabImported)
        OnCabNamesChanged (code == kCabNamesRefreshed);
    // The definition read empties the NAM model names and reads them again, but ends with
    // its own code: an open NAM Player rebuilds its list on either end.
    const bool definitionsRead = event.op == DeviceOp::QueryAllParamDefinitions && event.phase == DevicePhase::End;
    if (definitionsRead)
        m_definitionsNotice.End (m_shell);
    if (code == kNamModelsRefreshed || definitionsRead)
    {
        UpdateNamModelName();
        OnNamModelsRefreshed();
    }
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
                // The preset changed under the block refs; a paste keeps the list as it is.
                if (m_services.library != nullptr)
                    m_services.library->ClearBlockRefs();
                if (code != kPastePresetEnd)
                    RefillLibrary();
                RefreshEditedBlock();
                EnableControls (true);
                break;
            case RESET_AND_ENABLE:
                ResetRequestState();
                if (code == kResetBlockEnd)
                {
                    RefreshEditedBlock();
                    m_headerDropDowns.MarkLibraryChanged (m_services.library);
                }
                EnableControls (true);
                break;
        }
        return;
    }
    if (event.op.has_value() && event.phase == DevicePhase::Begin && TraitsOf (*event.op).disablesEditor)
        EnableControls (false);
}
