/*
 * Runs the main window's device connection from a timer. Each Tick reads both clocks, collects a
 * finished update check, delivers device events, settles the connection state, drives the device
 * manager and panels, answers a pause request and then handles the window actions. Later steps
 * read what earlier ones set, chiefly m_commState and m_windowAction, so their order matters.
 * Events are broadcast synchronously, so OnDeviceNotification can run inside Tick and change ports
 * or queue actions before the connection is looked at. OnTimer skips Ticks while nothing is
 * waiting, and Wake ends that through an atomic flag.
 */
#include "app/MainWindowTick.h"

#include "app/FirmwareCompatibility.h"
#include "core/Clock.h"
#include "core/Dialogs.h"

namespace
{
bool IsUsablePortName (const juce::String& name)
{
    // The placeholder text counts as no choice, just like an empty name.
    return name.isNotEmpty() && name != "<< none >>";
}

const char* const kInUseText = "The device you selected is in use by another Korrin Audio application.\n\n";
} // namespace

// Returning false lets StartBackgroundUpdateCheck end its action at once; otherwise it would wait
// for a result that never comes.
bool MainWindowTick::UpdateHooks::StartBackgroundCheck (int, int) { return false; }
std::optional<int> MainWindowTick::UpdateHooks::TakeBackgroundResult() { return std::nullopt; }
void MainWindowTick::UpdateHooks::CheckEditorUpdate() {}
bool MainWindowTick::UpdateHooks::CheckFirmwareOrPresets (bool) { return false; }

// The services are held as plain pointers and references and must outlive this object. Missing
// hooks are replaced by the do-nothing member, so m_updates needs no null checks. With the counter
// at 5000 and a delay of 1000, the retry start becomes 3999, and the elapsed 1001 is already past
// the delay; unsigned wrap-around keeps this right for a counter near zero.
MainWindowTick::MainWindowTick (Transport* transport, DeviceManager* deviceManager, Settings* settings,
                                DeviceLock* deviceLock, Host& host, UpdateHooks* updates,
                                std::function<int64_t()> wallClock)
    : m_transport (transport),
      m_deviceManager (deviceManager),
      m_settings (settings),
      m_deviceLock (deviceLock),
      m_host (host),
      m_updates (updates != nullptr ? *updates : m_noUpdates),
      m_wallClock (wallClock ? std::move (wallClock) : [] { return juce::Time::currentTimeMillis(); })
{
    // The first tick tries the ports at once, whatever the counter reads.
    m_retryStart = Clock::Get().Now() - (uint32_t) m_retryDelay - 1u;
}

