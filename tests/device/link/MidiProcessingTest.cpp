#include "device/link/DeviceMessages.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"
#include "support/FakePortBackend.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
constexpr uint8_t kScripted = 0x04; // a function the era-3 matcher pairs with itself

juce::MidiMessage WithBadChecksum (juce::MidiMessage m)
{
    juce::MemoryBlock b (m.getRawData(), (size_t) m.getRawDataSize());
    b[b.getSize() - 2] = (char) ((uint8_t) b[b.getSize() - 2] ^ 0x01);
    return juce::MidiMessage (b.getData(), (int) b.getSize());
}

bool SameBytes (const juce::MidiMessage& a, const juce::MidiMessage& b)
{
    return a.getRawDataSize() == b.getRawDataSize()
        && std::memcmp (a.getRawData(), b.getRawData(), (size_t) a.getRawDataSize()) == 0;
}

struct MidiProcessingTest : ::testing::Test, EmulatorRig
{
    MidiProcessingTest() { StartTransport(); }

    /** The emulator answers kScripted with these replies. */
    void Script (juce::Array<juce::MidiMessage> replies)
    {
        emulator.SetHandler (kScripted, [replies] (const juce::MidiMessage&, VORT3_EMULATOR_STATE&) { return replies; });
    }

    /** Lets the transport make a few passes at the current test time. */
    static void LetThePassesRun() { juce::Thread::sleep (60); }
};
} // namespace

TEST_F (MidiProcessingTest, SendsTheNextTransactionOnlyOnceTheOneInFlightHasFinished)
{
    emulator.SetReplyDelay (100, 100);
    auto first = Queue (DeviceRequest (0x08));
    auto second = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));
    LetThePassesRun();
    EXPECT_EQ (emulator.GetNumReceived(), 1);
    EXPECT_EQ (transport.GetNumPendingTransactions(), 1) << "the one in flight is not counted";

    Advance (100);
    ASSERT_TRUE (Finished (*first));
    EXPECT_EQ (first->GetStatus(), TRANSACTION_COMPLETE);
    ASSERT_TRUE (Answered (2));
    EXPECT_EQ (transport.GetNumPendingTransactions(), 0);
    Advance (100);
    ASSERT_TRUE (Finished (*second));
    EXPECT_EQ (second->GetStatus(), TRANSACTION_COMPLETE);
}

TEST_F (MidiProcessingTest, OnlyRepliesWithTheRightModelFunctionAndChecksumAreMatched)
{
    const auto right = DeviceMessage (kScripted, { 1, 2, 3 });
    Script ({ DeviceMessage (0x47, { 1 }),                   // another function
              WithBadChecksum (DeviceMessage (kScripted, { 9 })),
              DeviceMessage (kScripted, { 9 }, 0x7E),        // a model the request was not for: still era 3
              juce::MidiMessage::noteOn (1, 1, (juce::uint8) 1) });
    auto t = Queue (DeviceRequest (kScripted), 2);
    ASSERT_TRUE (Answered (1));
    // The matched reply came after the others, so once it is counted they were all looked at.
    ASSERT_TRUE (WaitFor ([&] { return t->GetNumResponses() >= 1; }));
    EXPECT_EQ (t->GetNumResponses(), 1) << "only the message of the right function and a good checksum";

    Script ({ right });
    auto next = Queue (DeviceRequest (kScripted));
    Advance (3001);
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
    ASSERT_TRUE (Finished (*next));
    ASSERT_EQ (next->GetNumResponses(), 1);
    juce::MidiMessage got;
    ASSERT_TRUE (next->GetResponse (0, got));
    EXPECT_TRUE (SameBytes (got, right));
}

TEST_F (MidiProcessingTest, AParameterReplyOfAnotherActionDoesNotCompleteTheRequest)
{
    ParamMessageCodec codec;
    juce::MidiMessage request, otherAction;
    codec.BuildGetParamValue (request, 1, 1334);
    codec.BuildParamMessage (otherAction, 27, 1, 1334, 0);
    emulator.SetParamHandler (26, [otherAction] (const juce::MidiMessage&, VORT3_EMULATOR_STATE&) {
        return juce::Array<juce::MidiMessage> { otherAction };
    });
    auto t = Queue (request);
    ASSERT_TRUE (Answered (1));
    LetThePassesRun();
    EXPECT_EQ (t->GetStatus(), 0);
    EXPECT_EQ (t->GetNumResponses(), 0);

    Advance (3001); // the transport lets go of it before it is freed
    ASSERT_TRUE (Finished (*t));
}

