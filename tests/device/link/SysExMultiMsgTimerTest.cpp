#include "device/link/SysExMultiMsgTimer.h"
#include "device/link/TransferMessages.h"
#include "support/DispatchUntil.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
// A preset dump as a .syx image holds it: header 0x77, data 0x78 ..., end 0x79, with
// the word count and checksum that the device checks before it takes the preset.
juce::MemoryBlock MakeDump (int dataMessages, uint8_t model = 0x10)
{
    std::vector<uint16_t> words ((size_t) dataMessages * kPresetChunkWords);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (uint16_t) (i * 7);

    juce::MemoryBlock dump;
    auto append = [&] (const juce::MidiMessage& m) { dump.append (m.getRawData(), (size_t) m.getRawDataSize()); };
    juce::MidiMessage header, end;
    BuildPresetDumpHeader (header, model, 0, 0, (int) words.size());
    append (header);
    for (int i = 0; i < dataMessages; ++i)
    {
        juce::MidiMessage data;
        BuildPresetDumpData (data, model, words.data() + (size_t) i * kPresetChunkWords, kPresetChunkWords);
        append (data);
    }
    BuildPresetDumpEnd (end, model, ComputeXorChecksum16 (words.data(), (int) words.size()));
    append (end);
    return dump;
}

struct SysExMultiMsgTimerTest : ::testing::Test, EmulatorRig
{
    SysExMultiMsgTimerTest() { StartTransport(); }

    /** Runs the message loop, as the application would, until the run has ended. */
    bool RunUntilEnded (int maxMs = 30000)
    {
        return DispatchUntil ([&] { return sender.GetState() != MULTI_MSG_RUNNING; }, maxMs);
    }


    std::vector<uint8_t> ReceivedFunctions()
    {
        std::vector<uint8_t> functions;
        for (const auto& m : emulator.GetReceived())
            functions.push_back (m.getRawData()[5]);
        return functions;
    }

    bool Load (const juce::MemoryBlock& dump, uint8_t selector = 0x10)
    {
        return sender.SetData (dump.getData(), (int) dump.getSize(), selector);
    }

    SysExMultiMsgTimer& sender = transport.GetMultiMsgTimer();
};
} // namespace

TEST_F (SysExMultiMsgTimerTest, SendsEachMessageAfterThePreviousReplyAndEndsAllSent)
{
    ASSERT_TRUE (Load (MakeDump (1)));
    EXPECT_EQ (sender.GetMessageCount(), 3);
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_ALL_SENT);
    EXPECT_DOUBLE_EQ (sender.GetProgress(), 0.999);
    EXPECT_EQ (sender.GetSentCount(), 3);
    EXPECT_EQ (ReceivedFunctions(), (std::vector<uint8_t> { 0x77, 0x78, 0x79 }));
    EXPECT_FALSE (sender.IsRunning());
}

TEST_F (SysExMultiMsgTimerTest, ANonZeroStatusEndsTheRunRefusedAndSendsNothingMore)
{
    emulator.SetRefusalStatus (3);
    emulator.InjectFault (EMULATOR_FAULT_REFUSE, 1, 0x78);
    ASSERT_TRUE (Load (MakeDump (3)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_REFUSED);
    EXPECT_EQ (sender.GetErrorStatus(), 3);
    EXPECT_EQ (sender.GetSentCount(), 2);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    EXPECT_EQ (ReceivedFunctions(), (std::vector<uint8_t> { 0x77, 0x78 }));
}

TEST_F (SysExMultiMsgTimerTest, SilenceEndsTheRunTimedOutAfterTheReplyTimeout)
{
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, 0x78);
    ASSERT_TRUE (Load (MakeDump (2)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (DispatchUntil ([&] { return emulator.GetNumReceived() == 2; }));
    ASSERT_TRUE (Answered (2));
    Advance (3000);
    DispatchUntil ([] { return false; }, 60);
    EXPECT_EQ (sender.GetState(), MULTI_MSG_RUNNING);
    Advance (1);
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_TIMED_OUT);
    EXPECT_EQ (sender.GetErrorStatus(), 0);
}

TEST_F (SysExMultiMsgTimerTest, AFunctionTimeoutReplacesTheReplyTimeoutForThatFunction)
{
    sender.AddFunctionTimeout (0x78, 500);
    sender.AddFunctionTimeout (0x78, 9000); // a second pair for the function is ignored
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, 0x78);
    ASSERT_TRUE (Load (MakeDump (2)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (DispatchUntil ([&] { return emulator.GetNumReceived() == 2; }));
    ASSERT_TRUE (Answered (2));
    Advance (501);
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_TIMED_OUT);
    sender.ClearFunctionTimeouts();
}

TEST_F (SysExMultiMsgTimerTest, AnEmptyDumpOrOneWithoutTheModelEndsAllSentAtOnce)
{
    const uint8_t none = 0;
    EXPECT_FALSE (sender.SetData (nullptr, 0, 0x10)) << "missing bytes";

    const auto dump = MakeDump (2);
    struct Case { const void* bytes; int length; uint8_t selector; };
    const Case cases[] = { { &none, 0, 0x10 }, { dump.getData(), (int) dump.getSize(), 0x11 } };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (sender.SetData (c.bytes, c.length, c.selector));
        ASSERT_TRUE (sender.Start (1));
        ASSERT_TRUE (RunUntilEnded());
        EXPECT_EQ (sender.GetState(), MULTI_MSG_ALL_SENT);
        EXPECT_EQ (sender.GetSentCount(), 0);
    }
    EXPECT_EQ (emulator.GetNumReceived(), 0);
}

