/*
 * Drives a panel's communication object against an emulated device and checks what goes out, what
 * comes back and what gets freed. In the usual path the panel queues a request with the transport,
 * the emulator answers after a set delay or stays silent, the test moves the clock by hand, and
 * pumping the panel passes the replies to its recording hooks. Moving the clock by hand reaches a
 * time-out without waiting for it. A set can wait behind a tracked one and holds a pause on the
 * shared polling while it does, so the tests check the pause count along with the traffic.
 */
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/OrphanedTransactions.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
constexpr int kSet = 9;
constexpr int kSetContinuous = 82;
constexpr int kGetValue = 26;
} // namespace

// The first set goes out and is tracked; the 99 that follow find it unanswered, so each takes the
// place of the one waiting. Two messages are left of a hundred: 0.01 and 1.00.
TEST (Vort3ComponentComm, HundredTurnsOfOneKnobSendFirstAndNewestOnly)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    // The delay keeps the first set unanswered for the whole loop. Without it a reply could arrive
    // between two turns and let a middle value out.
    r.rig.emulator.SetReplyDelay (200, 200);

    for (int i = 1; i <= 100; ++i)
        panel.SetParamValue (Set (kAmp, 3, kSetContinuous, (float) i / 100.0f), true, nullptr);

    // The clock is moved after the emulator has dealt with the request, because a reply's delay
    // can be run out only once there is a reply.
    ASSERT_TRUE (r.rig.Answered (1));
    EXPECT_TRUE (r.config.IsPollingPaused()) << "polling waits while a newer value does";
    // Ends the delay of the first reply. Processing that reply is what sends the waiting value, so
    // the second set shows up while the panel is pumped and not before.
    r.rig.Advance (200);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return r.Received (kSetContinuous).size() == 2; }));

    // The first reply sent the newest value; polling is given back once it is out. The
    // first value, already left behind, never reaches the knob.
    EXPECT_FALSE (r.config.IsPollingPaused());
    EXPECT_TRUE (panel.values.empty()) << "a released knob would step back to it";
    ASSERT_TRUE (r.rig.Answered (2));
    r.rig.Advance (200);
    // Two sets were answered but one value is reported: the reply to 0.01 was swallowed because a
    // newer value was waiting, and the reply to 1.00 had nothing behind it.
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));

    const auto sets = r.Received (kSetContinuous);
    ASSERT_EQ (sets.size(), 2u);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[0]), 0.01f);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[1]), 1.0f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 1.0f);
    EXPECT_FLOAT_EQ (panel.values.back().floatValue, 1.0f);
    EXPECT_EQ (panel.values.back().text, "10.00"); // the top of the emulated 0..10 range
    // The pause is a count, not a flag, so it has to come back to exactly 0; one release too few
    // would leave polling stopped for others that share the configuration.
    EXPECT_EQ (r.config.GetPollingPauseCount(), 0);
}

// Coalescing needs the same block, parameter and action and the coalesce flag. A set that differs
// in one of these is queued at once, and a later value of the same parameter also makes the
// waiting one obsolete.
TEST (Vort3ComponentComm, OtherParametersActionsAndUncoalescedSetsGoOutAtOnce)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.SetReplyDelay (100, 100);

    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.1f), true, nullptr); // tracked
    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.2f), true, nullptr); // waits
    panel.SetParamValue (Set (kAmp, 4, kSetContinuous, 0.3f), true, nullptr); // other parameter
    panel.SetParamValue (Set (kAmp, 3, kSet, 0.4f), true, nullptr);           // other action
    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.5f), false, nullptr); // not coalesced
    // Counts 0.1, 0.3, 0.4 and 0.5. The value 0.2 was never queued while it waited, and the set of
    // 0.4 dropped it.
    EXPECT_EQ (panel.GetNumPending(), 4);

    // One in flight at a time: answer them one by one.
    for (size_t k = 1; k <= 4; ++k)
    {
        ASSERT_TRUE (r.rig.Answered ((int) k));
        r.rig.Advance (100);
        // Each reply adds one value, the one to 0.1 included: its waiting successor is gone by
        // now, so nothing has left it behind.
        ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == k; }));
    }

    // The later sets of the parameter went out at once and the older waiting value never
    // did: the unit ends at the value chosen last.
    const auto sets = r.Received (kSetContinuous);
    // The three are 0.1, 0.3 for parameter 4, and 0.5. The set of 0.4 went out too but carries the
    // other action, so this list leaves it out.
    ASSERT_EQ (sets.size(), 3u);
    EXPECT_EQ (sets[1].paramId, 4);
    EXPECT_FLOAT_EQ (PanelRig::FloatOf (sets[2]), 0.5f);
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.5f);
    EXPECT_EQ (panel.GetNumPending(), 0);
    EXPECT_EQ (r.config.GetPollingPauseCount(), 0);
}

