/*
 * Checks the life of one request to the device: queued, sent, answered or timed out, then let go
 * by the transport. Two values are kept apart: GetState changes as soon as the last expected reply
 * or a timeout comes, while GetStatus stays pending until SetActive (false). The manual clock is
 * not handed to the transaction, yet its Advance drives the timeouts, so no test sleeps to reach
 * one. The tests play both sides, the transport with SetActive, MarkSent and AddResponse, and the
 * requester with WaitForCompletion and GetStatus.
 */
#include "device/link/SysExTransaction.h"
#include "support/ManualClock.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// The single data byte tells one reply from another when their bytes are compared.
juce::MidiMessage Reply (uint8_t n) { return FrameMessage (0x10, 0x01, { n }); }

// What the transport does when it sends.
void Send (SysExTransaction& t)
{
    t.SetActive (true);
    // The timeout counts from here; SetActive alone does not start it.
    t.MarkSent();
}
} // namespace

TEST (SysExTransaction, StartsEmptyPendingAndInactive)
{
    ManualClock clock;
    SysExTransaction t (FrameMessage (0x10, 0x08), 3000);
    EXPECT_EQ (t.GetExpectedResponses(), 1);
    EXPECT_EQ (t.GetStatus(), TRANSACTION_PENDING);
    EXPECT_EQ (t.GetNumResponses(), 0);
    EXPECT_FALSE (t.IsCancelRequested());
    EXPECT_EQ (t.m_ownerFlags, 0);
    EXPECT_EQ (GetSysExFunction (t), 0x08);
    // Zero here means that no time is running, not that it has run out, as the next check shows.
    EXPECT_EQ (t.GetRemainingTime(), 0u);
    EXPECT_FALSE (t.CheckTimeout());
}

TEST (SysExTransaction, CompletesOnFirstReplyButStatusWaitsForTheTransport)
{
    ManualClock clock;
    SysExTransaction t (3000);
    Send (t);
    EXPECT_TRUE (t.AddResponse (Reply (1)));
    EXPECT_EQ (t.GetState(), TRANSACTION_COMPLETE);
    EXPECT_EQ (t.GetStatus(), TRANSACTION_PENDING);
    t.SetActive (false);
    EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE);
}

TEST (SysExTransaction, ThirdOfThreeCompletesAndALateFourthIsDropped)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.SetExpectedResponses (3);
    Send (t);
    // True comes only from the reply that completes the transaction, so the caller learns of the
    // end once; the replies before it and the late one give false.
    EXPECT_FALSE (t.AddResponse (Reply (1)));
    EXPECT_FALSE (t.AddResponse (Reply (2)));
    EXPECT_TRUE (t.AddResponse (Reply (3)));
    EXPECT_FALSE (t.AddResponse (Reply (4)));
    EXPECT_EQ (t.GetNumResponses(), 3);
    juce::MidiMessage m;
    ASSERT_TRUE (t.GetResponse (2, m));
    EXPECT_EQ (ToBytes (m), ToBytes (Reply (3)));
    const auto before = ToBytes (m);
    EXPECT_FALSE (t.GetResponse (3, m));
    EXPECT_FALSE (t.GetResponse (-1, m));
    EXPECT_EQ (ToBytes (m), before);
}

TEST (SysExTransaction, OpenEndedCountIsNeverReachedByAppending)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.SetExpectedResponses (-1);
    Send (t);
    for (uint8_t i = 0; i < 10; ++i)
        EXPECT_FALSE (t.AddResponse (Reply (i)));
    // Ten replies are held, so the count becomes 11 and the next reply completes it: an open-ended
    // transaction can be given its end while it runs.
    t.SetExpectedResponses (t.GetNumResponses() + 1);
    EXPECT_TRUE (t.AddResponse (Reply (99)));
}