TEST_F (MidiProcessingTest, ExpectedReplyCountsAreHonoured)
{
    struct Case { int expected; int sent; int status; int kept; };
    // The case with a reply to spare comes last: its spare could answer the next request.
    const Case cases[] = {
        { 1, 1, TRANSACTION_COMPLETE, 1 },
        { 3, 2, TRANSACTION_TIMED_OUT, 2 },
        { 0, 0, TRANSACTION_COMPLETE, 0 },
        { -1, 5, TRANSACTION_TIMED_OUT, 5 },
        { 3, 4, TRANSACTION_COMPLETE, 3 },
    };
    int requests = 0;
    for (const auto& c : cases)
    {
        juce::Array<juce::MidiMessage> replies;
        for (int i = 0; i < c.sent; ++i)
            replies.add (DeviceMessage (kScripted, { (uint8_t) i }));
        Script (replies);
        auto t = Queue (DeviceRequest (kScripted), c.expected);
        ASSERT_TRUE (Answered (++requests)) << c.expected;
        if (c.status == TRANSACTION_TIMED_OUT)
        {
            ASSERT_TRUE (WaitFor ([&] { return t->GetNumResponses() == c.sent; }));
            Advance (3001);
        }
        ASSERT_TRUE (Finished (*t)) << c.expected;
        EXPECT_EQ (t->GetStatus(), c.status) << c.expected;
        EXPECT_EQ (t->GetNumResponses(), c.kept) << c.expected;
    }
}

TEST_F (MidiProcessingTest, TimesOutAfterTheTimeoutSinceTheLastActivity)
{
    // One reply 2900 ms after the send, of the two expected; then silence.
    Script ({ DeviceMessage (kScripted, { 0 }) });
    emulator.SetReplyDelay (2900, 2900);
    auto t = Queue (DeviceRequest (kScripted), 2);
    ASSERT_TRUE (Answered (1));
    Advance (2900);
    ASSERT_TRUE (WaitFor ([&] { return t->GetNumResponses() == 1; }));

    Advance (2999);
    LetThePassesRun();
    EXPECT_EQ (t->GetStatus(), 0) << "5899 ms after the send, 2999 after the reply";
    Advance (2);
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
}

TEST_F (MidiProcessingTest, AQueuedTransactionDoesNotTimeOutBeforeItIsSent)
{
    emulator.SetReplyDelay (5000, 5000);
    auto first = Queue (DeviceRequest (0x08), 1, 6000);
    auto second = Queue (DeviceRequest (0x08), 1, 3000);
    ASSERT_TRUE (Answered (1));
    Advance (5000);
    ASSERT_TRUE (Finished (*first));
    EXPECT_EQ (first->GetStatus(), TRANSACTION_COMPLETE);
    ASSERT_TRUE (Answered (2));
    LetThePassesRun();
    EXPECT_EQ (second->GetStatus(), 0) << "queued for 5000 ms, but its 3000 ms run from the send";
    Advance (3001);
    ASSERT_TRUE (Finished (*second));
    EXPECT_EQ (second->GetStatus(), TRANSACTION_TIMED_OUT);
}

TEST_F (MidiProcessingTest, AReplyArrivingAfterTheTimeoutIsDropped)
{
    emulator.SetLateDelay (3500);
    emulator.InjectFault (EMULATOR_FAULT_LATE_REPLY);
    auto late = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));
    Advance (3001);
    ASSERT_TRUE (Finished (*late));
    EXPECT_EQ (late->GetStatus(), TRANSACTION_TIMED_OUT);

    // The late answer arrives while a request of another function is in flight.
    emulator.InjectFault (EMULATOR_FAULT_SILENCE);
    auto next = Queue (DeviceRequest (0x47));
    ASSERT_TRUE (Answered (2));
    Advance (499);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    LetThePassesRun();
    EXPECT_EQ (late->GetNumResponses(), 0);
    EXPECT_EQ (next->GetStatus(), 0);
    EXPECT_EQ (next->GetNumResponses(), 0);

    Advance (3001); // the transport lets go of it before it is freed
    ASSERT_TRUE (Finished (*next));
}

