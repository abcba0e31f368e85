/*
 * Drives the main window's tick by hand against fake services and checks how it handles ports,
 * connection, sleep, pausing, polling, firmware and update checks. A test sets flags on the fakes
 * in a Rig, moves the manual clock and calls the tick; the tick calls into the fakes, which change
 * their own state and write logs or counts for the assertions to read. The fake device manager
 * also calls back into the tick, to deliver a pending notification code during that tick.
 * Connecting takes two ticks: the first opens the ports, and the next finds them open and takes
 * the unit as connected, which is why many tests begin with Tick() and then Step().
 */
#include "app/MainWindowTick.h"

#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// A transport without MIDI. Calls that change its state are logged, while a test that flips a flag
// directly leaves no entry; setting inOpen to false that way plays a unit that vanished by itself.
struct FakeTransport final : MainWindowTick::Transport
{
    // Has to hold the name FakeSettings starts with, or the first tick cannot open anything.
    // Clearing the list plays a machine with no unit attached.
    juce::StringArray available { "Vortane III Emulator" };
    bool inOpen = false, outOpen = false, running = false, paused = false;
    // A running count which the fake itself does not raise. A test sets it to 1 while both ports
    // stay open, to play a restart that the open flags alone cannot show.
    int reopenings = 0;
    juce::String inName, outName;
    juce::StringArray log;

    bool IsInputOpen() const override { return inOpen; }
    bool IsOutputOpen() const override { return outOpen; }
    bool IsRunning() const override { return running; }
    bool ArePortsOpen() const override { return inOpen && outOpen; }
    int GetPortReopenings() const override { return reopenings; }
    bool IsCommunicationPaused() const override { return paused; }
    // The earlier state is read before the flags are cleared, so the result says whether there was
    // anything to close. The transport stops along with the ports.
    bool ClosePorts() override
    {
        log.add ("ClosePorts");
        const bool was = inOpen || outOpen;
        inOpen = outOpen = running = false;
        return was;
    }
    void RefreshPortLists() override { log.add ("RefreshPortLists"); }
    // Opening a name that is not in the list leaves the input closed and its name empty, even if
    // it was open before.
    bool OpenMidiInput (const juce::String& name) override
    {
        log.add ("OpenIn " + name);
        inOpen = available.contains (name);
        inName = inOpen ? name : juce::String();
        return inOpen;
    }
    bool OpenMidiOutput (const juce::String& name) override
    {
        log.add ("OpenOut " + name);
        outOpen = available.contains (name);
        outName = outOpen ? name : juce::String();
        return outOpen;
    }
    // With the one default port, index 0 opens and -1 or 1 fails. The port name is left as it was,
    // since only opening by name sets it.
    bool OpenMidiInputByIndex (int index) override
    {
        log.add ("OpenInIndex " + juce::String (index));
        return inOpen = juce::isPositiveAndBelow (index, available.size());
    }
    bool OpenMidiOutputByIndex (int index) override
    {
        log.add ("OpenOutIndex " + juce::String (index));
        return outOpen = juce::isPositiveAndBelow (index, available.size());
    }
    // Closing one port leaves the running flag alone, unlike ClosePorts, which clears it.
    bool CloseMidiInput() override { log.add ("CloseIn"); inOpen = false; return true; }
    bool CloseMidiOutput() override { log.add ("CloseOut"); outOpen = false; return true; }
    // One open port is enough to run, which the input-only test relies on. With neither open it
    // stays stopped and returns false; both arguments are ignored.
    bool Start (bool, bool) override
    {
        log.add ("Start");
        running = inOpen || outOpen;
        return running;
    }
    void Stop() override { log.add ("Stop"); running = false; }
    void PauseCommunication (bool pause) override
    {
        log.add (pause ? "Pause" : "Resume");
        paused = pause;
    }
    juce::String GetInputPortName() const override { return inName; }
    juce::String GetOutputPortName() const override { return outName; }

    // Compares whole entries, so the port name must be part of the text: "OpenIn" alone does not
    // count "OpenIn Vortane III Emulator".
    int Count (const juce::String& entry) const
    {
        int n = 0;
        for (auto& s : log)
            n += s == entry ? 1 : 0;
        return n;
    }
};

// Stands in for the device side and records the orders it gets. The order of its log entries
// matters, as some tests compare the whole sequence.
struct FakeDeviceManager final : MainWindowTick::DeviceManager
{
    // Not owned, and used without a null check in BroadcastChangeNow, so it must be set before a
    // notification is delivered. Rig does this in its constructor.
    MainWindowTick* tick = nullptr;
    // The notification code to deliver on a coming tick; 0 means that none waits.
    int pending = 0;
    bool operationActive = false;
    // False plays an operation or event still waiting, which keeps a timer without a device from
    // going quiet again after a wake.
    bool idle = true;
    bool versionValid = true;
    DEVICE_INFO info;
    juce::StringArray log;

    // Version 3.02 is the lowest the firmware test's message accepts, so lowering minor to 1 is
    // enough to be refused. Model 0x10 turns up as decimal 16 in the lock name.
    FakeDeviceManager()
    {
        info.model = 0x10;
        info.major = 3;
        info.minor = 2;
    }

