/*
 * Tests the worker thread that runs device jobs: which starts it accepts, how it meets time-outs,
 * cancelling and shutdown, how it polls and sleeps, and what results it hands out. Most tests
 * start a job against an emulated device, wait for a visible effect, and then signal the thread
 * and stop it. WaitFor waits in real time, while Advance and AdvanceUntil move the test clock on
 * which time-outs, delayed replies and poll intervals depend. Small subclasses expose the
 * poll-data lock, record status texts or replace the job's run with their own.
 */
#include "device/manager/DeviceManagerThread.h"

#include "device/family/BlockIds.h"
#include "model/library/BlockLibraryManager.h"
#include "model/library/Vort3BlockLibraryManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/JobThreadRig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>

namespace
{
// These are request actions, not block ids: 46 fetches the preset status, 1 the state of one
// block, and 42 a preset name.
constexpr int kAction46 = 46, kAction1 = 1, kPresetName = 42;

/** A device whose preset status holds blocks in the given cells. */
PRESET_STATUS StatusWithBlocks (std::initializer_list<std::pair<int, uint16_t>> cells, float drift = 0.0f)
{
    PRESET_STATUS s;
    s.preset = 7;
    std::strcpy (s.name, "Status Test");
    s.value = drift;
    for (const auto& [cell, block] : cells)
        s.cells[cell] = block;
    return s;
}

// Replaces the emulator's reply to action 46 with a status holding the given cells. The cells are
// fixed at the call, but drift is loaded again for every request, so a test can change it while a
// job runs. The handler shares ownership of the atomic, which therefore lives as long as the
// handler does. A second call with other cells puts a new status in place.
void AnswerStatus (Vort3Emulator& emulator, std::shared_ptr<std::atomic<float>> drift,
                   std::initializer_list<std::pair<int, uint16_t>> cells)
{
    const auto status = StatusWithBlocks (cells);
    emulator.SetParamHandler (kAction46, [status, drift] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s) {
        ParamMessageCodec codec;
        auto asked = std::make_unique<PARAM_MESSAGE>();
        // The request is decoded into the record that becomes the reply, so fields not overwritten
        // below go back as they were asked.
        codec.ReadParamMessage (&request, asked.get());
        auto copy = status;
        copy.value = drift->load();
        asked->result = 0;
        asked->dataLength = (int) sizeof (copy);
        std::memcpy (asked->data, &copy, sizeof (copy));
        juce::MidiMessage m;
        codec.SetModel (s.model);
        codec.BuildParamMessageFrame (&m, asked.get());
        return juce::Array<juce::MidiMessage> { m };
    });
}

/** Exposes the poll-data lock so a test can hold it as the polling job would. */
class LockingThread final : public DeviceManagerThread
{
public:
    using DeviceManagerThread::DeviceManagerThread;
    // Stops the thread here rather than in the base class: by the time a base destructor runs,
    // this class's overrides are gone, and a job still running would no longer reach them.
    ~LockingThread() override { stopThread (4000); }
    bool ShouldQueryParam (int, int) override { return true; }
    void ReadCabNameLists (bool, bool) override {}
    void ReadCabBankNames (int) override {}
    std::recursive_mutex& PollDataLock() { return GetPollDataLock(); }
};
} // namespace

TEST (DeviceManagerThread, StartJobIsRefusedWhileRunningAndKeepsKindAndArgument)
{
    JobThreadRig jobs;
    auto thread = jobs.MakeThread();
    // Without poll intervals this job sends nothing and runs until told to stop, so the second
    // start is sure to meet a running thread.
    ASSERT_TRUE (thread->StartJob (DM_JOB_POLL, 0));
    EXPECT_FALSE (thread->StartJob (DM_JOB_READ_PRESET_NAMES, 9));
    EXPECT_EQ (thread->GetJobKind(), DM_JOB_POLL);
    EXPECT_EQ (JobArgumentAs<int32_t> (thread->GetJobArgument()), 0);
    thread->signalThreadShouldExit();
    EXPECT_TRUE (thread->stopThread (4000));
}

