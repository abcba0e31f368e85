/*
 * Runs the whole device manager on the real transport against the emulated device, from start-up
 * reads to cab and NAM transfers. Vort3Rig stands in for the main window: each tick delivers
 * pending notifications, steps the queued operations and moves the clock when the transport is
 * idle, while job and polling threads work beside it. A test usually sets the emulator's state,
 * calls StartUp, queues an operation, ticks until the queue is empty, and then compares the
 * manager's data with the emulator's state or its record of received messages. StartUp clears that
 * record, so the counts cover the test's own traffic and whatever the polling thread sends.
 */
#include "device/manager/Vort3DeviceManager.h"

#include "content/CabDump.h"
#include "content/IrConverter.h"
#include "content/NamDumpCodec.h"
#include "contentui/NamModelInstaller.h"
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorNamAnswers.h"
#include "device/family/BlockIds.h"
#include "device/manager/Era3BatchDevice.h"
#include "device/manager/Era3CommDevice.h"
#include "device/manager/ParamBatchSetter.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/family/ParamIds.h"
#include "device/manager/Vort3DeviceManagerThread.h"
#include "librarian/BrowserTestRig.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/EmulatorRig.h"
#include "support/FakeJobQueries.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ScriptedDialogs.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"
#include "support/Vort3GateCases.h"

#include "device/emulator/Vort3EmulatorBlockAnswers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace
{
constexpr int kParamInfo = 28, kBlockString = 31, kPresetName = 42, kCabName = 75, kNamName = 136;

// Adds no behaviour: the using-declarations make the base's operations, threads and polled state
// public, so the tests can queue and inspect them directly.
struct TestVort3 final : Vort3DeviceManager
{
    using Vort3DeviceManager::Vort3DeviceManager;
    using Era3DeviceManager::m_namSlots;
    using Era3DeviceManager::m_jobThread;
    using Era3DeviceManager::m_pollingThread;
    using Era3DeviceManager::m_opRefreshNamModels;
    using Era3DeviceManager::m_opDownload;
    using Era3DeviceManager::m_opChannelPaste;
    using Era3DeviceManager::m_stepTransaction;
    using Era3DeviceManager::m_opBatchSetParam;
    using Era3DeviceManager::m_opExportUserCab;
    using Era3DeviceManager::m_polledState;
};

/** Chooses the presets it was given as soon as it is shown. */
struct ChoosingPicker final : ParamBatchPicker
{
    juce::ChangeBroadcaster& GetBroadcaster() override { return broadcaster; }
    // Keeps one listener, that of the latest showing. The choice is delivered when the test sends
    // the broadcaster's change message, and the listener then reads it through GetResultItems.
    void ShowPicker (juce::ChangeListener* listener, const std::vector<PICKER_ITEM>& items,
                     const std::vector<std::pair<juce::String, int>>&, int, bool, const juce::String&) override
    {
        broadcaster.removeAllChangeListeners();
        broadcaster.addChangeListener (listener);
        shownItems = (int) items.size();
    }
    int GetResultItems (juce::Array<int32_t>& items) override
    {
        items = chosen;
        return PICKER_CHOSEN;
    }
    void ClosePicker() override { ++closes; }
    void ShowSaveCancelButtons (bool) override {}
    void ShowManageButton (bool) override {}
    void ShowRefreshButton (bool) override {}
    void SetRenameEnabled (bool) override {}

    juce::ChangeBroadcaster broadcaster;
    juce::Array<int32_t> chosen;
    // Starts at -1 so that a picker that was not shown can be told from one shown with an empty
    // list.
    int shownItems = -1;
    int closes = 0;
};

/** Records on which thread the device manager's change messages arrive. */
struct ThreadCheckingListener final : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        ++calls;
        // Counts the calls that came on another thread. The tests expect 0, since listeners may
        // touch components, which belong to the message thread.
        offMessageThread += juce::MessageManager::getInstance()->isThisTheMessageThread() ? 0 : 1;
    }
    int calls = 0;
    int offMessageThread = 0;
};

/** The model's device manager on the real transport against the emulated device; the
    test is the main window's tick. */
struct Vort3Rig : EmulatorRig
{
    /** With settings, the manager polls at their intervals. */
    explicit Vort3Rig (Era3GlobalConfiguration* settings = nullptr)
    {
        // The transport runs before the manager exists, and the services are complete before they
        // are handed over. They hold pointers to members of this rig, so the rig has to outlive
        // the manager.
        StartTransport();
        services.transport = &link;
        services.effectManager = &catalogue;
        services.config = settings;
        dm = std::make_unique<TestVort3> (services, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        dm->addChangeListener (&listener);
    }

    // The order matters: the listener is detached, then the manager goes and ends its threads, and
    // the transport stops last because those threads may still be waiting on it.
    ~Vort3Rig()
    {
        dm->removeChangeListener (&listener);
        dm.reset();
        transport.Stop();
    }

    void SetFirmware (int major, int minor, uint16_t presets)
    {
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            // Changes what the emulator will report, not what the manager knows. The manager
            // learns of it when it next asks, so this comes before Resync.
            s.firmwareMajor = major;
            s.firmwareMinor = minor;
            s.caps[4] = presets;
        });
    }

    /** Moves the clock one tick, but only while the transport holds no request: the job
        and polling threads' requests time out on this clock, and on a loaded machine a
        reply can take longer than their time-out in ticks. */
    void AdvanceWhenIdle()
    {
        if (transport.IsIdle())
            clock->Advance (33);
    }

    /** Ticks as the main window does until `done` holds, for at most a minute. */
    bool TickUntil (const std::function<bool()>& done, bool messageLoop = false)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (! done())
        {
            // The signed difference stays right when the millisecond counter wraps around, where
            // comparing the two values directly would not. Five milliseconds before the end it is
            // -5 and the loop goes on.
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            // Drains the notifications before the operations are stepped, so listeners hear of one
            // event before the next is made. The code is noted first, while that event is still
            // the current one.
            while (dm->TakeNotificationPending())
            {
                notifications.add (dm->GetEvents().GetCurrent().code);
                dm->sendSynchronousChangeMessage();
            }
            dm->ProcessOperations (false);
            AdvanceWhenIdle();
            // Operations that send through the message loop make no headway unless it runs, so
            // those tests ask for it. The others just yield for a millisecond to the job threads.
            if (messageLoop)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            else
                juce::Thread::sleep (1);
        }
        return true;
    }

    /** Ticks until every queued operation has ended, as the main window does. */
    void RunToIdle()
    {
        // On reaching the limit the loop ends without reporting a failure, so the caller has to
        // check the operation's result or the data itself.
        const auto end = juce::Time::getMillisecondCounter() + 120000;
        while ((dm->GetNumQueuedOperations() > 0 || dm->IsNotificationPending())
               && juce::Time::getMillisecondCounter() < end)
        {
            while (dm->TakeNotificationPending())
            {
                notifications.add (dm->GetEvents().GetCurrent().code);
                dm->sendSynchronousChangeMessage();
            }
            dm->ProcessOperations (false);
            AdvanceWhenIdle();
            // A step with a transaction out is waited for through Finished; without one the work
            // is on a job thread and a short sleep is enough.
            if (auto* t = dm->m_stepTransaction; t != nullptr)
                Finished (*t);
            else
                juce::Thread::sleep (1); // a job thread is at work
        }
    }

    // Brings the manager to a settled state: firmware first, then the reads that Resync queues,
    // then the polling thread. An ASSERT that fails here leaves this method but not the test that
    // called it.
    void StartUp (int major, int minor, uint16_t presets)
    {
        SetFirmware (major, minor, presets);
        dm->Resync();
        RunToIdle();
        ASSERT_TRUE (dm->StartPollingThread());
        RunToIdle();
        // Forgets the start-up traffic, so that Values returns the requests made from here on.
        emulator.ClearRecords();
    }

    // Lists the values of the received messages with this action, in the order they arrived.
    // Messages that cannot be read as parameter messages are passed over, so the result can be
    // compared with a whole expected sequence.
    std::vector<int> Values (int action) const
    {
        std::vector<int> out;
        ParamMessageCodec codec;
        for (const auto& m : emulator.GetReceived())
        {
            int32_t a = 0;
            PARAM_MESSAGE r {};
            if (ParamMessageCodec::ReadParamMessageAction (m, a) && a == action && codec.ReadParamMessage (&m, &r))
                out.push_back (r.value);
        }
        return out;
    }

    /** A cab name as the program reads it: 31 characters, Latin-1, trimmed. */
    static juce::String CabReadAs (const juce::String& name) { return name.substring (0, 31).trim(); }

    // Gives consecutive numbers: Range (4096, 199) runs from 4096 to 4294.
    static std::vector<int> Range (int first, int count)
    {
        std::vector<int> v ((size_t) count);
        for (int i = 0; i < count; ++i)
            v[(size_t) i] = first + i;
        return v;
    }

    ScriptedDialogs dialogs;
    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<TestVort3> dm;
    ThreadCheckingListener listener;
    juce::Array<int32_t> notifications;
};
} // namespace

