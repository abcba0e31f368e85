#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>
#include <thread>

/** Turns the system's request to terminate (SIGTERM) into an ordinary quit request on
    the message thread, so the settings are saved and the threads stopped as on a
    close. The signal handler only writes a byte to a pipe; a thread of its own waits on
    the pipe and posts the request, so nothing wakes while no signal comes and the
    message loop has no descriptor more to poll on each of its wake-ups. Owned by the
    application; message thread. */
class TerminationSignal final
{
public:
    explicit TerminationSignal (std::function<void()> onRequest);
    ~TerminationSignal();

private:
    void WaitForSignals();

    /** The request, shared with the messages posted: emptied when this object goes, so
        one still on its way does nothing. Message thread. */
    std::shared_ptr<std::function<void()>> m_onRequest;
    int m_pipe[2] = { -1, -1 };
    std::thread m_waiter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TerminationSignal)
};