// Decides when a waiting value is dropped: a later message that fixes the same parameter's value
// makes it obsolete, while a step, a read or a message for another target does not.
TEST (Vort3ComponentComm, ALaterValueOfTheParameterSentAtOnceDropsTheWaitingOne)
{
    // The last field is used twice: as the pause expected right after the later message, and as
    // whether 0.2 has reached the device by the end.
    struct Case { const char* name; PARAM_SET later; bool coalesce; bool waitingSent; };
    const Case cases[] = {
        { "uncoalesced set", Set (kAmp, 3, kSetContinuous, 0.5f), false, false },
        { "coalescing set of another action", Set (kAmp, 3, kSet, 1.0f), true, false },
        { "reset", Set (kAmp, 3, ACTION_RESET_PARAM, 0.0f), false, false },
        { "step", Set (kAmp, 3, ACTION_PARAM_STEP_UP, 0.0f), true, true },
        { "read-back", Set (kAmp, 3, kGetValue, 0.0f), false, true },
        { "other parameter", Set (kAmp, 4, kSetContinuous, 0.5f), false, true },
        { "same parameter of another block", Set ((uint16_t) (kAmp + 1), 3, kSetContinuous, 0.5f), false, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new rig for each row keeps the received messages and the pause count of one case out
        // of the next.
        PanelRig r;
        auto& panel = r.MakePanel();
        r.rig.emulator.SetReplyDelay (100, 100);

        panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.1f), true, nullptr); // in flight
        panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.2f), true, nullptr); // waits
        panel.SetParamValue (c.later, c.coalesce, nullptr);
        EXPECT_EQ (r.config.IsPollingPaused(), c.waitingSent) << "a dropped value holds no pause";

        // The replies are processed inside the condition because that is what sends the waiting
        // value. It is queued in the same call that takes the first reply, so the pending count
        // does not touch 0 in between.
        ASSERT_TRUE (r.rig.AdvanceUntil ([&] {
            panel.ProcessReplies();
            return panel.GetNumPending() == 0;
        }));

        const auto sets = r.Received (kSetContinuous);
        // The float is compared exactly, which works because the message carries the value
        // unchanged. No later value in the table is 0.2, so a match can come from the waiting set
        // alone.
        const bool sent = std::any_of (sets.begin(), sets.end(), [] (const PARAM_MESSAGE& m) {
            return m.paramId == 3 && PanelRig::FloatOf (m) == 0.2f;
        });
        EXPECT_EQ (sent, c.waitingSent);
        // The waiting value goes out behind the later message, so the parameter ends at 0.2 even
        // in the step case, where the step was sent first.
        if (c.waitingSent)
            EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.2f);
        EXPECT_EQ (r.config.GetPollingPauseCount(), 0);
    }
}