    // Looks without clearing; the code is taken in BroadcastChangeNow.
    bool TakeNotificationPending() override { return pending != 0; }
    void BroadcastChangeNow() override
    {
        // The code is cleared before the tick hears of it, so it is delivered once and a nested
        // call would not find it again.
        const int code = std::exchange (pending, 0);
        tick->OnDeviceNotification (code);
    }
    void SetCommunicationEnabled (bool on) override { log.add (on ? "Enable" : "Disable"); }
    void Resync() override { log.add ("Resync"); }
    void DriveOperations (bool notConnected) override { log.add (notConnected ? "Drive-off" : "Drive"); }
    bool IsOperationActive() override { return operationActive; }
    bool IsIdle() override { return idle; }
    // The version is filled in even when versionValid is false. With clearBeta the bit 0x40 is
    // masked out of the copy, so a major of 0x43 would read as 3 while info keeps its value.
    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) override
    {
        out = info;
        if (clearBeta)
            out.major &= ~0x40u;
        return versionValid;
    }
    void StartPollingThread() override { log.add ("StartPolling"); }
    bool QueryAllParamDefinitions() override
    {
        log.add ("QueryDefs");
        return true;
    }
};

// Settings held in memory. The port names match the transport's list, so a Rig connects without
// further setup.
struct FakeSettings final : MainWindowTick::Settings
{
    juce::String midiIn { "Vortane III Emulator" }, midiOut { "Vortane III Emulator" };
    bool byIndex = false;
    bool checkForUpdate = true;
    bool pollingPaused = false;
    // Count the calls that clear or refresh the poll intervals, which shows the choice the tick
    // made about polling.
    int clears = 0, updates = 0;

    juce::String GetMidiIn() const override { return midiIn; }
    juce::String GetMidiOut() const override { return midiOut; }
    void SetMidiPorts (const juce::String& in, const juce::String& out) override
    {
        midiIn = in;
        midiOut = out;
    }
    // The indices are written whatever the result, so a caller has to go by the return value: 0
    // and 0 are also what it gets when opening by index is off.
    bool GetOpenByIndex (int& in, int& out) const override
    {
        in = 0;
        out = 0;
        return byIndex;
    }
    void ClearOpenByIndex() override { byIndex = false; }
    bool GetCheckForUpdate() const override { return checkForUpdate; }
    bool IsPollingPaused() const override { return pollingPaused; }
    void ClearPollIntervals() override { ++clears; }
    void UpdatePollIntervals() override { ++updates; }
};

// A device lock that grants or refuses on demand. Setting refuse plays another program holding the
// unit.
struct FakeLock final : MainWindowTick::DeviceLock
{
    bool held = false, refuse = false;
    int releases = 0;
    juce::String lastName;

    // The name is recorded even when the lock is refused. A refusal also clears held, so a lock
    // held earlier does not survive a failed Acquire.
    bool Acquire (int model, const juce::String& in, const juce::String& out, bool) override
    {
        lastName = juce::String (model) + "/" + in + "/" + out;
        held = ! refuse;
        return held;
    }
    // Counts releases of a lock that is not held as well, since the tick lets go before each
    // attempt to open the ports.
    void Release() override
    {
        ++releases;
        held = false;
    }
};

// The window as the tick sees it. Plain flags answer its questions, and its orders are logged,
// counted or stored.
struct FakeHost final : MainWindowTick::Host
{
    bool updaterOpen = false, updateDialog = false, overlay = false, dialogVisible = false;
    bool connected = false, pauseToggle = false, installingFirmware = false;
    int updaterCloses = 0;
    juce::StringArray log;
    // Holds every report in order, repeats included, so comparing the whole array proves that the
    // panels were told once per change.
    juce::Array<bool> toldConnected;
    int keptToConnection = 0;

    bool IsUpdaterOpen() const override { return updaterOpen; }
    bool IsUpdaterInstallingFirmware() const override { return installingFirmware; }
    // Counts the request but leaves updaterOpen set, so the tick goes on seeing an open updater
    // and may ask again. Tests therefore compare counts before and after instead of expecting
    // exactly one.
    void CloseUpdater() override { ++updaterCloses; }
    bool IsUpdateDialogShowing() const override { return updateDialog; }
    void SetDeviceConnected (bool c) override { connected = c; }
    void CloseDialogsAndPanels() override { log.add ("CloseDialogs"); }
    void TellPanelsConnected (bool c) override { toldConnected.add (c); }
    // Checks on each call that the state agrees with the last one reported. If nothing was
    // reported yet, getLast() gives false, so being kept to "not connected" passes even then.
    void KeepPanelsToConnection (bool c) override
    {
        EXPECT_EQ (c, toldConnected.getLast()) << "kept to the state last told";
        ++keptToConnection;
    }
    void RunPanelHandlers() override { log.add ("Panels"); }
    // The tick calls this with or without a device, so counting "Replies" counts ticks.
    // RunPanelHandlers does not serve for that, as it is left out while disconnected.
    void ProcessPanelReplies() override { log.add ("Replies"); }
    bool IsOverlayVisible() const override { return overlay; }
    void ShowOverlay (bool show) override { overlay = show; }
    void SetPauseButtonToggle (bool on) override { pauseToggle = on; }
    void SendNotification (int reason) override { log.add ("Notify " + juce::String (reason)); }
    bool IsDialogVisible() const override { return dialogVisible; }
    void ShowPauseRefused() override { log.add ("PauseRefused"); }
    void OpenPreferences() override { log.add ("Preferences"); }
};