void MainWindowTick::Tick()
{
    // If the wall clock moved 20000 ms and the counter 33, the difference of 19967 exceeds
    // kSleepGapMs and counts as sleep; if both moved 12000, it is 0. The counter's difference is
    // taken in 32 bits, so it survives a wrap. The first tick has nothing to compare with and
    // never counts as sleep.
    const uint32_t nowCounter = Clock::Get().Now();
    const int64_t nowWall = m_wallClock();
    // The wall clock runs on while the machine sleeps and the counter stops: a long gap
    // between the two means the ports under us may be gone. A tick that was only late (a
    // busy machine, a blocked message loop) moves both alike and keeps the unit.
    const bool slept = m_lastTickTime.has_value()
                       && (nowWall - *m_lastTickTime) - (int64_t) (uint32_t) (nowCounter - m_lastTickCounter) > kSleepGapMs;
    m_lastTickTime = nowWall;
    m_lastTickCounter = nowCounter;

    if (m_backgroundCheckRunning)
    {
        if (auto result = m_updates.TakeBackgroundResult())
        {
            m_backgroundCheckRunning = false;
            if (*result == 1)
            {
                // The offer is only noted here; RunWindowActions makes it once the queue is empty
                // and the updater closed. Clearing the action lets the queue move on.
                m_offerDue = true;
                if (m_windowAction == kActionEditorUpdateCheck || m_windowAction == kActionBackgroundUpdateCheck)
                    m_windowAction = kActionNone;
            }
            else if (m_windowAction == kActionBackgroundUpdateCheck)
                m_windowAction = kActionNone;
        }
    }

    const bool updaterOpen = m_host.IsUpdaterOpen();
    bool transportPaused = false;

    // The device manager's steps are skipped without one; the ports are still kept.
    if (m_transport != nullptr)
    {
        // Every event of the last tick, oldest first: two codes of one tick both arrive.
        while (m_deviceManager != nullptr && m_deviceManager->TakeNotificationPending())
            m_deviceManager->BroadcastChangeNow();

        if (slept && ! updaterOpen && ! m_enumeratorOpen)
        {
            // The ports get kRetryAfterSleepMs, 5000 ms, before the next attempt. TryOpenPorts
            // then puts the usual 1000 back.
            m_transport->ClosePorts();
            m_transport->RefreshPortLists();
            m_retryStart = nowCounter;
            m_retryDelay = kRetryAfterSleepMs;
        }

        if (m_enumeratorOpen)
        {
            // While the device list is open the state is held at disconnected, and no retry runs
            // that could open ports meanwhile.
            SetCommunicationState (false);
        }
        else
        {
            // Read once, before anything below changes it: the pause request and the polling step
            // both work from this value.
            transportPaused = m_transport->IsCommunicationPaused();
            // A device that left and came back between two of our looks is a new one:
            // dropped for this tick, it is read from the start on the next. The update
            // dialog keeps the state, so the drop waits until it has gone.
            const int reopenings = m_transport->GetPortReopenings();
            // With 2 seen and 3 reported, this tick is told it is disconnected; 3 is then stored,
            // so the next tick may connect again.
            const bool cameBack = reopenings != m_seenPortReopenings;
            if (! m_host.IsUpdateDialogShowing())
                m_seenPortReopenings = reopenings;
            if (m_transport->IsInputOpen() && m_transport->IsOutputOpen() && m_transport->IsRunning())
            {
                SetCommunicationState (! cameBack && m_transport->ArePortsOpen());
            }
            else if (m_host.IsOverlayVisible())
            {
                // The ports went away during a pause. This tick only takes the pause down; once
                // the overlay is gone, the next one reaches the branch below, which reports the
                // loss and retries.
                m_host.ShowOverlay (false);
                m_host.SetPauseButtonToggle (false);
                m_host.SendNotification (1);
                if (transportPaused)
                    m_transport->PauseCommunication (false);
            }
            else
            {
                SetCommunicationState (false);
                // The unsigned difference stays correct when the counter wraps.
                if (nowCounter - m_retryStart > (uint32_t) m_retryDelay)
                    TryOpenPorts();
            }
        }

        // Must follow the connection branch, because it picks its work by m_commState.
        DriveDeviceAndPanels();
        HandlePauseRequest (transportPaused);
    }

    if (m_settings != nullptr)
    {
        // A pause granted in this tick shows here on the next one, as transportPaused was read
        // before the request was handled.
        if (transportPaused || updaterOpen || m_settings->IsPollingPaused())
            m_settings->ClearPollIntervals();
        else
            m_settings->UpdatePollIntervals();
    }

    RunWindowActions();
}

// The wake flag is taken before Tick runs, so a Wake that arrives during the Tick stays set for
// the next call instead of being lost.
void MainWindowTick::OnTimer()
{
    // A call of the pass reads this object alone: the rest has gone cold since, and what
    // changes there wakes the tick.
    const bool woken = m_woken.exchange (false, std::memory_order_relaxed);
    if (m_passing && ! woken && IsQuietOnItsOwn())
        return;
    // The clock only around a wake: a connected tick reads it once, in Tick.
    if (woken)
        m_wokenAt = Clock::Get().Now();
    else if (m_wokenAt.has_value() && Clock::ElapsedSince (*m_wokenAt) > (uint32_t) kAwakeAfterWakeMs)
        m_wokenAt.reset();
    Tick();
    // Decided only after a full Tick, with the wider check that also asks the transport, device
    // manager and host. While a wake still holds, the calls keep ticking.
    m_passing = ! m_wokenAt.has_value() && IsQuietWithoutDevice();
}

void MainWindowTick::Wake()
{
    // Set before the listener is told, so a timer it starts finds the flag already up.
    m_woken.store (true, std::memory_order_relaxed);
    if (m_wakeListener)
        m_wakeListener();
}

