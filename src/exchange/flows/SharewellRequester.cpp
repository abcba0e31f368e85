/*
 * Passes jobs from the message thread to one worker and brings each result back by an asynchronous
 * message. The mutex guards the queue and the stop flag, which both threads touch. The count of
 * outstanding jobs and the alive flag's value are used on the message thread alone and need no
 * lock.
 */
#include "exchange/flows/SharewellRequester.h"

#include <thread>

SharewellRequester::SharewellRequester()
{
    m_thread = std::make_unique<std::thread> ([this] { Run(); });
}

SharewellRequester::~SharewellRequester()
{
    // Cleared first, so messages already queued return before they touch this object.
    m_alive->alive = false;
    {
        const std::lock_guard lock (m_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    // Ends a request in progress, so that the join below does not have to wait for a slow service.
    m_cancel.CancelAll();
    m_thread->join();
}

void SharewellRequester::Post (HttpRequest request, Answer answer)
{
    JOB job;
    job.hasRequest = true;
    job.request = std::move (request);
    job.answer = std::move (answer);
    Enqueue (std::move (job));
}

void SharewellRequester::Then (std::function<void()> step)
{
    JOB job;
    job.step = std::move (step);
    Enqueue (std::move (job));
}

void SharewellRequester::Enqueue (JOB job)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_outstanding++ == 0 && onBusyChanged)
        onBusyChanged (true);
    {
        const std::lock_guard lock (m_mutex);
        m_jobs.push_back (std::move (job));
    }
    m_wake.notify_all();
}

void SharewellRequester::Delivered()
{
    // Runs after the callback, so an answer that posts a follow-up takes the count from 1 to 2 and
    // back to 1, with no idle notice in between.
    if (--m_outstanding == 0 && onBusyChanged)
        onBusyChanged (false);
}

void SharewellRequester::Run()
{
    for (;;)
    {
        JOB job;
        {
            // The lock covers only the queue and is released before the request runs, so posting
            // never waits for the network.
            std::unique_lock lock (m_mutex);
            m_wake.wait (lock, [this] { return m_stopping || ! m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move (m_jobs.front());
            m_jobs.pop_front();
        }
        auto response = std::make_shared<HttpResponse>();
        // A step has no request but still travels through the worker, which keeps its place among
        // the answers.
        if (job.hasRequest)
            *response = HttpClient::Perform (job.request, &m_cancel);
        // Messages posted from one thread arrive in order, so answers keep the order of posting.
        juce::MessageManager::callAsync ([this, alive = m_alive, job = std::move (job), response] {
            if (! alive->alive)
                return;
            if (job.answer)
                job.answer (*response);
            if (job.step)
                job.step();
            // The callback may have destroyed the owner, and this requester with it.
            if (alive->alive)
                Delivered();
        });
    }
}