// Compares the whole result of the large start-up sweep with the emulator's state, and checks the
// requests too, so a slot asked twice, left out or asked out of order shows up.
TEST (Vort3DeviceManagerOnEmulator, StartUpReadsFillTheCatalogueAndNameListsAsTheDeviceHoldsThem)
{
    Vort3Rig rig;
    auto& dm = rig.dm;
    auto& catalogue = rig.catalogue;
    auto& emulator = rig.emulator;
    rig.StartUp (33, 3, 1024);
    juce::Array<NAME_ENTRY> scratchpad;
    dm->GetCabNames (scratchpad);
    EXPECT_EQ (scratchpad.size(), 16); // read by Initialization

    // Queues the read of all definitions. The second call is refused while the first is queued, so
    // two sweeps cannot run one after the other.
    ASSERT_TRUE (dm->QueryAllParamDefinitions());
    EXPECT_FALSE (dm->QueryAllParamDefinitions()); // already queued
    // The definition read empties every value list and reads the NAM models again itself.
    rig.RunToIdle();

    const auto state = emulator.GetState();
    FakeJobQueries device (state);
    // Definitions: every parameter the filter lets through, as the device defines it.
    Vort3DeviceManagerThread filter (device.info, {});
    size_t definitions = 0;
    for (int t = 1; t <= 60; ++t)
    {
        // A type with no block gives a negative id, and the inner loop then does not run at all.
        const int id = GetEffectIdOfType (t);
        const int count = id == 199 ? GetParamCount (199) : GetVort3EmulatorParamCount (t);
        for (int p = 0; id >= 0 && p < count; ++p)
        {
            if (! filter.ShouldQueryParam (t, p))
                continue;
            ++definitions;
            VORT3_EMULATOR_PARAM expected;
            ASSERT_TRUE (GetVort3EmulatorParam (t, p, expected));
            auto list = catalogue.GetValueList ((uint16_t) id, (uint16_t) p);
            ASSERT_NE (list, nullptr) << t << "/" << p;
            EXPECT_EQ (list->GetDefinition().bits, expected.bits);
            if (expected.deviceNames)
            {
                // Both limits are included, so a parameter running from 0 to 9 must have 10 names.
                EXPECT_EQ (list->GetNumStrings(), (int) expected.highLimit - (int) expected.lowLimit + 1) << t << "/" << p;
            }
        }
    }
    // One request for each definition the filter lets through; a repeated or missing one changes
    // the total.
    EXPECT_EQ (rig.Values (kParamInfo).size(), definitions);

    // Preset names, in preset order; all 1024 slots of the larger hardware.
    EXPECT_EQ (rig.Values (kPresetName), Vort3Rig::Range (0, 1024));
    const auto presets = catalogue.GetValueList (1, 0xFFFF)->GetStrings();
    ASSERT_EQ (presets.size(), 1024);
    for (int p = 0; p < 1024; ++p)
        EXPECT_EQ (presets[p].trimEnd(), p == 0 ? juce::String ("New Preset") : GetVort3EmulatorPresetName (p)) << p; // 0: the edit buffer

    // Cab names: factory and legacy lists with the definitions, then user 1, 2, 3 and
    // the scratchpad.
    auto slots = Vort3Rig::Range (0, 2048);
    for (const int s : Vort3Rig::Range (4096, 199))
        slots.push_back (s);
    for (const int s : Vort3Rig::Range (0, 2048))
        slots.push_back (2048 + s);
    for (const int s : Vort3Rig::Range (6144, 64))
        slots.push_back (s);
    for (const int s : Vort3Rig::Range (5120, 16))
        slots.push_back (s);
    EXPECT_EQ (rig.Values (kCabName), slots);
    // Pairs each bank with the parameter of block 62 that holds its list of names. Bank 5, the
    // scratchpad, is absent because its names were checked through GetCabNames.
    for (const auto& [bank, paramId] : { std::pair { 0, 0xFFF0 }, { 1, 0xFFF1 }, { 2, 0xFFF3 }, { 3, 0xFFF4 },
                                         { 4, 0xFFF2 }, { 6, 0xFFF5 } })
    {
        auto list = catalogue.GetValueList (62, (uint16_t) paramId);
        ASSERT_NE (list, nullptr);
        EXPECT_EQ (list->GetNumStrings(), GetVort3EmulatorCabBankSize (state, bank)) << bank;
        juce::String name;
        int32_t code = 0;
        // Twelve names from each bank are compared one by one; the sizes above cover the rest.
        // Place 3 of bank 6 is cab 6 * 1024 + 3 = 6147.
        for (int i = 0; i < 12; ++i)
        {
            VORT3_EMULATOR_CAB cab;
            ASSERT_TRUE (GetVort3EmulatorCab (state, bank * 1024 + i, cab));
            ASSERT_TRUE (dm->GetCabName (bank, i, name, code));
            // An empty slot is still listed, under a fixed text and the code 255, so that the
            // places after it keep their numbers.
            EXPECT_EQ (name, cab.empty ? juce::String ("<EMPTY>") : Vort3Rig::CabReadAs (cab.name)) << bank << ":" << i;
            EXPECT_EQ (code, cab.empty ? 255 : cab.rawCode) << bank << ":" << i;
        }
    }

    // NAM models: 256 slots and the scratchpad.
    EXPECT_EQ (rig.Values (kNamName), Vort3Rig::Range (0, 257));
    // Taken on the message thread once the job ended; the record after the slots is
    // the model in the edit buffer.
    EXPECT_EQ (dm->m_namSlots.GetCount(), 256);
    NAM_SLOT_INFO current;
    EXPECT_TRUE (dm->GetNamSlot (256, current));
    // Index 256 is the record after the 256 slots, and 257 is past the end and must be refused.
    EXPECT_FALSE (dm->GetNamSlot (257, current));

    // Without a single call the next check would hold for nothing, so the test first makes sure
    // that the listener was used.
    EXPECT_GT (rig.listener.calls, 0);
    EXPECT_EQ (rig.listener.offMessageThread, 0);
    EXPECT_TRUE (rig.dialogs.GetShown().empty());
    EXPECT_EQ (rig.transport.GetNumPendingTransactions(), 0);
}

