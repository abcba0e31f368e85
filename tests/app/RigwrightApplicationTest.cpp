/*
 * Runs the application object and its real services without a window, on emulated or fake MIDI
 * ports and under temporary folders. A test builds a rig, which creates the services, then usually
 * initialises them and, where ports have to open, lays the window's tick over the same services.
 * Time for the tick moves only when a test steps the clock. The single-instance tests start helper
 * processes that compete for the same instance name. Settings are reached through the running
 * application, so the rig has to outlive everything that uses them.
 */
#include "app/RigwrightApplication.h"
#include "editor/EditorServices.h"
#include "editor/controls/Era3ControlManager.h"

#include "app/DeviceLockForTick.h"
#include "app/SettingsForTick.h"
#include "app/TransportForTick.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "device/link/DeviceInUseLock.h"
#include "device/link/MidiProcessing.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"

#include "support/DispatchUntil.h"
#include "support/FakePortBackend.h"
#include "support/InstanceHelper.h"
#include "support/ManualClock.h"
#include "support/QuietTickHost.h"
#include "support/ScriptedDialogs.h"
#include "support/ScopedEnvironment.h"
#include "support/StandaloneApplication.h"
#include "support/TempHome.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
// The identifier comes from the name alone, so an input and an output of the same name share it:
// both ends of the fake device are "fake:Vortane III MIDI 1".
MIDI_PORT_INFO Port (const juce::String& name)
{
    MIDI_PORT_INFO p;
    p.name = name;
    p.identifier = "fake:" + name;
    return p;
}

// The wanted device is first in neither list: the emulator is added before the fake backend, and
// "Other Synth" precedes the device among the inputs. Picking simply the first port would
// therefore fail the test that prefers the real device.
std::unique_ptr<MidiPortBackend> EmulatorAndRealDevice()
{
    auto fake = std::make_unique<FakePortBackend>();
    fake->SetInputs ({ Port ("Other Synth"), Port ("Vortane III MIDI 1") });
    fake->SetOutputs ({ Port ("Vortane III MIDI 1") });
    auto combined = std::make_unique<CombinedPortBackend>();
    combined->Add (std::make_unique<Vort3EmulatorPortBackend>());
    combined->Add (std::move (fake));
    return combined;
}

/** The application object without its window: services under a temporary home. */
struct AppRig
{
    explicit AppRig (std::function<std::unique_ptr<MidiPortBackend>()> ports = {}, juce::String instanceName = {})
    {
        // Each test creates a new set of services in the same process, so this comes before the
        // application object is made.
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        // An empty function means the emulator alone, which is what the constructor taking just an
        // instance name relies on.
        o.makePortBackend = ports ? std::move (ports) : [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
        o.deviceManagerLocksDevice = false;
        app = std::make_unique<RigwrightApplication> (std::move (o), instanceName);
    }

    explicit AppRig (juce::String instanceName) : AppRig ({}, std::move (instanceName)) {}

    bool Initialise (bool firstRun = true)
    {
        // The archive lives only until this call returns; the services, owned through the
        // application, live on after it.
        auto archive = OpenBuiltInSkinArchive();
        return RigwrightApplication::InitialiseServices (*Services(), *archive, app.get(), firstRun);
    }

    static Vort3GlobalConfiguration& Settings()
    {
        // Valid only while a rig's application exists, since the getter gives null without one.
        // The reference must not be kept beyond the rig.
        return *dynamic_cast<Vort3GlobalConfiguration*> (Era3Application::GetGlobalConfiguration());
    }

    static SingletonContainer* Services() { return Era3Application::GetServices(); }

    // First in, last out: the transport and the emulator read the clock on their threads
    // for as long as the services live.
    ManualClock clock { 100000 };
    ScriptedDialogs dialogs;
    TempFolder home;
    StandaloneApplication standalone;
    std::unique_ptr<RigwrightApplication> app;
};

/** The window's tick over the application's real services, on the test clock. */
struct TickRig
{
    // The adapters and the host are declared before the tick because it is built with them, and
    // they are destroyed after it. The clock lambda captures this, so the rig must stay where it
    // was constructed, and the AppRig must be declared first so that it outlives this one.
    explicit TickRig (AppRig& rig)
        : clock (rig.clock),
          transport (*rig.Services()->m_midiProcessing),
          lock (*rig.Services()->m_deviceInUseLock),
          settings (*dynamic_cast<Era3GlobalConfiguration*> (rig.Services()->m_globalConfiguration)),
          tick (&transport, nullptr, &settings, &lock, host, nullptr, [this] { return (int64_t) clock.Now() + wallAhead; })
    {
    }