int MainWindowTick::MsUntilRetry() const
{
    const auto elapsed = Clock::ElapsedSince (m_retryStart);
    // Comparing first keeps the result from going negative: 400 ms into a delay of 1000 gives 600,
    // and 1200 ms gives 0.
    return elapsed >= (uint32_t) m_retryDelay ? 0 : m_retryDelay - (int) elapsed;
}

bool MainWindowTick::IsQuietOnItsOwn() const
{
    // The last test is the exact opposite of the one in Tick, so passing ends on the very call
    // where a retry would be made. The panels' value is required so that at least one tick has
    // settled the state first.
    return ! m_commState && m_panelsToldConnected.has_value() && ! m_enumeratorOpen && ! m_pauseToggleRequested
           && m_windowAction == kActionNone && m_actionQueue.isEmpty() && ! m_backgroundCheckRunning && ! m_offerDue
           && m_transport != nullptr && Clock::ElapsedSince (m_retryStart) <= (uint32_t) m_retryDelay;
}

bool MainWindowTick::IsQuietWithoutDevice()
{
    // The first test also proves m_transport is not null, which the calls below rely on.
    if (! IsQuietOnItsOwn() || m_deviceManager == nullptr || ! m_deviceManager->IsIdle())
        return false;
    return ! m_transport->IsInputOpen() && ! m_transport->IsOutputOpen() && ! m_host.IsUpdaterOpen()
           && ! m_host.IsDialogVisible() && ! m_host.IsOverlayVisible();
}

void MainWindowTick::HandlePauseRequest (bool transportPaused)
{
    if (! m_pauseToggleRequested)
        return;

    // An open dialog refuses the request for good, while a running operation below only postpones
    // it by leaving the flag set.
    if (m_host.IsDialogVisible())
    {
        m_pauseToggleRequested = false;
        m_host.ShowPauseRefused();
        return;
    }
    if (m_deviceManager != nullptr && m_deviceManager->IsOperationActive())
        return; // asked again on a later tick

    m_pauseToggleRequested = false;
    const bool newPaused = ! transportPaused;
    // Resuming needs the device lock. If it is not granted, the request is dropped and the pause
    // state stays as it was.
    if (SetDeviceLock (newPaused))
    {
        m_transport->PauseCommunication (newPaused);
        m_host.ShowOverlay (newPaused);
        m_host.SetPauseButtonToggle (newPaused);
        m_host.SendNotification (1);
    }
}

void MainWindowTick::RunWindowActions()
{
    // The background check's offer comes after what was queued with it (the definitions'
    // read and its notice), not over it.
    if (m_offerDue && m_windowAction == kActionNone && m_actionQueue.isEmpty() && ! m_host.IsUpdaterOpen())
    {
        m_offerDue = false;
        m_updates.CheckEditorUpdate();
        return;
    }
    // One action at a time: the queue waits until m_windowAction is back to none. The tick that
    // finds it still set starts nothing, even if it clears it here.
    if (m_windowAction != kActionNone)
    {
        if (m_windowAction == kActionFirmwareCheck && m_updaterOpenedByCheck && ! m_host.IsUpdaterOpen())
            m_windowAction = kActionNone;
        return;
    }
    if (m_actionQueue.isEmpty())
        return;

    const int action = m_actionQueue.removeAndReturn (0);
    m_actionQueue.minimiseStorageOverheads();
    // Set before the start, because StartAction clears it again for actions that end at once. The
    // entry has already left the queue, so the same action can be queued anew while it runs.
    m_windowAction = action;
    StartAction (action);
}

void MainWindowTick::StartAction (int action)
{
    switch (action)
    {
        case kActionParamDefinitions:
            // If the reading did not start, no notification 16 will follow to end the action, and
            // the queue would be stuck behind it.
            if (m_deviceManager == nullptr || ! m_deviceManager->QueryAllParamDefinitions())
                m_windowAction = kActionNone;
            break;
        case kActionEditorUpdateCheck:
            m_offerDue = false; // this check offers what the background one found
            m_updates.CheckEditorUpdate();
            m_windowAction = kActionNone;
            break;
        case kActionFirmwareCheck:
            if (m_updates.CheckFirmwareOrPresets (true))
                m_updaterOpenedByCheck = true;
            if (! m_updaterOpenedByCheck)
                m_windowAction = kActionNone;
            break;
        case kActionFactoryPresetsCheck:
            m_updates.CheckFirmwareOrPresets (false);
            m_windowAction = kActionNone;
            break;
        case kActionBackgroundUpdateCheck:
            StartBackgroundUpdateCheck();
            break;
        default:
            m_windowAction = kActionNone;
            break;
    }
}