// The rows sit on both sides of each step: the third user bank comes with 17.0, ten more legacy
// cabs with 17.1 and NAM models with 33.0.
TEST (Vort3DeviceManagerOnEmulator, TheFirmwareDecidesWhichCabBanksAndModelListsAreRead)
{
    // The preset count stands for the size of the hardware. With 512 the third bank is missing
    // even at 17.1, and 129 NAM records are read, 128 slots and one more, instead of 257.
    const struct { int major, minor; uint16_t presets; bool third; int legacy; int nam; } cases[] = {
        { 16, 9, 1024, false, 189, 0 }, { 17, 0, 1024, true, 189, 0 }, { 17, 1, 512, false, 199, 0 },
        { 32, 9, 1024, true, 199, 0 },  { 33, 0, 1024, true, 199, 257 }, { 33, 0, 512, false, 199, 129 },
    };
    for (const auto& c : cases)
    {
        Vort3Rig rig;
        auto& dm = rig.dm;
        rig.StartUp (c.major, c.minor, c.presets);
        EXPECT_EQ (dm->HasThirdUserCabBank(), c.third) << c.major << "." << c.minor;
        EXPECT_EQ (dm->HasExtendedLegacyBank(), c.legacy == 199);
        ASSERT_TRUE (dm->Content().RefreshCabinetNames (false));
        dm->QueueOperation (&dm->m_opRefreshNamModels);
        rig.RunToIdle();
        const auto cabs = rig.Values (kCabName);
        // Slot 6144 is the first of the third user bank, so finding it among the requests shows
        // that the bank was read.
        const bool readThird = std::find (cabs.begin(), cabs.end(), 6144) != cabs.end();
        EXPECT_EQ (readThird, c.third) << c.major << "." << c.minor;
        EXPECT_EQ ((int) rig.Values (kNamName).size(), c.nam) << c.major << "." << c.minor;
    }
}

TEST (Vort3DeviceManagerOnEmulator, ThePollingThreadsResultsReachTheManagerOnTheTick)
{
    // The settings live in a folder made for this test. They are declared before the rig, which
    // keeps a pointer to them, and so outlive it.
    TempFolder home;
    Vort3GlobalConfiguration settings (GlobalConfiguration::Folders::UnderHome (home.Get()));
    settings.UpdatePollIntervals();
    Vort3Rig rig (&settings);
    // The name is set before start-up and appears nowhere else, so reading it back proves that it
    // came from the device by polling.
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.name = "Polled"; });
    rig.StartUp (20, 0, 512);
    rig.dm->SetCommunicationEnabled (true);
    ASSERT_NE (rig.dm->m_pollingThread, nullptr);
    EXPECT_EQ (rig.dm->m_pollingThread->getThreadName(), "PollingThread");

    // The name may have been polled before the start-up's records were cleared: wait
    // for the next poll too.
    juce::String name;
    EXPECT_TRUE (rig.TickUntil ([&] { return rig.dm->GetCurrentPresetName (name) && ! rig.Values (46).empty(); }));
    EXPECT_EQ (name.trim(), "Polled");
    EXPECT_FALSE (rig.Values (46).empty());   // the polling thread's own requests
    EXPECT_EQ (rig.listener.offMessageThread, 0);

    rig.dm->StopAllThreads();
    // The thread object may be gone or may be kept after stopping; what counts is that none is
    // left running.
    EXPECT_FALSE (rig.dm->m_pollingThread != nullptr && rig.dm->m_pollingThread->isThreadRunning());
    EXPECT_EQ (rig.transport.GetNumPendingTransactions(), 0);
}

// The manager copies the polling thread's last results on each tick. Data forgotten here must come
// back from such a copy even though the polling thread has nothing newer to offer.
TEST (Vort3DeviceManagerOnEmulator, ACopyOfTheSamePollingResultsStillPutsBackWhatChangedHere)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (GlobalConfiguration::Folders::UnderHome (home.Get()));
    settings.UpdatePollIntervals();
    Vort3Rig rig (&settings);
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.cells[0] = 46; });
    rig.StartUp (20, 0, 512);
    rig.dm->SetCommunicationEnabled (true);
    ASSERT_NE (rig.dm->m_pollingThread, nullptr);
    ASSERT_TRUE (rig.TickUntil ([&] { return rig.dm->m_polledState.IsStatusValid() && rig.dm->GetRecentPresets().GetCount() > 0; }));

    // Nothing more is published from here: each copy is of the same results.
    rig.dm->m_pollingThread->SuspendStatusPolling (true);
    rig.dm->m_pollingThread->SuspendBlockStatePolling (true);
    const auto published = rig.dm->m_pollingThread->GetPublicationCount();
    int32_t preset = -1;
    ASSERT_TRUE (rig.dm->GetCurrentPreset (preset));

    // Each entry wipes one part of the manager's copy. All parts are then required again, so a
    // copy that restores one and spoils another fails too.
    const std::pair<const char*, std::function<void()>> changes[] = {
        { "status forgotten", [&] { rig.dm->m_polledState.InvalidateStatus(); } },
        { "block states cleared", [&] { rig.dm->m_polledState.ClearBlockStates(); } },
        { "recent presets cleared", [&] { rig.dm->ClearRecentPresets(); } },
    };
    for (const auto& [what, change] : changes)
    {
        // A block on the grid with its polled state.
        const int block = 46;
        BLOCK_STATE before;
        // Waits for a state that is not zero, because a cleared state would compare equal to
        // another cleared one and prove nothing.
        ASSERT_TRUE (rig.TickUntil ([&] { return rig.dm->m_polledState.GetBlockState (block, before) && before.words[0] != 0; })) << what;
        change();
        EXPECT_TRUE (rig.TickUntil ([&] {
            BLOCK_STATE state;
            int32_t now = -1;
            return rig.dm->GetCurrentPreset (now) && now == preset && rig.dm->GetRecentPresets().GetCount() > 0
                   && rig.dm->GetRecentPresets().GetAt (0) == preset && rig.dm->m_polledState.GetBlockState (block, state)
                   && std::memcmp (&state, &before, sizeof (state)) == 0;
        })) << what;
    }
    EXPECT_EQ (rig.dm->m_pollingThread->GetPublicationCount(), published);
    rig.dm->StopAllThreads();
}