    void Step (uint32_t ms = MainWindowTick::kTickIntervalMs)
    {
        // The clock moves first, so that the tick sees the whole interval as already elapsed.
        clock.Advance (ms);
        tick.Tick();
    }

    /** The machine sleeps for `ms`: the wall clock runs on, the millisecond counter does
        not; then the next tick comes. */
    void SleepThenStep (int64_t ms)
    {
        // SleepThenStep (10001) moves the wall clock by 10001 ms plus one tick interval but the
        // millisecond counter by the interval alone. That gap is what sets a sleep apart from a
        // long Step, where both advance equally.
        wallAhead += ms;
        Step();
    }

    // Adds up over several sleeps and is not reset after a step: once the machine has woken, the
    // wall clock stays ahead of the counter.
    int64_t wallAhead = 0;

    ManualClock& clock;
    QuietTickHost host;
    TransportForTick transport;
    DeviceLockForTick lock;
    SettingsForTick settings;
    MainWindowTick tick;
};
} // namespace

namespace
{
/** The application as main() makes it, on the system's folders: HOME and XDG_CONFIG_HOME
    point into a temporary folder. */
struct SystemFoldersRig
{
    /** The application on the folders as they are now. */
    void Start()
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        // No settings folders are set here, unlike in AppRig, so the services have to find them
        // through the environment this rig has redirected.
        Vort3SingletonContainer::Options o;
        o.makePortBackend = [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
        o.deviceManagerLocksDevice = false;
        app = std::make_unique<RigwrightApplication> (std::move (o));
    }

    // Used both for the environment variable and for the path the test expects, so the two cannot
    // drift apart.
    static juce::File Config (const juce::File& home) { return home.getChildFile ("xdg config"); }

    ManualClock clock { 100000 };
    ScriptedDialogs dialogs;
    TempHome home;
    // Declared after home, whose folder it reads. It is in force as soon as the rig is
    // constructed, so a test can lay out files before Start builds the application on them.
    ScopedEnvironment xdg { "XDG_CONFIG_HOME", Config (home.folder.Get()).getFullPathName().toRawUTF8() };
    StandaloneApplication standalone;
    std::unique_ptr<RigwrightApplication> app;
};

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs on.
void WriteSettings (const juce::File& file, const juce::String& updateHost)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n"
                                       "  <VALUE name=\"UPDATE_HOST\" val=\"" + updateHost + "\"/>\n</PROPERTIES>\n"));
}
} // namespace

