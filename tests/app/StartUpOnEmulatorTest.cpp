#include "app/DeviceLockForTick.h"
#include "app/DeviceManagerForTick.h"
#include "app/RigwrightApplication.h"
#include "app/SettingsForTick.h"
#include "app/TransportForTick.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/DeviceInUseLock.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "model/ModelDeviceServices.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"

#include "support/ManualClock.h"
#include "support/QuietTickHost.h"
#include "support/ScriptedDialogs.h"
#include "support/StandaloneApplication.h"
#include "support/TempFolder.h"
#include "support/TestDeviceManager.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
// A limit for a wait, not a pause: the waits here are on conditions, so a fast machine never
// spends it.
constexpr int kSettleMs = 30000;

/** Nothing left for the transport or the emulator to do until the clock moves. A
    loaded machine may take seconds; the clock waiting for it keeps replies in time. */
bool IsSettled (const MidiProcessing& transport, const Vort3Emulator& emulator)
{
    // A stopped transport counts as settled whatever IsIdle says, because a refused device ends
    // the start-up with the transport not running. The emulator is asked with a wait of 0, so the
    // waiting itself is left to the caller's WaitFor.
    return (transport.IsIdle() || ! transport.IsRunning()) && emulator.WaitUntilIdle (0);
}

/** A polling thread that works until it is told to stop, as the model's does. */
struct BusyThread final : DeviceManagerThread
{
    using DeviceManagerThread::DeviceManagerThread;
    // Stopped here and not in a base destructor, since run() belongs to this class and must have
    // returned before the object goes. stopThread also wakes the wait in run(), so the 4000 ms are
    // a limit that is rarely approached.
    ~BusyThread() override { stopThread (4000); }
    void run() override
    {
        while (! threadShouldExit())
            wait (2);
    }
};

/** The application's services, a device manager on its transport and the window's
    tick, all on the test clock, talking to the emulated device. */
struct StartUp : ::testing::Test, juce::ChangeListener
{
    StartUp()
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.deviceManagerLocksDevice = false;
        // The backend is handed over to the caller, so the fixture keeps only a plain pointer to
        // the emulator inside it. The pointer is null until this callback has run, which has to
        // happen before the WithState call at the end of the constructor.
        o.makePortBackend = [this] {
            auto backend = std::make_unique<Vort3EmulatorPortBackend>();
            emulator = &backend->GetEmulator();
            return backend;
        };
        app = std::make_unique<RigwrightApplication> (std::move (o));
        services = Era3Application::GetServices();
        auto archive = OpenBuiltInSkinArchive();
        RigwrightApplication::InitialiseServices (*services, *archive, app.get(), true);

        settings = dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
        link = std::make_unique<MidiProcessingTransport> (*services->m_midiProcessing);
        DEVICE_MANAGER_SERVICES s;
        s.transport = link.get();
        // The device manager's request for the lock is recorded instead of taken.
        s.deviceLock = nullptr;
        s.effectManager = services->m_effectManager;
        s.config = settings;
        s.blockLibrary = services->m_blockLibraryManager;
        dm = std::make_unique<TestDeviceManager> (s);
        // The manager gets a real thread that does no device work. RunStartUp takes its existence
        // as the sign of success, and the shut-down test needs one that truly runs.
        dm->m_threadFactory = [] (const DEVICE_INFO& info, const juce::String& name) {
            return std::make_unique<BusyThread> (info, name);
        };
        // The callback uses tick, which is created further down, so no notification may be
        // delivered between this line and that one.
        dm->addChangeListener (this);
        services->m_deviceManager = dm.get(); // what the shut-down stops

        transport = std::make_unique<TransportForTick> (*services->m_midiProcessing);
        lock = std::make_unique<DeviceLockForTick> (*services->m_deviceInUseLock);
        tickSettings = std::make_unique<SettingsForTick> (*settings);
        dmForTick = std::make_unique<DeviceManagerForTick> (*dm);
        // The tick reads time through this callback, so its intervals pass only when a test
        // advances the clock.
        tick = std::make_unique<MainWindowTick> (transport.get(), dmForTick.get(), tickSettings.get(), lock.get(),
                                                 host, nullptr, [this] { return (int64_t) clock.Now(); });