// Clearing works on tracking slots: a slot number clears that one, and -1 clears them all. It
// forgets what waits but does not recall what is already in flight.
TEST (Vort3ComponentComm, ClearPendingSetsForgetsTheWaitingValueAndGivesPollingBack)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.SetReplyDelay (100, 100);
    // The first set occupies slot 1 and goes out; the second finds the slot taken and waits there,
    // which starts the pause.
    panel.SetParamValueSlot (Set (kAmp, 3, kSetContinuous, 0.1f), 1);
    panel.SetParamValueSlot (Set (kAmp, 3, kSetContinuous, 0.2f), 1);
    // A slot number out of range is ignored altogether: 0.3 neither goes out nor replaces 0.2, as
    // the single received set at the end shows.
    panel.SetParamValueSlot (Set (kAmp, 3, kSetContinuous, 0.3f), 2); // no such slot
    EXPECT_TRUE (r.config.IsPollingPaused());

    panel.ClearPendingSets (0);
    EXPECT_TRUE (r.config.IsPollingPaused()) << "slot 0 holds no pause";
    panel.ClearPendingSets (-1);
    EXPECT_FALSE (r.config.IsPollingPaused());

    ASSERT_TRUE (r.rig.Answered (1));
    r.rig.Advance (100);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    // Just 0.1 arrived. The reply to it found nothing waiting in slot 1, so no second set
    // followed.
    EXPECT_EQ (r.Received (kSetContinuous).size(), 1u);
}

// Replies are handed over from the front of the panel's list, so an unanswered request holds back
// those queued after it until it times out.
TEST (Vort3ComponentComm, RepliesReachThePanelInSendingOrder)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    for (const auto p : { 1, 2, 3 })
        r.rig.emulator.WithState ([p] (VORT3_EMULATOR_STATE& s) { s.params[{ kAmp, p }] = { 0.1f * p, "v" }; });

    // The first request is never answered: the ones behind it finish but wait.
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    for (const auto p : { 1, 2, 3 })
        panel.RequestParamValue (kAmp, p);
    ASSERT_TRUE (r.rig.Answered (1));
    panel.ProcessReplies();
    EXPECT_TRUE (panel.values.empty());

    // The time-out is 3000, so 3001 is the first value past it. Request 1 is then given up without
    // a value and requests 2 and 3 deliver theirs in order.
    r.rig.Advance (3001);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 2; }));
    EXPECT_EQ (panel.order, (std::vector<int> { 2, 3 }));
    EXPECT_EQ (panel.GetNumPending(), 0);
}

// Cancelling does not pull a request out of the middle of the list. Cancelled entries stay counted
// until the one in flight at the front has finished.
TEST (Vort3ComponentComm, CancelledRequestsWaitBehindTheOneInFlight)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.SetReplyDelay (500, 500);
    for (const auto p : { 1, 2, 3 })
        panel.RequestParamValue (kAmp, p);
    // Makes sure request 1 has left the queue; cancelled any earlier it would not be in flight,
    // and its value would not arrive below.
    ASSERT_TRUE (r.rig.Answered (1));
    panel.CancelPendingRequests();
    panel.ProcessReplies();
    EXPECT_EQ (panel.GetNumPending(), 3) << "the first is still in flight";

    r.rig.Advance (500);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    // The request in flight still delivers its value after the cancel. The other two were
    // withdrawn before sending, so the device saw one read.
    EXPECT_EQ (panel.order, (std::vector<int> { 1 }));
    EXPECT_EQ (r.Received (kGetValue).size(), 1u);
}

