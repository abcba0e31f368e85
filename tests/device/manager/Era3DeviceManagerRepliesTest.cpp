/*
 * Checks how the device manager handles replies and polling results, with the test in charge of
 * both. Requests go out through the manager, the test completes or times out the returned
 * transactions, and DispatchReply then hands on the oldest one. Threads come from a factory that
 * supplies a polling thread whose results the test publishes, and job threads that can be held at
 * a gate. Time comes from a manual clock, so the intervals between status copies are exact; only
 * the job thread of Initialization needs real waiting.
 */
#include "device/link/DeviceMessages.h"
#include "device/link/SysExTransaction.h"
#include "support/FakeDeviceReplies.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <memory>

namespace FR = FakeDeviceReplies;

namespace
{
/** A polling thread whose published results the test writes. */
class FakePollingThread final : public DeviceManagerThread
{
public:
    using DeviceManagerThread::DeviceManagerThread;
    using DeviceManagerThread::PublishBlockStates;
    using DeviceManagerThread::PublishStatus;
};

/** A job thread that starts its work only once the test opens the gate. */
class HeldJobThread final : public DeviceManagerThread
{
public:
    // The gate is shared with the fixture, so the event lives as long as either of them still
    // needs it.
    HeldJobThread (const DEVICE_INFO& info, const juce::String& name, std::shared_ptr<juce::WaitableEvent> gate)
        : DeviceManagerThread (info, name), m_gate (std::move (gate))
    {
    }

protected:
    void run() override
    {
        // Waits without a time limit, so a gate that is never opened would keep this thread from
        // ending.
        m_gate->wait (-1);
        DeviceManagerThread::run();
    }

private:
    std::shared_ptr<juce::WaitableEvent> m_gate;
};

// A parameter message with the value 0. The replies in the tests repeat its action, effect and
// parameter ids.
juce::MidiMessage Request (int action, int effectId, int paramId)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    codec.BuildParamMessage (m, action, effectId, paramId, 0);
    return m;
}

// The reply is added first, since a transaction that is no longer active counts as finished and
// ready to be dispatched.
void Complete (SysExTransaction* t, const juce::MidiMessage& reply)
{
    t->AddResponse (reply);
    t->SetActive (false);
}

// Leaves the transaction finished but without a response, which the alert later reports as "Recvd
// 0, expected 1".
void TimeOut (SysExTransaction* t)
{
    t->SetState (TRANSACTION_TIMED_OUT);
    t->SetActive (false);
}

class Replies : public ::testing::Test
{
protected:
    Replies()
    {
        dm.m_threadFactory = [this] (const DEVICE_INFO& info, const juce::String& name) -> std::unique_ptr<DeviceManagerThread>
        {
            // The name alone tells the two kinds of thread apart. Any other name gets a job
            // thread, held if a gate has been set by then.
            if (name != "PollingThread")
            {
                if (jobGate != nullptr)
                    return std::make_unique<HeldJobThread> (info, name, jobGate);
                return std::make_unique<DeviceManagerThread> (info, name);
            }
            auto thread = std::make_unique<FakePollingThread> (info, name);
            // The manager owns the thread. This pointer is valid until the manager replaces or
            // drops it, and each new polling thread overwrites it.
            polling = thread.get();
            return thread;
        };
    }
    ~Replies() override
    {
        // This runs before the members are destroyed, so a held job thread is released before dm
        // goes. Otherwise a test that ended early could leave the thread waiting at the gate.
        if (jobGate != nullptr)
            jobGate->signal();
    }

    /** Dispatches one reply to a parameter request answered with `reply`. */
    void Answer (const juce::MidiMessage& request, const juce::MidiMessage& reply)
    {
        // Dispatches one reply and no more, so it reaches this request only if no older one is
        // still queued.
        Complete (dm.SendRequest (request, 0, 3000), reply);
        dm.DispatchReply();
    }

    /** Ticks until Initialization has ended; its job step waits for a real thread. */
    bool RunInitialization()
    {
        return WaitFor ([this] {
            dm.TakeNotificationPending();
            dm.ProcessOperations (false);
            return dm.GetNumQueuedOperations() == 0;
        }, 60000); // a loaded machine may hold the job thread back for seconds
    }

    // Makes a block known in both places: the preset status says that it is in the grid, and its
    // block state says which channel it is on.
    void PutInGrid (int cell, uint32_t blockId, uint32_t channel)
    {
        dm.EditStatus ([=] (PRESET_STATUS& s) { s.cells[cell] = blockId; });
        dm.m_polledState.StoreBlockState (BlockStateOf (blockId, channel));
    }