void MainWindowTick::StartBackgroundUpdateCheck()
{
    // The action stays set in this case and ends when Tick takes the result of the check already
    // running.
    if (m_backgroundCheckRunning)
        return;

    // A check without a known device version is started with major -1 and minor 0.
    int major = -1, minor = 0;
    DEVICE_INFO info;
    if (m_deviceManager != nullptr && m_deviceManager->GetDeviceVersion (info, true))
    {
        major = (int) info.major;
        minor = (int) info.minor;
    }
    m_backgroundCheckRunning = m_updates.StartBackgroundCheck (major, minor);
    if (! m_backgroundCheckRunning)
        m_windowAction = kActionNone; // nothing will report an end
}

void MainWindowTick::QueueAction (int action)
{
    // Only waiting entries are compared, so an action that is under way can be queued once more.
    m_actionQueue.addIfNotAlreadyThere (action);
    Wake();
}

void MainWindowTick::RequestPauseToggle()
{
    // Without a transport Tick never handles pause requests, so a flag set here would stay up
    // forever.
    if (m_transport != nullptr)
        m_pauseToggleRequested = true;
    Wake();
}

void MainWindowTick::SetEnumeratorOpen (bool open)
{
    m_enumeratorOpen = open;
    Wake();
}

void MainWindowTick::SetCommunicationState (bool connected)
{
    m_host.SetDeviceConnected (connected);

    if (connected != m_commState)
    {
        if (m_deviceManager != nullptr)
            m_deviceManager->SetCommunicationEnabled (connected);
        // While the update dialog shows the state is kept, so the device manager is
        // told again on the next tick.
        if (! m_host.IsUpdateDialogShowing())
        {
            // Inside this branch a false m_commState means a connection is just being made, the
            // moment to resync. The test has to come before the assignment below.
            if (! m_commState && m_deviceManager != nullptr)
                m_deviceManager->Resync();
            m_commState = connected;
            if (! connected)
                m_host.CloseDialogsAndPanels();
        }
    }

    // An empty optional differs from both true and false, so the first call always tells the
    // panels.
    if (m_panelsToldConnected != connected)
    {
        m_panelsToldConnected = connected;
        m_host.TellPanelsConnected (connected);
    }
    m_host.KeepPanelsToConnection (connected);

    // Losing the connection closes the updater, except while it is installing firmware.
    if (! connected && ! m_host.IsUpdaterInstallingFirmware())
        m_host.CloseUpdater();
}

void MainWindowTick::TryOpenPorts()
{
    // Without settings both names are empty, so the attempt opens nothing and only restarts the
    // retry time.
    const auto midiIn = m_settings != nullptr ? m_settings->GetMidiIn() : juce::String();
    const auto midiOut = m_settings != nullptr ? m_settings->GetMidiOut() : juce::String();
    const bool inUsable = IsUsablePortName (midiIn);
    const bool outUsable = IsUsablePortName (midiOut);

    int inIndex = -1, outIndex = -1;
    const bool byIndex = m_settings != nullptr && m_settings->GetOpenByIndex (inIndex, outIndex);

    if (m_deviceLock != nullptr)
        m_deviceLock->Release();

    bool start = false;
    bool inOk = false;
    if (inUsable)
    {
        // A port that is already open counts as success, so a retry after half an attempt leaves
        // it alone and tries just the other one.
        inOk = m_transport->IsInputOpen()
               || (byIndex ? m_transport->OpenMidiInputByIndex (inIndex) : m_transport->OpenMidiInput (midiIn));
        if (! outUsable)
            start = inOk;
    }
    if (outUsable)
    {
        const bool outOk = m_transport->IsOutputOpen()
                           || (byIndex ? m_transport->OpenMidiOutputByIndex (outIndex)
                                       : m_transport->OpenMidiOutput (midiOut));
        // With both ports chosen, one that opens is enough to start. Tick still wants both open
        // before it reports a connection, so it goes on retrying for the other.
        start = outOk || inOk;
    }

    if (start)
    {
        m_transport->Start (true, true);
        // The choice by index is used up once a start is made; if nothing opened, it remains for
        // the next attempt.
        if (m_settings != nullptr)
            m_settings->ClearOpenByIndex();
    }

    // Counted from the end of the attempt, so time spent opening ports does not shorten the pause
    // before the next.
    m_retryStart = Clock::Get().Now();
    m_retryDelay = kRetryDelayMs;
}