TEST (DeviceManagerThread, StartJobRefusesAnArgumentThatIsNotTheJobsRecord)
{
    JobThreadRig jobs;
    // One start attempt: the kind, the argument given with it, and whether StartJob should accept
    // the pair.
    struct Case
    {
        DM_JOB kind;
        DM_JOB_ARGUMENT argument;
        bool started;
    };
    // The argument's type decides, not its contents. SCENE_SWAP_ARGS { 2, 3 } is refused for a
    // scene copy although it too holds two numbers, while the out-of-range { 8, 9 } is accepted
    // for a swap because the type fits.
    const Case cases[] = {
        { DM_JOB_COPY_SCENE, (3 << 16) | 2, false }, // the packed number of old
        { DM_JOB_COPY_SCENE, SCENE_SWAP_ARGS { 2, 3 }, false },
        { DM_JOB_MOVE_SWITCH, SWITCH_REF_ARGS { 1, 2 }, false },
        { DM_JOB_PASTE_CHANNEL, BLOCK_BYPASS_ARGS { 46, 1 }, false },
        { DM_JOB_READ_CAB_NAMES, PARAM_REF_ARGS { 62, 0 }, false },
        { DM_JOB_IDLE, SCENE_COPY_ARGS {}, false },
        { DM_JOB_SWAP_SCENES, SCENE_SWAP_ARGS { 8, 9 }, true }, // out of range: the job itself refuses
        { DM_JOB_IDLE, 5, true },
    };
    for (const auto& c : cases)
    {
        // A new thread for each case, so the kind checked below cannot be left over from the case
        // before. A refused start leaves it at 0.
        auto thread = jobs.MakeThread();
        EXPECT_EQ (thread->StartJob (c.kind, c.argument), c.started) << c.kind;
        EXPECT_TRUE (thread->stopThread (4000));
        EXPECT_EQ (thread->GetJobKind(), c.started ? (int32_t) c.kind : 0) << c.kind;
    }
}

TEST (DeviceManagerThread, IdleKindsAndAMissingTransportSendNothing)
{
    JobThreadRig jobs;
    for (const int kind : { 0, 6, (int) DM_JOB_IDLE, 36, 99 })
    {
        auto thread = jobs.MakeThread();
        ASSERT_TRUE (JobThreadRig::Run (*thread, kind, 0));
    }
    // Made without a transport. The job still starts and ends normally, and the final count covers
    // this run as well as the five above.
    auto lonely = jobs.MakeThread (false);
    ASSERT_TRUE (JobThreadRig::Run (*lonely, DM_JOB_READ_PRESET_NAMES, 0));
    EXPECT_EQ (jobs.rig.emulator.GetNumReceived(), 0);
}

TEST (DeviceManagerThread, StatusTextIsEmptyOnceTheThreadHasEnded)
{
    JobThreadRig jobs (20, 0, 3);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_PRESET_NAMES, 0));
    // Filled beforehand, so an empty result proves that GetStatusText clears the string instead of
    // leaving it alone.
    juce::String text ("stale");
    thread->GetStatusText (text);
    EXPECT_TRUE (text.isEmpty());
}

TEST (DeviceManagerThread, GetNamesAppendsOnlyWhenTheWholeRangeExists)
{
    JobThreadRig jobs;
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_READ_CAB_NAMES, 5)); // 16 scratchpad names
    juce::Array<NAME_ENTRY> names;
    // Entries 0 to 16 would be 17 names where 16 exist, so nothing is added, not even the part
    // that fits. The next call asks for 4 + 12 = 16, which just fits.
    thread->GetNames (names, 0, 17);
    EXPECT_EQ (names.size(), 0);
    thread->GetNames (names, 4, 12);
    EXPECT_EQ (names.size(), 12);
    // A count of zero adds nothing and, as the names are appended, keeps the twelve already there.
    thread->GetNames (names, 0, 0);
    EXPECT_EQ (names.size(), 12);
}

TEST (DeviceManagerThread, RequestCancelGivesThePreviousFlag)
{
    JobThreadRig jobs;
    auto thread = jobs.MakeThread();
    EXPECT_FALSE (thread->RequestCancel());
    EXPECT_TRUE (thread->RequestCancel());
    ASSERT_TRUE (JobThreadRig::Run (*thread, DM_JOB_IDLE, 0)); // a start clears it
    EXPECT_FALSE (thread->IsCancelRequested());
}

TEST (DeviceManagerThread, ATimeOutWithOpenPortsLetsTheJobGoOn)
{
    JobThreadRig jobs (20, 0, 3);
    // With -1 the silence does not wear off, so each request of the job has to run into its
    // time-out.
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_PRESET_NAMES, 0));
    ASSERT_TRUE (jobs.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    // All three requests go out although none was answered; a job that gave up at the first
    // time-out would have sent one. The lost names leave no empty entries in the list.
    EXPECT_EQ (jobs.Received (kPresetName).size(), 3u);
    juce::StringArray names;
    thread->GetPresetNames (names);
    EXPECT_EQ (names.size(), 0);
}

