/*
 * Builds the singleton container over a temporary home folder and an emulated MIDI backend, then
 * checks which services exist, the order they come and go in, and what the process-wide look-ups
 * answer. The services outlast no container, and a deleted one stays null until new services are
 * allowed again, so a ContainerRig comes first in each container test and grants that in its
 * constructor. The container reports its steps into lists held by the rig, during its own
 * destruction too, so the rig has to be declared before it. The later tests share one home between
 * two runs, hold a lock from another process, or drive the queue with a manual clock.
 */
#include "app/Vort3SingletonContainer.h"

#include "app/ServiceSingleton.h"
#include "editor/EditorServices.h"
#include "editor/controls/Era3ControlManager.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/DeviceInUseLock.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/Vort3CommDevice.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/VexlLookAndFeel.h"

#include "support/DeviceLockHelper.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
struct ContainerRig
{
    // Without this call, services deleted by an earlier test in the same process would stay null
    // in the next container.
    ContainerRig() { Vort3SingletonContainer::AllowNewServicesForTests(); }

    // Can be called more than once on a rig: the containers then share one home folder, and their
    // steps are appended to the same two lists.
    Vort3SingletonContainer::Options Options (std::function<std::unique_ptr<MidiPortBackend>()> ports = {})
    {
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        // An empty std::function tests false, so a test that passes no factory gets a plain
        // emulator backend.
        o.makePortBackend = ports ? std::move (ports) : [] { return std::make_unique<Vort3EmulatorPortBackend>(); };
        o.deviceManagerLocksDevice = false;
        // Captures the rig itself and is called for deletions as well, so the rig must outlive any
        // container built from these options.
        o.onStep = [this] (const char* step, bool creating) { (creating ? created : deleted).add (step); };
        return o;
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    juce::StringArray created, deleted;
};

// Asks for its own singleton while that singleton is still being constructed, and keeps the answer
// for the test to read.
struct SelfAsking
{
    SelfAsking() : seen (ServiceSingleton<SelfAsking>::Get()) {}
    void* seen;
};

} // namespace

TEST (Vort3SingletonContainer, CreatesServicesInOrderAndLoadsSettingsLast)
{
    ContainerRig rig;
    {
        Vort3SingletonContainer c (rig.Options());
        // Comparing one joined string catches a missing, added or swapped step alike.
        EXPECT_EQ (rig.created.joinIntoString (", "),
                   "skin store, transport, image depot, settings, effect catalogue, effect layouts, block library, "
                   "language texts, snapshot list, preset translator, device lock holder, device manager, "
                   "command target, control manager, load settings");
        EXPECT_NE (c.m_midiProcessing, nullptr);
        EXPECT_NE (c.m_globalConfiguration, nullptr);
        EXPECT_NE (c.m_effectManager, nullptr);
        EXPECT_NE (c.m_effectLayoutManager, nullptr);
        EXPECT_NE (c.m_presetTranslator, nullptr);
        EXPECT_NE (c.m_skinManager, nullptr);
        EXPECT_NE (c.m_imageDepot, nullptr);
        EXPECT_NE (c.m_blockLibraryManager, nullptr);
        EXPECT_NE (c.m_languageManager, nullptr);
        EXPECT_NE (c.m_snapshotList, nullptr);
        EXPECT_NE (c.m_deviceManager, nullptr);
        // An assertion that ends the test, because the next lines dereference the pointer.
        ASSERT_NE (c.m_controlManager, nullptr);
        EXPECT_EQ (EditorServices::Current().controls, c.m_controlManager);
        EXPECT_EQ (c.m_controlManager->GetServices().skin, c.m_skinManager);
        EXPECT_EQ (c.m_controlManager->GetServices().deviceManager, c.m_deviceManager);
        ASSERT_NE (ModelDeviceServices::Get(), nullptr); // the model asks the device manager
        // No port has been opened here, so the model has to get plain "nothing there" answers from
        // a manager that has no device.
        EXPECT_FALSE (ModelDeviceServices::Get()->IsDeviceIdentified());
        EXPECT_EQ (ModelDeviceServices::Get()->GetDevicePresetCount(), 0);
        ASSERT_NE (c.m_deviceInUseLock, nullptr);
        EXPECT_FALSE (c.m_deviceInUseLock->IsHeld());
        EXPECT_FALSE (c.m_midiProcessing->IsRunning()); // the window starts it
        EXPECT_EQ (MidiProcessing::GetInstance(), c.m_midiProcessing);
        // Panels and the batch setter reach the device manager through the container.
        const auto comm = VORT3_COMM_SERVICES::FromProcess();
        EXPECT_EQ (comm.transport, c.m_midiProcessing);
        EXPECT_EQ (comm.effects, c.m_effectManager);
        EXPECT_NE (comm.config, nullptr);
        ASSERT_NE (comm.device, nullptr);
        EXPECT_EQ (comm.device->GetBlockChannel (46), 0);
        ASSERT_NE (c.m_paramBatchDevice, nullptr);
        // Compares addresses: the batch device and the device manager must share one event object,
        // not hold equal ones.
        EXPECT_EQ (&c.m_paramBatchDevice->GetEvents(), &c.m_deviceManager->GetEvents());
    }
    // The container is gone at this point, so the look-ups have to answer null rather than a
    // pointer to a deleted object.
    EXPECT_EQ (VORT3_COMM_SERVICES::FromProcess().device, nullptr);
    EXPECT_EQ (EditorServices::Current().controls, nullptr);
    // This is not the creation order reversed: the device manager is made twelfth but deleted
    // first, and the transport is made second but deleted second to last. "load settings" creates
    // no service, so 15 creation steps face 14 deletions.
    EXPECT_EQ (rig.deleted.joinIntoString (", "),
               "device manager, effect catalogue, effect layouts, block library, language texts, command target, "
               "control manager, snapshot list, skin store, image depot, settings, preset translator, transport, "
               "device lock holder");
    EXPECT_EQ (MidiProcessing::GetInstance(), nullptr);
    EXPECT_EQ (ModelDeviceServices::Get(), nullptr);
}