// Closing the program in the middle of a long read: the job has to give up between requests,
// without leaving one queued or passing off half a catalogue as a new one.
TEST (Vort3DeviceManagerOnEmulator, ShuttingDownMidSweepStopsTheJobAndLeavesNothingQueued)
{
    Vort3Rig rig;
    rig.StartUp (20, 0, 512);
    ASSERT_TRUE (rig.dm->QueryAllParamDefinitions());
    // Two hundred requests put the sweep well under way, and the check that the job thread is
    // running confirms that it has not ended yet.
    EXPECT_TRUE (rig.TickUntil ([&] { return rig.emulator.GetNumReceived() >= 200; }));
    ASSERT_NE (rig.dm->m_jobThread, nullptr);
    ASSERT_TRUE (rig.dm->m_jobThread->isThreadRunning());

    rig.dm->removeChangeListener (&rig.listener);
    rig.dm.reset(); // the destructor stops the polling and job threads
    EXPECT_EQ (rig.transport.GetNumPendingTransactions(), 0);
    // Takes the count after the manager is gone and again a little later; a thread that had
    // survived would have raised it.
    const int received = rig.emulator.GetNumReceived();
    juce::Thread::sleep (20);
    EXPECT_EQ (rig.emulator.GetNumReceived(), received); // nothing more goes out
    EXPECT_FALSE (rig.catalogue.AreValueListsModified()); // the partial read is not new
    // The rig's destructor goes through this pointer, so it must not stay null, and the new
    // manager needs the listener that the destructor detaches.
    rig.dm = std::make_unique<TestVort3> (rig.services, &rig.transport); // for the rig's own clean-up
    rig.dm->addChangeListener (&rig.listener);
}

// Tests each feature gate at its exact border: closed for the version just below it and open for
// the first version that has it.
TEST (Vort3DeviceManagerOnEmulator, EveryGateFollowsTheFirmwareTheDeviceReports)
{
    for (const auto& gate : vort3_gates::kGates)
    {
        const auto [belowMajor, belowMinor] = vort3_gates::Below (gate.major, gate.minor);
        for (const auto& [major, minor, open] : { std::tuple { belowMajor, belowMinor, false },
                                                  std::tuple { gate.major, gate.minor, true } })
        {
            Vort3Rig rig;
            rig.SetFirmware ((int) major, (int) minor, 1024);
            // StartUp is not needed here: the gates depend on the firmware version, which Resync
            // reads, so the polling thread is left out.
            rig.dm->Resync();
            rig.RunToIdle();
            EXPECT_EQ (gate.query (*rig.dm), open) << gate.name << " on " << major << "." << minor;
        }
    }
}

/** Ticks like Vort3Rig::RunToIdle, with the message loop running for the multi-message
    sender that carries pasted images. */
static void RunWithMessageLoop (Vort3Rig& rig)
{
    // As in RunToIdle, running out of time is not reported here. An operation that hangs shows up
    // in the checks its caller makes afterwards.
    const auto end = juce::Time::getMillisecondCounter() + 60000;
    while ((rig.dm->GetNumQueuedOperations() > 0 || rig.dm->IsNotificationPending())
           && juce::Time::getMillisecondCounter() < end)
    {
        while (rig.dm->TakeNotificationPending())
            rig.dm->sendSynchronousChangeMessage();
        rig.dm->ProcessOperations (false);
        rig.AdvanceWhenIdle();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
}

TEST (Vort3DeviceManagerOnEmulator, CopiedBlocksAndChannelsPasteOntoTheirTargets)
{
    Vort3Rig rig;
    rig.StartUp (20, 0, 512);
    // A block image is four channels of 37 values. The source counts up in threes and the target
    // is filled with 5, so each value tells where it came from.
    std::vector<int32_t> source (4 * 37), target (4 * 37, 5);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (int32_t) (i * 3);
    rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
        s.blockData.images[46] = source;
        s.blockData.images[47] = target;
    });

    ASSERT_TRUE (rig.dm->Content().CopyBlock (46));
    RunWithMessageLoop (rig);
    EXPECT_TRUE (rig.dm->Content().GetBlockClipboardType() != 0);
    int pasted = 0;
    // Null stands for the clipboard as the source. The callback writes to pasted when the
    // operation ends, so pasted has to outlive the run below.
    ASSERT_TRUE (rig.dm->Content().PasteBlock (47, nullptr, false, [&pasted] (const OpResult& r) { pasted = r.outcome; }));
    RunWithMessageLoop (rig);
    EXPECT_EQ (pasted, OPERATION_COMPLETED);
    EXPECT_EQ (GetVort3EmulatorBlockImage (rig.emulator.GetState(), 47), source);

    // Channel B of 46 onto channel D of 48.
    const auto before = GetVort3EmulatorBlockImage (rig.emulator.GetState(), 48);
    ASSERT_TRUE (rig.dm->Content().CopyChannel (46, 1));
    RunWithMessageLoop (rig);
    juce::String name;
    rig.dm->Content().GetChannelClipboardName (name);
    EXPECT_TRUE (name.endsWith ("-B")) << name;
    ASSERT_TRUE (rig.dm->Content().PasteChannel (48, 3, nullptr, false));
    RunWithMessageLoop (rig);
    auto expected = before;
    // Channel B is index 1, values 37 to 73 of the source, holding 111 to 219. Channel D is index
    // 3 and starts at 3 * 37 = 111 in the target.
    std::copy (source.begin() + 37, source.begin() + 74, expected.begin() + 3 * 37);
    EXPECT_EQ (GetVort3EmulatorBlockImage (rig.emulator.GetState(), 48), expected);

    // Issue 8: an entry without its settings is a failed paste, not a finished one.
    BlockLibraryEntry empty (GetEffectType (46));
    // The paste is accepted into the queue and fails when it runs, so the error comes through the
    // callback and not through the return value.
    ASSERT_TRUE (rig.dm->Content().PasteBlock (47, &empty, false, [&pasted] (const OpResult& r) { pasted = r.outcome; }));
    RunWithMessageLoop (rig);
    EXPECT_EQ (pasted, OPERATION_FAILED);
}