// Counts update checks by kind. With the defaults no background check starts and no updater opens,
// so those actions end at once and free their slot.
struct CountingUpdates final : MainWindowTick::UpdateHooks
{
    int background = 0, editor = 0, firmware = 0, presets = 0;
    bool startBackground = false, openUpdater = false;
    std::optional<int> result;

    bool StartBackgroundCheck (int, int) override
    {
        ++background;
        return startBackground;
    }
    // Hands a result over once and then reports none, so a finished background check is not acted
    // on twice.
    std::optional<int> TakeBackgroundResult() override { return std::exchange (result, std::nullopt); }
    void CheckEditorUpdate() override { ++editor; }
    // True means that the check opened the updater, which the presets check does not do here. The
    // host's updaterOpen is a separate flag that a test has to set itself.
    bool CheckFirmwareOrPresets (bool fw) override
    {
        ++(fw ? firmware : presets);
        return fw && openUpdater;
    }
};

// A tick on a manual clock, which is both the counter and the wall clock; while the
// machine sleeps only the wall clock runs on.
struct Rig
{
    // How far the wall clock has run ahead of the counter, in other words the total time slept. It
    // is added to the counter's value, so an ordinary Step moves both clocks equally.
    int64_t wallAhead = 0;
    ManualClock clock { 50000 };
    ScriptedDialogs dialogs;
    FakeTransport transport;
    FakeDeviceManager device;
    FakeSettings settings;
    FakeLock lock;
    FakeHost host;
    CountingUpdates updates;
    // Declared last because it is built from pointers and references to the members above and its
    // clock reads two of them; it is also destroyed first, while they still exist. Moving it up
    // would hand it members not yet constructed.
    MainWindowTick tick { &transport, &device, &settings, &lock, host, &updates,
                          [this] { return (int64_t) clock.Now() + wallAhead; } };

    // Closes the circle between device and tick, which cannot be done in the initializers as the
    // device is built first. The pointers refer to this very Rig, so it must not be copied.
    Rig() { device.tick = &tick; }

    // Time moves before the tick runs, so the tick sees the full gap since the last one. A plain
    // tick.Tick() runs at an unchanged time instead.
    void Step (uint32_t ms = MainWindowTick::kTickIntervalMs)
    {
        clock.Advance (ms);
        tick.Tick();
    }

    /** The machine sleeps for `ms`, then the next tick comes. */
    void SleepThenStep (int64_t ms)
    {
        wallAhead += ms;
        Step();
    }
};
} // namespace

// The first attempt needs no waiting time. The ports it opens count as a connection from the
// following tick on, which is when the device manager is enabled and resynced and the panel
// handlers run.
TEST (MainWindowTick, FirstTickOpensBothPortsAndStartsTransport)
{
    Rig r;
    r.tick.Tick();
    EXPECT_TRUE (r.transport.inOpen && r.transport.outOpen && r.transport.running);
    EXPECT_EQ (r.lock.releases, 1); // every attempt lets go of the lock first
    EXPECT_EQ (r.transport.Count ("ClosePorts"), 0); // no earlier tick: no sleep either
    EXPECT_FALSE (r.tick.IsCommunicating());

    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating());
    EXPECT_TRUE (r.host.connected);
    EXPECT_TRUE (r.device.log.contains ("Enable"));
    EXPECT_TRUE (r.device.log.contains ("Resync"));
    EXPECT_TRUE (r.host.log.contains ("Panels"));
}

// Reports follow changes, while KeepPanelsToConnection follows ticks: 1 first tick, 5 connected, 5
// after the loss and 2 for the retry make the 13 expected at the end.
TEST (MainWindowTick, ThePanelsAreToldOfTheConnectionOncePerChangeAndKeptToItEveryTick)
{
    Rig r;
    r.tick.Tick(); // the ports open; not yet connected
    for (int i = 0; i < 5; ++i)
        r.Step();
    ASSERT_TRUE (r.tick.IsCommunicating());
    EXPECT_EQ (r.host.toldConnected, juce::Array<bool> ({ false, true }));

    // The port drops without a ClosePorts call. The five steps take less than the retry delay, so
    // the input is not opened again yet.
    r.transport.inOpen = false;
    for (int i = 0; i < 5; ++i)
        r.Step();
    ASSERT_FALSE (r.tick.IsCommunicating());
    EXPECT_EQ (r.host.toldConnected, juce::Array<bool> ({ false, true, false }));

    r.Step (MainWindowTick::kRetryDelayMs + 1); // the retry opens the input again
    r.Step();
    ASSERT_TRUE (r.tick.IsCommunicating());
    EXPECT_EQ (r.host.toldConnected, juce::Array<bool> ({ false, true, false, true }));
    EXPECT_EQ (r.host.keptToConnection, 13) << "every tick";
}

// The delay counts from the last attempt and has to be exceeded: ten steps of 100 ms reach 1000
// and open nothing, and one more millisecond brings the second attempt.
TEST (MainWindowTick, FailedOpenIsRetriedEverySecond)
{
    Rig r;
    r.transport.available.clear();
    r.tick.Tick();
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), 1);

    // 1000 ms is not yet "more than" the delay.
    for (int elapsed = 0; elapsed < 1000; elapsed += 100)
        r.Step (100);
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), 1);
    r.Step (1);
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), 2);

    r.transport.available.add ("Vortane III Emulator");
    // The retry opens the ports in the first of these steps, and the second sees the connection.
    r.Step (1001);
    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating());
}