TEST_F (MidiProcessingTest, AReplySplitAcrossInputCallbacksCompletesOnce)
{
    emulator.InjectFault (EMULATOR_FAULT_SPLIT_REPLY);
    auto t = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
    EXPECT_EQ (t->GetNumResponses(), 1);
}

TEST_F (MidiProcessingTest, PausingCancelsTheQueuedButLetsTheOneInFlightFinish)
{
    emulator.SetReplyDelay (100, 100);
    auto inFlight = Queue (DeviceRequest (0x08));
    std::vector<std::unique_ptr<SysExTransaction>> queued;
    for (int i = 0; i < 3; ++i)
        queued.push_back (Queue (DeviceRequest (0x08)));
    ASSERT_TRUE (Answered (1));

    transport.PauseCommunication (true);
    EXPECT_TRUE (transport.IsCommunicationPaused());
    auto addedWhilePaused = Queue (DeviceRequest (0x08));
    Advance (100);

    ASSERT_TRUE (Finished (*inFlight));
    EXPECT_EQ (inFlight->GetStatus(), TRANSACTION_COMPLETE);
    for (auto& t : queued)
    {
        ASSERT_TRUE (Finished (*t));
        EXPECT_EQ (t->GetStatus(), TRANSACTION_CANCELLED);
    }
    ASSERT_TRUE (Finished (*addedWhilePaused));
    EXPECT_EQ (addedWhilePaused->GetStatus(), TRANSACTION_CANCELLED);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (emulator.GetNumReceived(), 1) << "nothing cancelled was sent";

    transport.PauseCommunication (false);
    emulator.SetReplyDelay (0, 0);
    auto afterResume = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Finished (*afterResume));
    EXPECT_EQ (afterResume->GetStatus(), TRANSACTION_COMPLETE);
}

// A transaction queued while another thread pauses is either sent before the pause or
// cancelled by it: none may slip in behind the cancelled ones and still go out.
TEST_F (MidiProcessingTest, ATransactionQueuedDuringAPauseIsSentBeforeItOrCancelled)
{
    constexpr int kCount = 300;
    std::vector<std::unique_ptr<SysExTransaction>> all;
    for (int i = 0; i < kCount; ++i)
        all.push_back (std::make_unique<SysExTransaction> (DeviceRequest (0x08), 3000));
    std::thread requester ([&] {
        for (auto& t : all)
            transport.AddTransaction (t.get());
    });
    ASSERT_TRUE (WaitFor ([&] { return emulator.GetNumReceived() >= 10; }));
    transport.PauseCommunication (true);
    requester.join();
    for (auto& t : all)
        ASSERT_TRUE (Finished (*t));

    int sent = 0;
    while (sent < kCount && all[(size_t) sent]->GetStatus() == TRANSACTION_COMPLETE)
        ++sent;
    EXPECT_GE (sent, 10);
    for (int i = sent; i < kCount; ++i)
        EXPECT_EQ (all[(size_t) i]->GetStatus(), TRANSACTION_CANCELLED) << i << ", after " << sent << " sent";
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (emulator.GetNumReceived(), sent);
}

TEST_F (MidiProcessingTest, CancelAndPurgeTakeOutTheQueuedAtOnceButNotTheOneInFlight)
{
    emulator.SetReplyDelay (100, 100);
    auto inFlight = Queue (DeviceRequest (0x08));
    auto a = Queue (DeviceRequest (0x08));
    auto b = Queue (DeviceRequest (0x08));
    auto keep = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));

    transport.CancelTransactions ({ inFlight.get(), a.get(), b.get() });
    EXPECT_FALSE (inFlight->IsCancelRequested());
    transport.PurgeCancelledTransactions();
    ASSERT_TRUE (Finished (*a));
    ASSERT_TRUE (Finished (*b));
    EXPECT_EQ (a->GetStatus(), TRANSACTION_CANCELLED);
    EXPECT_EQ (b->GetStatus(), TRANSACTION_CANCELLED);
    EXPECT_EQ (inFlight->GetStatus(), 0);
    EXPECT_EQ (transport.GetNumPendingTransactions(), 1);

    Advance (100);
    ASSERT_TRUE (Finished (*inFlight));
    EXPECT_EQ (inFlight->GetStatus(), TRANSACTION_COMPLETE);
    ASSERT_TRUE (Answered (2));
    Advance (100);
    ASSERT_TRUE (Finished (*keep));
    EXPECT_EQ (keep->GetStatus(), TRANSACTION_COMPLETE);
}