// Each item is written to the device and copied back from it, so the comparison covers encoding
// and decoding together.
TEST (Vort3DeviceManagerOnEmulator, PastedFootControllerSwitchesAndLayoutsReadBackFromTheDevice)
{
    Vort3Rig rig;
    rig.StartUp (20, 0, 512);
    PEDL_SWITCH boost;
    // The values differ from each other and one is negative, so a swapped field or a lost sign
    // would be noticed.
    boost.tap = { 1, 3, 5, 1, "Boost", { 1, 2, 3, -2, 5, 6 }, 7, { 2, 0, 8, 1 }, {} };
    boost.override = 4;

    ASSERT_TRUE (rig.dm->Pedl().PasteSwitch (4, 9, &boost));
    RunWithMessageLoop (rig);
    ASSERT_TRUE (rig.dm->Pedl().CopySwitch (4, 9));
    RunWithMessageLoop (rig);
    juce::Array<PEDL_SWITCH> clip;
    rig.dm->Pedl().GetSwitchClipboard (clip);
    ASSERT_EQ (clip.size(), 1);
    EXPECT_EQ (clip[0].tap.label, "Boost");
    EXPECT_EQ (clip[0].tap.function, 5);
    EXPECT_EQ (clip[0].tap.values[3], -2);
    EXPECT_EQ (clip[0].override, 4);

    // The copied switch onto preset switches 22 and 23: the second record falls off the end.
    juce::Array<PEDL_SWITCH> two { clip[0], clip[0] };
    // Position 23 is the last one, so a single record fits there. The paste still succeeds and the
    // record beyond the end is dropped.
    ASSERT_TRUE (rig.dm->Pedl().PastePresetSwitch (23, two));
    RunWithMessageLoop (rig);
    ASSERT_TRUE (rig.dm->Pedl().CopyPresetSwitch (23));
    RunWithMessageLoop (rig);
    rig.dm->Pedl().GetSwitchClipboard (clip);
    ASSERT_EQ (clip.size(), 1);
    EXPECT_EQ (clip[0].tap.label, "Boost");

    juce::Array<PEDL_LAYOUT> layouts;
    for (const char* name : { "Alpha", "Beta", "Gamma" })
    {
        PEDL_LAYOUT l;
        l.valid = 1;
        l.name = name;
        layouts.add (l);
    }
    // Three layouts from position 7 on fill 7 and 8. "Gamma" would be the tenth of nine and is
    // left out.
    ASSERT_TRUE (rig.dm->Pedl().PasteLayouts (7, layouts));
    RunWithMessageLoop (rig);
    // Passing -1 copies all the layouts at once, which is why nine come back.
    ASSERT_TRUE (rig.dm->Pedl().CopyLayout (-1));
    RunWithMessageLoop (rig);
    juce::Array<PEDL_LAYOUT> read;
    rig.dm->Pedl().GetLayoutClipboard (read);
    ASSERT_EQ (read.size(), 9);
    EXPECT_EQ (read[7].name, "Alpha");
    EXPECT_EQ (read[8].name, "Beta");
}

namespace
{
/** The preset changes, channel and parameter sets and stores the device was sent, in order. */
std::vector<std::string> BatchTraffic (const Vort3Emulator& emulator)
{
    // Writes each message as short text so that a whole sequence can be compared at once: "39:12"
    // loads preset 12, "22:1" selects channel B, "38:12" stores, and "9:46:4" sets parameter 4 of
    // block 46.
    std::vector<std::string> out;
    ParamMessageCodec codec;
    for (const auto& m : emulator.GetReceived())
    {
        int32_t a = 0;
        PARAM_MESSAGE r {};
        if (! ParamMessageCodec::ReadParamMessageAction (m, a) || ! codec.ReadParamMessage (&m, &r))
            continue;
        if (a == 39 || a == 38 || a == 22)
            out.push_back (juce::String::formatted ("%d:%d", a, (int) r.value).toStdString());
        else if (a == 9)
            out.push_back (juce::String::formatted ("9:%d:%d", (int) r.effectId, (int) r.paramId).toStdString());
    }
    return out;
}
} // namespace

// Follows one batch edit from picker to device: load a preset, set the value on all four channels,
// go back to the channel it played, store, and at the end load the preset that was current before.
TEST (Vort3DeviceManagerOnEmulator, TheBatchSetterWritesTheChosenPresetsThroughTheDeviceManager)
{
    static constexpr int kCompressor = 46;
    Vort3Rig rig;
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[0] = kCompressor;
        s.blocks[kCompressor].channel = 1;
        for (int p : { 3, 11, 12 })
        {
            VORT3_EMULATOR_EDIT::PRESET stored;
            stored.cells[0] = kCompressor;
            stored.values.blocks[kCompressor].channel = 1; // each plays the compressor on B
            s.edit.stored[p] = stored;
        }
        // Gives preset 3 a second block, so its content differs from that of the two presets being
        // changed.
        s.edit.stored[3].cells[1] = 58;
        s.presets.current = 3;
    });
    rig.StartUp (20, 0, 512);

    struct Case { std::vector<int32_t> chosen; int result; };
    // The first row writes 12 before 11, so the order of choice must be kept. In the second, 900
    // lies beyond the 512 presets, so the device refuses to load it.
    const Case cases[] = { { { 12, 11 }, OPERATION_COMPLETED }, { { 11, 900 }, OPERATION_FAILED } };
    for (const auto& c : cases)
    {
        // The first row writes to the device and moves between presets, so the second starts again
        // from preset 3 with an empty record.
        rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.presets.current = 3; });
        rig.emulator.ClearRecords();
        Era3BatchDevice device (*rig.dm);
        ChoosingPicker picker;
        picker.chosen = juce::Array<int32_t> (c.chosen.data(), (int) c.chosen.size());
        ParamBatchSetter setter (&picker, &device, nullptr);
        PARAM_SET set;
        set.effectId = kCompressor;
        set.paramId = 4;
        set.action = 9;
        set.value = 0.25f;
        setter.Start (set, -1);
        RunWithMessageLoop (rig); // a refresh of the names, when they were not complete
        ASSERT_EQ (picker.shownItems, 512);
        // Plays the user's choice: the setter hears the change, reads the chosen presets, closes
        // the picker and starts the operation.
        picker.broadcaster.sendSynchronousChangeMessage();
        EXPECT_EQ (picker.closes, 1);
        ASSERT_TRUE (rig.dm->m_opBatchSetParam.IsActive());

        // The first store waits until the tick has copied the job's progress into the operation.
        const auto progress = juce::String::formatted ("Updating preset %03d (1 of 2)...", (int) c.chosen[0]);
        std::atomic<bool> release { false };
        // The emulator's own store handler is kept and wrapped, so the store is delayed but still
        // done.
        const auto plainStore = rig.emulator.FindParamHandler (38);
        rig.emulator.SetParamHandler (38, [&, plainStore] (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& st) {
            // The wait is bounded at about ten seconds, so a progress text that does not appear
            // fails the check below instead of hanging the test.
            for (int i = 0; i < 10000 && ! release; ++i)
                juce::Thread::sleep (1);
            return plainStore (m, st);
        });
        juce::String shown;
        rig.TickUntil ([&] {
            rig.dm->m_opBatchSetParam.GetStatusText (shown);
            return shown == progress;
        }, true);
        EXPECT_EQ (shown, progress);
        release = true;
        RunWithMessageLoop (rig);
        // The wrapper refers to variables of this loop pass, so it has to be taken out again
        // before they go.
        rig.emulator.SetParamHandler (38, plainStore);
        EXPECT_EQ (rig.dm->m_opBatchSetParam.GetResult(), c.result);

        std::vector<std::string> expected;
        // A preset that loads gives eleven entries: the load, four pairs of channel and set, the
        // return to channel B and the store. A refused one gives the load alone.
        const auto preset = [&] (int q, bool refused) {
            expected.push_back ("39:" + std::to_string (q));
            if (refused)
                return;
            for (int ch = 0; ch < 4; ++ch)
            {
                expected.push_back ("22:" + std::to_string (ch));
                expected.push_back ("9:46:4");
            }
            expected.push_back ("22:1"); // back to the channel it played
            expected.push_back ("38:" + std::to_string (q));
        };
        for (auto q : c.chosen)
            preset (q, q >= 512);
        // The starting preset is loaded again after a complete run. The first row therefore sends
        // 23 messages, and the second 12, as it ends with the refused load.
        if (c.result == OPERATION_COMPLETED)
            expected.push_back ("39:3");
        EXPECT_EQ (BatchTraffic (rig.emulator), expected);

        // Every channel of each preset written holds the value as it was sent; preset 3,
        // loaded again at the end, holds its own values, not the last preset's.
        const auto state = rig.emulator.GetState();
        for (auto q : c.chosen)
            for (int ch = 0; ch < 4 && q < 512; ++ch)
            {
                VORT3_EMULATOR_EDITING::STORED stored;
                ASSERT_TRUE (GetVort3EmulatorStoredValue (state, q, kCompressor, ch, 4, stored)) << q << "/" << ch;
                // 0.25 is exact in binary, so the stored value can be compared without a
                // tolerance.
                EXPECT_EQ (stored.raw, 0.25f) << q << "/" << ch;
            }
        // After the failure the device stays on 11, the last preset that loaded.
        EXPECT_EQ (state.presets.current, c.result == OPERATION_COMPLETED ? 3 : 11);
    }
}

