#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Turns the system's request to terminate (SIGTERM) into an ordinary quit request on
    the message thread, so the settings are saved and the threads stopped as on a
    close. The signal handler only writes a byte to a pipe the message loop watches, so
    nothing wakes while no signal comes. Owned by the application; message thread. */
class TerminationSignal final
{
public:
    explicit TerminationSignal (std::function<void()> onRequest);
    ~TerminationSignal();

private:
    void OnWoken (int fd);

    std::function<void()> m_onRequest;
    int m_pipe[2] = { -1, -1 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TerminationSignal)
};
