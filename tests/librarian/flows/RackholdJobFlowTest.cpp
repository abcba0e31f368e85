/*
 * Drives RackholdJobFlow with a fake device and a worker that ends on command, so that a job can
 * be examined both while it runs and after it has ended. Start takes over the worker and has a
 * callback fill in its items; Poll then answers RUNNING until the thread has exited, ENDED once,
 * together with the worker and the written slots, and NONE from then on. The device's list of
 * requests shows the transfer mode going on at the start ("p114 1") and off at a pause or at the
 * end ("p114 0").
 */
#include "librarian/flows/RackholdJobFlow.h"

#include "support/FakeRackholdDialogDevice.h"

#include <gtest/gtest.h>

namespace
{
/** A worker whose run holds until released, then marks the items asked for done. */
struct HeldWorker : RackholdThread
{
    explicit HeldWorker (const DEVICE_INFO& info, juce::Array<int> finish = {}) : RackholdThread (info), toFinish (finish) {}
    // Stopped here and not left to the base: run() uses toFinish and release, which are gone by
    // the time the base's destructor runs.
    ~HeldWorker() override { Stop(); }

    void run() override
    {
        // Waits in steps of 10 ms so that a request to exit is noticed without a release;
        // abandoning a held job depends on this.
        while (! threadShouldExit() && ! release.wait (10))
        {
        }
        // The loop also ends on a request to exit, and then no item may be marked done.
        if (threadShouldExit())
            return;
        const std::lock_guard<std::mutex> lock (m_itemsLock);
        for (auto* item : m_items)
            if (toFinish.contains (item->slotIndex))
                item->done = true;
    }

    /** Lets the job end and waits until it has. */
    void Finish()
    {
        // The event stays signalled until a wait takes it, so this works even if the worker has
        // not reached its wait yet. Once the thread has exited, the next Poll is certain to find
        // the job ended.
        release.signal();
        ASSERT_TRUE (waitForThreadToExit (10000));
    }

    juce::Array<int> toFinish;
    juce::WaitableEvent release;
};

DEVICE_INFO DeviceWithTransferMode (bool with)
{
    DEVICE_INFO info;
    // In these tests model 18 stands for a device with the transfer mode and 17 for one without
    // it.
    info.model = with ? 18 : 17;
    return info;
}

struct JobFlowRig
{
    explicit JobFlowRig (bool transferMode = true)
    {
        device.info = DeviceWithTransferMode (transferMode);
        flow.SetDeviceInfo (device.info);
    }

    /** Starts a job on a held worker with an item per slot. */
    HeldWorker* Start (int job, const juce::Array<int>& slots, const juce::Array<int>& finish)
    {
        auto worker = std::make_unique<HeldWorker> (device.info, finish);
        // Taken before the worker is moved into the flow. The pointer holds for as long as the
        // flow, or later the result of Poll, owns the worker; after a refusal it must not be used,
        // hence the null.
        auto* raw = worker.get();
        // The slots are captured by reference, so the callback has to run before Start returns.
        const bool started = flow.Start (job, std::move (worker), [&slots] (RackholdThread& t) {
            for (const int slot : slots)
                t.AddWriteItem (slot, slot, juce::MemoryBlock (4, true), 0, {});
        });
        return started ? raw : nullptr;
    }

    // Declared before the flow, which is constructed from it and destroyed before it.
    FakeRackholdDialogDevice device;
    RackholdJobFlow flow { device };
};
} // namespace