// Issue 139: the README and Preferences name the config folder; the program read and wrote
// ~/Korrin Audio/Rigwright III/, so an UPDATE_HOST put where the README says was never used
// (nor opened to plain http). A file at the old place is moved once; with a file in each
// place the new one is used and the old one left alone.
TEST (RigwrightApplication, UsesTheSettingsOfTheConfigFolderAndMovesThoseOfTheOldPlace)
{
    struct CASE
    {
        bool atOldPlace, atNewPlace;
        const char* used;
    };
    // Port 1111 marks the file at the old place and 2222 the one at the new, so the address in use
    // tells which file was read. With both present the expected address is 2222.
    const CASE cases[] = {
        { false, true, "http://127.0.0.1:2222" },
        { true, false, "http://127.0.0.1:1111" },
        { true, true, "http://127.0.0.1:2222" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.atOldPlace ? "old " : "") + (c.atNewPlace ? "new" : ""));
        // A new rig for each case gives it an empty home, so that a file moved or saved by one
        // case cannot affect the next.
        SystemFoldersRig rig;
        const auto home = rig.home.folder.Get();
        const auto oldFile = home.getChildFile ("Korrin Audio/Rigwright III/Rigwright III.settings");
        const auto newFile = SystemFoldersRig::Config (home).getChildFile ("Korrin Audio/Rigwright III/Rigwright III.settings");
        if (c.atOldPlace)
            WriteSettings (oldFile, "http://127.0.0.1:1111");
        if (c.atNewPlace)
            WriteSettings (newFile, "http://127.0.0.1:2222");
        // The files have to be in place by now. The path is checked before the services are
        // initialised, so even a file found only at the old place must have been taken over while
        // the application was constructed.
        rig.Start();
        EXPECT_EQ (AppRig::Settings().GetSettingsFile(), newFile);

        auto archive = OpenBuiltInSkinArchive();
        auto* services = dynamic_cast<Vort3SingletonContainer*> (AppRig::Services());
        ASSERT_NE (services, nullptr);
        EXPECT_FALSE (services->IsFirstRun()) << "a moved file is no first run";
        ASSERT_TRUE (RigwrightApplication::InitialiseServices (*services, *archive, rig.app.get(), services->IsFirstRun()));
        EXPECT_EQ (AppRig::Settings().m_updateHost, c.used);
        EXPECT_TRUE (IsPermittedRequestAddress (juce::URL (juce::String (c.used) + "/feed.xml"))) << "the setting opens its plain http";
        // Shutting down with true saves the settings, so the checks below also show that the save
        // goes to the new place and keeps the address.
        RigwrightApplication::ShutdownServices (*AppRig::Services(), true);

        EXPECT_TRUE (newFile.loadFileAsString().contains (c.used));
        // The old file remains only in the third case: in the first it never existed, and in the
        // second it was moved.
        EXPECT_EQ (oldFile.existsAsFile(), c.atOldPlace && c.atNewPlace) << "moved, unless there was a newer file";
        if (c.atOldPlace && c.atNewPlace)
            EXPECT_TRUE (oldFile.loadFileAsString().contains ("1111"));
        // Other data files must not be written to the old folder either.
        EXPECT_FALSE (home.getChildFile ("Korrin Audio/Rigwright III/color-assignments_iii.dat").exists());
    }
}

TEST (RigwrightApplication, GettersFollowTheRunningApplication)
{
    // These hold only if the tests run earlier in this process have destroyed their applications.
    EXPECT_EQ (Era3Application::GetRunning(), nullptr);
    EXPECT_EQ (Era3Application::GetMidiProcessing(), nullptr);
    EXPECT_EQ (Era3Application::GetGlobalConfiguration(), nullptr);
    {
        AppRig rig;
        EXPECT_EQ (Era3Application::GetRunning(), rig.app.get());
        EXPECT_NE (Era3Application::GetMidiProcessing(), nullptr);
        EXPECT_NE (Era3Application::GetSkinManager(), nullptr);
        EXPECT_NE (Era3Application::GetLanguageManager(), nullptr);
        EXPECT_NE (Era3Application::GetDeviceInUseLock(), nullptr);
        EXPECT_EQ (rig.app->getApplicationName(), "Rigwright III");
        EXPECT_EQ (rig.app->getApplicationVersion(), "1.15.07");
    }
    EXPECT_EQ (Era3Application::GetMidiProcessing(), nullptr);
}

TEST (RigwrightApplication, SecondInstanceRefusedUnlessAllowed)
{
    AppRig rig (instancehelper::TestInstanceName());
    // The framework's own check, keyed by the application name, stays off.
    EXPECT_TRUE (rig.app->moreThanOneInstanceAllowed());
    ASSERT_TRUE (rig.app->ClaimInstance());
    EXPECT_TRUE (rig.app->HoldsInstance());

    // The helper exits with 3 when its start is refused and with 0, as at the end of this test,
    // when it may run.
    EXPECT_EQ (instancehelper::RunTry (rig.app->GetInstanceName()), 3);
    // The refused start is reported through the message loop, so the loop has to run before the
    // alert can be seen.
    ASSERT_TRUE (DispatchUntil ([&] { return ! rig.dialogs.GetShown().empty(); }));
    EXPECT_EQ (rig.dialogs.LastText(),
               "Another instance of Rigwright III was trying to start.\nOnly one instance can execute at a time.");

    rig.app->ReleaseInstance();
    // With this setting a claim succeeds without taking the instance, which leaves the name free
    // for the helper. The earlier claim is released first, as it would still block the helper.
    rig.Settings().m_allowMoreThanOne = true;
    EXPECT_TRUE (rig.app->ClaimInstance());
    EXPECT_FALSE (rig.app->HoldsInstance());
    EXPECT_EQ (instancehelper::RunTry (rig.app->GetInstanceName()), 0);
}