TEST_F (MidiProcessingTest, UnpluggingFailsQueuedTransactionsAtOnceAndReplugReopensThePorts)
{
    emulator.InjectFault (EMULATOR_FAULT_SILENCE);
    auto inFlight = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));

    emulator.Unplug();
    transport.RefreshPortLists();
    Advance (1001); // the next port check sees the ports gone
    ASSERT_TRUE (WaitFor ([&] { return ! transport.IsOutputOpen(); }));
    std::vector<std::unique_ptr<SysExTransaction>> queued;
    for (int i = 0; i < 3; ++i)
        queued.push_back (Queue (DeviceRequest (0x08)));
    EXPECT_EQ (inFlight->GetStatus(), 0) << "the one in flight waits for its time-out";

    Advance (2000);
    ASSERT_TRUE (Finished (*inFlight));
    EXPECT_EQ (inFlight->GetStatus(), TRANSACTION_TIMED_OUT);
    for (auto& t : queued)
    {
        ASSERT_TRUE (Finished (*t));
        EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
    }

    emulator.Plug();
    transport.RefreshPortLists();
    Advance (1001); // reopened by name
    juce::String name;
    ASSERT_TRUE (WaitFor ([&] { return transport.GetInputPortName (true, name) && transport.GetOutputPortName (true, name); }));
    Advance (1001); // listed and open again
    ASSERT_TRUE (WaitFor ([&] { return transport.ArePortsOpen(); }));
    auto after = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Finished (*after));
    EXPECT_EQ (after->GetStatus(), TRANSACTION_COMPLETE);
}

TEST_F (MidiProcessingTest, StoppingCancelsEverythingAndLeavesCommunicationUnpaused)
{
    emulator.SetReplyDelay (100, 100);
    auto inFlight = Queue (DeviceRequest (0x08));
    auto queued = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));
    transport.Stop();
    EXPECT_FALSE (transport.IsRunning());
    EXPECT_EQ (inFlight->GetStatus(), TRANSACTION_CANCELLED);
    EXPECT_EQ (queued->GetStatus(), TRANSACTION_CANCELLED);
    EXPECT_FALSE (transport.IsCommunicationPaused());
    EXPECT_FALSE (transport.ArePortsOpen());
    EXPECT_TRUE (transport.ClosePorts()) << "the ports stayed open after Stop";
    EXPECT_FALSE (transport.ClosePorts());
}

// The main window starts the transport again when a port opens late, while its thread
// runs and reads the time of the last port check.
TEST_F (MidiProcessingTest, StartingItAgainWhileItRunsKeepsItWorking)
{
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_TRUE (transport.Start (true, true));
        Advance (1001); // each pass reads the check time; each check writes it
        juce::Thread::yield();
    }
    EXPECT_TRUE (transport.IsRunning());
    EXPECT_TRUE (transport.ArePortsOpen());
    auto t = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
}

TEST_F (MidiProcessingTest, RemoveTransactionWorksOnlyWhileTheThreadIsStopped)
{
    emulator.SetReplyDelay (100, 100);
    auto inFlight = Queue (DeviceRequest (0x08));
    auto queued = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));
    EXPECT_FALSE (transport.RemoveTransaction (queued.get()));
    EXPECT_FALSE (transport.RemoveTransaction (nullptr));
    transport.Stop();

    SysExTransaction afterStop (DeviceRequest (0x08), 3000);
    ASSERT_TRUE (transport.AddTransaction (&afterStop));
    EXPECT_EQ (afterStop.GetStatus(), 0);
    EXPECT_TRUE (transport.RemoveTransaction (&afterStop));
    EXPECT_EQ (afterStop.GetStatus(), TRANSACTION_CANCELLED);
    EXPECT_EQ (transport.GetNumPendingTransactions(), 0);
}