TEST (Vort3ComponentComm, BlockDataWithTwoOfThreeRepliesTimesOutWithItsCounts)
{
    PanelRig r;
    ScriptedDialogs dialogs;
    auto& panel = r.MakePanel();
    // Answers a block request with the header and one chunk but without the closing message, so
    // the transaction stands at two of its three replies until time runs out.
    r.rig.emulator.SetHandler (0x1F, [] (const juce::MidiMessage&, VORT3_EMULATOR_STATE&) {
        juce::MidiMessage header, chunk;
        const int32_t values[2] = { 1, 2 };
        BuildBlockDataHeader (header, 0x10, kAmp, 2);
        BuildBlockDataChunk (chunk, 0x10, values, 2, 2);
        return juce::Array<juce::MidiMessage> { header, chunk };
    });

    auto* t = new SysExTransaction (Vort3ComponentComm::kTimeoutMs);
    ASSERT_TRUE (BuildRequestBlockData (*t, 0x10, kAmp));
    // A non-null result means the panel has taken the transaction and frees it once it is handled.
    // That is why t is not deleted here and is not read again after the pumping below.
    ASSERT_NE (panel.QueueTransaction (t, Vort3ComponentComm::OWNER_ALERT_ON_TIMEOUT), nullptr);
    // The time-out counts from the last reply the transport took.
    ASSERT_TRUE (WaitFor ([t] { return t->GetNumResponses() == 2; }));
    r.rig.Advance (3001);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));

    // An incomplete answer is not passed on in part: the block hook is not called even though one
    // chunk of values did arrive.
    EXPECT_TRUE (panel.blockData.empty());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Vort3ComponentComm: Message timed out. Recvd 2, expected 3");
    EXPECT_EQ (dialogs.GetShown()[0].text, "");
}

// The counterpart of the test before: the request is queued without the alert flag, so its
// time-out drops it with neither a dialog nor a value.
TEST (Vort3ComponentComm, TimeOutWithoutAlertFlagShowsNothing)
{
    PanelRig r;
    ScriptedDialogs dialogs;
    auto& panel = r.MakePanel();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    panel.RequestParamValue (kAmp, 1);
    ASSERT_TRUE (r.rig.Answered (1));
    r.rig.Advance (3001);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.GetNumPending() == 0; }));
    EXPECT_TRUE (dialogs.GetShown().empty());
    EXPECT_TRUE (panel.values.empty());
}

// A time-out has to free the tracking slot just as a reply does. Otherwise 0.7 would wait for good
// and polling would stay paused with it.
TEST (Vort3ComponentComm, TimedOutTrackedSetFreesItsSlotForTheWaitingValue)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.1f), true, nullptr);
    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.7f), true, nullptr);
    ASSERT_TRUE (r.rig.Answered (1));
    r.rig.Advance (3001);
    // The fault covers one message, so the set of 0.7 is answered as usual and its value is the
    // one that arrives.
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));
    EXPECT_FLOAT_EQ (r.EmulatorValue (kAmp, 3), 0.7f);
    EXPECT_FALSE (r.config.IsPollingPaused());
}

// The panel used to leave what the transport still held to the transport, which never
// frees a transaction: each closed panel leaked its request in flight.
TEST (Vort3ComponentComm, PanelDestroyedWithATransactionInFlightLeaksNothing)
{
    PanelRig r;
    OrphanedTransactions::Collect(); // earlier tests' leftovers that are free to go
    // The count belongs to the process, not to this rig, so the test compares with a starting
    // value instead of with 0.
    const int heldBefore = OrphanedTransactions::GetNumHeld();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    {
        // The panel is a local of the inner block so that leaving the block destroys it while the
        // rig and its transport live on.
        RecordingPanel panel (r.Services());
        panel.RequestParamValue (kAmp, 1); // in flight, never answered
        panel.RequestParamValue (kAmp, 2); // queued: cancelled and freed at once
        panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.5f), true, nullptr);
        ASSERT_TRUE (r.rig.Answered (1));
    }
    // One more than before: the request in flight is held for the transport, while the queued read
    // and the queued set were freed with the panel.
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore + 1);

    r.rig.Advance (3001); // the transport times out the one in flight and lets it go
    // The transport lets go on its own thread, so collecting is repeated until it has. The
    // comparison is "at most", since leftovers of earlier tests may go in the same sweep.
    ASSERT_TRUE (WaitFor ([&] {
        OrphanedTransactions::Collect();
        return OrphanedTransactions::GetNumHeld() <= heldBefore;
    }));
    EXPECT_EQ (r.rig.transport.GetNumPendingTransactions(), 0);
    // The second read and the set were cancelled in the queue, so the device saw the first request
    // and nothing else.
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), 1);
}