TEST (Vort3SingletonContainer, DeletedServiceIsNotMadeAgain)
{
    ContainerRig rig;
    {
        Vort3SingletonContainer c (rig.Options());
    }
    EXPECT_EQ (ServiceSingleton<Vort3GlobalConfiguration>::Peek(), nullptr);
    // Built on purpose without allowing new services again, so the singletons stay null while the
    // container itself still constructs.
    Vort3SingletonContainer again (rig.Options());
    EXPECT_EQ (again.m_globalConfiguration, nullptr);
    EXPECT_EQ (again.m_midiProcessing, nullptr);
    EXPECT_EQ (again.m_effectManager, nullptr);
    EXPECT_NE (again.m_deviceInUseLock, nullptr); // owned by the container, not a singleton
}

// The inner request must neither construct a second object, which would recurse without end, nor
// hand out the half-built one.
TEST (ServiceSingleton, RequestFromInsideOwnConstructorGetsNull)
{
    // The test deletes the instance at its end, so this lets it pass again when tests are repeated
    // in one process.
    ServiceSingleton<SelfAsking>::AllowRecreationForTests();
    auto* made = ServiceSingleton<SelfAsking>::Get();
    ASSERT_NE (made, nullptr);
    EXPECT_EQ (made->seen, nullptr);
    EXPECT_EQ (ServiceSingleton<SelfAsking>::Get(), made);
    ServiceSingleton<SelfAsking>::Delete();
}

TEST (Vort3SingletonContainer, SavedPortsAreKeptOnLaterRuns)
{
    ContainerRig rig;
    {
        Vort3SingletonContainer first (rig.Options());
        EXPECT_TRUE (first.IsFirstRun());
        first.m_globalConfiguration->m_midiIn = "My Interface";
        // The choice of no port is stored as ordinary text and must come back as it was, not be
        // replaced by a default port name.
        first.m_globalConfiguration->m_midiOut = "<< none >>";
        ASSERT_TRUE (first.m_globalConfiguration->Save());
    }
    // The first container deleted the services when its scope ended. Without this the second one
    // would have a null configuration, which the lines below dereference.
    Vort3SingletonContainer::AllowNewServicesForTests();
    Vort3SingletonContainer second (rig.Options());
    EXPECT_FALSE (second.IsFirstRun());
    EXPECT_EQ (second.m_globalConfiguration->m_midiIn, "My Interface");
    EXPECT_EQ (second.m_globalConfiguration->m_midiOut, "<< none >>");
}