TEST_F (MidiProcessingTest, AddTransactionRefusesNoneAndOneItAlreadyHolds)
{
    emulator.SetReplyDelay (100, 100);
    EXPECT_FALSE (transport.AddTransaction (nullptr));
    auto t = Queue (DeviceRequest (0x08));
    EXPECT_FALSE (transport.AddTransaction (t.get()));
    ASSERT_TRUE (Answered (1));
    Advance (100);
    ASSERT_TRUE (Finished (*t));
    t->ClearResponses();
    EXPECT_TRUE (transport.AddTransaction (t.get())) << "once finished it may be queued again";
    ASSERT_TRUE (Answered (2));
    Advance (100);
    ASSERT_TRUE (Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_COMPLETE);
}

TEST_F (MidiProcessingTest, ARequesterMayFreeATransactionTheMomentItReadsItFinished)
{
    std::atomic<int> completed { 0 };
    std::thread requester ([&] {
        for (int i = 0; i < 2000; ++i)
        {
            auto t = std::make_unique<SysExTransaction> (DeviceRequest (0x08), 3000);
            transport.AddTransaction (t.get());
            while (t->GetStatus() == 0)
                t->WaitForCompletion (5);
            completed += t->GetStatus() == TRANSACTION_COMPLETE ? 1 : 0;
        } // freed here, while the transport thread may have only just let go
    });
    requester.join();
    EXPECT_EQ (completed, 2000);
}

// Issue 45: the lists were re-read through the system on the message thread. They are
// re-read on a thread of their own, every two seconds as before, and no message loop
// has to run for it.
// issue 118: a unit that restarts quickly leaves and comes back between two reads of the lists: it
// is listed throughout, yet the ports opened before it left are dead.
TEST_F (MidiProcessingTest, PortsOfAUnitBackBeforeTheListsWereReadAgainAreReopened)
{
    ASSERT_TRUE (Finished (*Queue (DeviceRequest (0x08))));
    ASSERT_EQ (transport.GetPortReopenings(), 0);

    emulator.Unplug();
    emulator.Plug(); // the clock stands: no read of the lists comes between
    Advance (1001);  // the next port check
    ASSERT_TRUE (WaitFor ([&] { return transport.GetPortReopenings() == 1; }));
    Advance (1001);
    ASSERT_TRUE (WaitFor ([&] { return transport.ArePortsOpen(); }));
    auto after = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Finished (*after));
    EXPECT_EQ (after->GetStatus(), TRANSACTION_COMPLETE);

    Advance (1001);
    LetThePassesRun();
    EXPECT_EQ (transport.GetPortReopenings(), 1) << "live ports are left alone";
}

TEST_F (MidiProcessingTest, ItsOwnThreadRereadsThePortListsAfterTwoSeconds)
{
    auto listed = [&] {
        juce::Array<MIDI_PORT_INFO> inputs, outputs;
        transport.GetMidiInputPorts (inputs);
        transport.GetMidiOutputPorts (outputs);
        return inputs.size() + outputs.size();
    };
    ASSERT_EQ (listed(), 2);

    emulator.Unplug();
    clock->Advance (2000);
    LetThePassesRun();
    EXPECT_EQ (listed(), 2) << "not yet more than 2000 ms";
    clock->Advance (1);
    EXPECT_TRUE (WaitFor ([&] { return listed() == 0; }));

    emulator.Plug();
    transport.SetPortRefreshMode (true); // a changed mode re-reads at once
    EXPECT_TRUE (WaitFor ([&] { return listed() == 2; }));

    emulator.Unplug();
    transport.RequestPortListRefresh();
    EXPECT_TRUE (WaitFor ([&] { return listed() == 0; })) << "asked for, re-read at once";
    emulator.Plug();
}

TEST_F (MidiProcessingTest, DestroyingTheTransportEndsWhatIsStillQueued)
{
    transport.Stop();
    SysExTransaction t (DeviceRequest (0x08), 3000);
    {
        MidiProcessing other (backend);
        other.AddTransaction (&t);
    }
    EXPECT_EQ (t.GetStatus(), TRANSACTION_CANCELLED);
}

