#include "app/native/MessageLoopTicker.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

// Issue 45: the main window's 33 ms tick went through the framework's timer thread. The
// system's timer wakes the message loop itself; the tick keeps running until stopped,
// and nothing comes once it is.
TEST (MessageLoopTicker, TicksOnTheMessageThreadUntilStopped)
{
    int ticks = 0;
    bool onMessageThread = true;
    MessageLoopTicker ticker (5, [&] {
        ++ticks;
        onMessageThread = onMessageThread && juce::MessageManager::existsAndIsCurrentThread();
    });
    DispatchUntil ([] { return false; }, 30);
    EXPECT_EQ (ticks, 0) << "not before Start";

    ticker.Start();
    EXPECT_TRUE (ticker.IsRunning());
    ASSERT_TRUE (DispatchUntil ([&] { return ticks >= 3; }));
    EXPECT_TRUE (onMessageThread);

    ticker.Stop();
    const int stoppedAt = ticks;
    DispatchUntil ([] { return false; }, 30);
    EXPECT_EQ (ticks, stoppedAt);

    ticker.Start();
    EXPECT_TRUE (DispatchUntil ([&] { return ticks > stoppedAt; })) << "and again after a new start";
}

// The message loop polls each descriptor it watches on every wake-up, and the main
// window's ticker stands stopped while the window's frames tick.
TEST (MessageLoopTicker, OnlyARunningTickerIsWatchedByTheMessageLoop)
{
    const auto watched = [] { return juce::LinuxEventLoopInternal::getRegisteredFds().size(); };
    const auto before = watched();
    MessageLoopTicker ticker (5, [] {});
    EXPECT_EQ (watched(), before);
    ticker.Start();
    EXPECT_EQ (watched(), before + 1);
    ticker.Stop();
    EXPECT_EQ (watched(), before);
    ticker.Start();
    ticker.Start();
    EXPECT_EQ (watched(), before + 1) << "started twice, watched once";
}