void MainWindowTick::DriveDeviceAndPanels()
{
    if (m_deviceManager != nullptr)
        m_deviceManager->DriveOperations (! m_commState);
    if (m_commState)
        m_host.RunPanelHandlers();
    else
        m_host.ProcessPanelReplies();
}

bool MainWindowTick::SetDeviceLock (bool paused)
{
    if (m_deviceLock == nullptr)
        return false;
    if (paused)
    {
        // Pausing gives the lock up and always succeeds; resuming has to win it back below.
        m_deviceLock->Release();
        return true;
    }

    DEVICE_INFO info;
    if (m_deviceManager != nullptr)
        m_deviceManager->GetDeviceVersion (info, true);
    return m_deviceLock->Acquire (info.model, m_transport->GetInputPortName(), m_transport->GetOutputPortName(),
                                  true);
}

bool MainWindowTick::Reopen (bool input)
{
    if (m_transport == nullptr)
        return false;
    Wake(); // the ports change outside a tick
    if (m_transport->IsRunning())
        m_transport->Stop();
    if (input)
        m_transport->CloseMidiInput();
    else
        m_transport->CloseMidiOutput();
    if (m_deviceLock != nullptr)
        m_deviceLock->Release();

    const auto name = m_settings == nullptr ? juce::String()
                                            : (input ? m_settings->GetMidiIn() : m_settings->GetMidiOut());
    // Tested only after the port was closed and the lock released, so an unusable name leaves the
    // port closed. ForgetPorts depends on this.
    if (! IsUsablePortName (name))
        return false;
    const bool opened = input ? m_transport->OpenMidiInput (name) : m_transport->OpenMidiOutput (name);
    return opened && m_transport->Start (true, true);
}

bool MainWindowTick::ReopenMidiInput() { return Reopen (true); }
bool MainWindowTick::ReopenMidiOutput() { return Reopen (false); }

void MainWindowTick::ForgetPorts()
{
    // The names are cleared first, so both calls below find nothing to open and simply close their
    // ports.
    if (m_settings != nullptr)
        m_settings->SetMidiPorts ({}, {});
    ReopenMidiInput();
    ReopenMidiOutput();
}

bool MainWindowTick::CheckFirmware()
{
    if (m_deviceManager == nullptr)
        return false;

    DEVICE_INFO info;
    const bool valid = m_deviceManager->GetDeviceVersion (info, false);
    // A version that could not be read is passed on as null, and the verdict for that case comes
    // from the check itself.
    const auto verdict = FirmwareCompatibility::Check (valid ? &info : nullptr);
    if (! verdict.compatible)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, verdict.title, verdict.message);
    return verdict.compatible;
}

void MainWindowTick::OnDeviceNotification (int code)
{
    switch (code)
    {
        case 4: // the first exchange has ended
            if (CheckFirmware())
            {
                // Leftovers of an earlier connection are dropped before the update check is
                // queued; clearing afterwards would remove it as well.
                m_actionQueue.clear();
                m_windowAction = kActionNone;
                if (m_settings != nullptr && m_settings->GetCheckForUpdate())
                    QueueAction (kActionBackgroundUpdateCheck);
                // CheckFirmware returns false without a device manager, so the pointer is valid
                // here.
                m_deviceManager->StartPollingThread();
            }
            else
            {
                // Clearing the stored names also keeps the retry from connecting to the refused
                // device again.
                ForgetPorts();
            }
            break;
        case 16:
            // The end of the definitions' reading; only the action that waits for it is cleared.
            if (m_windowAction == kActionParamDefinitions)
                m_windowAction = kActionNone;
            break;
        case 2:
            // The ports are given up before the preferences open, so no retry takes the busy
            // device while the user chooses another.
            ForgetPorts();
            m_host.OpenPreferences();
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Rigwright III",
                                        juce::String (kInUseText) + "Please quit that application before continuing with "
                                            + "Rigwright III" + ".");
            break;
        default:
            break;
    }
}
