/*
 * Runs the editor's tick, its polling and its changes of connection. UpdateFromDevice first queues
 * the requests that are due, then looks for a change of block or channel, and then processes
 * replies and refreshes what is shown. The request passes work on an EDITOR_PAGE that CurrentPage
 * gathers from the live controls; it holds plain pointers, so it must not be kept beyond a rebuild
 * of the page. ResetRequestState starts the polling over and has to run after the controls exist,
 * because it takes the watched blocks from them.
 */
#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "core/Clock.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/ops/DeviceEventOfCode.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/block/EditorDeviceSetup.h"
#include "editor/block/EditorQueryRules.h"
#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectLayout.h"
#include "model/settings/Era3GlobalConfiguration.h"

using namespace effect_editor;

void EffectEditorContent::ResetRequestState()
{
    m_polling.Reset();
    m_channelTypes.Reset();
    m_sends.Reset();
    m_timbrex = {};
    auto& watched = GetWatchedBlocks();
    watched.Clear();
    if (watched.IsSupported())
        for (auto& control : m_controls)
            if (control->GetEffectId() != 0)
                watched.FindOrAdd ((int16_t) control->GetEffectId());
    // The type control is not part of m_controls, so its block is added separately.
    if (auto* type = TypeControl(); type != nullptr && watched.IsSupported())
        watched.FindOrAdd ((int16_t) type->GetEffectId());
}

void EffectEditorContent::SetConnected (bool connected)
{
    // A repeated report of the same state must not clear the header or the page again.
    if (connected == m_connected)
        return;
    m_connected = connected;
    if (! connected)
    {
        // A reconnected device may hold another preset: nothing of the old page stays.
        m_blockId = 0;
        // 0xFFFF differs from the block id 0 set above, so the next tick sees a change, refills
        // the library and resets the requests.
        m_previousBlockId = 0xFFFF;
        m_effectType = 0;
        m_typeParamId = m_variantParamId = kNone;
        m_previousChannel = -1;
        m_layout = nullptr;
        m_variant = nullptr;
        m_page = m_builtPage = nullptr;
        m_sends.Planner().SetEditedBlock (0);
        // Runs while the page still stands; the controls and tabs are removed just after. On
        // reconnection the hidden tabs stay disabled until RebuildPages shows them.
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
    // Comes before the polling, so that a return to an ordinary tab is already built when its
    // values are requested.
    ReturnFromHandedOffPage();
    // A window over the editor has the device's queue to itself. Asked only with a block
    // shown: it walks the main window's panels, on every tick.
    const auto covered = [this] {
        return (m_coverage != nullptr && m_coverage->IsEditorCovered (IsOwnPickerOpen()))
               || m_commands.Params().IsModifierDialogOpen();
    };
    // Without a block or a configuration nothing is requested, but the rest of the tick still
    // runs.
    if (m_blockId != 0 && m_config != nullptr && ! covered())
    {
        const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
        // Take gets the time, the queue's length and the configured intervals, and answers which
        // passes are due on this tick. Several can be due at once.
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
    // The channel counts as well as the block, because parameter values are looked up per channel.
    // The comparison is with the previous tick, so a change is handled once.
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
    // Processed after the check above, so replies meet the request state of the block now shown,
    // and before the labels, which can then show what has arrived.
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

// withPanel adds the type control, the watchers and the remote panel's current tab. The value pass
// asks for them; the modifier, meter and graph passes do without.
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
    // The order matters: the value pass uses the tracker's marks, which are acknowledged after it
    // and before the blocks are polled again.
    GetWatchedBlocks().AcknowledgeAll();
    PollWatchedBlocks();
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
    bool readQueued = false;
    // The device info is taken over just on success; after a failure the earlier one stays. A
    // queued read is noted in both cases.
    if (SetUpEditorForDevice (s, info, readQueued))
        m_deviceInfo = info;
    if (readQueued)
        m_definitionsNotice.ExpectReadForStaleDefinitions();
}

void EffectEditorContent::ShowReadingDefinitionsNotice() { m_definitionsNotice.Begin (m_shell, m_services.Definitions()); }

void EffectEditorContent::OnDeviceNotification (int code) { OnDeviceEvent (DeviceEventOfCode (code)); }

void EffectEditorContent::OnDeviceEvent (const DeviceEvent& event)
{
    m_commands.OnDeviceNotification (event.code);
    m_events.OnDeviceEvent (event);
}
