#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Calls back on the message thread at a steady interval, woken by a timer of the
    system that the message loop itself watches: each tick wakes the message thread once
    and nothing else, where a juce::Timer also wakes the framework's timer thread, which
    posts to it and waits for the answer. Ticks missed while the thread was busy are
    not made up. Owned by a window; message thread. */
class MessageLoopTicker final
{
public:
    MessageLoopTicker (int intervalMs, std::function<void()> onTick);
    ~MessageLoopTicker();

    void Start();
    void Stop();
    bool IsRunning() const { return m_running; }

private:
    /** Also adds the timer to the descriptors the message loop watches, or takes it out. */
    void SetRunning (bool running);
    void OnExpired (int fd);

    const int m_intervalMs;
    std::function<void()> m_onTick;
    int m_timer = -1;
    bool m_running = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageLoopTicker)
};