TEST (DeviceManagerThread, ATimeOutAfterThePortsClosedStopsTheJob)
{
    // The rig is set up with 50 here, against 3 in the test above, so the job has plenty left to
    // ask for and a count below three shows that it stopped early.
    JobThreadRig jobs (20, 0, 50);
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_PRESET_NAMES, 0));
    // The ports must close while a request is under way, so the test first waits until one has
    // reached the emulator.
    ASSERT_TRUE (WaitFor ([&] { return jobs.rig.emulator.GetNumReceived() >= 1; }));
    jobs.rig.emulator.Unplug();
    // The message thread's refresh timer would list the ports again; no loop runs here.
    jobs.rig.transport.RefreshPortLists();
    ASSERT_TRUE (jobs.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    EXPECT_LT (jobs.Received (kPresetName).size(), 3u);
}

TEST (DeviceManagerThread, StopTakesAQueuedRequestBackWhileTheTransportIsStopped)
{
    JobThreadRig jobs (20, 0, 5);
    // Stopped before the job starts, so its request is queued but never sent. The test clock does
    // not move either, so the thread cannot rely on a time-out to get free.
    jobs.rig.transport.Stop();
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_PRESET_NAMES, 0));
    ASSERT_TRUE (WaitFor ([&] { return jobs.rig.transport.GetNumPendingTransactions() == 1; }));
    thread->signalThreadShouldExit();
    EXPECT_TRUE (thread->stopThread (4000));
    EXPECT_EQ (jobs.rig.transport.GetNumPendingTransactions(), 0);
    EXPECT_EQ (jobs.rig.emulator.GetNumReceived(), 0);
}

TEST (DeviceManagerThread, StopPurgesARequestQueuedBehindOneInFlight)
{
    JobThreadRig jobs (20, 0, 5);
    // Only one request goes unanswered, and the blocker queued next takes it.
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    auto blocker = jobs.rig.Queue (DeviceRequest (0x08)); // unanswered, holds the transport
    ASSERT_TRUE (WaitFor ([&] { return jobs.rig.emulator.GetNumReceived() == 1; }));
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_PRESET_NAMES, 0));
    // The one pending transaction is the job's own. The blocker is already in flight and no longer
    // counts as pending, which is also why the count can fall to 0 below while the blocker is
    // still unanswered.
    ASSERT_TRUE (WaitFor ([&] { return jobs.rig.transport.GetNumPendingTransactions() == 1; }));

    thread->signalThreadShouldExit();
    EXPECT_TRUE (thread->stopThread (4000));
    EXPECT_EQ (jobs.rig.transport.GetNumPendingTransactions(), 0);
    EXPECT_TRUE (jobs.Received (kPresetName).empty());
    // Just past the 3000 ms time-out, which ends the blocker; the purge of the job's request left
    // it alone.
    jobs.rig.Advance (3001);
    EXPECT_TRUE (EmulatorRig::Finished (*blocker));
}

TEST (DeviceManagerThread, ShutDownWithARequestInFlightEndsOnceItTimesOut)
{
    JobThreadRig jobs (20, 0, 5);
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_READ_PRESET_NAMES, 0));
    ASSERT_TRUE (WaitFor ([&] { return jobs.rig.emulator.GetNumReceived() == 1; }));
    // The exit signal comes before the clock moves. The other way round, the job could see the
    // time-out first and send its next request, and the count of one below would fail.
    thread->signalThreadShouldExit();
    // The request in flight cannot be taken back; its 3000 ms are within the 4000 ms wait.
    jobs.rig.Advance (3001);
    EXPECT_TRUE (thread->stopThread (4000));
    EXPECT_EQ (jobs.rig.transport.GetNumPendingTransactions(), 0);
    EXPECT_EQ (jobs.Received (kPresetName).size(), 1u);
}

TEST (DeviceManagerThread, ReadBlockStateTriesTwiceOnASilentDevice)
{
    JobThreadRig jobs;
    jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    auto thread = jobs.MakeThread();
    BLOCK_STATE state {};
    // A marker: the failed read must leave the caller's record as it was.
    state.words[3] = 77;
    // ReadBlockState blocks until its request ends, and on a silent device that takes the test
    // clock. It runs on another thread so that this one can advance the clock through both
    // time-outs.
    auto read = std::async (std::launch::async, [&] { return thread->ReadBlockState (106, state); });
    ASSERT_TRUE (jobs.rig.AdvanceUntil ([&] { return read.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }));
    EXPECT_FALSE (read.get());
    EXPECT_EQ (jobs.Received (kAction1).size(), 2u);
    EXPECT_EQ (state.words[3], 77u);
}