// A transaction sent to a device that never answers must not outlive the transport
// as pending: its requester would wait for it for ever.
TEST (MidiProcessingStart, DestroyingTheTransportEndsTheTransactionInFlight)
{
    ManualClock clock;
    Vort3EmulatorPortBackend backend;
    backend.GetEmulator().InjectFault (EMULATOR_FAULT_SILENCE, -1);
    SysExTransaction t (DeviceRequest (0x08), 3000);
    {
        MidiProcessing transport (backend);
        transport.RefreshPortLists();
        transport.OpenMidiInput (Vort3EmulatorPortBackend::kPortName, true);
        transport.OpenMidiOutput (Vort3EmulatorPortBackend::kPortName, true);
        ASSERT_TRUE (transport.Start (true, true));
        transport.AddTransaction (&t);
        ASSERT_TRUE (WaitFor ([&] { return backend.GetEmulator().GetNumReceived() >= 1; }));
        EXPECT_EQ (t.GetStatus(), 0);
    }
    EXPECT_EQ (t.GetStatus(), TRANSACTION_CANCELLED);
}

TEST (MidiProcessingStart, InputOnlyStartFailsEveryTransactionAtOnce)
{
    EmulatorRig rig;
    rig.transport.CloseMidiOutput();
    ASSERT_TRUE (rig.transport.Start (true, false));
    EXPECT_TRUE (rig.transport.IsInputOpen());
    EXPECT_FALSE (rig.transport.IsOutputOpen());
    auto t = rig.Queue (DeviceRequest (0x08));
    ASSERT_TRUE (EmulatorRig::Finished (*t));
    EXPECT_EQ (t->GetStatus(), TRANSACTION_TIMED_OUT);
    EXPECT_EQ (rig.emulator.GetNumReceived(), 0);
}

TEST (MidiProcessingStart, WithoutOpenPortsStartFailsUnlessNoPortsAreUsed)
{
    EmulatorRig rig;
    rig.transport.CloseMidiInput();
    rig.transport.CloseMidiOutput();
    EXPECT_FALSE (rig.transport.Start (true, true));
    EXPECT_FALSE (rig.transport.IsRunning());

    // No-port mode: requests are swallowed and nothing arrives.
    ASSERT_TRUE (rig.transport.Start (false, false));
    EXPECT_TRUE (rig.transport.ArePortsOpen());
    auto expectsReply = rig.Queue (DeviceRequest (0x08));
    auto expectsNone = rig.Queue (DeviceRequest (0x08), 0);
    // Its time-out runs from the send: the clock may only move once it has gone out.
    ASSERT_TRUE (WaitFor ([&] { return expectsReply->GetRemainingTime() > 0; }));
    EXPECT_EQ (expectsReply->GetStatus(), 0);
    rig.Advance (3001);
    ASSERT_TRUE (EmulatorRig::Finished (*expectsReply));
    EXPECT_EQ (expectsReply->GetStatus(), TRANSACTION_TIMED_OUT);
    ASSERT_TRUE (EmulatorRig::Finished (*expectsNone));
    EXPECT_EQ (expectsNone->GetStatus(), TRANSACTION_COMPLETE);
}

// Issue 45: the thread woke every 50 ms to look for work. On the system's clock it now
// sleeps until something wakes it or a time falls due: each of these ends long before
// the port check of every second could have rescued a missed wake-up.
TEST (MidiProcessingStart, OnTheSystemClockEachRequestReplyAndTimeOutWakesTheThread)
{
    EmulatorRig rig (false);
    ASSERT_TRUE (rig.StartTransport());
    std::atomic<int> completed { 0 };
    std::thread requester ([&] {
        for (int i = 0; i < 20; ++i)
        {
            SysExTransaction t (DeviceRequest (0x08), 3000);
            rig.transport.AddTransaction (&t);
            while (t.GetStatus() == 0)
                t.WaitForCompletion (-1);
            completed += t.GetStatus() == TRANSACTION_COMPLETE ? 1 : 0;
        }
    });
    EXPECT_TRUE (WaitFor ([&] { return completed == 20; }, 3000)) << "twenty round trips, well within a second each";
    requester.join();

    // Without ports there is no port check: only the queueing and the time-out itself
    // can end the sleep.
    rig.transport.Stop();
    ASSERT_TRUE (rig.transport.Start (false, false));
    auto none = rig.Queue (DeviceRequest (0x08), 0);
    auto silent = rig.Queue (DeviceRequest (0x08), 1, 50);
    ASSERT_TRUE (EmulatorRig::Finished (*none));
    EXPECT_EQ (none->GetStatus(), TRANSACTION_COMPLETE);
    ASSERT_TRUE (EmulatorRig::Finished (*silent));
    EXPECT_EQ (silent->GetStatus(), TRANSACTION_TIMED_OUT);
}