// The window's timer without a device: with nothing waiting a tick would only look
// again, so the calls pass until the port retry comes due. What the tick is asked for
// itself makes the next call a tick; what others start wakes it, and the calls tick on
// for as long as it lasts.
TEST (MainWindowTick, WithoutADeviceAQuietTimerTicksOnlyOnceSomethingComes)
{
    // kOnAWake: what lasts; kOnAWakeOnce: what the tick puts away (without ports there
    // is nothing to pause).
    // kAtOnce: asked of the tick itself, which tells its wake listener (the window's timer
    // may sleep); kAtTheRetry: the time for it comes.
    enum { kNothing, kAtOnce, kAtTheRetry, kOnAWake, kOnAWakeOnce };
    // One row is one thing that may come to a quiet timer: its kind decides which checks apply,
    // and make brings it about on the Rig.
    struct CASE
    {
        const char* what;
        int comes;
        std::function<void (Rig&)> make;
    };
    const CASE cases[] = {
        { "nothing comes", kNothing, [] (Rig&) {} },
        { "a pause is asked for", kAtOnce, [] (Rig& r) { r.tick.RequestPauseToggle(); } },
        { "a window action is queued", kAtOnce, [] (Rig& r) { r.tick.QueueAction (MainWindowTick::kActionFactoryPresetsCheck); } },
        { "the device list is open", kAtOnce, [] (Rig& r) { r.tick.SetEnumeratorOpen (true); } },
        { "the port retry is due", kAtTheRetry, [] (Rig& r) { r.clock.Advance (MainWindowTick::kRetryDelayMs); } },
        { "an operation or event waits", kOnAWake, [] (Rig& r) { r.device.idle = false; } },
        { "a port is open", kOnAWake, [] (Rig& r) { r.transport.outOpen = true; } },
        { "the updater is open", kOnAWake, [] (Rig& r) { r.host.updaterOpen = true; } },
        { "a dialog shows", kOnAWake, [] (Rig& r) { r.host.dialogVisible = true; } },
        { "the pause overlay shows", kOnAWakeOnce, [] (Rig& r) { r.host.overlay = true; } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Rig r;
        r.transport.available.clear();
        r.tick.Tick(); // the first one tries the ports, which are not there
        const auto ticks = [&r] { return (int) std::count (r.host.log.begin(), r.host.log.end(), juce::String ("Replies")); }; // one a tick
        // Goes through OnTimer() as the window's timer does, which may let the call pass. Step()
        // would not do here, as it calls Tick() directly.
        const auto call = [&r] {
            r.clock.Advance (MainWindowTick::kTickIntervalMs);
            r.tick.OnTimer();
        };
        // Drops the entry of the direct tick above, so that ticks() counts from the first timer
        // call.
        r.host.log.clear();
        for (int i = 0; i < 20; ++i)
            call();
        ASSERT_EQ (ticks(), 1) << "quiet: only the first call ticks, 660 ms before the retry";
        ASSERT_TRUE (r.tick.IsPassing());

        int told = 0;
        // Set after the timer has gone quiet, so that told counts nothing but what the case itself
        // causes.
        r.tick.SetWakeListener ([&told] { ++told; });
        EXPECT_GT (r.tick.MsUntilRetry(), 0);
        c.make (r);
        // A state on one of the fakes ends the quiet as soon as it is asked about, but does not
        // tell the listener. Requests made to the tick itself do both.
        EXPECT_EQ (r.tick.IsQuietWithoutDevice(), c.comes == kNothing);
        EXPECT_EQ (told, c.comes == kAtOnce ? 1 : 0);
        EXPECT_EQ (r.tick.MsUntilRetry() == 0, c.comes == kAtTheRetry);
        // These two need no wake from outside, so the very next timer call has to tick and the
        // rest of the case does not apply.
        if (c.comes == kAtOnce || c.comes == kAtTheRetry)
        {
            call();
            EXPECT_EQ (ticks(), 2) << "on the next call";
            continue;
        }
        // Used on the "nothing comes" row too, which shows that a wake by itself holds for a while
        // and then runs out.
        r.tick.Wake();
        EXPECT_EQ (told, 1);
        call();
        EXPECT_EQ (ticks(), 2) << "a wake: the next call ticks";
        // 15 calls, 495 ms: all within the time a wake holds.
        for (int i = 0; i < 15; ++i)
            call();
        // 1 quiet tick, 1 right after the wake and 15 more make 17. The port retry comes due among
        // them, as 660 ms had already gone by, and finds no port again.
        EXPECT_EQ (ticks(), 17) << "the calls tick on after a wake";
        for (int i = 0; i < 5; ++i)
            call();
        // The first tick after the wake takes the overlay down, so that row ends like the one
        // where nothing came: some of the last five calls pass, and the count stays below 22.
        if (c.comes != kOnAWake)
        {
            EXPECT_TRUE (r.tick.IsPassing()) << "the wake has passed, and nothing lasts";
            EXPECT_LT (ticks(), 22);
        }
        else
        {
            EXPECT_FALSE (r.tick.IsPassing()) << "the calls tick on while it lasts";
            EXPECT_EQ (ticks(), 22);
        }
    }
}

// At 33 ms a call the clock reaches 990 ms with one attempt made and 1023 ms with two. The retry
// thus comes on the first call past the delay, although the calls before it were let pass.
TEST (MainWindowTick, ARetryDueWithoutADeviceComesOnTimeOnTheQuietTimer)
{
    Rig r;
    r.transport.available.clear();
    r.tick.Tick();
    for (int elapsed = 0; elapsed <= MainWindowTick::kRetryDelayMs; elapsed += MainWindowTick::kTickIntervalMs)
    {
        r.clock.Advance (MainWindowTick::kTickIntervalMs);
        r.tick.OnTimer();
        EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), elapsed + MainWindowTick::kTickIntervalMs > MainWindowTick::kRetryDelayMs ? 2 : 1)
            << "at " << elapsed + MainWindowTick::kTickIntervalMs << " ms";
    }
}

