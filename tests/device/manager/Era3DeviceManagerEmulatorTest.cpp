#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/family/BlockIds.h"
#include "device/link/OrphanedTransactions.h"
#include "device/manager/MidiProcessingTransport.h"
#include "support/EmulatorRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

namespace
{
/** The device manager on the real transport, talking to the emulated device. The
    clock is the test's: a request the emulator leaves unanswered times out only when
    the test moves the clock past its time-out. */
struct DeviceManagerOnEmulator : ::testing::Test, EmulatorRig
{
    DeviceManagerOnEmulator()
    {
        StartTransport();
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.firmwareMinor = 4;
            s.caps[4] = 1024;
            s.params[{ 1, 1334 }] = { 0.0f, "Stage Rig" };
        });
    }

    ~DeviceManagerOnEmulator() override { transport.Stop(); }

    /** One tick (without delivering the events when not `deliver`, as while the
        message thread is held up elsewhere), then waits (real time, briefly) until the transport has finished the
        step's request; an unanswered one is timed out by moving the clock. */
    void Tick (bool deliver = true)
    {
        if (deliver)
            for (auto code : dm.TakeNotifications())
                notifications.add (code);
        // Counted from here, not tick by tick: a request answered before the tick looks
        // goes uncounted, and a count behind would let the clock pass the time-out of a
        // request the transport's thread has yet to send, which then never times out.
        const int received = emulator.GetNumReceived();
        dm.ProcessOperations (false);
        clock->Advance (33);
        if (auto* t = dm.m_stepTransaction; t != nullptr && t->GetStatus() == TRANSACTION_PENDING)
        {
            ASSERT_TRUE (Answered (received + 1)); // arrived, and answered unless silent
            if (! Finished (*t, m_silent ? 0 : 5000))
            {
                Advance ((uint32_t) t->GetTimeout() + 1);
                ASSERT_TRUE (Finished (*t));
            }
        }
    }

    /** Identifies the device and reads the dump of its edit buffer; `outcome` is how the
        read ended. */
    juce::MemoryBlock ReadEditBufferDump (int* outcome = nullptr)
    {
        dm.Resync();
        RunToIdle();
        OpResult result;
        EXPECT_TRUE (dm.RequestPresetData (127, 127, 2, [&result] (const OpResult& r) { result = r; }));
        RunToIdle();
        if (outcome != nullptr)
            *outcome = result.outcome;
        return result.dump;
    }

    /** A starter's completion that keeps how its operation ended. */
    OpCompletion KeepOutcome (int& outcome)
    {
        return [&outcome] (const OpResult& r) { outcome = r.outcome; };
    }

    void RunToIdle (int limit = 2000)
    {
        for (int i = 0; i < limit && (dm.GetNumQueuedOperations() > 0 || dm.IsNotificationPending()); ++i)
            Tick();
    }

    std::vector<uint8_t> ReceivedFunctions() const
    {
        std::vector<uint8_t> out;
        for (const auto& m : emulator.GetReceived())
            out.push_back (m.getRawData()[5]);
        return out;
    }

    ScriptedDialogs dialogs;
    MidiProcessingTransport link { transport };
    TestDeviceManager dm { &link };
    juce::Array<int32_t> notifications;
    bool m_silent = false; // the emulator answers nothing: time each request out at once
};
} // namespace

TEST_F (DeviceManagerOnEmulator, IdentificationAsksInOrderAndFillsTheRecords)
{
    dm.Resync();
    RunToIdle();

    EXPECT_EQ (ReceivedFunctions(), (std::vector<uint8_t> { 0x00, 0x08, 0x47, 0x01 }));
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    ASSERT_TRUE (dm.GetDeviceVersion (info, false));
    ASSERT_TRUE (dm.GetDeviceLimits (caps));
    EXPECT_EQ (info.model, 0x10);
    EXPECT_EQ (info.major, 33u);
    EXPECT_EQ (info.minor, 4u);
    EXPECT_EQ (caps.words[4], 1024);
    juce::String name;
    dm.GetDeviceName (name);
    EXPECT_EQ (name, "Stage Rig");
    EXPECT_EQ (notifications, (juce::Array<int32_t> { DEVICE_NOTIFICATION_QUERY_VERSION_BEGIN, DEVICE_NOTIFICATION_QUERY_VERSION_END }));
    EXPECT_EQ (dm.m_lockRequests, juce::StringArray ("16:Vortane III Emulator:Vortane III Emulator"));
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (DeviceManagerOnEmulator, SilentDeviceGetsThreeTriesPerStepAndTheReport)
{
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    m_silent = true;
    dm.Resync();
    RunToIdle();

    EXPECT_EQ (ReceivedFunctions(), (std::vector<uint8_t> { 0x00, 0x00, 0x00, 0x08, 0x08, 0x08 }));
    EXPECT_EQ (dm.m_opQueryDeviceVersion.GetResult(), OPERATION_FAILED);
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.LastText(),
               "Communication time-out:\n\nUnable to complete the following communication request: "
               "Query device version : query_device_version\n\n"
               "Please check the selected ports in the Settings / Preferences dialog and try again.");
    EXPECT_EQ (notifications.getLast(), DEVICE_NOTIFICATION_TIMEOUT);
}

