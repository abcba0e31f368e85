#pragma once

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <mutex>

/** A thread whose sleep other threads end with Wake(). juce::Thread::notify() wakes the
    sleeper while it still holds the event's lock, so on a busy link the sleeper wakes
    only to block on that lock and is woken a second time; here the lock is let go first.
    The exit signal (stopThread, signalThreadShouldExit) ends the sleep too. */
class WakeableThread : public juce::Thread
{
public:
    explicit WakeableThread (const juce::String& name) : juce::Thread (name) { addListener (&m_exitWake); }
    ~WakeableThread() override { removeListener (&m_exitWake); }

    /** Any thread: ends the current sleep, or the next one if none is under way. */
    void Wake() const
    {
        {
            const std::lock_guard<std::mutex> lock (m_wakeLock);
            m_woken = true;
        }
        m_wakeUp.notify_one();
    }

protected:
    /** On this thread: asleep until woken or `ms` have passed (for ever when negative).
        True when woken. */
    bool SleepUntilWoken (int ms) const
    {
        std::unique_lock<std::mutex> lock (m_wakeLock);
        const auto woken = [this] { return m_woken; };
        if (ms < 0)
            m_wakeUp.wait (lock, woken);
        else if (! m_wakeUp.wait_for (lock, std::chrono::milliseconds (ms), woken))
            return false;
        m_woken = false;
        return true;
    }

private:
    struct ExitWake final : juce::Thread::Listener
    {
        explicit ExitWake (const WakeableThread& t) : thread (t) {}
        void exitSignalSent() override { thread.Wake(); }
        const WakeableThread& thread;
    };

    mutable std::mutex m_wakeLock;
    mutable std::condition_variable m_wakeUp;
    mutable bool m_woken = false;
    ExitWake m_exitWake { *this };
};