// Issue 46: a second instance told the user that its own emulated device was in use.
TEST (Vort3SingletonContainer, TheLockHolderLeavesTheEmulatorToEachProcess)
{
    ContainerRig rig;
    const juce::String emulator (Vort3EmulatorPortBackend::kPortName);
    juce::ChildProcess other;
    // The other process takes the lock under the emulator's name, the same name this process asks
    // for below.
    ASSERT_TRUE (lockhelper::StartHolding (other, emulator, emulator));

    Vort3SingletonContainer c (rig.Options());
    // Has to succeed without a dialog although the name is already held elsewhere.
    EXPECT_TRUE (c.m_deviceInUseLock->Acquire (0x10, emulator, emulator, true));
    EXPECT_TRUE (rig.dialogs.GetShown().empty()) << rig.dialogs.LastText();
    c.m_deviceInUseLock->Release();
    other.kill();
}

// The device manager knows no look-and-feel; the container's busy indicator is what
// turns the wait cursor of the default one on and off.
TEST (Vort3SingletonContainer, TheDeviceManagersBusyCursorIsTheDefaultLookAndFeels)
{
    ManualClock clock;
    ContainerRig rig;
    // Filled in when the container calls the factory. It points into the backend, so it is valid
    // only as long as that backend lives.
    Vort3Emulator* emulator = nullptr;
    auto options = rig.Options ([&emulator] {
        auto backend = std::make_unique<Vort3EmulatorPortBackend>();
        emulator = &backend->GetEmulator();
        return backend;
    });
    VexlLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    {
        Vort3SingletonContainer c (std::move (options));
        auto& transport = *c.m_midiProcessing;
        auto& dm = *c.m_deviceManager;
        const juce::String port (Vort3EmulatorPortBackend::kPortName);
        ASSERT_TRUE (transport.OpenMidiInput (port, true));
        ASSERT_TRUE (transport.OpenMidiOutput (port, true));
        ASSERT_TRUE (transport.Start (true, true));

        ASSERT_TRUE (dm.Scenes().SetTempo (120)); // an operation that shows the wait cursor
        // The first pass starts the queued operation, which turns the wait cursor on.
        dm.ProcessOperations (false);
        EXPECT_TRUE (look.IsBusy());
        // The transport and the emulator answer on their own threads; the clock moves once both are idle.
        for (int i = 0; i < 500 && dm.GetNumQueuedOperations() > 0; ++i)
        {
            // Waits in real time for both threads to settle. Moving the clock earlier could let
            // time pass for a reply that is still on its way.
            ASSERT_TRUE (WaitFor ([&] { return transport.IsIdle() && emulator->WaitUntilIdle (0); }, 30000));
            clock.Advance (33);
            while (dm.TakeNotificationPending()) // as the window's tick does
            {
            }
            dm.ProcessOperations (false);
        }
        // Tells a finished queue from a loop that merely used up its 500 rounds.
        EXPECT_EQ (dm.GetNumQueuedOperations(), 0);
        EXPECT_FALSE (look.IsBusy());
        EXPECT_TRUE (rig.dialogs.GetShown().empty()) << rig.dialogs.LastText();
        transport.Stop();
    }
    // JUCE keeps only a pointer to the default look-and-feel, so it is reset before the local
    // object goes out of scope.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

// Issue 47: one damaged settings file hung the start-up for ever.
TEST (Vort3SingletonContainer, ADamagedSettingsFileStartsOnTheDefaultsAndIsKeptAside)
{
    ContainerRig rig;
    const auto file = rig.home.Get().getChildFile (".config/Korrin Audio/Rigwright III/Rigwright III.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    // Has to be on disk before the container is built, because the settings are loaded during its
    // construction.
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><?a?>x</PROPERTIES>"));

    Vort3SingletonContainer c (rig.Options());
    ASSERT_NE (c.m_globalConfiguration, nullptr);
    EXPECT_EQ (c.m_globalConfiguration->m_midiIn, "Vortane III");
    ASSERT_EQ (rig.dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (rig.dialogs.LastText().endsWith ("The default settings are used."));
    // The damaged text must survive unchanged in the sibling file, so that the user's old settings
    // are not lost to the defaults.
    EXPECT_EQ (file.getSiblingFile ("Rigwright III.settings.damaged").loadFileAsString(), "<PROPERTIES><?a?>x</PROPERTIES>");
}