TEST_F (DeviceManagerOnEmulator, OperationsChangeTheDeviceAndAReadShowsIt)
{
    emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[5] = 58;
        s.edit.current.cells[9] = 70;
        s.edit.current.cells[12] = 100;
    });
    dm.Resync();
    RunToIdle();

    std::vector<int> outcomes (4, 0);
    dm.SetPresetName ("Edited", KeepOutcome (outcomes[0]));
    dm.Scenes().ChangeScene (4, KeepOutcome (outcomes[1]));
    ASSERT_TRUE (dm.DeleteBlocks ({ 5, 12 }, KeepOutcome (outcomes[2])));
    ASSERT_TRUE (dm.Scenes().SetTempo (96, KeepOutcome (outcomes[3])));
    RunToIdle();

    EXPECT_EQ (outcomes, std::vector<int> (4, OPERATION_COMPLETED));

    const auto state = emulator.GetState();
    const auto status = BuildVort3EmulatorPresetStatus (state);
    EXPECT_STREQ (status.name, "Edited");
    EXPECT_EQ (status.scene, 4u);
    EXPECT_EQ (status.cells[5], 0u);
    EXPECT_EQ (status.cells[9], 70u);
    EXPECT_EQ (status.cells[12], 0u);
    EXPECT_NE (status.edited, 0);
    EXPECT_EQ (state.params.at ({ 2, 32 }).value, 96.0f);
    EXPECT_TRUE (dialogs.GetShown().empty());
}

TEST_F (DeviceManagerOnEmulator, PresetDumpOfTheEditBufferIsKept)
{
    int outcome = 0;
    const auto dump = ReadEditBufferDump (&outcome);
    EXPECT_EQ (outcome, OPERATION_COMPLETED);
    EXPECT_GT (dump.getSize(), 16u * 1024u * 3u);
    EXPECT_EQ ((uint8_t) dump[5], 0x77); // the header comes first, the request is not kept
}

TEST_F (DeviceManagerOnEmulator, PresetReadHandsItsDumpToItsCompletion)
{
    dm.Resync();
    RunToIdle();
    std::vector<OpResult> results;
    int32_t toldBefore = 0;
    ASSERT_TRUE (dm.RequestPresetData (127, 127, 2, [&] (const OpResult& r) {
        results.push_back (r);
        toldBefore = dm.GetEvents().GetCurrent().code;
    }));
    EXPECT_FALSE (dm.RequestPresetData (127, 127, 2, [&] (const OpResult& r) { results.push_back (r); }))
        << "refused while the first runs, and never called";
    RunToIdle();

    ASSERT_EQ (results.size(), 1u);
    EXPECT_EQ (results[0].outcome, OPERATION_COMPLETED);
    EXPECT_GT (results[0].dump.getSize(), 16u * 1024u * 3u);
    EXPECT_EQ ((uint8_t) results[0].dump[5], 0x77);
    EXPECT_EQ (toldBefore, 40) << "the listeners heard the end code first";
}

TEST_F (DeviceManagerOnEmulator, TwoOperationsEndingBeforeOneDeliveryBothReachTheirListeners)
{
    dm.Resync();
    RunToIdle();
    notifications.clear();
    struct Recorder final : DeviceEvents::Listener
    {
        void OnDeviceEvent (const DeviceEvent& e) override { ops.push_back (e.op); }
        std::vector<std::optional<DeviceOp>> ops;
    } recorder;
    dm.GetEvents().AddListener (&recorder);
    std::vector<int> ended;
    dm.Scenes().ChangeScene (3, [&] (const OpResult& r) { ended.push_back (r.outcome == OPERATION_COMPLETED ? 1 : -1); });
    ASSERT_TRUE (dm.Scenes().SetTempo (100, [&] (const OpResult& r) { ended.push_back (r.outcome == OPERATION_COMPLETED ? 2 : -2); }));

    for (int i = 0; i < 200 && dm.GetNumQueuedOperations() > 0; ++i)
        Tick (false);
    ASSERT_EQ (dm.GetNumQueuedOperations(), 0);
    EXPECT_TRUE (ended.empty()) << "nothing is told before the delivery";
    Tick();
    dm.GetEvents().RemoveListener (&recorder);

    EXPECT_EQ (notifications, (juce::Array<int32_t> { 49, 50, 57, 58 }));
    EXPECT_EQ (recorder.ops, (std::vector<std::optional<DeviceOp>> { DeviceOp::ChangeScene, DeviceOp::ChangeScene,
                                                                      DeviceOp::SetTempo, DeviceOp::SetTempo }));
    EXPECT_EQ (ended, (std::vector<int> { 1, 2 }));
    EXPECT_EQ (emulator.GetState().params.at ({ 2, 32 }).value, 100.0f);
}

