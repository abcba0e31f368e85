#pragma once

#include "librarian/flows/RackholdThread.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

class RackholdDialogDevice;

/** How a followed job stands at one look. */
struct RACKHOLD_JOB_POLL
{
    enum STATE
    {
        NONE,    // no job
        RUNNING, // the worker still runs
        ENDED    // the worker has ended: `ended` holds it for its results
    };
    STATE state = NONE;
    int job = JOB_NONE;
    /** Of a writing job: the slots asked about whose items are done. */
    juce::Array<int> written;
    double progress = 0.0;
    juce::String text;
    std::unique_ptr<RackholdThread> ended;
};

/** One librarian job from start to end over the window's device role: the worker given
    its items and started with the device's transfer mode on, followed on each look,
    paused (transfer mode off) while the user is asked whether to stop, and handed back
    once it ended with the transfer mode off again. Owned by the librarian window, which
    looks on its timer; message thread. The destructor stops and joins the worker. */
class RackholdJobFlow
{
public:
    explicit RackholdJobFlow (RackholdDialogDevice& device) : m_device (device) {}
    ~RackholdJobFlow();

    /** The connected device, whose firmware decides the transfer mode. */
    void SetDeviceInfo (const DEVICE_INFO& info) { m_info = info; }

    /** Gives the worker its items and starts the job; false, with the transfer mode off
        again and the worker dropped, when it does not start or a job already runs. */
    bool Start (int job, std::unique_ptr<RackholdThread> worker, const std::function<void (RackholdThread&)>& addItems);
    bool HasJob() const { return m_worker != nullptr; }
    /** JOB_NONE without a job. */
    int GetJob() const { return m_worker != nullptr ? m_job : JOB_NONE; }
    RACKHOLD_JOB_POLL Poll (const juce::Array<int>& markedSlots);

    /** The worker waits and the device leaves the transfer mode, while the user is asked. */
    void Pause();
    void Resume();
    /** Stops and joins the worker; its results are dropped. */
    void Abandon();
    /** The transfer mode, on a firmware that knows it. */
    void SetTransferMode (bool on);

    /** A worker the job is said to run; tests put one in to see what the window does. */
    void AdoptForTest (std::unique_ptr<RackholdThread> worker, int job);

    /** The jobs that write the device (the amp and library jobs among them). */
    static bool IsWriteJob (int job) { return (job >= JOB_WRITE_PRESETS && job <= JOB_WRITE_NAM_MODELS) || job >= JOB_REBUILD_AMP_CHANNELS; }
    /** The jobs that read slots for an operation to apply. */
    static bool IsReadJob (int job) { return job >= JOB_READ_PRESETS && job <= JOB_READ_NAM_MODELS; }
    /** The jobs of a save. */
    static bool IsSaveJob (int job) { return job >= JOB_WRITE_PRESETS && job <= JOB_WRITE_NAM_MODELS; }

private:
    RackholdDialogDevice& m_device;
    DEVICE_INFO m_info;
    std::unique_ptr<RackholdThread> m_worker;
    int m_job = JOB_NONE;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdJobFlow)
};