    // The clock, dialogs and transport stand ahead of dm, so they exist before it and are
    // destroyed after it.
    ManualClock clock;
    ScriptedDialogs dialogs;
    ScriptedTransport transport;
    TestDeviceManager dm { &transport };
    FakePollingThread* polling = nullptr;
    /** When set, job threads wait for it before they work. */
    std::shared_ptr<juce::WaitableEvent> jobGate;
};
} // namespace

TEST_F (Replies, OldestPendingRequestHoldsBackLaterReplies)
{
    auto* first = dm.SendRequest (Request (26, 1, 1334), 0, 3000);
    auto* second = dm.SendRequest (Request (26, 1, 1334), 0, 3000);
    // The second request is finished first. Dispatching must then do nothing, as the first is
    // still pending: both stay queued, and the names later arrive in the order of sending.
    Complete (second, FR::ParamText (26, 1, 1334, 0.0f, "Second"));
    dm.DispatchReply();
    EXPECT_EQ (dm.GetNumQueuedReplies(), 2);

    Complete (first, FR::ParamText (26, 1, 1334, 0.0f, "First"));
    dm.DispatchReply();
    juce::String name;
    dm.GetDeviceName (name);
    EXPECT_EQ (name, "First");
    dm.DispatchReply();
    dm.GetDeviceName (name);
    EXPECT_EQ (name, "Second");
    EXPECT_EQ (dm.GetNumQueuedReplies(), 0);
}

TEST_F (Replies, TimeOutShowsAnAlertOnlyWhenAsked)
{
    TimeOut (dm.SendRequest (Request (26, 1, 5), 0, 3000));
    dm.DispatchReply();
    EXPECT_TRUE (dialogs.GetShown().empty());

    // The same time-out as before with the alert flag added, so the single dialog must come from
    // this one.
    TimeOut (dm.SendRequest (Request (26, 1, 5), TRANSACTION_ALERT_ON_TIMEOUT, 3000));
    dm.DispatchReply();
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "DeviceManager: Message timed out for opCode: 0x1. Recvd 0, expected 1.");
    EXPECT_TRUE (dialogs.GetShown()[0].text.isEmpty());

    // A step's request is marked and left to the step.
    auto* held = dm.SendRequest (Request (26, 1, 5), TRANSACTION_HELD_BY_STEP, 3000);
    TimeOut (held);
    dm.DispatchReply();
    EXPECT_EQ (held->m_ownerFlags, TRANSACTION_HELD_BY_STEP | TRANSACTION_DISPATCHED);
    // Dispatching a held transaction does not delete it. The test stands in for the step that
    // holds it and has to free it.
    delete held;
}

TEST_F (Replies, ParameterValuesGoToTheBlocksChannel)
{
    struct Case
    {
        int effectId;
        int expectedChannel;
    };
    // Block 58 is in the grid on channel 2. Block 199 gets a state but no cell and still reports
    // channel 3, while the ids without a state fall back to channel 0.
    PutInGrid (13, 58, 2);
    dm.m_polledState.StoreBlockState (BlockStateOf (199, 3));
    const Case cases[] = { { 58, 2 }, { 70, 0 }, { 1, 0 }, { 199, 3 }, { 1024, 0 } };
    for (const auto& c : cases)
    {
        // Cleared each round, so that the size of 1 and entry 0 belong to this case.
        dm.m_storedParams.clear();
        Answer (Request (26, c.effectId, 7), FR::ParamText (26, c.effectId, 7, 0.5f, "50 %"));
        ASSERT_EQ (dm.m_storedParams.size(), 1u) << c.effectId;
        EXPECT_EQ (dm.m_storedParams[0].channel, c.expectedChannel) << c.effectId;
        EXPECT_EQ (dm.m_storedParams[0].text, "50 %");
        EXPECT_EQ (dm.m_storedParams[0].value, 0.5f);
    }

    dm.m_polledState.InvalidateStatus(); // without a status every block is on channel 0
    dm.m_storedParams.clear();
    // The stored state of block 58 still says channel 2, but without a valid status it is not
    // used. The request also shows that action 82 stores a value just as 26 does.
    Answer (Request (82, 58, 7), FR::ParamText (82, 58, 7, 0.25f, "25 %"));
    ASSERT_EQ (dm.m_storedParams.size(), 1u);
    EXPECT_EQ (dm.m_storedParams[0].channel, 0);
    EXPECT_EQ (dm.m_storedParams[0].text, "25 %");
}