TEST (DeviceManagerThread, ReadBlockStateFillsTheRecordFromTheReply)
{
    JobThreadRig jobs;
    auto thread = jobs.MakeThread();
    BLOCK_STATE state {};
    ASSERT_TRUE (thread->ReadBlockState (106, state));
    // Word 0 names the block the reply is about, and word 7 carries the number of its parameters.
    EXPECT_EQ (state.words[0], 106u);
    EXPECT_EQ (state.words[7], (uint32_t) GetVort3EmulatorParamCount (GetEffectType (106)));
}

namespace
{
/** A job of one multi-message send. */
class SendingJob final : public DeviceManagerThread
{
public:
    SendingJob (JobThreadRig& jobs, juce::MemoryBlock image)
        : DeviceManagerThread (jobs.device.info, "Sending job", Services (jobs)), m_image (std::move (image))
    {
    }
    // The run reads m_image and writes result, both members of this class, so it has to end before
    // they are destroyed.
    ~SendingJob() override { stopThread (4000); }

    // Stays at -1 until the send returns, then holds 1 for success or 0 for failure. Atomic
    // because the job's thread writes it and the test reads it.
    std::atomic<int> result { -1 };

private:
    static DEVICE_THREAD_SERVICES Services (JobThreadRig& jobs)
    {
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = &jobs.rig.transport;
        return services;
    }
    void run() override { result = SendMessagesAndWait (m_image) ? 1 : 0; }

    const juce::MemoryBlock m_image;
};
} // namespace

// Issue 57: the send looked at the sender every millisecond until the run ended.
TEST (DeviceManagerThread, ASendSleepsUntilTheSenderWakesItHoweverTheRunEnds)
{
    enum class End { Answered, Cancelled, TimedOut, Stopped };
    // The last column is the state the sender is left in. Stopping the thread ends only the wait,
    // not the run, so the sender is still MULTI_MSG_RUNNING in that case although the job has
    // already returned 0.
    const struct { End end; const char* what; int result; int state; } cases[] = {
        { End::Answered, "answered", 1, MULTI_MSG_ALL_SENT },
        { End::Cancelled, "cancelled", 0, MULTI_MSG_CANCELLED },
        { End::TimedOut, "timed out", 0, MULTI_MSG_TIMED_OUT },
        { End::Stopped, "thread stopped", 0, MULTI_MSG_RUNNING },
    };
    for (const auto& c : cases)
    {
        JobThreadRig jobs;
        // Each reply waits for the test clock, so the run holds at its first message.
        jobs.rig.emulator.SetReplyDelay (50, 50);
        if (c.end == End::TimedOut)
            jobs.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
        juce::MemoryBlock image;
        // Three complete messages, one after another in a single block, which the send has to work
        // through.
        for (int i = 0; i < 3; ++i)
        {
            const auto m = DeviceRequest (0x08, jobs.device.info.model);
            image.append (m.getRawData(), (size_t) m.getRawDataSize());
        }
        auto& sender = jobs.rig.transport.GetMultiMsgTimer();
        SendingJob job (jobs, image);
        job.startThread();
        ASSERT_TRUE (jobs.rig.Answered (1)) << c.what;

        // A thread that polled would look again and again while the reply is held; one
        // that sleeps until woken does not, however long the hold.
        juce::Thread::sleep (30);
        EXPECT_LE (job.GetSenderWaitCount(), 2) << c.what;

        switch (c.end)
        {
            case End::Answered: break;
            case End::Cancelled: EXPECT_TRUE (sender.Cancel()); break;
            case End::TimedOut: jobs.rig.Advance (3001); break;
            case End::Stopped: job.signalThreadShouldExit(); break;
        }
        const auto ended = [&] { return ! job.isThreadRunning(); };
        // Only the answered run needs the clock to keep moving, since each of its replies is held
        // back by 50 ms. The other three end through the single event above, so real time is
        // enough.
        ASSERT_TRUE (c.end == End::Answered ? jobs.rig.AdvanceUntil (ended) : WaitFor (ended)) << c.what;
        EXPECT_EQ (job.result.load(), c.result) << c.what;
        EXPECT_EQ (sender.GetState(), c.state) << c.what;
        // Woken once by the start and once by the end, at most.
        EXPECT_LE (job.GetSenderWaitCount(), 3) << c.what;
        // Ends the run that the stopped thread left behind, before the job and the rig are
        // destroyed.
        sender.Cancel();
    }
}