TEST (SysExTransaction, QueuedLongerThanTheTimeoutDoesNotTimeOutBeforeSent)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.SetActive (true);
    clock.Advance (10000);
    EXPECT_FALSE (t.CheckTimeout());
    t.MarkSent();
    EXPECT_FALSE (t.CheckTimeout());
    // One more than the timeout, because it is over only when more than 3000 ms have passed: at
    // 3000 there is still 1 left.
    EXPECT_EQ (t.GetRemainingTime(), 3001u);
}

TEST (SysExTransaction, TimeoutRunsFromTheLastReply)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.SetExpectedResponses (2);
    Send (t);
    clock.Advance (2900);
    EXPECT_FALSE (t.AddResponse (Reply (1)));
    clock.Advance (2999);
    // 5899 ms have passed since the send but only 2999 since the reply, so 3001 - 2999 = 2 are
    // left.
    EXPECT_FALSE (t.CheckTimeout());
    EXPECT_EQ (t.GetRemainingTime(), 2u);
    clock.Advance (2);
    EXPECT_EQ (t.GetRemainingTime(), 0u);
    EXPECT_TRUE (t.CheckTimeout());
    EXPECT_EQ (t.GetState(), TRANSACTION_TIMED_OUT);
    EXPECT_FALSE (t.CheckTimeout()); // only the change reports
}

TEST (SysExTransaction, TimeoutIsMeasuredAcrossTheClockWrap)
{
    ManualClock clock (0xFFFFFF00u);
    SysExTransaction t (3000);
    Send (t);
    clock.Advance (2000);
    // The clock passed zero after 256 ms and now reads 1744, less than at the send; the elapsed
    // time must still come out as 2000.
    EXPECT_FALSE (t.CheckTimeout());
    clock.Advance (1001);
    EXPECT_TRUE (t.CheckTimeout());
}

// A send stamped exactly when the wrapping counter reads 0 must still time out.
TEST (SysExTransaction, SentAtClockZeroStillTimesOut)
{
    ManualClock clock (0);
    SysExTransaction t (3000);
    // Zero is a valid send time, so it can't also serve as the mark for not yet sent.
    Send (t);
    clock.Advance (3001);
    EXPECT_TRUE (t.CheckTimeout());
}

TEST (SysExTransaction, CompleteTransactionNeverTimesOut)
{
    ManualClock clock;
    SysExTransaction t (100);
    Send (t);
    t.AddResponse (Reply (1));
    clock.Advance (1000);
    // The transport still holds it, but a complete state is final: 1000 ms against a timeout of
    // 100 change nothing.
    EXPECT_FALSE (t.CheckTimeout());
    EXPECT_EQ (t.GetRemainingTime(), 0u);
}

// Issue 45: the requester was woken by every change of state, and read it pending each
// time but the last. It is woken once, when the transport lets go.
TEST (SysExTransaction, WaitForCompletionWakesOnceWhenTheTransportLetsGo)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.SetActive (true);
    EXPECT_FALSE (t.WaitForCompletion (0));
    Send (t);
    t.AddResponse (Reply (1));
    EXPECT_EQ (t.GetState(), TRANSACTION_COMPLETE);
    EXPECT_FALSE (t.WaitForCompletion (0)) << "complete but still held";
    t.SetActive (false);
    EXPECT_TRUE (t.WaitForCompletion (0));
    EXPECT_FALSE (t.WaitForCompletion (0)); // auto-reset
    EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE);

    SysExTransaction late (100);
    late.SetActive (true);
    Send (late);
    clock.Advance (101);
    ASSERT_TRUE (late.CheckTimeout());
    EXPECT_FALSE (late.WaitForCompletion (0)) << "timed out but still held";
    // CheckTimeout changed the state without waking the requester. WakeWaiter wakes but does not
    // let go, so the status below still reads 0: after a wake the requester has to read the status
    // before it takes the transaction as ended.
    late.WakeWaiter();
    EXPECT_TRUE (late.WaitForCompletion (0));
    EXPECT_EQ (late.GetStatus(), 0);
}

