#include "app/native/MessageLoopTicker.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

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