TEST_F (SysExMultiMsgTimerTest, PauseCancelAndTheSettersKeepToTheirStates)
{
    emulator.SetReplyDelay (100, 100); // keeps the first message in flight
    ASSERT_TRUE (Load (MakeDump (2)));
    EXPECT_FALSE (sender.Pause (false)) << "not paused";
    EXPECT_FALSE (sender.Cancel()) << "not running";
    ASSERT_TRUE (sender.Start (1));
    EXPECT_FALSE (sender.Start (1));
    EXPECT_FALSE (Load (MakeDump (1)));

    EXPECT_TRUE (sender.Pause (true));
    EXPECT_EQ (sender.GetState(), MULTI_MSG_PAUSED);
    EXPECT_FALSE (sender.IsRunning());
    EXPECT_FALSE (sender.Pause (true));
    EXPECT_FALSE (sender.Start (1));
    EXPECT_TRUE (sender.Pause (false));
    EXPECT_EQ (sender.GetState(), MULTI_MSG_RUNNING);
    EXPECT_TRUE (sender.Pause (true));
    EXPECT_TRUE (sender.Cancel());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_CANCELLED);

    sender.ResetState();
    EXPECT_EQ (sender.GetState(), MULTI_MSG_IDLE);

    EXPECT_FALSE (sender.SetDelay (1001));
    EXPECT_EQ (sender.GetDelay(), 1);
    EXPECT_FALSE (sender.SetDelay (1)) << "the delay it already has";
    EXPECT_TRUE (sender.SetDelay (200));
    EXPECT_EQ (sender.GetDelay(), 200);
}