TEST (DeviceManagerThread, TakePublishedStatusFailsAtOnceWhileThePollDataLockIsHeld)
{
    JobThreadRig jobs;
    DEVICE_THREAD_SERVICES services;
    services.midiProcessing = &jobs.rig.transport;
    LockingThread thread (jobs.device.info, "PollingThread", services);
    PRESET_STATUS out;
    out.preset = 42;
    // The first promise tells the test that the lock is held, the second tells the holder to let
    // go. Without the first, the calls below could come before the lock was taken.
    std::promise<void> locked, release;
    // The lock is held on another thread because the mutex is recursive: taken on the test's own
    // thread, it would not stop that thread from locking it again.
    auto holder = std::async (std::launch::async, [&] {
        const std::lock_guard<std::recursive_mutex> lock (thread.PollDataLock());
        locked.set_value();
        release.get_future().wait();
    });
    locked.get_future().wait();
    EXPECT_FALSE (thread.TakePublishedStatus (out));
    juce::Array<BLOCK_STATE> states;
    EXPECT_FALSE (thread.TakePublishedBlockStates (states));
    release.set_value();
    holder.wait();
    // A refusal because of the lock leaves the caller's record alone.
    EXPECT_EQ (out.preset, 42);
    EXPECT_FALSE (thread.TakePublishedStatus (out)); // free now, but nothing valid yet
}

// ---- The polling job ----------------------------------------------------------------

TEST (DeviceManagerThreadPolling, PublishesTheStatusAndOneStatePerOccupiedCellThenTheFixedBlocks)
{
    JobThreadRig jobs;
    auto drift = std::make_shared<std::atomic<float>> (0.0f);
    // Five occupied cells, spread over the grid with empty ones between them. With the three fixed
    // blocks 2, 199 and 201 that makes the eight states awaited below, in cell order.
    AnswerStatus (jobs.rig.emulator, drift, { { 0, 106 }, { 7, 62 }, { 13, 80 }, { 30, 37 }, { 83, 1024 } });
    auto thread = jobs.MakeThread();
    thread->SetPollIntervals (750, 500);
    ASSERT_TRUE (thread->StartJob (DM_JOB_POLL, 0));

    PRESET_STATUS status;
    juce::Array<BLOCK_STATE> states;
    // The array is emptied before each try, so a size of 8 means one complete set and not the sum
    // of several takes.
    ASSERT_TRUE (WaitFor ([&] { states.clearQuick(); return thread->TakePublishedStatus (status)
                                   && thread->TakePublishedBlockStates (states) && states.size() == 8; }));
    EXPECT_EQ (status.preset, 7);
    EXPECT_STREQ (status.name, "Status Test");
    const uint32_t expected[] = { 106, 62, 80, 37, 1024, 2, 199, 201 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (states[i].words[0], expected[i]) << i;

    thread->signalThreadShouldExit();
    ASSERT_TRUE (thread->stopThread (4000));
    // Unlike a take that meets a held lock, this one resets the record it was given: preset 7
    // becomes 0. The block states differ again, since an empty list still counts as a successful
    // take.
    EXPECT_FALSE (thread->TakePublishedStatus (status));
    EXPECT_EQ (status.preset, 0);
    states.clearQuick();
    EXPECT_TRUE (thread->TakePublishedBlockStates (states));
    EXPECT_TRUE (states.isEmpty());
}

TEST (DeviceManagerThreadPolling, AChangeOfTheDriftingFloatAloneReadsNoBlockStates)
{
    JobThreadRig jobs;
    auto drift = std::make_shared<std::atomic<float>> (0.0f);
    AnswerStatus (jobs.rig.emulator, drift, { { 0, 106 } });
    auto thread = jobs.MakeThread();
    // The block state interval is far longer than the two steps of 751 ms below, so any further
    // block state read must come from a changed status and not from the timer.
    thread->SetPollIntervals (750, 100000);
    ASSERT_TRUE (thread->StartJob (DM_JOB_POLL, 0));
    // One occupied cell and three fixed blocks make four reads.
    ASSERT_TRUE (WaitFor ([&] { return jobs.Received (kAction1).size() == 4; })); // the first pass
    ASSERT_TRUE (jobs.rig.emulator.WaitUntilIdle (5000));

    drift->store (3.5f);
    jobs.rig.Advance (751);
    ASSERT_TRUE (WaitFor ([&] { return jobs.Received (kAction46).size() == 2; }));
    // Leaves the job time to send block state reads, so that the unchanged count means something.
    juce::Thread::sleep (30);
    EXPECT_EQ (jobs.Received (kAction1).size(), 4u);

    // Cell 1 is now occupied too. That is a real change, so a full pass of 2 + 3 = 5 reads follows
    // and the total goes from 4 to 9.
    AnswerStatus (jobs.rig.emulator, drift, { { 0, 106 }, { 1, 107 } });
    jobs.rig.Advance (751);
    EXPECT_TRUE (WaitFor ([&] { return jobs.Received (kAction1).size() == 9; })); // changed: read at once
    thread->signalThreadShouldExit();
    EXPECT_TRUE (thread->stopThread (4000));
}

TEST (DeviceManagerThreadPolling, NothingIsSentWithBothIntervalsZeroOrPollingSuspended)
{
    JobThreadRig jobs;
    auto drift = std::make_shared<std::atomic<float>> (0.0f);
    AnswerStatus (jobs.rig.emulator, drift, { { 0, 106 } });
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_POLL, 0));
    // Lets the thread reach its wait before the clock jumps; the sleep after the jump gives a
    // wrongly sent request time to arrive.
    juce::Thread::sleep (60);
    jobs.rig.Advance (5000);
    juce::Thread::sleep (60);
    EXPECT_EQ (jobs.rig.emulator.GetNumReceived(), 0);

    // Suspended before the intervals are set, since setting them wakes the job and a read could
    // otherwise go out at once.
    thread->SuspendStatusPolling (true);
    thread->SuspendBlockStatePolling (true);
    EXPECT_TRUE (thread->IsStatusPollingSuspended());
    thread->SetPollIntervals (750, 500);
    jobs.rig.Advance (5000);
    juce::Thread::sleep (60);
    EXPECT_EQ (jobs.rig.emulator.GetNumReceived(), 0);

    // Only status polling resumes. Block states stay suspended, so even the first status, which is
    // new to the job, brings no reads of action 1.
    thread->SuspendStatusPolling (false);
    jobs.rig.Advance (5000);
    EXPECT_TRUE (WaitFor ([&] { return jobs.Received (kAction46).size() >= 1; }));
    EXPECT_TRUE (jobs.Received (kAction1).empty());

    thread->signalThreadShouldExit();
    EXPECT_TRUE (thread->stopThread (4000));
}