        // A device that the start-up accepts, version 33.4. A test that wants another version
        // overwrites these values before RunStartUp. "Stage Rig" is the text the tests expect back
        // from GetDeviceName.
        emulator->WithState ([] (VORT3_EMULATOR_STATE& state) {
            state.firmwareMajor = 33;
            state.firmwareMinor = 4;
            state.params[{ 1, 1334 }] = { 0.0f, "Stage Rig" };
        });
    }

    // The order matters: the listener goes first so that no callback reaches a tick already
    // deleted, the container forgets a manager it does not own, and the tick goes before the
    // manager it works on.
    ~StartUp() override
    {
        dm->removeChangeListener (this);
        services->m_deviceManager = nullptr;
        tick.reset();
        dm.reset();
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        // A change message carries no data, so the code is read from the event that is current at
        // delivery.
        const int code = dm->GetEvents().GetCurrent().code;
        notifications.add (code);
        tick->OnDeviceNotification (code);
    }

    /** Ticks until the start-up has run its course: the polling thread runs, or the
        ports were given up. Each request of a step is left to the transport and the
        emulator, which answer on their own threads, before the next tick. */
    void RunStartUp (int maxTicks = 600)
    {
        for (int i = 0; i < maxTicks; ++i)
        {
            clock.Advance (MainWindowTick::kTickIntervalMs);
            tick->Tick();
            // The step's own transaction is waited for as well as the idle state, so the next tick
            // finds an answer or a failure and not a request still pending.
            if (auto* t = dm->m_stepTransaction; t != nullptr)
            {
                ASSERT_TRUE (WaitFor ([t] { return t->GetStatus() != TRANSACTION_PENDING; }, kSettleMs));
            }
            ASSERT_TRUE (WaitFor ([this] { return IsSettled (*services->m_midiProcessing, *emulator); }, kSettleMs));
            // The two ways to finish: an accepted device gets a polling thread, a refused one has
            // its port names cleared. An accepted device leaves its name in m_midiIn.
            if (dm->m_pollingThread != nullptr || settings->m_midiIn.isEmpty())
                return;
        }
        FAIL() << "start-up did not finish";
    }

    // Members are destroyed in reverse order, so the clock, declared first, outlives the tick that
    // reads it. In the same way home outlives the application that keeps its settings there, and
    // link outlives dm.
    ManualClock clock { 200000 };
    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3Emulator* emulator = nullptr;
    StandaloneApplication standalone;
    std::unique_ptr<RigwrightApplication> app;
    SingletonContainer* services = nullptr;
    Era3GlobalConfiguration* settings = nullptr;
    std::unique_ptr<MidiProcessingTransport> link;
    std::unique_ptr<TestDeviceManager> dm;
    QuietTickHost host;
    std::unique_ptr<TransportForTick> transport;
    std::unique_ptr<DeviceLockForTick> lock;
    std::unique_ptr<SettingsForTick> tickSettings;
    std::unique_ptr<DeviceManagerForTick> dmForTick;
    std::unique_ptr<MainWindowTick> tick;
    juce::Array<int> notifications;
};
} // namespace

TEST_F (StartUp, ConnectsTakesLockIdentifiesAndStartsPolling)
{
    RunStartUp();

    EXPECT_TRUE (services->m_midiProcessing->ArePortsOpen());
    EXPECT_TRUE (tick->IsCommunicating());
    // Comparing with a one-entry array also proves that the lock was requested exactly once. The
    // leading 16 equals 0x10, the model number expected below.
    EXPECT_EQ (dm->m_lockRequests, juce::StringArray ("16:Vortane III Emulator:Vortane III Emulator"));
    EXPECT_TRUE (notifications.contains (4));
    DEVICE_INFO info;
    ASSERT_TRUE (dm->GetDeviceVersion (info, false));
    EXPECT_EQ (info.model, 0x10);
    EXPECT_EQ (info.major, 33u);
    EXPECT_EQ (info.minor, 4u);
    juce::String name;
    dm->GetDeviceName (name);
    EXPECT_EQ (name, "Stage Rig");
    EXPECT_NE (dm->m_pollingThread, nullptr);
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
    EXPECT_EQ (settings->m_midiIn, "Vortane III Emulator");
}