// What a closed panel left with the transport was freed only by the collector's timer:
// a transport stopped first (as at the end of a program) left it held, and leaked.
TEST (Vort3ComponentComm, ARequestInFlightWhenThePanelGoesIsFreedOnceTheTransportStops)
{
    PanelRig r;
    OrphanedTransactions::Collect(); // earlier tests' leftovers that are free to go
    const int heldBefore = OrphanedTransactions::GetNumHeld();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    {
        RecordingPanel panel (r.Services());
        panel.RequestParamValue (kAmp, 1); // in flight, never answered
        ASSERT_TRUE (r.rig.Answered (1));
    }
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore + 1);

    // No clock step and no Collect call here: stopping must free the transaction by itself, so the
    // count is compared right after.
    r.rig.transport.Stop(); // ends what it holds, and that frees it
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore);
}

// With no thread running nothing can be in flight, so the panel can take back both requests as it
// goes and nothing is left for the collector.
TEST (Vort3ComponentComm, PanelDestroyedWithItsTransportStoppedFreesEverything)
{
    EmulatorRig rig; // thread not started: the queue is taken back at once
    const int heldBefore = OrphanedTransactions::GetNumHeld();
    {
        VORT3_COMM_SERVICES s;
        s.transport = &rig.transport;
        RecordingPanel panel (s);
        panel.RequestParamValue (kAmp, 1);
        panel.RequestBlockData (kAmp);
        EXPECT_EQ (rig.transport.GetNumPendingTransactions(), 2);
    }
    EXPECT_EQ (rig.transport.GetNumPendingTransactions(), 0);
    EXPECT_EQ (OrphanedTransactions::GetNumHeld(), heldBefore);
}

// A panel without services must stay harmless to call: sending returns null, and the second set,
// which would otherwise wait behind the first, leaves nothing pending either.
TEST (Vort3ComponentComm, WithoutTransportNothingIsCreated)
{
    RecordingPanel panel (VORT3_COMM_SERVICES {});
    juce::MidiMessage m;
    panel.GetCodec().BuildGetParamValue (m, kAmp, 1);
    EXPECT_EQ (panel.SendMessage (m), nullptr);
    EXPECT_EQ (panel.SendRequest (m, 1), nullptr);
    panel.RequestBlockData (kAmp);
    panel.SendControlChange (7, 100);
    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.1f), true, nullptr);
    panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.2f), true, nullptr);
    EXPECT_EQ (panel.GetNumPending(), 0);
    panel.ProcessReplies();
}

// With this flag the panel still reads the reply and calls its hooks, but it marks the transaction
// as handled instead of freeing it.
TEST (Vort3ComponentComm, KeptTransactionsAreMarkedHandledAndLeftToTheirSender)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.params[{ kAmp, 1 }] = { 0.5f, "5.0" }; });
    juce::MidiMessage m;
    panel.GetCodec().BuildGetParamValue (m, kAmp, 1);
    auto* t = panel.SendRequest (m, Vort3ComponentComm::OWNER_KEEPS);
    ASSERT_NE (t, nullptr);
    // Takes over the freeing the panel leaves to its sender. It is declared after the rig, so the
    // transaction goes while the transport still exists.
    std::unique_ptr<SysExTransaction> owned (t);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.values.size() == 1; }));
    EXPECT_EQ (t->m_ownerFlags, Vort3ComponentComm::OWNER_KEEPS | Vort3ComponentComm::OWNER_HANDLED);
    EXPECT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
    EXPECT_EQ (panel.values[0].text, "5.0");
}