TEST (RigwrightApplication, StartRefusedWhileAnotherProcessHoldsTheInstance)
{
    AppRig rig (instancehelper::TestInstanceName());
    juce::ChildProcess running;
    ASSERT_TRUE (instancehelper::StartHolding (running, rig.app->GetInstanceName()));
    EXPECT_FALSE (rig.app->ClaimInstance());
    // Waits for the helper's own output, which shows that the process holding the instance heard
    // of the refused start.
    EXPECT_TRUE (lockhelper::ReadUntil (running, "told"));
    // Destroying a juce::ChildProcess does not end its process, so the holder is stopped here.
    running.kill();
}

namespace
{
/** Dialogs whose messages stay open until the test closes them. */
class HeldDialogs final : public Dialogs
{
public:
    // Takes over as the installed dialogs for its lifetime. The destructor installs null and does
    // not bring back the earlier ones, so it is declared after the rig and messages sent later do
    // not reach the rig's dialogs.
    HeldDialogs() { Dialogs::Install (this); }
    ~HeldDialogs() override { Dialogs::Install (nullptr); }

    void ShowMessage (Icon, const juce::String&, const juce::String& text, std::function<void()> onClosed) override
    {
        texts.add (text);
        // The callback is kept and not run, so to the application the alert is still open.
        open.push_back (std::move (onClosed));
    }
    // Answers no at once; only messages are held open.
    void AskYesNo (Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                   std::function<void (bool)> onAnswer) override
    {
        if (onAnswer)
            onAnswer (false);
    }
    // An empty file stands for a cancelled chooser.
    void ChooseFile (bool, const juce::String&, const juce::File&, const juce::String&,
                     std::function<void (juce::File)> onChosen) override
    {
        if (onChosen)
            onChosen ({});
    }
    // Closes the oldest open message; there must be one. The callback is moved out and its entry
    // erased before it runs, because it may show another message, and the push_back could then
    // invalidate the entry being called.
    void CloseFirst()
    {
        auto onClosed = std::move (open.front());
        open.erase (open.begin());
        if (onClosed)
            onClosed();
    }

    // Keeps the text of closed messages too, so its size counts all alerts shown so far, while
    // open shrinks as they are closed.
    juce::StringArray texts;
    std::vector<std::function<void()>> open;
};
} // namespace

// Issue 117: each later start raised an alert of its own, a burst of them one per start.
TEST (RigwrightApplication, LaterStartsShowOneAlertAtATime)
{
    AppRig rig (instancehelper::TestInstanceName());
    HeldDialogs dialogs;
    ASSERT_TRUE (rig.app->ClaimInstance());

    EXPECT_EQ (instancehelper::RunTry (rig.app->GetInstanceName()), 3);
    ASSERT_TRUE (DispatchUntil ([&] { return dialogs.texts.size() == 1; }));
    EXPECT_TRUE (dialogs.texts[0].startsWith ("Another instance of Rigwright III was trying to start."));
    // More starts while it is open: the framework's entry point too.
    EXPECT_EQ (instancehelper::RunTry (rig.app->GetInstanceName()), 3);
    rig.app->anotherInstanceStarted ({});
    rig.app->anotherInstanceStarted ({});
    // The condition is never true, so the loop runs for the full 200 ms and gives any surplus
    // alert time to appear before the count is checked.
    DispatchUntil ([] { return false; }, 200);
    EXPECT_EQ (dialogs.texts.size(), 1);

    dialogs.CloseFirst();
    // With the first alert closed, the next start must raise a new one. This catches an open-alert
    // mark that is never cleared.
    EXPECT_EQ (instancehelper::RunTry (rig.app->GetInstanceName()), 3);
    EXPECT_TRUE (DispatchUntil ([&] { return dialogs.texts.size() == 2; })) << "a start after the alert closed";
    dialogs.CloseFirst();
    rig.app->ReleaseInstance();
}