// Version 3.01 is one minor step below the 3.02 named in the message, so this tests the edge of
// the rule. The constructor's 33.4 must be replaced before the first tick.
TEST_F (StartUp, OldFirmwareIsRefusedAndPortsForgotten)
{
    emulator->WithState ([] (VORT3_EMULATOR_STATE& state) {
        state.firmwareMajor = 3;
        state.firmwareMinor = 1;
    });
    RunStartUp();

    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Incompatible Firmware Version");
    EXPECT_EQ (dialogs.LastText(), "Rigwright III version 1.15.07 requires Vortane III firmware version 3.02 or later.\n"
                                   "Please update the connected device.");
    EXPECT_TRUE (settings->m_midiIn.isEmpty());
    EXPECT_TRUE (settings->m_midiOut.isEmpty());
    EXPECT_FALSE (services->m_midiProcessing->IsRunning());
    EXPECT_FALSE (services->m_midiProcessing->IsInputOpen() || services->m_midiProcessing->IsOutputOpen());
    EXPECT_EQ (dm->m_pollingThread, nullptr);
}

// 0x40 | 2 is 66, which a plain comparison with 3 would accept. The refusal shows that the 0x40
// bit is left out of the comparison, making this 2.50, below 3.02.
TEST_F (StartUp, BetaOfOldFirmwareIsRefusedToo)
{
    emulator->WithState ([] (VORT3_EMULATOR_STATE& state) {
        state.firmwareMajor = 0x40 | 2;
        state.firmwareMinor = 50;
    });
    RunStartUp();
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Incompatible Firmware Version");
    EXPECT_TRUE (settings->m_midiIn.isEmpty());
}

TEST_F (StartUp, ShutDownWhileThreadsRunStopsThemAndLosesNoSettings)
{
    RunStartUp();
    auto* polling = dm->m_pollingThread.get();
    ASSERT_NE (polling, nullptr);
    // A thread object may exist before its thread runs; without this wait, finding it stopped
    // later would prove nothing.
    ASSERT_TRUE (WaitFor ([polling] { return polling->isThreadRunning(); }));
    ASSERT_TRUE (services->m_midiProcessing->IsRunning());
    // Changed in memory only, so finding it in the file afterwards shows that the shut-down wrote
    // the settings.
    settings->m_presetMru = "kept";

    RigwrightApplication::ShutdownServices (*services, true);
    // The pointer is read after the shut-down, so this relies on the manager keeping the stopped
    // thread object.
    EXPECT_FALSE (polling->isThreadRunning());
    EXPECT_FALSE (services->m_midiProcessing->IsRunning());
    EXPECT_FALSE (services->m_midiProcessing->IsInputOpen() || services->m_midiProcessing->IsOutputOpen());
    const auto file = settings->GetSettingsFile();
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_TRUE (file.loadFileAsString().contains ("kept"));
    EXPECT_TRUE (file.loadFileAsString().contains ("Vortane III Emulator"));
}

namespace
{
// Does for a manager owned by the container what the fixture's callback does for its own. Both
// references must outlive it, so it is declared after the tick and therefore destroyed before it.
struct ForwardNotifications final : juce::ChangeListener
{
    ForwardNotifications (Era3DeviceManager& d, MainWindowTick& t) : dm (d), tick (t) { dm.addChangeListener (this); }
    ~ForwardNotifications() override { dm.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        codes.add (dm.GetEvents().GetCurrent().code);
        tick.OnDeviceNotification (codes.getLast());
    }
    Era3DeviceManager& dm;
    MainWindowTick& tick;
    juce::Array<int> codes;
};
} // namespace