TEST (Vort3ComponentComm, ControlChangeGoesOutOnTheSettingsChannelAndCompletesUnanswered)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    // Changed after the panel was made, so the test passes only if the channel is asked for at the
    // time of sending.
    r.device.midiChannel = 5;
    panel.SendControlChange (7, 100);
    // No reply belongs to this message, so its transaction is complete once sent and arrives at
    // the hook for other replies.
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.otherReplies == 1; }));
    ASSERT_TRUE (r.rig.Answered (1));
    const auto received = r.rig.emulator.GetReceived();
    ASSERT_EQ (received.size(), 1u);
    EXPECT_TRUE (received[0].isControllerOfType (7));
    EXPECT_EQ (received[0].getChannel(), 5);
}

// A block is asked again when its last request was answered or is older than the time-out. With a
// silent device only the second way is left.
TEST (Vort3ComponentComm, WatchedBlocksArePolledOncePerTimeOut)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    panel.AddWatchedBlock ((int16_t) kAmp);
    panel.AddWatchedBlock ((int16_t) (kAmp + 1));

    // A device without block states gets no polls at all. The flag is shared through the rig, so
    // it is put back before the first panel polls.
    r.device.blockStates = false;
    RecordingPanel unsupported (r.Services());
    unsupported.AddWatchedBlock ((int16_t) kAmp);
    unsupported.PollWatchedBlocks();
    EXPECT_EQ (unsupported.GetNumPending(), 0);
    r.device.blockStates = true;

    panel.PollWatchedBlocks();
    EXPECT_EQ (panel.GetNumPending(), 2);
    // Exactly 3000 does not count as timed out; one more does. The total then grows from 2 to 4,
    // because the old requests stay in the list until replies are processed.
    r.rig.clock->Advance (3000);
    panel.PollWatchedBlocks();
    EXPECT_EQ (panel.GetNumPending(), 2) << "still within the time-out";
    r.rig.clock->Advance (1);
    panel.PollWatchedBlocks();
    EXPECT_EQ (panel.GetNumPending(), 4);
    panel.CancelPendingRequests();
}

// Issue 40: a block taken out of the watched set came back with the next poll (and
// twice over when watched again), so the Perform View never stopped polling it.
TEST (Vort3ComponentComm, ARemovedWatchedBlockIsNoLongerPolledAndComesBackOnlyOnce)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    panel.AddWatchedBlock ((int16_t) kAmp);
    panel.AddWatchedBlock ((int16_t) (kAmp + 1));
    panel.GetWatchedBlocks().Remove ((int16_t) kAmp);
    struct Step
    {
        bool watchAgain;
        int pendingAfter;
    };
    // First step: only the block still watched is asked, giving 1. Second step: both are asked,
    // giving 3; a block entered twice would have made it 4.
    for (const auto& step : { Step { false, 1 }, Step { true, 3 } })
    {
        if (step.watchAgain)
            panel.AddWatchedBlock ((int16_t) kAmp);
        // Moves past the time-out of the last poll; otherwise the remaining block would be skipped
        // and the counts would say nothing about the removed one.
        r.rig.clock->Advance (3001);
        panel.PollWatchedBlocks();
        EXPECT_EQ (panel.GetNumPending(), step.pendingAfter) << step.watchAgain;
        EXPECT_EQ (panel.GetWatchedBlocks().Find ((int16_t) kAmp) != nullptr, step.watchAgain);
    }
    panel.CancelPendingRequests();
}