// Issue 45: the polling job woke every 20 ms to look at its clock. It sleeps until its
// next read is due, so on the system's clock only a wake-up can end these waits early.
TEST (DeviceManagerThreadPolling, TheSleepingJobEndsAtOnceWhenToldToExit)
{
    constexpr uint32_t kHour = 3600000;
    // The final false puts the rig on the system's clock, so the hour set below would really have
    // to pass.
    JobThreadRig jobs (20, 0, 512, false);
    auto drift = std::make_shared<std::atomic<float>> (0.0f);
    AnswerStatus (jobs.rig.emulator, drift, { { 0, 106 } });
    auto thread = jobs.MakeThread();
    thread->SetPollIntervals (kHour, kHour);
    ASSERT_TRUE (thread->StartJob (DM_JOB_POLL, 0));
    juce::Thread::sleep (20); // most likely asleep by now; the signal must reach it either way
    thread->signalThreadShouldExit();
    EXPECT_TRUE (WaitFor ([&] { return ! thread->isThreadRunning(); }));
}

TEST (DeviceManagerThreadPolling, NewIntervalsWakeTheSleepingJob)
{
    JobThreadRig jobs (20, 0, 512, false);
    auto drift = std::make_shared<std::atomic<float>> (0.0f);
    AnswerStatus (jobs.rig.emulator, drift, { { 0, 106 } });
    auto thread = jobs.MakeThread();
    ASSERT_TRUE (thread->StartJob (DM_JOB_POLL, 0)); // both intervals 0: nothing is ever due
    juce::Thread::sleep (20);
    EXPECT_EQ (jobs.rig.emulator.GetNumReceived(), 0);

    // Only the status gets an interval; the 0 keeps block states from ever being due. The request
    // must come from the wake-up, as the job had no due time of its own to wait for.
    thread->SetPollIntervals (750, 0);
    EXPECT_TRUE (WaitFor ([&] { return jobs.Received (kAction46).size() >= 1; }));
    thread->SuspendStatusPolling (true);
    thread->stopThread (4000);
}

