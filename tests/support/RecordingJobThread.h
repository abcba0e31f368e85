#pragma once

#include "device/manager/DeviceManagerThread.h"

#include <mutex>
#include <vector>

/** A job a starter started: its kind, its record and the inputs the manager gave it. */
struct STARTED_JOB
{
    int32_t kind = 0;
    DM_JOB_ARGUMENT argument;
    juce::Array<PEDL_SWITCH> switches;
    juce::Array<PEDL_LAYOUT> layouts;
};

/** What the recording job threads of one test share; any thread. */
struct JOB_LOG
{
    std::vector<STARTED_JOB> Jobs() const
    {
        std::lock_guard<std::mutex> guard (lock);
        return jobs;
    }

    mutable std::mutex lock;
    std::vector<STARTED_JOB> jobs;
    /** Shown by a job before it waits or ends, as a long job reports its progress. */
    juce::String statusText;
    /** A held job runs until it is cancelled or its thread is told to exit. */
    bool hold = false;
    juce::WaitableEvent started;
};

/** A job thread of the device manager that only records the job it was started with
    and ends (or, held, waits for its cancel), so that a test sees what a starter asked
    of its job without a device behind it. */
class RecordingJobThread final : public DeviceManagerThread
{
public:
    RecordingJobThread (const DEVICE_INFO& info, const juce::String& name, JOB_LOG& log)
        : DeviceManagerThread (info, name), m_log (log) {}

    ~RecordingJobThread() override { stopThread (4000); }

protected:
    void run() override
    {
        STARTED_JOB job;
        job.kind = GetJobKind();
        job.argument = GetJobArgument();
        job.switches = m_jobData.switches; // the getters answer only once the thread has ended
        job.layouts = m_jobData.layouts;
        {
            std::lock_guard<std::mutex> guard (m_log.lock);
            m_log.jobs.push_back (job);
        }
        if (m_log.statusText.isNotEmpty())
            SetStatusText (m_log.statusText);
        m_log.started.signal();
        while (m_log.hold && ! threadShouldExit() && ! IsCancelRequested())
            wait (5);
    }

private:
    JOB_LOG& m_log;
};