// Issue 57: a test run told the user's running editor that another instance was starting.
// Applications under test run under names of their own; the shipped one's is never used
// (the test main checks the same for the whole run).
TEST (RigwrightApplication, TestsNeverUseTheShippedInstanceName)
{
    // Built without an instance name, so the name checked here is the one the application falls
    // back to in tests. The displayed application name stays the shipped one.
    AppRig rig;
    EXPECT_EQ (rig.app->getApplicationName(), "Rigwright III");
    EXPECT_NE (rig.app->GetInstanceName(), Era3Application::kApplicationName);
    ASSERT_TRUE (rig.app->ClaimInstance());
    EXPECT_TRUE (SingleInstance::GetNamesUsed().contains (rig.app->GetInstanceName()));
    EXPECT_FALSE (SingleInstance::GetNamesUsed().contains (Era3Application::kApplicationName));
}

TEST (RigwrightApplication, StartUpLoadsSkinTextsLibraryAndLayouts)
{
    AppRig rig;
    ASSERT_TRUE (rig.Initialise());
    EXPECT_TRUE (rig.dialogs.GetShown().empty()) << rig.dialogs.LastText();

    juce::String text;
    ASSERT_TRUE (Era3Application::GetLanguageManager()->LookupText (104, text));
    EXPECT_EQ (text, "Communications can only be paused from the Rigwright home screen.");
    EXPECT_FALSE (Era3Application::GetEffectLayoutManager()->GetEffectLayouts().empty());
    // The control styles are read right after the skin, and the panels reach them.
    auto* controls = EditorServices::Current().controls;
    // The panels' services and the application must hand out the same manager, since a second one
    // would not have the styles that were loaded.
    ASSERT_NE (controls, nullptr);
    EXPECT_EQ (controls, Era3Application::GetControlManager());
    const auto* page = controls->GetStyles().Find<VEXLLabelComponent::PROPERTIES> ("labelPage");
    ASSERT_NE (page, nullptr);
    // The bounds come from the skin's data, so exact numbers show that the style was parsed and
    // not left at its defaults.
    EXPECT_EQ (page->bounds, juce::Rectangle<int> (190, 18, 110, 36));
    EXPECT_TRUE (juce::File (rig.Settings().m_blocksDefsDir).isDirectory());
    EXPECT_TRUE (rig.app->AreTooltipsOn());
}

TEST (RigwrightApplication, TooltipsFollowTheSetting)
{
    AppRig rig;
    rig.Settings().m_showTooltips = false;
    // Saved before initialising, so the value holds even if the settings are read from disk again.
    // Passing false then makes this a later run, where the user's choice counts.
    rig.Settings().Save();
    ASSERT_TRUE (rig.Initialise (false));
    EXPECT_FALSE (rig.app->AreTooltipsOn());
    rig.app->EnableTooltips (true);
    EXPECT_TRUE (rig.app->AreTooltipsOn());
    rig.app->EnableTooltips (false);
    EXPECT_FALSE (rig.app->AreTooltipsOn());
}

TEST (RigwrightApplication, FirstRunConnectsToEmulatorWithoutRealDevice)
{
    AppRig rig;
    ASSERT_TRUE (rig.Initialise());
    EXPECT_EQ (rig.Settings().m_midiIn, "Vortane III Emulator");
    EXPECT_EQ (rig.Settings().m_midiOut, "Vortane III Emulator");

    TickRig t (rig);
    t.tick.Tick();
    auto* transport = Era3Application::GetMidiProcessing();
    EXPECT_TRUE (transport->IsInputOpen());
    EXPECT_TRUE (transport->IsOutputOpen());
    EXPECT_TRUE (transport->IsRunning());
    // The first tick opens the ports and starts the transport; the connection is reported only
    // after a further one, so tests that need it tick twice.
    t.Step();
    EXPECT_TRUE (t.tick.IsCommunicating());
    EXPECT_TRUE (t.host.connected);
}

