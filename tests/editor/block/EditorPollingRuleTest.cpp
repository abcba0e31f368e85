/*
 * Checks when EditorPollingRule lets the control, modifier and meter passes run, given a clock
 * reading, the number of pending requests and a set of intervals. The fixture turns a refresh rate
 * in the settings into intervals, and each test feeds Take() one or more clock times. The rule
 * remembers when a pass last ran, so the order of the Take() calls inside a test is part of what
 * is tested.
 */
#include "editor/block/EditorPollingRule.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
struct EditorPolling : ::testing::Test
{
    // The intervals are read from m_pollIntervals, which is worked out from the rate, so the rate
    // must be set and UpdatePollIntervals() called before the conversion.
    EDITOR_POLL_INTERVALS IntervalsAtRate (int rate)
    {
        settings.m_globalRefreshRate = rate;
        settings.UpdatePollIntervals();
        return EDITOR_POLL_INTERVALS::FromSettings (settings.m_pollIntervals);
    }

    TempFolder home;
    // Built from home.Get(), so home has to stay declared above it: members are initialised in
    // declaration order.
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    ManualClock clock { 10000 };
    EditorPollingRule rule;
};
} // namespace

TEST_F (EditorPolling, TheControlAndModifierPassesWaitForRoomMetersAndGraphsNever)
{
    const auto intervals = IntervalsAtRate (1);
    struct Case
    {
        int pending;
        bool controls, modifiers, meters;
    };
    // Room ends at 50 pending requests: 49 still lets all three passes run, 50 leaves the meters
    // alone.
    const Case cases[] = {
        { 0, true, true, true },     { 49, true, true, true },    { 50, false, false, true },
        { 51, false, false, true },  { 500, false, false, true },
    };
    for (const auto& c : cases)
    {
        // Forgets the last runs, so every row starts with all passes due and only the pending
        // count decides.
        rule.Reset();
        const auto passes = rule.Take (clock.Now(), c.pending, intervals);
        EXPECT_EQ (passes.controls, c.controls) << c.pending;
        EXPECT_EQ (passes.modifiers, c.modifiers) << c.pending;
        EXPECT_EQ (passes.meters, c.meters) << c.pending;
    }
}

TEST_F (EditorPolling, ASkippedPassRunsOnTheNextTickWithRoom)
{
    const auto intervals = IntervalsAtRate (1);
    rule.Take (clock.Now(), 0, intervals);
    clock.Advance (101);
    EXPECT_FALSE (rule.Take (clock.Now(), 50, intervals).controls);
    clock.Advance (33);
    // The pass skipped at 101 ms was not noted as run, so it goes 33 ms later instead of waiting
    // out a new interval.
    EXPECT_TRUE (rule.Take (clock.Now(), 49, intervals).controls);
}

TEST_F (EditorPolling, RefreshRateTwoPacesThePassesAt200And1200And66Ms)
{
    const auto intervals = IntervalsAtRate (2);
    EXPECT_EQ (intervals.controls, 200u);
    EXPECT_EQ (intervals.modifiers, 1200u);
    EXPECT_EQ (intervals.meters, 66u);

    rule.Take (clock.Now(), 0, intervals); // every pass ran at 10000
    struct Step
    {
        uint32_t at;
        bool controls, modifiers, meters;
    };
    // A pass runs once more than its interval has passed since it last ran.
    const Step steps[] = {
        { 10066, false, false, false }, { 10067, false, false, true }, { 10200, false, false, true },
        { 10201, true, false, false },  { 11200, true, false, true },  { 11201, false, true, false },
    };
    // The steps share one rule and build on each other. The meters run at 10067, so 10200 is 133
    // ms later and due, while 10201 is 1 ms after that run and is not. The modifiers wait until
    // 11201, which is 1201 ms after 10000.
    for (const auto& s : steps)
    {
        clock.Set (s.at);
        const auto passes = rule.Take (clock.Now(), 0, intervals);
        EXPECT_EQ (passes.controls, s.controls) << s.at;
        EXPECT_EQ (passes.modifiers, s.modifiers) << s.at;
        EXPECT_EQ (passes.meters, s.meters) << s.at;
    }
}

TEST_F (EditorPolling, ClearedIntervalsSendNothing)
{
    // Called for its effect on the settings; the returned intervals are dropped because the next
    // line clears them.
    IntervalsAtRate (1);
    settings.ClearPollIntervals();
    const auto intervals = EDITOR_POLL_INTERVALS::FromSettings (settings.m_pollIntervals);
    for (int i = 0; i < 10; ++i)
    {
        clock.Advance (5000);
        const auto passes = rule.Take (clock.Now(), 0, intervals);
        EXPECT_FALSE (passes.controls || passes.modifiers || passes.meters);
    }
}

TEST_F (EditorPolling, PassesKeepTheirPaceAcrossTheClockWrap)
{
    const auto intervals = IntervalsAtRate (1);
    // This is 16 ms before a 32-bit counter returns to 0, so 20 means 16 + 20 = 36 ms. Comparing
    // the two readings directly would put 20 before the last run; the unsigned difference gives
    // 36.
    clock.Set (0xFFFFFFF0u);
    rule.Take (clock.Now(), 0, intervals);
    clock.Set (20); // 36 ms later
    const auto passes = rule.Take (clock.Now(), 0, intervals);
    EXPECT_TRUE (passes.meters);
    EXPECT_FALSE (passes.controls);
}
