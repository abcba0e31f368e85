/*
 * Carries one worker at a time from start to hand-over, with m_worker as the sign that a job
 * exists. Start takes the worker in, Poll follows it and gives it away once its thread has ended,
 * and Abandon stops and drops it. The device's transfer mode is switched around these steps,
 * through one helper that stays silent on firmware without it.
 */
#include "librarian/flows/RackholdJobFlow.h"

#include "librarian/flows/RackholdDialogDevice.h"

RackholdJobFlow::~RackholdJobFlow()
{
    Abandon();
}

void RackholdJobFlow::SetTransferMode (bool on)
{
    if (HasTransferMode (m_info))
        m_device.SetTransferMode (on);
}

bool RackholdJobFlow::Start (int job, std::unique_ptr<RackholdThread> worker,
                             const std::function<void (RackholdThread&)>& addItems)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_worker != nullptr || worker == nullptr)
        return false;
    worker->ClearItems();
    addItems (*worker);
    // Goes on before the thread starts, so the worker's first transfer already finds the mode set.
    SetTransferMode (true);
    if (! worker->StartJob (job))
    {
        SetTransferMode (false);
        return false;
    }
    m_worker = std::move (worker);
    m_job = job;
    return true;
}

RACKHOLD_JOB_POLL RackholdJobFlow::Poll (const juce::Array<int>& markedSlots)
{
    JUCE_ASSERT_MESSAGE_THREAD
    RACKHOLD_JOB_POLL poll;
    if (m_worker == nullptr)
        return poll;
    poll.job = m_job;
    // Gathered before the worker is given away below, so the ending poll reports written slots
    // too.
    if (IsWriteJob (m_job))
        for (const int slot : markedSlots)
            if (m_worker->IsItemDone (slot))
                poll.written.add (slot);
    if (m_worker->isThreadRunning())
    {
        poll.state = RACKHOLD_JOB_POLL::RUNNING;
        poll.progress = m_worker->GetProgress (poll.text);
        return poll;
    }
    poll.state = RACKHOLD_JOB_POLL::ENDED;
    // Over a closed port there is nobody to tell.
    if (m_device.ArePortsOpen())
        SetTransferMode (false);
    // The move leaves m_worker null: the next Poll gives NONE and Start accepts a new job.
    poll.ended = std::move (m_worker);
    m_job = JOB_NONE;
    return poll;
}

void RackholdJobFlow::Pause()
{
    if (m_worker == nullptr)
        return;
    // The worker is told to wait before the mode goes off; Resume runs the same two steps in
    // reverse.
    m_worker->SetPaused (true);
    SetTransferMode (false);
}

void RackholdJobFlow::Resume()
{
    if (m_worker == nullptr)
        return;
    SetTransferMode (true);
    m_worker->SetPaused (false);
}

void RackholdJobFlow::Abandon()
{
    if (m_worker == nullptr)
        return;
    m_worker->SetPaused (false);
    m_worker->Stop();
    m_worker.reset();
    m_job = JOB_NONE;
}

void RackholdJobFlow::AdoptForTest (std::unique_ptr<RackholdThread> worker, int job)
{
    m_worker = std::move (worker);
    m_job = job;
}