TEST (RigwrightApplication, FirstRunPrefersRealDevicePorts)
{
    AppRig rig (EmulatorAndRealDevice);
    ASSERT_TRUE (rig.Initialise());
    EXPECT_EQ (rig.Settings().m_midiIn, "Vortane III MIDI 1");
    EXPECT_EQ (rig.Settings().m_midiOut, "Vortane III MIDI 1");
}

TEST (RigwrightApplication, LaterRunKeepsChosenPorts)
{
    AppRig rig;
    // The emulator's backend, the only one here, is not given a port of this name. A later run
    // must keep the choice even so, as a device may just be unplugged, and not fall back to the
    // emulator as a first run would.
    rig.Settings().m_midiIn = "My Interface";
    rig.Settings().Save();
    ASSERT_TRUE (rig.Initialise (false));
    EXPECT_EQ (rig.Settings().m_midiIn, "My Interface");
}

TEST (RigwrightApplication, SleepResetsRealTransportAndReopensAfterFiveSeconds)
{
    AppRig rig;
    ASSERT_TRUE (rig.Initialise());
    TickRig t (rig);
    auto* transport = Era3Application::GetMidiProcessing();
    t.tick.Tick();
    t.Step();
    ASSERT_TRUE (t.tick.IsCommunicating());

    t.SleepThenStep (10001);
    EXPECT_FALSE (transport->IsRunning());
    EXPECT_FALSE (transport->IsInputOpen());
    EXPECT_FALSE (t.tick.IsCommunicating());

    // 4900 ms after the reset is still short of the five seconds, so the ports stay closed. The
    // next 200 ms make it 5100, and that tick reopens them.
    t.Step (4900);
    EXPECT_FALSE (transport->IsInputOpen());
    t.Step (200);
    EXPECT_TRUE (transport->IsInputOpen());
    EXPECT_TRUE (transport->IsRunning());
    // Reopening does not count as connected by itself; as after the start, one more tick is
    // needed.
    t.Step();
    EXPECT_TRUE (t.tick.IsCommunicating());
}

TEST (RigwrightApplication, ForgettingPortsClosesRealTransportAndReleasesLock)
{
    AppRig rig;
    ASSERT_TRUE (rig.Initialise());
    TickRig t (rig);
    t.tick.Tick();
    auto* lock = Era3Application::GetDeviceInUseLock();
    // A name of this test's own, so that the lock is a system-wide one.
    const auto unique = juce::Uuid().toDashedString();
    ASSERT_TRUE (lock->Acquire (0x10, unique, unique, false));

    t.tick.ForgetPorts();
    auto* transport = Era3Application::GetMidiProcessing();
    EXPECT_FALSE (transport->IsRunning());
    EXPECT_FALSE (transport->IsInputOpen() || transport->IsOutputOpen());
    EXPECT_FALSE (lock->IsHeld());
    // The stored port name goes as well, so later ticks have nothing to reopen.
    EXPECT_TRUE (rig.Settings().m_midiIn.isEmpty());
}

TEST (RigwrightApplication, ShutDownStopsTransportAndSavesSettings)
{
    AppRig rig;
    ASSERT_TRUE (rig.Initialise());
    TickRig t (rig);
    t.tick.Tick();
    auto* transport = Era3Application::GetMidiProcessing();
    ASSERT_TRUE (transport->IsRunning());
    const auto file = rig.Settings().GetSettingsFile();
    // Initialising has not written the file, so the one found after the shut-down can only come
    // from the shut-down.
    ASSERT_FALSE (file.existsAsFile());

    RigwrightApplication::ShutdownServices (*AppRig::Services(), true);
    // The shut-down stops the services without deleting them: they go with the application object,
    // so the transport can still be asked here.
    EXPECT_FALSE (transport->IsRunning());
    EXPECT_FALSE (transport->IsInputOpen() || transport->IsOutputOpen());
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_TRUE (file.loadFileAsString().contains ("Vortane III Emulator"));
}

TEST (RigwrightApplication, RefusedInstanceDoesNotWriteSettings)
{
    AppRig rig;
    // False stands for a start that was turned away. It must leave the disk alone, or it could
    // overwrite the settings of the instance that is running.
    RigwrightApplication::ShutdownServices (*AppRig::Services(), false);
    EXPECT_FALSE (rig.Settings().GetSettingsFile().existsAsFile());
}