// The name "<< none >>" means no port, so the tick does not even try to open it. One port is
// enough to start the transport, but a connection needs both.
TEST (MainWindowTick, InputAloneStartsTransportButNeverConnects)
{
    Rig r;
    r.settings.midiOut = "<< none >>";
    r.tick.Tick();
    r.Step();
    EXPECT_TRUE (r.transport.inOpen);
    EXPECT_FALSE (r.transport.outOpen);
    EXPECT_TRUE (r.transport.running);
    EXPECT_FALSE (r.tick.IsCommunicating());
    EXPECT_EQ (r.transport.Count ("OpenOut << none >>"), 0);
}

// An empty name counts as no port, just as "<< none >>" does. The 2000 ms step is well past the
// retry delay, so the retry opens nothing either.
TEST (MainWindowTick, NoUsablePortOpensNothing)
{
    Rig r;
    r.settings.SetMidiPorts ({}, "<< none >>");
    r.tick.Tick();
    r.Step (2000);
    EXPECT_EQ (r.transport.Count ("Start"), 0);
    EXPECT_FALSE (r.transport.inOpen || r.transport.outOpen);
}

// The request is cleared with the attempt, so a later attempt goes by the stored names again.
TEST (MainWindowTick, OpenByIndexIsUsedOnceThenCleared)
{
    Rig r;
    r.settings.byIndex = true;
    r.tick.Tick();
    EXPECT_TRUE (r.transport.log.contains ("OpenInIndex 0"));
    EXPECT_TRUE (r.transport.log.contains ("OpenOutIndex 0"));
    EXPECT_FALSE (r.settings.byIndex);
}

// Losing the unit closes the updater, except while it installs firmware, when the connection may
// go without the updater being at fault or finished.
TEST (MainWindowTick, LosingTheDeviceClosesTheUpdaterUnlessItInstallsFirmware)
{
    for (const bool installing : { false, true })
    {
        Rig r;
        r.tick.Tick();
        r.Step();
        ASSERT_TRUE (r.tick.IsCommunicating());
        r.host.updaterOpen = true;
        r.host.installingFirmware = installing;
        // Taken as a starting point because CloseUpdater is counted per call; the checks below
        // look at the change and not at the total.
        const int closesWhileConnected = r.host.updaterCloses;
        r.Step();
        EXPECT_EQ (r.host.updaterCloses, closesWhileConnected) << "connected: it stays";

        r.transport.inOpen = false;
        // Ticks without moving the clock, so the loss is seen before a retry could open the input
        // again.
        r.tick.Tick();
        EXPECT_FALSE (r.tick.IsCommunicating());
        if (installing)
        {
            EXPECT_EQ (r.host.updaterCloses, closesWhileConnected) << "firmware going in: it stays";
        }
        else
        {
            EXPECT_GT (r.host.updaterCloses, closesWhileConnected);
        }
    }
}

// issue 118: the unit restarted between two of the tick's looks (its ports reopened under it, open
// at every tick): it is dropped for one tick and then read from the start, as a unit seen
// leaving is, or the editor keeps what it read before the restart.
TEST (MainWindowTick, PortsReopenedBetweenTicksAreANewConnection)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    ASSERT_TRUE (r.tick.IsCommunicating());
    r.device.log.clear();

    // The open flags stay true throughout, so the changed count is the one sign of the restart.
    r.transport.reopenings = 1;
    r.Step();
    EXPECT_FALSE (r.tick.IsCommunicating());
    EXPECT_EQ (r.host.toldConnected, juce::Array<bool> ({ false, true, false }));
    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating());
    // The first two entries belong to the tick that drops the unit, the last three to the tick
    // that reads it again. Resync in between is what replaces the values read earlier.
    EXPECT_EQ (r.device.log.joinIntoString (","), "Disable,Drive-off,Enable,Resync,Drive");
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), 1) << "the transport reopened them";

    // The count still stands at 1, so comparing it with the value last seen finds no new change.
    // Comparing it with 0 would drop the unit on every tick.
    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating()) << "once is one new connection";
}

TEST (MainWindowTick, PortsReopenedWhileTheUpdateDialogShowsAreReadAgainOnceItCloses)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    ASSERT_TRUE (r.tick.IsCommunicating());

    // The unit left and came back while the update offer is up: until the offer goes,
    // the unit is not read again and the panels do not take it as there.
    r.host.updateDialog = true;
    r.transport.reopenings = 1;
    r.device.log.clear();
    for (int i = 0; i < 3; ++i)
    {
        r.Step();
        EXPECT_FALSE (r.host.connected) << "tick " << i;
    }
    // Reading again now would use up the reopening while the dialog still holds the state back.
    EXPECT_FALSE (r.device.log.contains ("Resync"));

    r.host.updateDialog = false;
    r.Step();
    EXPECT_FALSE (r.tick.IsCommunicating()) << "the offer's end is the drop";
    // Cleared after the drop, so that the sequence below covers the reconnecting tick alone.
    r.device.log.clear();
    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating());
    EXPECT_TRUE (r.host.connected);
    EXPECT_EQ (r.device.log.joinIntoString (","), "Enable,Resync,Drive") << "read again from the start, once";
    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating());
}