TEST (RackholdJobFlow, RunsAWriteWithTheTransferModeAroundItAndHandsBackTheWrittenSlots)
{
    JobFlowRig rig;
    auto* worker = rig.Start (JOB_WRITE_PRESETS, { 2, 5, 7 }, { 2, 5 });
    ASSERT_NE (worker, nullptr);
    EXPECT_EQ (rig.device.requests, juce::StringArray ({ "p114 1" }));
    EXPECT_EQ (rig.flow.GetJob(), (int) JOB_WRITE_PRESETS);

    const auto running = rig.flow.Poll ({ 2, 5, 7 });
    EXPECT_EQ (running.state, RACKHOLD_JOB_POLL::RUNNING);
    EXPECT_TRUE (running.written.isEmpty());
    EXPECT_EQ (running.ended, nullptr);

    worker->Finish();
    const auto ended = rig.flow.Poll ({ 2, 5, 7 });
    EXPECT_EQ (ended.state, RACKHOLD_JOB_POLL::ENDED);
    EXPECT_EQ (ended.job, (int) JOB_WRITE_PRESETS);
    EXPECT_EQ (ended.written, juce::Array<int> ({ 2, 5 })); // 7 was not written: it stays marked
    // The ended result owns the worker, so its items can still be read after the flow has let go
    // of the job.
    EXPECT_EQ (ended.ended.get(), worker);
    EXPECT_EQ (rig.device.requests, juce::StringArray ({ "p114 1", "p114 0" }));
    EXPECT_FALSE (rig.flow.HasJob());
    EXPECT_EQ (rig.flow.GetJob(), (int) JOB_NONE);
    EXPECT_EQ (rig.flow.Poll ({ 2 }).state, RACKHOLD_JOB_POLL::NONE);
}

TEST (RackholdJobFlow, RefusesASecondJobWhileOneRunsAndLeavesTheFirstAlone)
{
    JobFlowRig rig;
    auto* first = rig.Start (JOB_READ_CABS, { 1 }, { 1 });
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (rig.Start (JOB_WRITE_CABS, { 3 }, {}), nullptr);
    EXPECT_EQ (rig.device.requests, juce::StringArray ({ "p114 1" })); // the refused one sent nothing
    EXPECT_EQ (rig.flow.GetJob(), (int) JOB_READ_CABS);

    first->Finish();
    const auto ended = rig.flow.Poll ({ 1 });
    EXPECT_EQ (ended.state, RACKHOLD_JOB_POLL::ENDED);
    EXPECT_TRUE (ended.written.isEmpty()); // a read writes nothing, done items or not
    juce::MemoryBlock data;
    EXPECT_TRUE (ended.ended->GetItemData (1, data));
}

TEST (RackholdJobFlow, APausedJobLeavesTheTransferModeAndAbandoningItJoinsTheWorker)
{
    JobFlowRig rig;
    auto* worker = rig.Start (JOB_REBUILD_AMP_CHANNELS, { 0 }, { 0 });
    ASSERT_NE (worker, nullptr);
    rig.flow.Pause();
    EXPECT_TRUE (worker->IsPaused());
    rig.flow.Resume();
    EXPECT_FALSE (worker->IsPaused());
    rig.flow.Pause();
    // One request each for the start, the pause, the resume and the second pause.
    EXPECT_EQ (rig.device.requests, juce::StringArray ({ "p114 1", "p114 0", "p114 1", "p114 0" }));

    rig.flow.Abandon(); // never released: the stop alone must end it
    EXPECT_FALSE (rig.flow.HasJob());
    EXPECT_EQ (rig.flow.Poll ({ 0 }).state, RACKHOLD_JOB_POLL::NONE);
    // The pause had already switched the mode off, so abandoning the job sends no fifth request.
    EXPECT_EQ (rig.device.requests.size(), 4);
}

TEST (RackholdJobFlow, SendsNoTransferModeToAFirmwareWithoutItNorOverAClosedPort)
{
    struct CASE
    {
        bool transferMode, portsOpenAtEnd;
        juce::StringArray requests;
    };
    for (const auto& c : { CASE { false, true, {} }, CASE { true, false, { "p114 1" } } })
    {
        JobFlowRig rig (c.transferMode);
        auto* worker = rig.Start (JOB_WRITE_NAM_MODELS, { 4 }, { 4 });
        ASSERT_NE (worker, nullptr);
        // Set after Start, so in the second case the request for on has gone out and the one for
        // off is held back. The written slots are reported all the same.
        rig.device.portsOpen = c.portsOpenAtEnd;
        worker->Finish();
        const auto ended = rig.flow.Poll ({ 4 });
        EXPECT_EQ (ended.state, RACKHOLD_JOB_POLL::ENDED);
        EXPECT_EQ (ended.written, juce::Array<int> ({ 4 }));
        EXPECT_EQ (rig.device.requests, c.requests) << c.transferMode << c.portsOpenAtEnd;
    }
}