TEST (Vort3DeviceManagerOnEmulator, APanelsServicesReachTheDeviceManager)
{
    TempFolder home;
    Vort3GlobalConfiguration settings (GlobalConfiguration::Folders::UnderHome (home.Get()));
    settings.UpdatePollIntervals();
    Vort3Rig rig (&settings);
    Era3CommDevice device (*rig.dm);
    // Before the first poll the channel is reported as 0. The emulated block is then set to
    // channel 2, so the change can only come from polling.
    EXPECT_EQ (device.GetBlockChannel (46), 0); // nothing polled yet
    rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[0] = 46;
        s.blocks[46].channel = 2;
    });
    rig.StartUp (20, 0, 512);
    rig.dm->SetCommunicationEnabled (true);
    rig.TickUntil ([&] { return device.GetBlockChannel (46) != 0; });
    EXPECT_EQ (device.GetBlockChannel (46), 2);
    EXPECT_EQ (device.GetBlockChannel (1024), 0); // a shunt plays channel A
    EXPECT_EQ (device.GetMidiChannel(), 1);
    rig.dm->StopAllThreads();

    VORT3_COMM_SERVICES installed;
    installed.effects = &rig.catalogue;
    installed.device = &device;
    VORT3_COMM_SERVICES::Install (&installed);
    // Takes a copy of the installed services. The copy keeps its pointers after the registration
    // is withdrawn, while a new request then finds nothing.
    const auto services = VORT3_COMM_SERVICES::FromProcess();
    // The registered structure is a local variable, so it has to be withdrawn before the test
    // ends.
    VORT3_COMM_SERVICES::Install (nullptr);
    EXPECT_EQ (services.device, &device);
    EXPECT_EQ (services.effects, &rig.catalogue);
    EXPECT_EQ (VORT3_COMM_SERVICES::FromProcess().device, nullptr);
}

namespace
{
int NamDumpMessagesReceived (const Vort3Emulator& emulator)
{
    int n = 0;
    // Counts the messages whose function lies between header and end, both included; other traffic
    // does not disturb the count.
    for (const auto& m : emulator.GetReceived())
        n += GetSysExFunction (m) >= FUNC_NAM_HEADER && GetSysExFunction (m) <= FUNC_NAM_END ? 1 : 0;
    return n;
}

juce::String NamNameAt (const Vort3Emulator& emulator, int index)
{
    // The record is made on the heap. An index without a model gives "?", which cannot be mistaken
    // for one of the names the tests install.
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    return GetVort3EmulatorNamModel (emulator.GetState(), index, *record) ? GetNamTextField (record->name) : "?";
}
} // namespace