TEST (DeviceManagerThreadPolling, AStatusReplyOfAnotherLengthIsNotValid)
{
    JobThreadRig jobs;
    jobs.rig.emulator.SetParamHandler (kAction46, [] (const juce::MidiMessage& request, VORT3_EMULATOR_STATE&) {
        ParamMessageCodec codec;
        auto asked = std::make_unique<PARAM_MESSAGE>();
        codec.ReadParamMessage (&request, asked.get());
        // A payload of 600 bytes does not match the size of PRESET_STATUS, so the reply is refused
        // however well formed its frame is.
        asked->dataLength = 600;
        std::memset (asked->data, 1, 600);
        juce::MidiMessage m;
        codec.BuildParamMessageFrame (&m, asked.get());
        return juce::Array<juce::MidiMessage> { m };
    });
    auto thread = jobs.MakeThread();
    // Called directly on the test's thread; no job has to be started for a single read.
    EXPECT_FALSE (thread->ReadPresetStatus (true));
    PRESET_STATUS working;
    working.preset = 9;
    EXPECT_FALSE (thread->GetWorkingStatus (working));
    // The 9 is gone: asking for a working status that is not valid resets the record as well as
    // returning false.
    EXPECT_EQ (working.preset, 0);
}

// ---- The library load ------------------------------------------------------------------

namespace
{
/** Follows the status texts a job sets. */
class RecordingThread final : public DeviceManagerThread
{
public:
    using DeviceManagerThread::DeviceManagerThread;
    ~RecordingThread() override { stopThread (4000); }
    bool ShouldQueryParam (int, int) override { return true; }
    void ReadCabNameLists (bool, bool) override {}
    void ReadCabBankNames (int) override {}
    // Runs on the job's thread. The inner block releases m_textsLock before the base class is
    // called, so the two never hold their locks together, and the call to the base keeps
    // GetStatusText working.
    void SetStatusText (const juce::String& text) override
    {
        {
            const std::lock_guard<std::mutex> lock (m_textsLock);
            m_texts.add (text);
        }
        DeviceManagerThread::SetStatusText (text);
    }
    // Returns a copy made under the lock, so the caller can compare it while the job goes on
    // adding texts.
    juce::StringArray Texts()
    {
        const std::lock_guard<std::mutex> lock (m_textsLock);
        return m_texts;
    }

private:
    std::mutex m_textsLock;
    juce::StringArray m_texts;
};
} // namespace

TEST (DeviceManagerThread, LoadLibraryReadsEveryBlockFileWithASpinner)
{
    // Three files stay within the spinner's four characters, while five make it wrap: the fifth
    // file has k = 4, and 4 % 4 = 0 gives the first character again.
    for (const int files : { 3, 5 })
    {
        TempFolder home;
        const auto folder = home.Get().getChildFile ("Library");
        folder.createDirectory();
        for (int i = 0; i < files; ++i)
        {
            BlockLibraryEntry entry (10);
            entry.SetDeviceVersion (16, 31, 4);
            entry.SetName ("Amp " + juce::String (i));
            entry.SetBlockData (juce::MemoryBlock ("\xF0\x01\xF7", 3), false);
            ASSERT_TRUE (entry.WriteFile (folder.getChildFile ("amp" + juce::String (i) + ".blk").getFullPathName()));
        }
        Vort3GlobalConfiguration config (GlobalConfiguration::Folders::UnderHome (home.Get()));
        // getFullPathName ends without a separator, so one is added to mark the folder.
        config.m_blocksDefsDir = folder.getFullPathName() + "/";
        BlockLibraryManager library;
        library.SetConfiguration (&config);
        library.AddSupportedModels (Vort3BlockLibraryManager::kConnectedModelRows);
        library.SetDeviceVersion (16, 31, 4);
        library.CreateEntry (12); // an entry from before the load goes

        JobThreadRig jobs;
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = &jobs.rig.transport;
        services.blockLibrary = &library;
        RecordingThread thread (jobs.device.info, {}, services);
        ASSERT_TRUE (JobThreadRig::Run (thread, DM_JOB_LOAD_LIBRARY, 0));

        // Equal to the number of files, not one more: the entry created above was dropped by the
        // load.
        EXPECT_EQ (library.GetNumEntries(), files);
        juce::StringArray expected ("Initializing...");
        const char* spinner[] = { "|", "/", "-", "\\" };
        for (int k = 0; k < files; ++k)
            expected.add (juce::String ("Reading Library: ") + spinner[k % 4]);
        EXPECT_EQ (thread.Texts(), expected);
        // The load works from the disk alone and sends the device nothing, although a transport is
        // there.
        EXPECT_EQ (jobs.rig.emulator.GetNumReceived(), 0);
    }
}

// ---- The thread's shape ----------------------------------------------------------------