// After a sleep the ports are closed and the port lists refreshed, and the unit gets 5000 ms to
// come back instead of 1000. The longer delay holds for one attempt and then returns to 1000.
TEST (MainWindowTick, SleepGapResetsTransportAndRetriesAfterFiveSeconds)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    ASSERT_TRUE (r.tick.IsCommunicating());

    // The wall clock moves by 10034 ms and the counter by 33. That difference is what tells a
    // sleep from a late tick.
    r.SleepThenStep (10001);
    EXPECT_EQ (r.transport.Count ("ClosePorts"), 1);
    EXPECT_EQ (r.transport.Count ("RefreshPortLists"), 1);
    EXPECT_FALSE (r.tick.IsCommunicating());
    EXPECT_TRUE (r.device.log.contains ("Disable"));
    EXPECT_TRUE (r.host.log.contains ("CloseDialogs"));
    EXPECT_EQ (r.tick.GetRetryDelay(), 5000);

    const int opensBefore = r.transport.Count ("OpenIn Vortane III Emulator");
    // 151 steps of 33 ms make 4983 ms, just short of the delay; the 100 ms step after them brings
    // 5083 and with it the attempt.
    for (int elapsed = 33; elapsed <= 4990; elapsed += 33)
        r.Step();
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), opensBefore);
    r.Step (100);
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), opensBefore + 1);
    EXPECT_EQ (r.tick.GetRetryDelay(), 1000);
    r.Step();
    EXPECT_TRUE (r.tick.IsCommunicating());
}

TEST (MainWindowTick, GapOfExactlyTenSecondsIsNoSleep)
{
    Rig r;
    r.tick.Tick();
    // The step adds its own 33 ms to the wall clock, so 9967 ms of sleep give a gap of exactly
    // 10000, which does not yet exceed the limit.
    r.wallAhead += 10000 - MainWindowTick::kTickIntervalMs;
    r.Step();
    EXPECT_EQ (r.transport.Count ("ClosePorts"), 0);
}

// A loaded machine may hold the message loop for longer than a sleep gap: both clocks run
// on, the unit is still there, and its page stays open.
TEST (MainWindowTick, LateTickOnAnAwakeMachineKeepsTheUnit)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    ASSERT_TRUE (r.tick.IsCommunicating());
    // Both clocks move by 60000 ms, so the gap is long but none of it was slept.
    r.Step (60000);
    EXPECT_EQ (r.transport.Count ("ClosePorts"), 0);
    EXPECT_TRUE (r.tick.IsCommunicating());
    EXPECT_EQ (r.host.toldConnected, juce::Array<bool> ({ false, true })) << "never told the unit left";
}

// The same gap closes the ports in the sleep test above. With the updater or the device list open
// they are left alone, since those are using the ports themselves.
TEST (MainWindowTick, NoWatchdogWhileUpdaterOrDeviceListIsOpen)
{
    struct Case
    {
        bool updater, enumerator;
    };
    for (auto c : { Case { true, false }, Case { false, true } })
    {
        Rig r;
        r.tick.Tick();
        r.host.updaterOpen = c.updater;
        r.tick.SetEnumeratorOpen (c.enumerator);
        r.SleepThenStep (10001);
        EXPECT_EQ (r.transport.Count ("ClosePorts"), 0);
    }
}

// While the device list is open, even the first tick, which otherwise opens the ports at once,
// leaves them alone, and so does one long after the retry delay.
TEST (MainWindowTick, DeviceListScanReportsDisconnectedAndOpensNothing)
{
    Rig r;
    r.tick.SetEnumeratorOpen (true);
    r.tick.Tick();
    r.Step (2000);
    EXPECT_EQ (r.transport.Count ("Start"), 0);
    EXPECT_FALSE (r.host.connected);
}

// Without a unit the device manager is still driven, but told that it is not connected, and
// replies are still processed while the panel handlers are skipped.
TEST (MainWindowTick, DisconnectedDriveCancelsAndOnlyProcessesReplies)
{
    Rig r;
    r.transport.available.clear();
    r.tick.Tick();
    EXPECT_EQ (r.device.log[r.device.log.size() - 1], "Drive-off");
    EXPECT_TRUE (r.host.log.contains ("Replies"));
    EXPECT_FALSE (r.host.log.contains ("Panels"));
}

// The change to connected is not taken over while the dialog shows, so both later ticks meet it as
// new and enable communication again: two entries from three ticks. The resync waits until the
// change is really taken.
TEST (MainWindowTick, UpdateDialogKeepsStateSoDeviceManagerIsToldAgain)
{
    Rig r;
    r.host.updateDialog = true;
    r.tick.Tick();
    r.Step();
    r.Step();
    EXPECT_FALSE (r.tick.IsCommunicating());
    int enables = 0;
    for (auto& s : r.device.log)
        enables += s == "Enable" ? 1 : 0;
    EXPECT_EQ (enables, 2);
    EXPECT_FALSE (r.device.log.contains ("Resync"));
}