// Issue 57: a driver waiting for the run sleeps until the sender tells it of a change.
TEST_F (SysExMultiMsgTimerTest, ListenersHearEveryChangeOfStateAndNothingOnceRemoved)
{
    struct Recorder final : SysExMultiMsgTimer::StateListener
    {
        explicit Recorder (SysExMultiMsgTimer& s) : sender (s) {}
        // Reading the state here is what a listener must not do in general; the test's
        // calls all come from this thread, so it can see what each change was.
        void MultiMsgStateChanged() override { states.push_back (sender.GetState()); }
        SysExMultiMsgTimer& sender;
        std::vector<int> states;
    } recorder (sender), removed (sender);

    emulator.SetReplyDelay (100, 100); // keeps the first message in flight
    ASSERT_TRUE (Load (MakeDump (2)));
    sender.AddStateListener (&recorder);
    sender.AddStateListener (&recorder); // once is enough
    sender.AddStateListener (&removed);
    sender.RemoveStateListener (&removed);

    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (sender.Pause (true));
    ASSERT_TRUE (sender.Pause (false));
    EXPECT_FALSE (sender.Pause (false)); // refused: no change, no call
    ASSERT_TRUE (sender.Cancel());
    sender.ResetState();
    sender.ResetState(); // already idle
    EXPECT_EQ (recorder.states, (std::vector<int> { MULTI_MSG_RUNNING, MULTI_MSG_PAUSED, MULTI_MSG_RUNNING,
                                                     MULTI_MSG_CANCELLED, MULTI_MSG_IDLE }));

    // The end of a run on the sender's own thread is a change too.
    recorder.states.clear();
    emulator.SetReplyDelay (0, 0);
    Advance (100);
    ASSERT_TRUE (emulator.WaitUntilIdle (5000));
    ASSERT_TRUE (Load (MakeDump (1)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (RunUntilEnded());
    sender.RemoveStateListener (&recorder);
    ASSERT_EQ (sender.GetState(), MULTI_MSG_ALL_SENT);
    sender.ResetState();
    // Removing waits for a call under way, so what it recorded is all there.
    EXPECT_EQ (recorder.states, (std::vector<int> { MULTI_MSG_RUNNING, MULTI_MSG_ALL_SENT }));
    EXPECT_TRUE (removed.states.empty());
}

TEST_F (SysExMultiMsgTimerTest, ARestartAfterCancelKeepsTheOldTransactionUntilTheTransportLetsGo)
{
    emulator.SetReplyDelay (100, 100);
    ASSERT_TRUE (Load (MakeDump (1)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (DispatchUntil ([&] { return emulator.GetNumReceived() == 1; }));
    ASSERT_TRUE (Answered (1)); // its reply is timed from now, before the clock moves
    ASSERT_TRUE (sender.Cancel());

    // The cancelled run's message is still in flight when the next run starts.
    emulator.SetReplyDelay (0, 0);
    ASSERT_TRUE (Load (MakeDump (1)));
    ASSERT_TRUE (sender.Start (1));
    Advance (100);
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_ALL_SENT);
    EXPECT_EQ (sender.GetSentCount(), 3);
}

TEST_F (SysExMultiMsgTimerTest, WithoutAnOutputPortTheRunEndsNoOutput)
{
    transport.CloseMidiOutput();
    transport.Stop();
    ASSERT_TRUE (transport.Start (true, false));
    ASSERT_TRUE (Load (MakeDump (1)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_NO_OUTPUT);
}

// The fast mode has no timer of its own (issue 45): a message cancelled in the queue
// must wake the sender as an answered one does.
TEST_F (SysExMultiMsgTimerTest, AMessageCancelledInTheQueueEndsTheRunCancelled)
{
    emulator.SetReplyDelay (100, 100);
    auto ahead = Queue (DeviceRequest (0x08));
    ASSERT_TRUE (Answered (1));
    ASSERT_TRUE (Load (MakeDump (1)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (DispatchUntil ([&] { return transport.GetNumPendingTransactions() == 1; }));
    transport.PauseCommunication (true);
    transport.PurgeCancelledTransactions(); // while the one ahead still waits for its reply
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_CANCELLED);
    EXPECT_EQ (ahead->GetStatus(), 0);
    Advance (100);
    ASSERT_TRUE (Finished (*ahead));
    EXPECT_EQ (emulator.GetNumReceived(), 1) << "the cancelled header never went out";
    transport.PauseCommunication (false);
}

TEST_F (SysExMultiMsgTimerTest, UnpluggingMidDumpEndsTheRunTimedOut)
{
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, 0x78);
    ASSERT_TRUE (Load (MakeDump (3)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (DispatchUntil ([&] { return emulator.GetNumReceived() == 2; }));
    emulator.Unplug();
    transport.RefreshPortLists();
    Advance (3001);
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_TIMED_OUT);
}

TEST_F (SysExMultiMsgTimerTest, AStartMessageWithoutReplyGoesFirstAndTheDumpFollowsAfterItsDelay)
{
    const auto start = DeviceRequest (0x20);
    sender.SetStartMessage (&start, false, 50);
    ASSERT_TRUE (Load (MakeDump (1)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_ALL_SENT);
    EXPECT_EQ (sender.GetSentCount(), 4);
    EXPECT_EQ (ReceivedFunctions(), (std::vector<uint8_t> { 0x20, 0x77, 0x78, 0x79 }));
    sender.SetStartMessage (nullptr, true, 0);
}

TEST_F (SysExMultiMsgTimerTest, SendingWithoutRepliesNeedsNoAnswers)
{
    emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    sender.SetAllowZeroDelay (true);
    ASSERT_TRUE (Load (MakeDump (4)));
    ASSERT_TRUE (sender.Start (1));
    ASSERT_TRUE (RunUntilEnded());
    EXPECT_EQ (sender.GetState(), MULTI_MSG_ALL_SENT);
    // The emulator takes messages on its own thread: the last may still be on its way.
    EXPECT_TRUE (WaitFor ([&] { return emulator.GetNumReceived() >= 6; }));
    EXPECT_EQ (emulator.GetNumReceived(), 6);
    sender.SetAllowZeroDelay (false);
    emulator.ClearFaults();
}
