#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Turns the system's request to terminate (SIGTERM) into an ordinary quit request on
    the message thread, so the settings are saved and the threads stopped as on a
    close. The signal handler only raises a flag; a timer looks at it. Owned by the
    application; message thread. */
class TerminationSignal final : private juce::Timer
{
public:
    explicit TerminationSignal (std::function<void()> onRequest);
    ~TerminationSignal() override;

private:
    void timerCallback() override;

    std::function<void()> m_onRequest;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TerminationSignal)
};
