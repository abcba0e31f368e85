#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

/** The main window's 33 ms heartbeat without the window: sleep watchdog, port opening
    and retry, connection state, one device-manager step per tick, pausing with the
    device lock, the polling clock and one queued window action at a time. The main
    window owns it and calls Tick from its timer; everything it drives comes in through
    the small interfaces below, so it runs in tests on a ManualClock. Message thread. */
class MainWindowTick
{
public:
    /** The transport as the tick uses it. */
    class Transport
    {
    public:
        virtual ~Transport() = default;
        virtual bool IsInputOpen() const = 0;
        virtual bool IsOutputOpen() const = 0;
        virtual bool IsRunning() const = 0;
        virtual bool ArePortsOpen() const = 0;
        /** Rises each time a port is reopened after its device left. */
        virtual int GetPortReopenings() const = 0;
        virtual bool IsCommunicationPaused() const = 0;
        virtual bool ClosePorts() = 0;
        /** Has the port lists re-read soon; the tick reads the last ones. */
        virtual void RefreshPortLists() = 0;
        virtual bool OpenMidiInput (const juce::String& name) = 0;
        virtual bool OpenMidiOutput (const juce::String& name) = 0;
        virtual bool OpenMidiInputByIndex (int index) = 0;
        virtual bool OpenMidiOutputByIndex (int index) = 0;
        virtual bool CloseMidiInput() = 0;
        virtual bool CloseMidiOutput() = 0;
        virtual bool Start (bool useInput, bool useOutput) = 0;
        virtual void Stop() = 0;
        virtual void PauseCommunication (bool pause) = 0;
        virtual juce::String GetInputPortName() const = 0;
        virtual juce::String GetOutputPortName() const = 0;
    };

    /** The device manager as the tick uses it. */
    class DeviceManager
    {
    public:
        virtual ~DeviceManager() = default;
        virtual bool TakeNotificationPending() = 0;
        /** Broadcasts the change synchronously: the window's listener runs now and
            hands the code to OnDeviceNotification. */
        virtual void BroadcastChangeNow() = 0;
        virtual void SetCommunicationEnabled (bool enabled) = 0;
        virtual void Resync() = 0;
        virtual void DriveOperations (bool notConnected) = 0;
        virtual bool IsOperationActive() = 0;
        virtual bool GetDeviceVersion (DEVICE_INFO& info, bool clearBeta) = 0;
        virtual void StartPollingThread() = 0;
        /** False when the reading was not started (window action 1 then ends). */
        virtual bool QueryAllParamDefinitions() = 0;
        /** No operation queued and no event waiting: without a device, a tick would find
            nothing to drive or deliver. Not known: false. */
        virtual bool IsIdle() { return false; }
    };

    /** The settings the tick reads and writes. */
    class Settings
    {
    public:
        virtual ~Settings() = default;
        virtual juce::String GetMidiIn() const = 0;
        virtual juce::String GetMidiOut() const = 0;
        virtual void SetMidiPorts (const juce::String& in, const juce::String& out) = 0;
        /** The device list's choice by port index, when it left one. */
        virtual bool GetOpenByIndex (int& inputIndex, int& outputIndex) const = 0;
        virtual void ClearOpenByIndex() = 0;
        virtual bool GetCheckForUpdate() const = 0;
        virtual bool IsPollingPaused() const = 0;
        virtual void ClearPollIntervals() = 0;
        virtual void UpdatePollIntervals() = 0;
    };

    /** The holder of the cross-application device lock. */
    class DeviceLock
    {
    public:
        virtual ~DeviceLock() = default;
        virtual bool Acquire (int model, const juce::String& input, const juce::String& output, bool showAlert) = 0;
        virtual void Release() = 0;
    };