// Issue 39: a snapshot after a failed read saved the previous preset's dump under the
// current preset's name.
TEST_F (DeviceManagerOnEmulator, FailedPresetReadLeavesNoEarlierDump)
{
    ASSERT_GT (ReadEditBufferDump().getSize(), 0u);

    emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1, FUNC_REQUEST_PRESET);
    m_silent = true;
    OpResult result;
    result.dump.setSize (1);
    ASSERT_TRUE (dm.RequestPresetData (127, 127, 3, [&result] (const OpResult& r) { result = r; }));
    RunToIdle();
    EXPECT_NE (result.outcome, OPERATION_IDLE) << "the completion was called";
    EXPECT_NE (result.outcome, OPERATION_COMPLETED);
    EXPECT_EQ (result.dump.getSize(), 0u) << "a failed read hands on no dump";
}

TEST_F (DeviceManagerOnEmulator, InsertBlockPlacesAvailableBlocksAndRecordsTheOthers)
{
    juce::Array<uint16_t> amps;
    GetEffectIdsOfType (GetEffectType (58), amps);
    emulator.WithState ([&amps] (VORT3_EMULATOR_STATE& s) {
        for (int i = 0; i < amps.size(); ++i)
            s.edit.current.cells[i] = amps[i]; // every amplifier is in use
    });
    dm.Resync();
    RunToIdle();

    int outcome = 0;
    ASSERT_TRUE (dm.InsertBlocks ({ BLOCK_INSERTION { 20, 70 }, BLOCK_INSERTION { 30, 58 } }, KeepOutcome (outcome)));
    RunToIdle();

    EXPECT_EQ (outcome, OPERATION_COMPLETED);
    EXPECT_EQ (emulator.GetState().edit.current.cells[20], 70u);
    EXPECT_EQ (emulator.GetState().edit.current.cells[30], 0u);
    EXPECT_EQ (dm.m_inserts.notInserted, juce::Array<int16_t> { 58 });
}

TEST_F (DeviceManagerOnEmulator, TheInsertResultIsTheDevicesFirstRefusal)
{
    juce::Array<uint16_t> amps;
    GetEffectIdsOfType (GetEffectType (58), amps);
    struct Case { const char* what; int budget; bool ampsTaken; int result; };
    const Case cases[] = {
        { "placed", 100, false, 0 },
        { "over the CPU budget", 0, false, 7 },
        { "no amplifier left", 1000, true, 2 },
    };
    dm.Resync();
    RunToIdle();
    for (const auto& c : cases)
    {
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            std::fill (std::begin (s.edit.current.cells), std::end (s.edit.current.cells), 0u);
            for (int i = 0; c.ampsTaken && i < amps.size(); ++i)
                s.edit.current.cells[40 + i] = amps[i];
            s.cpuBudget = c.budget;
        });
        ASSERT_TRUE (dm.InsertBlock (20, 58)) << c.what;
        RunToIdle();
        EXPECT_EQ (dm.GetInsertResult(), c.result) << c.what;
        EXPECT_EQ (emulator.GetState().edit.current.cells[20], c.result == 0 ? 58u : 0u) << c.what;
    }
}

// The manager used to leave its request in flight to the transport, which never frees a
// transaction: each manager that went mid-request leaked it.
TEST (Era3DeviceManager, ARequestInFlightWhenItGoesIsFreedOnceTheTransportStops)
{
    EmulatorRig rig;
    rig.StartTransport();
    MidiProcessingTransport link { rig.transport };
    OrphanedTransactions::Collect(); // earlier tests' leftovers that are free to go
    const int heldBefore = OrphanedTransactions::GetNumHeld();
    rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    {
        TestDeviceManager dm { &link };
        dm.Resync();
        dm.ProcessOperations (false);
        ASSERT_NE (dm.m_stepTransaction, nullptr);
        ASSERT_TRUE (rig.Answered (1)); // sent, never answered
    }
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore + 1);

    // Stopping ends what the transport holds, and that frees it: no timer, no later call.
    rig.transport.Stop();
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore);
}