TEST (SysExTransaction, CancelRequestCanBeTakenBackAndClearingDropsTheResponses)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.RequestCancel (true);
    EXPECT_TRUE (t.IsCancelRequested());
    t.RequestCancel (false);
    EXPECT_FALSE (t.IsCancelRequested());
    t.SetExpectedResponses (5);
    t.AddResponse (Reply (1));
    t.ClearResponses();
    EXPECT_EQ (t.GetNumResponses(), 0);
}

TEST (SysExTransaction, RawDataTakesRequestAndRepliesAsAsked)
{
    ManualClock clock;
    const auto request = FrameMessage (0x10, 0x08);
    SysExTransaction t (request, 3000);
    // With the default of 1 the first reply would complete it and the second would be dropped.
    t.SetExpectedResponses (3);
    t.AddResponse (Reply (1));
    t.AddResponse (Reply (2));
    struct Case { bool request, replies; Bytes expected; };
    const Case cases[] = {
        { false, false, {} },
        { true, false, ToBytes (request) },
        { false, true, Concat ({ ToBytes (Reply (1)), ToBytes (Reply (2)) }) },
        { true, true, Concat ({ ToBytes (request), ToBytes (Reply (1)), ToBytes (Reply (2)) }) },
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block;
        t.GetRawData (block, c.request, c.replies);
        EXPECT_EQ (ToBytes (block), c.expected);
    }
}

TEST (SysExTransaction, SaveToFileReplacesOrAppends)
{
    ManualClock clock;
    juce::TemporaryFile temp;
    const auto file = temp.getFile().getChildFile ("sub").getChildFile ("t.syx");
    const auto request = FrameMessage (0x10, 0x08);
    SysExTransaction t (request, 3000);

    ASSERT_TRUE (t.SaveToFile (file, true, false));
    ASSERT_TRUE (t.SaveToFile (file, true, false));
    EXPECT_EQ (file.getSize(), (juce::int64) request.getRawDataSize());

    t.SetAppendToFile (true);
    ASSERT_TRUE (t.SaveToFile (file, true, false));
    EXPECT_EQ (file.getSize(), (juce::int64) request.getRawDataSize() * 2);
    // The temporary path has become a folder with a file in it, which JUCE's plain deleteFile
    // would leave behind.
    temp.getFile().deleteRecursively();
}

TEST (SysExTransaction, SaveToFileReportsAFileThatCannotBeOpened)
{
    ManualClock clock;
    SysExTransaction t (FrameMessage (0x10, 0x08), 3000);
    juce::TemporaryFile temp;
    temp.getFile().replaceWithText ("x"); // a plain file where a folder is needed
    juce::String error;
    EXPECT_FALSE (t.SaveToFile (temp.getFile().getChildFile ("t.syx"), true, true, &error));
    EXPECT_TRUE (error.isNotEmpty());
}

TEST (SysExTransaction, TransportAndRequesterThreadsShareItSafely)
{
    ManualClock clock;
    SysExTransaction t (3000);
    t.SetExpectedResponses (500);
    Send (t);
    std::thread transport ([&t] {
        // 100 more than expected, so replies also arrive after completion and must be dropped
        // while the other thread reads.
        for (int i = 0; i < 600; ++i)
            t.AddResponse (Reply ((uint8_t) (i & 0x7F)));
        t.SetActive (false);
    });
    int polls = 0;
    while (t.GetStatus() == TRANSACTION_PENDING)
    {
        // A wake that comes between the status check and this wait is not lost: it stays set until
        // a wait takes it.
        t.WaitForCompletion (1000);
        t.GetNumResponses();
        ASSERT_LT (++polls, 100000);
    }
    // The status changes inside SetActive (false), so the thread may still be using t when the
    // loop ends.
    transport.join();
    EXPECT_EQ (t.GetStatus(), TRANSACTION_COMPLETE);
    EXPECT_EQ (t.GetNumResponses(), 500);
}