namespace
{
/** A job that runs until told to stop, with names the test puts in. */
class WaitingJob final : public DeviceManagerThread
{
public:
    // Has neither device details nor services, which is enough because its run only waits.
    WaitingJob() : DeviceManagerThread ({}, {}) {}
    ~WaitingJob() override { stopThread (4000); }

    // Writes to the job's list without a lock, so it may be called only while the job is not
    // running. The names outlast the start that follows.
    void AddNames (int count)
    {
        for (int i = 0; i < count; ++i)
            m_jobData.names.add ({ "Cab " + juce::String (i), i });
    }

private:
    void run() override
    {
        SetStatusText ("Reading cab name 1 of 16...");
        // The exit flag is looked at about every 5 ms, so the job ends soon after the signal
        // without keeping a core busy.
        while (! threadShouldExit())
            wait (5);
    }
};
} // namespace

TEST (DeviceManagerThread, EmptyNameMeansTheDefaultName)
{
    DeviceManagerThread unnamed ({}, {});
    DeviceManagerThread polling ({}, "PollingThread");
    EXPECT_EQ (unnamed.getThreadName(), "DeviceManagerThread");
    EXPECT_EQ (polling.getThreadName(), "PollingThread");
}

TEST (DeviceManagerThread, RunningJobRefusesASecondStartAndHidesItsLists)
{
    WaitingJob job;
    job.AddNames (20);
    ASSERT_TRUE (job.StartJob (DM_JOB_READ_CAB_NAMES, -2));
    EXPECT_FALSE (job.StartJob (DM_JOB_IDLE, 7));
    EXPECT_EQ (job.GetJobKind(), DM_JOB_READ_CAB_NAMES);
    EXPECT_EQ (JobArgumentAs<int32_t> (job.GetJobArgument()), -2);

    juce::String text;
    // StartJob can return before run has set its text, so the test waits for it instead of reading
    // once.
    ASSERT_TRUE (WaitFor ([&] { job.GetStatusText (text); return text.isNotEmpty(); }));
    juce::Array<NAME_ENTRY> names;
    // Twenty names exist, so the range 0 to 15 would be valid; it is the running job that keeps
    // the list empty. The same call after the stop gives all sixteen.
    job.GetNames (names, 0, 16);
    EXPECT_TRUE (names.isEmpty()) << "nothing is handed out while the job runs";

    job.signalThreadShouldExit();
    job.stopThread (4000);
    job.GetStatusText (text);
    EXPECT_TRUE (text.isEmpty());
    job.GetNames (names, 0, 16);
    EXPECT_EQ (names.size(), 16);
    EXPECT_EQ (names[15].name, "Cab 15");
}

TEST (DeviceManagerThread, PublishedResultsStartEmptyAndUnsuspended)
{
    DeviceManagerThread thread ({}, "PollingThread");
    PRESET_STATUS status;
    status.preset = 77;
    // Before the first poll there is no status to take, so this fails, whereas an empty list of
    // block states is a valid answer and succeeds.
    EXPECT_FALSE (thread.TakePublishedStatus (status));
    juce::Array<BLOCK_STATE> states;
    EXPECT_TRUE (thread.TakePublishedBlockStates (states));
    EXPECT_TRUE (states.isEmpty());
    EXPECT_FALSE (thread.IsStatusPollingSuspended());
    EXPECT_FALSE (thread.IsBlockStatePollingSuspended());
}

TEST (DeviceManagerThread, APasteEntryIsCopiedInAndOut)
{
    DeviceManagerThread thread ({}, {});
    BlockLibraryEntry entry (10);
    entry.SetName ("Lead Amp");
    thread.SetPasteEntry (&entry);
    // Renamed after being handed over. The thread still gives back the old name, so it keeps a
    // copy and the caller's entry may change or go away.
    entry.SetName ("changed later");

    BlockLibraryEntry first (0);
    thread.GetFirstBlockEntry (first);
    EXPECT_EQ (first.GetName(), "Lead Amp");
    EXPECT_EQ (first.GetEffectType(), 10);
    // An OwnedArray deletes its elements, so the appended entries must be objects of their own and
    // not the thread's.
    juce::OwnedArray<BlockLibraryEntry> all;
    thread.AppendBlockEntries (all);
    ASSERT_EQ (all.size(), 1);
    EXPECT_EQ (all[0]->GetName(), "Lead Amp");

    // A null entry clears the one held before. With nothing to give, GetFirstBlockEntry leaves its
    // argument alone, so the effect type stays 12.
    thread.SetPasteEntry (nullptr);
    BlockLibraryEntry untouched (12);
    thread.GetFirstBlockEntry (untouched);
    EXPECT_EQ (untouched.GetEffectType(), 12);
}
