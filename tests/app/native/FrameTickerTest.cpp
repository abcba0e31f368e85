#include "app/native/FrameTicker.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <vector>

// Issue 45: the tick rides on the window's frame callbacks, so it costs no wake-up of
// its own; the mean interval stays 33 ms whatever the frame rate, and missed ticks are not
// made up after a stall.
TEST (FrameTicker, FramesGiveTicksAtTheMeanIntervalAndAStallIsNotMadeUp)
{
    juce::Component window;
    std::vector<uint32_t> at;
    uint32_t now = 0;
    FrameTicker ticker (window, 33, [&] { at.push_back (now); });
    ticker.Start();
    ASSERT_FALSE (ticker.IsFrameDriven()) << "no peer: the message-loop ticker stands in";
    const auto start = juce::Time::getMillisecondCounter();

    struct CASE { int frameMs; int frames; };
    for (const CASE c : { CASE { 10, 1000 }, CASE { 16, 625 }, CASE { 7, 1429 } })
    {
        at.clear();
        ticker.Stop();
        ticker.Start();
        for (int i = 1; i <= c.frames; ++i)
        {
            now = start + (uint32_t) (i * c.frameMs);
            ticker.OnFrame (now);
        }
        // 10 s of frames: 303 ticks of 33 ms, give or take the first and last.
        EXPECT_NEAR ((int) at.size(), 10000 / 33, 2) << "frames " << c.frameMs << " ms apart";
        for (size_t i = 1; i < at.size(); ++i)
            ASSERT_LE (at[i] - at[i - 1], (uint32_t) (33 + c.frameMs)) << "frames " << c.frameMs << " ms apart";
    }

    // A stall of half a second gives one tick, and the next is an interval after it.
    at.clear();
    for (const uint32_t step : { 500u, 10u, 20u })
    {
        now += step;
        ticker.OnFrame (now);
    }
    ASSERT_EQ (at.size(), 2u);
    EXPECT_EQ (at[1] - at[0], 30u);

    ticker.Stop();
    ticker.OnFrame (now + 1000);
    EXPECT_EQ (at.size(), 2u) << "nothing once stopped";
}

TEST (FrameTicker, AWindowOnTheDesktopDrivesItAndWithoutOneTheLoopTickerDoes)
{
    juce::Component window;
    window.setSize (200, 100);
    int ticks = 0;
    FrameTicker ticker (window, 33, [&] { ++ticks; });
    ticker.Start();
    EXPECT_FALSE (ticker.IsFrameDriven());
    ASSERT_TRUE (DispatchUntil ([&] { return ticks >= 2; })) << "the stand-in ticks";

    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setVisible (true);
    EXPECT_TRUE (ticker.IsFrameDriven());
    const int before = ticks;
    EXPECT_TRUE (DispatchUntil ([&] { return ticks >= before + 3; })) << "frames tick";

    ticker.Stop();
    window.removeFromDesktop();
}