// The editor's own device manager from the container, as the application runs it.
TEST (StartUpWithEditorServices, IdentifiesTheEmulatedDeviceAndShutsDownCleanly)
{
    ManualClock clock { 300000 };
    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3Emulator* emulator = nullptr;
    StandaloneApplication standalone;
    Vort3SingletonContainer::AllowNewServicesForTests();
    Vort3SingletonContainer::Options o;
    o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
    o.deviceManagerLocksDevice = false;
    o.makePortBackend = [&emulator] {
        auto backend = std::make_unique<Vort3EmulatorPortBackend>();
        emulator = &backend->GetEmulator();
        return backend;
    };
    RigwrightApplication app (std::move (o));
    auto& services = *Era3Application::GetServices();
    auto archive = OpenBuiltInSkinArchive();
    ASSERT_TRUE (RigwrightApplication::InitialiseServices (services, *archive, &app, true));
    ASSERT_NE (services.m_deviceManager, nullptr);
    emulator->WithState ([] (VORT3_EMULATOR_STATE& state) {
        state.firmwareMajor = 33;
        state.firmwareMinor = 4;
        state.params[{ 1, 1334 }] = { 0.0f, "Stage Rig" };
    });

    auto& settings = *dynamic_cast<Era3GlobalConfiguration*> (services.m_globalConfiguration);
    QuietTickHost host;
    TransportForTick transport (*services.m_midiProcessing);
    DeviceLockForTick lock (*services.m_deviceInUseLock);
    SettingsForTick tickSettings (settings);
    DeviceManagerForTick dm (*services.m_deviceManager);
    MainWindowTick tick (&transport, &dm, &tickSettings, &lock, host, nullptr, [&clock] { return (int64_t) clock.Now(); });
    ForwardNotifications forward (*services.m_deviceManager, tick);

    // The transport and the emulator answer on their threads; each tick waits for them.
    // The clock only moves once both are idle, so no reply can time out under a loaded machine.
    const auto giveUp = juce::Time::getMillisecondCounter() + 60000;
    // Ends on code 4, after 3000 ticks or at the real-time limit. That limit uses JUCE's counter
    // because the test clock would not notice a hang. The assertion after the loop tells success
    // from giving up.
    for (int i = 0; i < 3000 && ! forward.codes.contains (4) && juce::Time::getMillisecondCounter() < giveUp; ++i)
    {
        clock.Advance (MainWindowTick::kTickIntervalMs);
        tick.Tick();
        ASSERT_TRUE (WaitFor ([&] { return IsSettled (*services.m_midiProcessing, *emulator); }, kSettleMs));
    }
    ASSERT_TRUE (forward.codes.contains (4));
    EXPECT_TRUE (tick.IsCommunicating());
    DEVICE_INFO info;
    ASSERT_TRUE (services.m_deviceManager->GetDeviceVersion (info, false));
    EXPECT_EQ (info.major, 33u);
    EXPECT_EQ (info.minor, 4u);
    juce::String name;
    services.m_deviceManager->GetDeviceName (name);
    EXPECT_EQ (name, "Stage Rig");
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
    EXPECT_EQ (settings.m_midiIn, "Vortane III Emulator");
    ASSERT_NE (ModelDeviceServices::Get(), nullptr);
    EXPECT_TRUE (ModelDeviceServices::Get()->IsDeviceIdentified());
    EXPECT_EQ (ModelDeviceServices::Get()->GetDevicePresetCount(), 512);

    // Called while the tick's adapters and the emulator still exist; settings is a reference into
    // the container and is read once more below.
    RigwrightApplication::ShutdownServices (services, true);
    EXPECT_FALSE (services.m_midiProcessing->IsRunning());
    EXPECT_TRUE (settings.GetSettingsFile().existsAsFile());
}