    /** The window and its content. */
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual bool IsUpdaterOpen() const = 0;
        virtual bool IsUpdaterInstallingFirmware() const = 0;
        virtual void CloseUpdater() = 0;
        virtual bool IsUpdateDialogShowing() const = 0;
        /** Told on every tick (the content's connection display). */
        virtual void SetDeviceConnected (bool connected) = 0;
        /** The connection was lost: close what needs a device. */
        virtual void CloseDialogsAndPanels() = 0;
        /** After the state is settled, on the first tick and whenever the port state
            changes: the panels in their order. */
        virtual void TellPanelsConnected (bool connected) = 0;
        /** Every tick after that: what must hold for as long as the state lasts. */
        virtual void KeepPanelsToConnection (bool connected) = 0;
        virtual void RunPanelHandlers() = 0;
        virtual void ProcessPanelReplies() = 0;
        virtual bool IsOverlayVisible() const = 0;
        virtual void ShowOverlay (bool show) = 0;
        virtual void SetPauseButtonToggle (bool on) = 0;
        virtual void SendNotification (int reason) = 0;
        virtual bool IsDialogVisible() const = 0;
        virtual void ShowPauseRefused() = 0;
        virtual void OpenPreferences() = 0;
    };

    /** The editor and firmware update checks. Until the update machinery exists the
        default does nothing and reports no check running. */
    class UpdateHooks
    {
    public:
        virtual ~UpdateHooks() = default;
        /** Action 5. False when no background check was started (the action ends). */
        virtual bool StartBackgroundCheck (int firmwareMajor, int firmwareMinor);
        /** The background check's result once it has one (the check is then gone). */
        virtual std::optional<int> TakeBackgroundResult();
        /** Actions 2 (and result 1 of the background check). */
        virtual void CheckEditorUpdate();
        /** Actions 3 and 4; true when the user opened the updater from a firmware check. */
        virtual bool CheckFirmwareOrPresets (bool firmware);
    };

    enum WindowAction
    {
        kActionNone = 0,
        kActionParamDefinitions = 1,
        kActionEditorUpdateCheck = 2,
        kActionFirmwareCheck = 3,
        kActionFactoryPresetsCheck = 4,
        kActionBackgroundUpdateCheck = 5
    };

    static constexpr int kTickIntervalMs = 33;
    static constexpr int64_t kSleepGapMs = 10000;
    static constexpr int kRetryDelayMs = 1000;
    static constexpr int kRetryAfterSleepMs = 5000;
    /** After a wake the calls tick for this long: what the user started may show a
        little later (a menu's choice comes by message). */
    static constexpr int kAwakeAfterWakeMs = 500;

    /** Any service may be missing (null); the steps that need it are skipped. The wall
        clock reads milliseconds since the epoch; by default the system's. */
    MainWindowTick (Transport* transport, DeviceManager* deviceManager, Settings* settings,
                    DeviceLock* deviceLock, Host& host, UpdateHooks* updates = nullptr,
                    std::function<int64_t()> wallClock = {});

    void Tick();
    /** The window's timer: a Tick, after which, while IsQuietWithoutDevice holds, the
        calls pass without one until the port retry comes due. What the tick is asked for
        itself (an action, a pause, the device list) ends the pass on the next call; what
        others start (a dialog, an operation, an event) ends it through Wake. */
    void OnTimer();
    /** Any thread: something may have come that a passing call does not read (an event
        or an operation of the device manager, the user's input). The next timer call
        ticks, and the calls go on ticking for kAwakeAfterWakeMs. Tells the wake listener. */
    void Wake();
    /** A wake not yet taken by a timer call; any thread. */
    bool IsWoken() const { return m_woken.load (std::memory_order_relaxed); }
    /** Told on the waking thread at each Wake: the window's timer may be asleep. Set
        before anything can wake the tick. */
    void SetWakeListener (std::function<void()> listener) { m_wakeListener = std::move (listener); }
    /** Until the port retry comes due; 0 once it is. */
    int MsUntilRetry() const;
    /** No device, no port open and nothing waiting: no action, pause, update check,
        operation, event, updater, dialog or overlay, and the port retry not yet due. A
        tick would only look at all of these again. */
    bool IsQuietWithoutDevice();
    /** The timer calls pass without a tick (see OnTimer). */
    bool IsPassing() const { return m_passing; }

    /** The device manager's notification code, from the window's change listener. */
    void OnDeviceNotification (int code);

    /** Queues a window action unless it is queued already. */
    void QueueAction (int action);
    int GetWindowAction() const { return m_windowAction; }
    const juce::Array<int>& GetActionQueue() const { return m_actionQueue; }

    void RequestPauseToggle();
    void SetEnumeratorOpen (bool open);

    bool ReopenMidiInput();
    bool ReopenMidiOutput();
    void ForgetPorts();

    /** Whether the device's firmware is one this editor supports; tells the user why
        not. */
    bool CheckFirmware();

    bool IsCommunicating() const { return m_commState; }
    /** A pause toggle asked for and not yet granted or refused. */
    bool IsPauseRequested() const { return m_pauseToggleRequested; }
    int GetRetryDelay() const { return m_retryDelay; }

private:
    /** The part of IsQuietWithoutDevice in this object's own state, and the retry's time. */
    bool IsQuietOnItsOwn() const;
    void SetCommunicationState (bool connected);
    void TryOpenPorts();
    void DriveDeviceAndPanels();
    bool SetDeviceLock (bool paused);
    void HandlePauseRequest (bool transportPaused);
    void RunWindowActions();
    void StartAction (int action);
    void StartBackgroundUpdateCheck();
    bool Reopen (bool input);

    Transport* m_transport;
    DeviceManager* m_deviceManager;
    Settings* m_settings;
    DeviceLock* m_deviceLock;
    Host& m_host;
    UpdateHooks m_noUpdates;
    /** The background check found an update: offered once nothing else is queued and the
        updater is closed. */
    bool m_offerDue = false;
    UpdateHooks& m_updates;
    std::function<int64_t()> m_wallClock;

    int m_windowAction = kActionNone;
    juce::Array<int> m_actionQueue;
    bool m_updaterOpenedByCheck = false;
    bool m_backgroundCheckRunning = false;

    bool m_commState = false;
    int m_seenPortReopenings = 0;
    std::optional<bool> m_panelsToldConnected;
    uint32_t m_retryStart = 0;
    int m_retryDelay = kRetryDelayMs;
    std::optional<int64_t> m_lastTickTime;
    uint32_t m_lastTickCounter = 0;
    bool m_pauseToggleRequested = false;
    bool m_enumeratorOpen = false;
    bool m_passing = false; // timer calls pass without a tick
    std::atomic<bool> m_woken { false };
    std::function<void()> m_wakeListener;
    std::optional<uint32_t> m_wokenAt; // the call that took the last wake, while it holds

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindowTick)
};