// Issue 45: each round trip took two hops through the transport's thread, one to send
// and one for the reply. Queued while nothing is in flight, a transaction goes out on
// the queueing thread, and its reply ends it on the thread that delivers it.
TEST (MidiProcessingStart, ARoundTripTakesNoHopThroughTheTransportsThread)
{
    ManualClock clock;
    FakePortBackend ports;
    const juce::Array<MIDI_PORT_INFO> pair { MIDI_PORT_INFO { "Device", "Device", "device", 0 } };
    ports.SetInputs (pair);
    ports.SetOutputs (pair);
    // Before the transport, so that a failed check never leaves it holding freed ones.
    SysExTransaction first (DeviceRequest (0x08), 3000), second (DeviceRequest (0x08), 3000);
    MidiProcessing transport (ports);
    transport.RefreshPortLists();
    ASSERT_TRUE (transport.OpenPortsByName ("Device", "Device", true));

    // The queueing thread sends, unless the transport's own thread is sending at that very
    // moment (a port check woke it): then that one sends it, so the send is waited for.
    for (int i = 0; i < 3; ++i)
    {
        SysExTransaction t (DeviceRequest (0x08), 3000);
        ASSERT_TRUE (transport.AddTransaction (&t));
        ASSERT_TRUE (WaitFor ([&] { return ports.Sent().size() == (size_t) i + 1; }));
        EXPECT_EQ (t.GetStatus(), 0);
        ports.Deliver (FrameMessage (0x10, 0x08));
        EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE) << "ended before the delivery returned";
        EXPECT_TRUE (transport.IsIdle());
    }

    // One queued behind the one in flight goes out once that one's reply has come.
    transport.AddTransaction (&first);
    transport.AddTransaction (&second);
    ASSERT_TRUE (WaitFor ([&] { return ports.Sent().size() == 4u; }));
    EXPECT_EQ (ports.Sent().size(), 4u) << "the second waits for the first's reply";
    ports.Deliver (FrameMessage (0x10, 0x08));
    EXPECT_EQ (first.GetStatus(), TRANSACTION_COMPLETE);
    ASSERT_TRUE (WaitFor ([&] { return ports.Sent().size() == 5u; }));
    ports.Deliver (FrameMessage (0x10, 0x08));
    EXPECT_TRUE (EmulatorRig::Finished (second));
    EXPECT_EQ (second.GetStatus(), TRANSACTION_COMPLETE);
    transport.Stop();
}

TEST (MidiProcessingStart, OpenPortsByNameStartsAndAFailedOutputClosesBoth)
{
    EmulatorRig rig;
    rig.transport.ClosePorts();
    EXPECT_FALSE (rig.transport.OpenPortsByName (Vort3EmulatorPortBackend::kPortName, "no such port", true));
    EXPECT_FALSE (rig.transport.IsRunning());
    juce::String name;
    EXPECT_FALSE (rig.transport.GetInputPortName (true, name));

    EXPECT_TRUE (rig.transport.OpenPortsByName ("Emulator", "Emulator", false));
    EXPECT_TRUE (rig.transport.IsRunning());
    EXPECT_TRUE (rig.transport.GetOutputPortName (true, name));
    EXPECT_EQ (name, "Vortane III Emulator");
}

TEST (MidiProcessingInstance, TheFirstTransportIsTheProcessWideOne)
{
    Vort3EmulatorPortBackend backend;
    auto first = std::make_unique<MidiProcessing> (backend);
    MidiProcessing second (backend);
    EXPECT_EQ (MidiProcessing::GetInstance(), first.get());
    first.reset();
    EXPECT_EQ (MidiProcessing::GetInstance(), nullptr);
}
