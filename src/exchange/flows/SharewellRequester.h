#pragma once

#include "core/HttpClient.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

/** Runs the exchange's web requests one at a time on a worker thread and hands each answer
    to its callback on the message thread, in the order they were posted, so that a slow
    service never holds up the editor. Owned by the dialog; Post, Then and IsBusy on the
    message thread. The destructor stops the running request and drops answers not yet
    delivered. */
class SharewellRequester
{
public:
    using Answer = std::function<void (const HttpResponse&)>;

    SharewellRequester();
    ~SharewellRequester();

    /** Sends `request` after everything posted before it; `answer` runs on the message thread. */
    void Post (HttpRequest request, Answer answer);
    /** Runs `step` on the message thread once every earlier answer has been delivered. */
    void Then (std::function<void()> step);

    /** Requests or steps posted and not yet delivered. */
    bool IsBusy() const { return m_outstanding > 0; }
    /** Called on the message thread each time the requester goes busy or idle. */
    std::function<void (bool busy)> onBusyChanged;

private:
    struct JOB
    {
        bool hasRequest = false;
        HttpRequest request;
        Answer answer;
        std::function<void()> step;
    };

    void Enqueue (JOB job);
    void Run();
    void Delivered();

    struct Alive
    {
        bool alive = true;
    };
    std::shared_ptr<Alive> m_alive = std::make_shared<Alive>();
    HttpCancelGroup m_cancel;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<JOB> m_jobs;
    bool m_stopping = false;
    int m_outstanding = 0;
    std::unique_ptr<std::thread> m_thread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellRequester)
};