TEST (Vort3DeviceManagerOnEmulator, NamFilesAndDumpsInstallIntoTheScratchPad)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    const auto wavenet = SharedDataFile ("nam/wavenet.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    RW_SKIP_WITHOUT_SHARED_FILE (wavenet);
    Vort3Rig rig;
    rig.StartUp (33, 4, 1024);
    auto& dm = rig.dm;
    // The scratch pad follows the stored slots, so its index equals their number: slots 0 to 255,
    // scratch pad 256.
    const int scratch = GetVort3EmulatorNamSlotCount (rig.emulator.GetState());
    ASSERT_EQ (scratch, 256);

    NAM_FILE_INFO info;
    ASSERT_TRUE (dm->InstallNamFile (a2, &info));
    EXPECT_EQ (info.status, 0);
    RunWithMessageLoop (rig);
    EXPECT_EQ (dm->m_opDownload.GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (NamDumpMessagesReceived (rig.emulator), kNamDumpMessages);
    EXPECT_EQ (NamNameAt (rig.emulator, scratch), "A2");

    // The installation does not update the manager's list by itself in this test; the names are
    // read again before the current record is checked.
    ASSERT_TRUE (dm->RefreshNamModels());
    RunWithMessageLoop (rig);
    NAM_SLOT_INFO current;
    ASSERT_TRUE (dm->m_namSlots.GetCurrent (current));
    EXPECT_EQ (juce::String (current.name), "A2");

    // A record, as the installer holds one.
    auto model = std::make_unique<NAM_MODEL_RECORD>();
    SetDefaultNamRecord (*model);
    CopyToNamTextField ("A Record", kNamTextLength, model->name);
    ASSERT_TRUE (dm->InstallNamModel (*model));
    RunWithMessageLoop (rig);
    EXPECT_EQ (dm->m_opDownload.GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (NamNameAt (rig.emulator, scratch), "A Record");

    // A dump made for a stored slot is moved to the scratch pad; the slot keeps its model.
    CopyToNamTextField ("From Slot 5", kNamTextLength, model->name);
    juce::MemoryBlock dump;
    AppendNamDump (*model, 0, 5, 0x10, dump);
    // The dump names slot 5 as its target. The name held there is noted first, so the test can
    // tell that the dump was redirected and not written twice.
    const auto slot5 = NamNameAt (rig.emulator, 5);
    ASSERT_TRUE (dm->InstallNamDump (&dump));
    RunWithMessageLoop (rig);
    EXPECT_EQ (dm->m_opDownload.GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (NamNameAt (rig.emulator, scratch), "From Slot 5");
    EXPECT_EQ (NamNameAt (rig.emulator, 5), slot5);

    // Another architecture: nothing goes out, and the reader's status comes back.
    rig.emulator.ClearRecords();
    NAM_FILE_INFO refused;
    // The file is turned down before an operation is queued, so the scratch pad still holds the
    // model of the last dump.
    EXPECT_FALSE (dm->InstallNamFile (wavenet, &refused));
    EXPECT_EQ (refused.status, 2);
    EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    RunWithMessageLoop (rig);
    EXPECT_EQ (NamDumpMessagesReceived (rig.emulator), 0);
    EXPECT_EQ (NamNameAt (rig.emulator, scratch), "From Slot 5");
}

// Issue 138: a model file named with accents reached the unit as "Cr?me Br?l?e": every
// letter Latin-1 holds is kept, and only what it cannot hold becomes a question mark.
TEST (Vort3DeviceManagerOnEmulator, AModelFileKeepsTheLatin1LettersOfItsNameOnTheDevice)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    Vort3Rig rig;
    rig.StartUp (33, 4, 1024);
    const int scratch = GetVort3EmulatorNamSlotCount (rig.emulator.GetState());
    TempFolder folder;
    // The first text is the UTF-8 file name, the second the Latin-1 bytes expected in the unit,
    // without the extension. Some literals are split because a hexadecimal escape would otherwise
    // swallow a following letter such as 'e' or 'd'.
    const struct { const char* fileName; const char* stored; } cases[] = {
        { "Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e Lead.nam", "Cr\xe8me Br\xfbl\xe9" "e Lead" },
        { "\xc3\x86ther Dr\xc3\xaeve \xc3\x9f.nam", "\xc6ther Dr\xeeve \xdf" },
        { "\xc5\x81\xc3\xb3" "d\xc5\xba \xe2\x82\xac" "5.nam", "?\xf3" "d? ?5" }, // no Latin-1 for L-stroke, z-acute, euro
    };
    for (const auto& c : cases)
    {
        const auto file = folder.Get().getChildFile (juce::String::fromUTF8 (c.fileName));
        ASSERT_TRUE (a2.copyFileTo (file)) << c.fileName;
        NAM_FILE_INFO info;
        ASSERT_TRUE (rig.dm->InstallNamFile (file, &info)) << c.fileName;
        RunWithMessageLoop (rig);
        EXPECT_EQ (rig.dm->m_opDownload.GetResult(), OPERATION_COMPLETED);
        // The bytes the unit holds, not read back through the editor's own decoder.
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        ASSERT_TRUE (GetVort3EmulatorNamModel (rig.emulator.GetState(), scratch, *record));
        // One character becomes one question mark however many bytes it takes in UTF-8: the three
        // bytes of the euro sign end as a single "?".
        EXPECT_EQ (std::string (record->name), std::string (c.stored)) << c.fileName;
    }
}

TEST (Vort3DeviceManagerOnEmulator, AConvertedWavComesBackFromTheDeviceAsTheSameBlock)
{
    const auto file = SharedDataFile ("ir/cab-mid-44k1-mono-24bit.wav");
    RW_SKIP_WITHOUT_SHARED_FILE (file);
    IrConverter converter;
    converter.SetFiles (file.getFullPathName());
    converter.LoadAll();
    ASSERT_EQ (converter.GetItems().size(), 1);
    // The converted block is the reference. It is sent as it is, so any difference after the
    // export arose on the way.
    juce::MemoryBlock block;
    ASSERT_TRUE (converter.ConvertToCabData (converter.GetItems()[0], IrConverter::MODE_MIN_PHASE, IrConverter::TYPE_STANDARD, block));

    Vort3Rig rig;
    auto& dm = rig.dm;
    rig.StartUp (22, 0, 1024);
    int imported = 0;
    ASSERT_TRUE (dm->Content().ImportUserCab (2, 5, block, [&imported] (const OpResult& r) { imported = r.outcome; }));
    // The import needs the message loop to send its messages, which is why this wait runs it. The
    // export below does without.
    ASSERT_TRUE (rig.TickUntil ([&] { return dm->GetNumQueuedOperations() == 0 && ! dm->IsNotificationPending(); }, true));
    EXPECT_EQ (imported, OPERATION_COMPLETED);
    OpResult exported;
    ASSERT_TRUE (dm->ExportUserCab (2, 5, [&exported] (const OpResult& r) { exported = r; }));
    rig.RunToIdle();
    EXPECT_EQ (dm->m_opExportUserCab.GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (exported.outcome, OPERATION_COMPLETED);
    juce::MemoryBlock back;
    ASSERT_TRUE (DecodeCabDump (exported.dump, back));
    // Compares size and content, so the device gave back the same bytes and not just a cab of the
    // same name.
    EXPECT_EQ (back, block);
    juce::String name;
    ASSERT_TRUE (GetCabNameFromData (back, name));
    EXPECT_EQ (name, "cab-mid-44k1-mono-24bit");
}

TEST (Vort3DeviceManagerOnEmulator, AnImportedUserCabIsStoredNamedAndExportedAgain)
{
    struct CASE
    {
        int major;
        uint8_t function;
    };
    // The message family depends on the firmware: 22 uses 0x5A to 0x5C and 20 uses 0x7A to 0x7C
    // for header, chunks and end.
    for (const auto& c : { CASE { 22, 0x5A }, CASE { 20, 0x7A } })
    {
        SCOPED_TRACE (testing::Message() << "firmware " << c.major);
        Vort3Rig rig;
        auto& dm = rig.dm;
        rig.StartUp (c.major, 0, 1024);

        // The block holds 2048 words of four bytes, all zero at first. The fill starts at word 8
        // and leaves the first 32 bytes for name and type.
        juce::MemoryBlock block (2048 * 4, true);
        auto* words = static_cast<uint32_t*> (block.getData());
        // Gives each word a value of its own, for example 8 * 69069 + 1 = 552553 in word 8, so a
        // lost or misplaced chunk cannot go unnoticed.
        for (int i = 8; i < 2048; ++i)
            words[i] = (uint32_t) i * 69069u + 1u;
        PackCabName (block, "Imported 4x12");
        // Byte 31 is the last of the 32 left free, and it is set after the name has been packed.
        static_cast<uint8_t*> (block.getData())[31] = kCabTypeBrillix;

        int imported = 0;
        ASSERT_TRUE (dm->Content().ImportUserCab (2, 5, block, [&imported] (const OpResult& r) { imported = r.outcome; }));
        ASSERT_TRUE (rig.TickUntil ([&] { return dm->GetNumQueuedOperations() == 0 && ! dm->IsNotificationPending(); }, true));
        EXPECT_EQ (imported, OPERATION_COMPLETED);
        // What reached the device of the cab families (the polling thread asks too).
        std::vector<uint8_t> sent;
        // The function number is at byte 5 of the message. Both families are collected, so a
        // message sent with the wrong one would raise the count above ten.
        for (const auto& m : rig.emulator.GetReceived())
            if (const uint8_t f = m.getRawData()[5]; (f >= 0x5A && f <= 0x5C) || (f >= 0x7A && f <= 0x7C))
                sent.push_back (f);
        // Eight chunks carry the 8192 bytes, 1024 in each.
        ASSERT_EQ (sent.size(), 10u); // header, eight chunks, end
        EXPECT_EQ (sent.front(), c.function);
        EXPECT_EQ (sent.back(), c.function + 2);

        // The device's own cab names now read back the block's name and its type's code.
        ASSERT_TRUE (dm->Content().RefreshCabinetNames (false));
        rig.RunToIdle();
        juce::String name;
        int32_t code = -1;
        ASSERT_TRUE (dm->GetCabName (2, 5, name, code));
        EXPECT_EQ (name, "Imported 4x12");
        EXPECT_EQ (code, 1);

        OpResult exported;
        ASSERT_TRUE (dm->ExportUserCab (2, 5, [&exported] (const OpResult& r) { exported = r; }));
        rig.RunToIdle();
        EXPECT_EQ (dm->m_opExportUserCab.GetResult(), OPERATION_COMPLETED);
        EXPECT_EQ (exported.outcome, OPERATION_COMPLETED);
        juce::MemoryBlock back;
        uint16_t slot = 0;
        ASSERT_TRUE (DecodeCabDump (exported.dump, back, &slot));
        EXPECT_EQ (back, block);
        // The dump names its slot by the cab number: bank 2 times 1024 plus place 5 makes 2053.
        EXPECT_EQ (slot, 2048 + 5);

        // An unwritable bank, or a block short of 2048 bytes, sends nothing.
        rig.emulator.ClearRecords();
        EXPECT_FALSE (dm->Content().ImportUserCab (0, 5, block));
        EXPECT_FALSE (dm->Content().ImportUserCab (2, 5, juce::MemoryBlock (block.getData(), 2047)));
        EXPECT_EQ (dm->GetNumQueuedOperations(), 0);
    }
}

TEST (Vort3DeviceManagerOnEmulator, NamScratchSlotFollowsTheHardwareOnceNamModelsExist)
{
    {
        // No StartUp here, so the manager has not heard from a device and has to answer with 0
        // instead of guessing a size.
        Vort3Rig rig;
        EXPECT_EQ (rig.dm->GetNamScratchSlot(), 0) << "no device information yet";
    }
    // Below 33.0 there are no NAM models and the answer is 0. From there on it is the slot count
    // of the hardware, 256 with 1024 presets and 128 with 512.
    const struct { int major, minor; uint16_t presets; int slot; } cases[] = {
        { 32, 9, 1024, 0 }, { 33, 0, 1024, 256 }, { 33, 0, 512, 128 },
    };
    for (const auto& c : cases)
    {
        Vort3Rig rig;
        rig.StartUp (c.major, c.minor, c.presets);
        EXPECT_EQ (rig.dm->GetNamScratchSlot(), c.slot) << c.major << "." << c.minor << " " << c.presets;
    }
}

TEST (Vort3DeviceManagerOnEmulator, ResetStatusCacheForgetsTheStatusAndTheNamModelNames)
{
    Vort3Rig rig;
    rig.StartUp (33, 0, 1024);
    PARAM_DEFINITION names;
    names.paramId = 0;
    names.bits = 1 << 4;
    ASSERT_TRUE (rig.catalogue.StoreParamDefinition (206, names));
    ASSERT_TRUE (rig.catalogue.AppendValueString (206, 0, "Model A"));
    ASSERT_TRUE (rig.catalogue.AppendValueNumber (206, 0, 3));
    // The list is fetched before the reset and checked through the same pointer afterwards, so the
    // reset has to empty it in place; swapping in a new list would leave old names with whoever
    // holds this one.
    auto list = rig.catalogue.GetValueList (206, 0);
    ASSERT_NE (list, nullptr);
    // An empty status is enough: what the reset must undo is that a status is present, not what it
    // contains.
    rig.dm->m_polledState.SetStatus (PRESET_STATUS {});
    PRESET_STATUS status;
    ASSERT_TRUE (rig.dm->GetPresetStatus (status));

    rig.dm->ResetStatusCache();
    EXPECT_FALSE (rig.dm->GetPresetStatus (status));
    EXPECT_EQ (list->GetNumStrings(), 0);
    EXPECT_EQ (list->GetNumNumbers(), 0);
}

// The installer's whole road on the device manager: two checked models go to the slots
// chosen in the picker through the Download operation, and the names come back.
TEST (Vort3DeviceManagerOnEmulator, TheNamInstallerWritesTheChosenSlotsAndTheNamesAreReadAgain)
{
    const auto a2 = SharedDataFile ("nam/A2.nam");
    RW_SKIP_WITHOUT_SHARED_FILE (a2);
    juce::MemoryBlock model;
    ASSERT_TRUE (a2.loadFileAsData (model));
    browserrig::Services s;
    PickerWindow picker (1280, 932, "PickerWindow", &s.skin.store, &s.config);
    juce::Component owner;
    owner.setSize (1280, 932);
    // The rig comes after the picker and its services, so it is destroyed before them.
    Vort3Rig rig;
    rig.StartUp (33, 4, 1024);
    auto& dm = rig.dm;
    dm->SetCommunicationEnabled (true);
    auto& dialogs = rig.dialogs; // installed after the picker's
    // Reads the names first, so that the picker has a filled list of slots to offer.
    ASSERT_TRUE (dm->RefreshNamModels());
    rig.RunToIdle();

    NamModelInstaller installer (dm.get(), &picker, nullptr, &owner);
    // Both entries use the same model data, so the slots can be told apart by the names given
    // here.
    ASSERT_TRUE (installer.InstallModels ({ "First", "Second" }, { model, model }));
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
    // The installer moves on in its timer callback. The test calls it by hand on each tick, so its
    // steps stay in turn with the manager's.
    ASSERT_TRUE (rig.TickUntil ([&] { installer.timerCallback(); return installer.GetState() == INSTALL_CHOOSING_SLOTS; }));
    EXPECT_TRUE (picker.isVisible());
    EXPECT_EQ (picker.GetTitleLabel()->getText(), "Select a location to save 2 captures.");

    // The answer is laid ready before the slots are chosen, because the confirmation appears while
    // the choice is being handled.
    dialogs.AnswerNext (true);
    // The slots are chosen as 7 and then 3, but they are filled in ascending order: "First" goes
    // to 3 and "Second" to 7.
    picker.SetResult (PICKER_CHOSEN, { 7, 3 });
    slcrig::Settle();
    ASSERT_TRUE (rig.TickUntil ([&] { installer.timerCallback(); return installer.GetState() == INSTALL_IDLE; }, true))
        << installer.GetState() << " " << dm->IsDownloadBusy() << " " << dm->GetNumQueuedOperations() << " "
        << dialogs.LastText() << " " << installer.GetProgressText() << " " << NamDumpMessagesReceived (rig.emulator);
    EXPECT_EQ (dialogs.LastText(), "2 Captures successfully installed.");
    EXPECT_EQ (dm->m_opDownload.GetResult(), OPERATION_COMPLETED);
    EXPECT_EQ (NamNameAt (rig.emulator, 3), "First");
    EXPECT_EQ (NamNameAt (rig.emulator, 7), "Second");
    // The transfer mode must be off again after a finished installation.
    EXPECT_FALSE (installer.IsTransferModeOn());

    // Lets the reading of the names that follows the installation finish; the checks below read
    // the manager's list, while those above read the emulator.
    rig.RunToIdle();
    NAM_SLOT_INFO slot;
    ASSERT_TRUE (dm->GetNamSlot (3, slot));
    EXPECT_EQ (juce::String (slot.name), "First");
    ASSERT_TRUE (dm->GetNamSlot (7, slot));
    EXPECT_EQ (juce::String (slot.name), "Second");
}