TEST_F (Replies, GlobalReadsSetDeviceNameAndOption)
{
    // The spaces around the name must survive; nothing is trimmed.
    Answer (Request (26, 1, 1334), FR::ParamText (26, 1, 1334, 0.0f, "  Rig 7 "));
    juce::String name;
    dm.GetDeviceName (name);
    EXPECT_EQ (name, "  Rig 7 ");

    Answer (Request (26, 1, 14654), FR::ParamText (26, 1, 14654, 1.0f, "On"));
    EXPECT_TRUE (dm.IsGlobalOptionSet());
    Answer (Request (26, 1, 14654), FR::ParamText (26, 1, 14654, 0.0f, "Off"));
    EXPECT_FALSE (dm.IsGlobalOptionSet());
}

TEST_F (Replies, RefusedParameterReplyStoresNothing)
{
    // Block and parameter match the request, so the reply is refused for its result code, the last
    // argument, and not for its address.
    Answer (Request (26, 58, 7), FR::Param (26, 58, 7, 0, 1));
    EXPECT_TRUE (dm.m_storedParams.empty());
}

TEST_F (Replies, RejectedIdentityRepliesLeaveRecordsInvalid)
{
    juce::MidiMessage m;
    BuildQueryFirmwareVersion (m, 0x10);
    Complete (dm.SendRequest (m, 0, 3000), FR::Status (0x08, 1));
    dm.DispatchReply();
    DEVICE_INFO info;
    EXPECT_FALSE (dm.GetDeviceVersion (info, false));

    BuildQueryDeviceCaps (m, 0x10);
    Complete (dm.SendRequest (m, 0, 3000), FR::Caps (1, 2, 3, 4, 5));
    dm.DispatchReply();
    DEVICE_CAPS caps;
    EXPECT_TRUE (dm.GetDeviceLimits (caps));
    // The limits were accepted just before. A rejected second reply has to drop them, and the
    // failed read must clear the record that still holds the old values.
    Complete (dm.SendRequest (m, 0, 3000), FR::Status (0x47, 3));
    dm.DispatchReply();
    EXPECT_FALSE (dm.GetDeviceLimits (caps));
    EXPECT_EQ (caps.words[4], 0);
}

TEST_F (Replies, PresetChangeReplyMakesTheNextTickCopy)
{
    // Starts from a value other than 0, so the 0 below can only come from the reply. It makes the
    // last copy look long past.
    dm.m_lastStatusCopyMs = 12345;
    Answer (Request (39, 0, 0), FR::Param (39, 0, 0, 7));
    EXPECT_EQ (dm.m_lastStatusCopyMs, 0u);
}

TEST_F (Replies, PollingResultsAreCopiedAtTheRefreshInterval)
{
    dm.SetCommunicationEnabled (true);
    ASSERT_TRUE (dm.StartPollingThread());
    ASSERT_NE (polling, nullptr);
    EXPECT_EQ (polling->getThreadName(), "PollingThread");
    // The queued Initialization pauses polling, so it has to end before the copy interval can be
    // measured.
    ASSERT_TRUE (RunInitialization());

    PRESET_STATUS status;
    status.preset = 5;
    status.cells[6] = 58;
    polling->PublishStatus (status, true);
    // Block 58 is in cell 6 and is taken over. Block 2 is taken over without being in the grid,
    // but 77 is not.
    polling->PublishBlockStates ({ BlockStateOf (58, 1), BlockStateOf (2, 4), BlockStateOf (77, 2) });

    // Sets the start of the interval: a tick after 100 ms copies nothing, and one after 101 ms
    // does.
    dm.m_lastStatusCopyMs = clock.Now();
    clock.Advance (100);
    dm.ProcessOperations (false);
    PRESET_STATUS copy;
    EXPECT_FALSE (dm.GetPresetStatus (copy)); // 100 ms is not more than the interval

    clock.Advance (1);
    dm.ProcessOperations (false);
    ASSERT_TRUE (dm.GetPresetStatus (copy));
    EXPECT_EQ (copy.preset, 5);
    EXPECT_EQ (dm.m_recentPresets.GetCount(), 1);
    EXPECT_EQ (dm.m_recentPresets.GetAt (0), 5);
    BLOCK_STATE state;
    ASSERT_TRUE (dm.GetBlockState (58, state));
    EXPECT_EQ (state.words[4], 1u);
    ASSERT_TRUE (dm.GetBlockState (2, state));
    EXPECT_EQ (state.words[4], 4u);
    EXPECT_FALSE (dm.GetBlockState (77, state));

    // At refresh rate 3 the copy waits 300 ms.
    dm.m_refreshRate = 3;
    status.preset = 6;
    polling->PublishStatus (status, true);
    // The last copy was made at the current clock time, so 300 ms is still not more than the
    // interval and preset 5 stays. One millisecond later preset 6 arrives.
    clock.Advance (300);
    dm.ProcessOperations (false);
    dm.GetCurrentPreset (copy.preset);
    EXPECT_EQ (copy.preset, 5);
    clock.Advance (1);
    dm.ProcessOperations (false);
    dm.GetCurrentPreset (copy.preset);
    EXPECT_EQ (copy.preset, 6);
}