// A request is carried out on the next tick, not at the call. Pausing keeps the connection and
// clears the poll intervals, and resuming has to get the device lock first.
TEST (MainWindowTick, PauseTogglesLockTransportAndOverlay)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    r.tick.RequestPauseToggle();
    r.Step();
    EXPECT_TRUE (r.transport.paused);
    EXPECT_TRUE (r.host.overlay);
    EXPECT_TRUE (r.host.pauseToggle);
    EXPECT_FALSE (r.lock.held);
    EXPECT_TRUE (r.host.log.contains ("Notify 1"));
    r.Step();
    EXPECT_GT (r.settings.clears, 0);
    EXPECT_TRUE (r.tick.IsCommunicating());

    r.tick.RequestPauseToggle();
    r.Step();
    EXPECT_FALSE (r.transport.paused);
    EXPECT_FALSE (r.host.overlay);
    EXPECT_TRUE (r.lock.held);
    // Model, input and output make up the lock's name, with the model 0x10 written in decimal.
    EXPECT_EQ (r.lock.lastName, "16/Vortane III Emulator/Vortane III Emulator");
}

// Without the lock the transport must not talk to the unit, so a refused resume leaves both the
// pause and its overlay in place.
TEST (MainWindowTick, ResumeRefusedByLockStaysPaused)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    r.tick.RequestPauseToggle();
    r.Step();
    r.lock.refuse = true;
    r.tick.RequestPauseToggle();
    r.Step();
    EXPECT_TRUE (r.transport.paused);
    EXPECT_TRUE (r.host.overlay);
}

// Two reasons not to pause, handled differently: an open dialog refuses the request and forgets
// it, while a running operation delays it until the operation is done.
TEST (MainWindowTick, PauseRefusedWhileDialogOpenAndWaitsForOperation)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    r.host.dialogVisible = true;
    r.tick.RequestPauseToggle();
    r.Step();
    EXPECT_TRUE (r.host.log.contains ("PauseRefused"));
    EXPECT_FALSE (r.transport.paused);
    r.host.dialogVisible = false;
    r.Step();
    EXPECT_FALSE (r.transport.paused); // the request was dropped

    r.device.operationActive = true;
    r.tick.RequestPauseToggle();
    r.Step();
    EXPECT_FALSE (r.transport.paused);
    r.device.operationActive = false;
    r.Step();
    EXPECT_TRUE (r.transport.paused);
}

// A pause belongs to a running transport. Once that stops, the overlay, the button and the pause
// itself are undone, or the window would stay covered with nothing to resume.
TEST (MainWindowTick, OverlayIsTakenDownWhenTransportGoes)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    r.tick.RequestPauseToggle();
    r.Step();
    ASSERT_TRUE (r.host.overlay);
    r.transport.running = false;
    r.Step();
    EXPECT_FALSE (r.host.overlay);
    EXPECT_FALSE (r.host.pauseToggle);
    EXPECT_FALSE (r.transport.paused);
}

// The first tick refreshes the intervals once; after that a paused polling and an open updater
// each clear them on their own, one count per tick.
TEST (MainWindowTick, PollingClockZeroWhilePausedOrUpdaterOpen)
{
    Rig r;
    r.tick.Tick();
    EXPECT_EQ (r.settings.updates, 1);
    r.settings.pollingPaused = true;
    r.Step();
    EXPECT_EQ (r.settings.clears, 1);
    r.settings.pollingPaused = false;
    r.host.updaterOpen = true;
    r.Step();
    EXPECT_EQ (r.settings.clears, 2);
}

// Code 4 arrives after the first exchange with the unit. Acceptable firmware starts the polling
// thread and replaces whatever actions were queued with the background check, so the presets check
// queued before it does not run.
TEST (MainWindowTick, FirstExchangeWithGoodFirmwareStartsPollingAndQueuesUpdateCheck)
{
    Rig r;
    r.tick.QueueAction (MainWindowTick::kActionFactoryPresetsCheck);
    r.device.pending = 4;
    r.tick.Tick();
    EXPECT_TRUE (r.device.log.contains ("StartPolling"));
    EXPECT_TRUE (r.dialogs.GetShown().empty());
    // The queue was emptied and the background check queued, then started and
    // (with no update machinery) ended at once.
    EXPECT_EQ (r.updates.background, 1);
    EXPECT_EQ (r.updates.presets, 0);
    EXPECT_EQ (r.tick.GetWindowAction(), 0);
}

TEST (MainWindowTick, NoUpdateCheckWhenSettingIsOff)
{
    Rig r;
    r.settings.checkForUpdate = false;
    r.device.pending = 4;
    r.tick.Tick();
    EXPECT_EQ (r.updates.background, 0);
}