// Issue 113: only blocks watched through AddWatchedBlock were polled, so a page whose
// controls put their blocks into the set never heard that the device changed them (the
// block editor kept the old preset's values after a preset load).
TEST (Vort3ComponentComm, BlocksPutIntoTheSetDirectlyArePolledToo)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    panel.AddWatchedBlock ((int16_t) kAmp);
    panel.GetWatchedBlocks().FindOrAdd ((int16_t) (kAmp + 1));
    // Finds the entry made by AddWatchedBlock, so the set still holds two blocks and the first
    // poll sends two requests, not three.
    panel.GetWatchedBlocks().FindOrAdd ((int16_t) kAmp); // already ordered: asked once
    panel.PollWatchedBlocks();
    EXPECT_EQ (panel.GetNumPending(), 2);
    panel.GetWatchedBlocks().Remove ((int16_t) (kAmp + 1));
    r.rig.clock->Advance (3001);
    panel.PollWatchedBlocks();
    EXPECT_EQ (panel.GetNumPending(), 3) << "a block taken out is not asked again";
    EXPECT_EQ (panel.GetWatchedBlocks().Find ((int16_t) (kAmp + 1)), nullptr);
    panel.CancelPendingRequests();
}

TEST (Vort3ComponentComm, BlockStateReplyIsStoredBeforeTheHook)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    // Echoes the block asked for and gives it the state 0x21, so both the hook's arguments and the
    // stored entry can be traced to this reply.
    r.rig.emulator.SetParamHandler (132, [] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s) {
        ParamMessageCodec codec;
        PARAM_MESSAGE asked {};
        codec.ReadParamMessage (&request, &asked);
        PARAM_MESSAGE reply {};
        reply.action = 132;
        reply.effectId = asked.effectId;
        reply.value = 0x21;
        juce::MidiMessage m;
        codec.SetModel (s.model);
        codec.BuildParamMessageFrame (&m, &reply);
        return juce::Array<juce::MidiMessage> { m };
    });
    panel.AddWatchedBlock ((int16_t) kAmp);
    panel.PollWatchedBlocks();
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return panel.blockStates.size() == 1; }));
    EXPECT_EQ (panel.blockStates[0], std::make_pair ((int) kAmp, 0x21));
    const auto* entry = panel.GetWatchedBlocks().Find ((int16_t) kAmp);
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->state, 0x21);
    EXPECT_FALSE (entry->request.pending);

    // The clock has not moved, so this new request is due to the cleared pending mark and not to a
    // time-out.
    panel.PollWatchedBlocks(); // answered: asked again at once
    EXPECT_EQ (panel.GetNumPending(), 1);
}

// A panel closed while a value waited kept its count of the shared polling pause, and
// polling stayed suspended until the application ended.
TEST (Vort3ComponentComm, PanelDestroyedWithAWaitingValueGivesPollingBack)
{
    PanelRig r;
    r.rig.emulator.SetReplyDelay (100, 100);
    {
        RecordingPanel panel (r.Services());
        panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.1f), true, nullptr);
        panel.SetParamValue (Set (kAmp, 3, kSetContinuous, 0.2f), true, nullptr);
        EXPECT_TRUE (r.config.IsPollingPaused());
        // The first set has to be in flight when the panel goes, so that the second is still
        // waiting and still holds its pause.
        ASSERT_TRUE (r.rig.Answered (1));
    }
    EXPECT_EQ (r.config.GetPollingPauseCount(), 0);
}

TEST (Vort3ComponentComm, TransactionTheTransportRefusesStaysTheCallers)
{
    EmulatorRig rig; // thread not started
    VORT3_COMM_SERVICES s;
    s.transport = &rig.transport;
    RecordingPanel panel (s);
    auto held = rig.Queue (DeviceRequest (0x08)); // already queued: the transport refuses it again
    // Null tells the caller that the panel has not taken the transaction; it is neither listed nor
    // freed, so held still owns it.
    EXPECT_EQ (panel.QueueTransaction (held.get(), 0), nullptr);
    EXPECT_EQ (panel.GetNumPending(), 0);
    EXPECT_EQ (panel.QueueTransaction (nullptr, 0), nullptr);
    // The first queueing is untouched by the refusal. The transaction must leave the transport
    // here, because held is destroyed before the rig.
    EXPECT_TRUE (rig.transport.RemoveTransaction (held.get()));
}