TEST_F (Replies, NoCopyWhilePollingIsPausedOrCommunicationOff)
{
    // Held, the Initialization's job cannot end (and the pause with it) between the ticks.
    jobGate = std::make_shared<juce::WaitableEvent> (true);
    dm.SetCommunicationEnabled (true);
    dm.StartPollingThread();
    PRESET_STATUS status;
    status.preset = 9;
    polling->PublishStatus (status, true);

    // The queued Initialization pauses polling: its interval reads 0.
    EXPECT_EQ (dm.m_pollingPause, 1);
    PRESET_STATUS copy;
    // Each round lets far more than the copy interval pass, so the pause is what keeps the
    // published status away.
    for (int i = 0; i < 3; ++i)
    {
        clock.Advance (1000);
        dm.ProcessOperations (false);
    }
    EXPECT_FALSE (dm.GetPresetStatus (copy));
    // The event is a manual reset one and stays signalled, so later job threads pass too, and
    // signalling it again in the destructor changes nothing.
    jobGate->signal();
    ASSERT_TRUE (RunInitialization()); // the pause ends with it, and the copy follows
    EXPECT_TRUE (dm.GetPresetStatus (copy));

    // Turning communication off makes the status already copied invalid, not just later ones.
    dm.SetCommunicationEnabled (false);
    clock.Advance (1000);
    dm.ProcessOperations (false);
    EXPECT_FALSE (dm.GetPresetStatus (copy));

    dm.SetCommunicationEnabled (true);
    // A second, separate block: communication is on again, but stopped polling keeps the status
    // invalid until the flag is cleared.
    dm.m_pollingStopped = true;
    clock.Advance (1000);
    dm.ProcessOperations (false);
    EXPECT_FALSE (dm.GetPresetStatus (copy));

    dm.m_pollingStopped = false;
    clock.Advance (1000);
    dm.ProcessOperations (false);
    EXPECT_TRUE (dm.GetPresetStatus (copy));
}

TEST_F (Replies, SecondStartReplacesThePollingThreadButQueuesOnce)
{
    EXPECT_TRUE (dm.StartPollingThread());
    auto* first = polling;
    // The return value tells whether an operation was queued, not whether a thread was made. The
    // second call still makes a new thread, hence two threads and one operation.
    EXPECT_FALSE (dm.StartPollingThread());
    EXPECT_NE (polling, first);
    EXPECT_EQ (dm.GetNumQueuedOperations(), 1);
    EXPECT_EQ (dm.m_threadsCreated, 2);
}

TEST_F (Replies, SuspendingReachesThePollingThread)
{
    dm.EnableStatusPolling (false); // no thread yet: nothing happens
    dm.StartPollingThread();
    EXPECT_FALSE (polling->IsStatusPollingSuspended());
    dm.EnableStatusPolling (false);
    // The two kinds of polling are suspended separately, and a true argument lifts the suspension
    // again.
    dm.EnableBlockStatePolling (false);
    EXPECT_TRUE (polling->IsStatusPollingSuspended());
    EXPECT_TRUE (polling->IsBlockStatePollingSuspended());
    dm.EnableBlockStatePolling (true);
    EXPECT_FALSE (polling->IsBlockStatePollingSuspended());
}

TEST_F (Replies, ResyncForgetsTheIdentityButNotTheBlockStates)
{
    DEVICE_CAPS limits;
    limits.words[4] = 1024;
    // Version, limits, name, status and a block state are all set first, so each check after
    // Resync shows a real change or a real survivor.
    dm.m_identity.SetVersion (DEVICE_INFO {}, true);
    dm.m_identity.SetLimits (limits, true);
    PutInGrid (0, 58, 1);
    Answer (Request (26, 1, 1334), FR::ParamText (26, 1, 1334, 0.0f, "Rig"));

    EXPECT_TRUE (dm.Resync());
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    EXPECT_FALSE (dm.GetDeviceVersion (info, false));
    EXPECT_FALSE (dm.GetDeviceLimits (caps));
    EXPECT_EQ (caps.words[4], 0);
    juce::String name;
    dm.GetDeviceName (name);
    EXPECT_TRUE (name.isEmpty());
    EXPECT_FALSE (dm.m_polledState.IsStatusValid());
    BLOCK_STATE cell;
    // The status is invalid by now, yet the state of the block in cell 0 can still be read.
    ASSERT_TRUE (dm.GetCellState (0, cell));
    EXPECT_EQ (cell.words[0], 58u);
    EXPECT_EQ (dm.GetNumQueuedOperations(), 1);
}