// Firmware 3.01 is refused: the ports are closed and their stored names emptied. Without the names
// the 5000 ms step would bring another attempt and the same dialog again.
TEST (MainWindowTick, OldFirmwareForgetsPortsAndStartsNothing)
{
    Rig r;
    r.tick.Tick();
    r.Step();
    r.device.info.minor = 1;
    r.device.pending = 4;
    r.Step();
    ASSERT_EQ (r.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (r.dialogs.GetShown()[0].title, "Incompatible Firmware Version");
    EXPECT_TRUE (r.dialogs.LastText().contains ("firmware version 3.02 or later"));
    EXPECT_EQ (r.settings.midiIn, "");
    EXPECT_EQ (r.settings.midiOut, "");
    EXPECT_FALSE (r.transport.inOpen || r.transport.outOpen || r.transport.running);
    EXPECT_FALSE (r.device.log.contains ("StartPolling"));
    EXPECT_EQ (r.updates.background, 0);

    const int opens = r.transport.Count ("OpenIn Vortane III Emulator");
    r.Step (5000);
    EXPECT_EQ (r.transport.Count ("OpenIn Vortane III Emulator"), opens);
}

// Code 2 reports the unit as taken. The stored ports are forgotten so that the tick does not go on
// trying them, and Preferences opens for another choice.
TEST (MainWindowTick, DeviceInUseForgetsPortsOpensPreferencesAndTells)
{
    Rig r;
    r.tick.Tick();
    r.device.pending = 2;
    r.Step();
    EXPECT_EQ (r.settings.midiIn, "");
    EXPECT_TRUE (r.host.log.contains ("Preferences"));
    EXPECT_EQ (r.dialogs.LastText(),
               "The device you selected is in use by another Korrin Audio application.\n\n"
               "Please quit that application before continuing with Rigwright III.");
}

// An action already in the queue is not added twice, so 1, 3, 1 leaves two entries. Action 1 reads
// the parameter definitions and keeps its slot until code 16 reports the end.
TEST (MainWindowTick, WindowActionsRunOneAtATime)
{
    Rig r;
    r.tick.QueueAction (1);
    r.tick.QueueAction (3);
    r.tick.QueueAction (1);
    EXPECT_EQ (r.tick.GetActionQueue().size(), 2);

    r.tick.Tick();
    EXPECT_EQ (r.tick.GetWindowAction(), 1);
    EXPECT_TRUE (r.device.log.contains ("QueryDefs"));
    r.Step();
    EXPECT_EQ (r.updates.firmware, 0); // 1 holds the slot until notification 16
    r.tick.OnDeviceNotification (16);
    EXPECT_EQ (r.tick.GetWindowAction(), 0);
    r.Step();
    EXPECT_EQ (r.updates.firmware, 1);
    EXPECT_EQ (r.tick.GetWindowAction(), 0);
}

// Action 3 opened the updater and action 2 would come up over it, so the slot stays taken while
// the updater is open. One tick then frees it and the next starts action 2.
TEST (MainWindowTick, FirmwareCheckThatOpenedUpdaterHoldsSlotUntilUpdaterCloses)
{
    Rig r;
    r.updates.openUpdater = true;
    r.tick.QueueAction (3);
    r.tick.QueueAction (2);
    r.host.updaterOpen = true;
    r.tick.Tick();
    EXPECT_EQ (r.tick.GetWindowAction(), 3);
    r.Step();
    EXPECT_EQ (r.updates.editor, 0);
    r.host.updaterOpen = false;
    r.Step(); // the slot frees
    r.Step(); // and 2 starts
    EXPECT_EQ (r.updates.editor, 1);
}

// The slot stays taken while no result is there. Of the three results tried only 1 leads to the
// editor check, and it runs in the same tick that takes the result; 0 and 4 just free the slot.
TEST (MainWindowTick, BackgroundCheckHoldsSlotUntilItReports)
{
    struct Case
    {
        int result, editorChecks;
    };
    for (auto c : { Case { 0, 0 }, Case { 1, 1 }, Case { 4, 0 } })
    {
        Rig r;
        r.updates.startBackground = true;
        r.tick.QueueAction (5);
        r.tick.Tick();
        r.Step();
        EXPECT_EQ (r.tick.GetWindowAction(), 5);
        r.updates.result = c.result;
        r.Step();
        EXPECT_EQ (r.tick.GetWindowAction(), 0) << c.result;
        EXPECT_EQ (r.updates.editor, c.editorChecks) << c.result;
    }
}

// The four service pointers may be null, and the update hooks and the wall clock may be left out
// altogether. Action 1 must then end without a device manager, as no notification would come to
// free its slot.
TEST (MainWindowTick, NothingBreaksWithoutServices)
{
    ManualClock clock;
    FakeHost host;
    MainWindowTick tick (nullptr, nullptr, nullptr, nullptr, host);
    tick.QueueAction (1);
    tick.RequestPauseToggle();
    tick.Tick();
    tick.OnDeviceNotification (4);
    EXPECT_FALSE (tick.ReopenMidiInput());
    EXPECT_EQ (tick.GetWindowAction(), 0);
}

// issue 139: the offer the background check found came at once: over the definitions'
// read queued with it (under its notice), and over the updater while it was open.
TEST (MainWindowTick, BackgroundOfferWaitsForQueuedActionsAndAClosedUpdater)
{
    Rig r;
    r.updates.startBackground = true;
    r.tick.QueueAction (5);
    r.tick.Tick();
    r.Step();
    r.tick.QueueAction (1);
    r.host.updaterOpen = true;
    // The result is taken on the next step, but the editor check it asks for lines up behind
    // action 1, which starts in that same step.
    r.updates.result = 1;
    r.Step();
    EXPECT_EQ (r.tick.GetWindowAction(), 1) << "the definitions' read runs first";
    r.Step();
    EXPECT_EQ (r.updates.editor, 0);
    // Ends the definitions' read. From here on the open updater is all that holds the offer back,
    // and two ticks show that it waits.
    r.tick.OnDeviceNotification (16);
    r.Step();
    r.Step();
    EXPECT_EQ (r.updates.editor, 0) << "not over the updater";
    r.host.updaterOpen = false;
    r.Step();
    r.Step();
    EXPECT_EQ (r.updates.editor, 1);
}
