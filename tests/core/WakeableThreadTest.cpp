#include "core/WakeableThread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
/** Sleeps with no time limit until woken, counting the wakes, until told to exit. */
class Sleeper final : public WakeableThread
{
public:
    Sleeper() : WakeableThread ("Sleeper") {}
    ~Sleeper() override { stopThread (5000); }

    bool SleepFor (int ms) const { return SleepUntilWoken (ms); }
    std::atomic<int> wakes { 0 };
    std::atomic<bool> asleep { false };

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            asleep = true;
            if (SleepUntilWoken (-1))
                ++wakes;
        }
    }
};
} // namespace

TEST (WakeableThread, AWakeBeforeTheSleepIsKeptForItAndEndsOnlyThatOne)
{
    Sleeper sleeper; // not started: its sleeps are taken on this thread
    EXPECT_FALSE (sleeper.SleepFor (0));
    sleeper.Wake();
    sleeper.Wake(); // wakes do not pile up
    EXPECT_TRUE (sleeper.SleepFor (-1));
    EXPECT_FALSE (sleeper.SleepFor (0));
}

TEST (WakeableThread, TheExitSignalEndsASleepWithNoTimeLimit)
{
    Sleeper sleeper;
    sleeper.startThread();
    while (! sleeper.asleep)
        juce::Thread::yield();
    // Stopped by the exit signal alone: the sleep has no time limit to run out. Sent
    // before the sleep begins, it is kept for it.
    EXPECT_TRUE (sleeper.stopThread (5000));
    EXPECT_EQ (sleeper.wakes.load(), 1);
}
