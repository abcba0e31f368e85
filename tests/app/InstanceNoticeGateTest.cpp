/*
 * Checks the gate's three rules: which peer is accepted, how many connections stay open and for
 * how long, and how long accepting pauses after failures. Time is passed in as a millisecond
 * count, so the tests step it by hand without waiting.
 */
#include "app/InstanceNoticeGate.h"

#include <gtest/gtest.h>

TEST (InstanceNoticeGate, OnlyPeersOfThisUserCount)
{
    struct CASE
    {
        bool known;
        uint32_t peer, own;
        bool accepted;
    };
    // Peer 0 gets no exception: it passes only when the own id is 0 too. An unknown peer fails
    // even with equal ids.
    for (const auto& c : { CASE { true, 1000, 1000, true }, CASE { true, 1001, 1000, false },
                           CASE { true, 0, 1000, false }, CASE { false, 1000, 1000, false },
                           CASE { true, 0, 0, true } })
        EXPECT_EQ (InstanceNoticeGate::AcceptsPeer (c.known, c.peer, c.own), c.accepted)
            << c.known << " " << c.peer << " " << c.own;
}

TEST (InstanceNoticeGate, AtMostFourOpenEachForASecond)
{
    InstanceNoticeGate gate;
    // The counter wraps 256 ms later, so the fourth opening, at t0 + 300, is stamped 44. Ages must
    // come from unsigned differences.
    const uint32_t t0 = 0xFFFFFF00u; // across the counter's wrap
    EXPECT_EQ (gate.NextDueInMs (t0), -1);
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE (gate.MayAccept (t0 + (uint32_t) i * 100));
        gate.Opened (10 + i, t0 + (uint32_t) i * 100);
    }
    EXPECT_FALSE (gate.MayAccept (t0 + 400));
    EXPECT_EQ (gate.NextDueInMs (t0 + 400), 600);
    EXPECT_TRUE (gate.Overdue (t0 + 999).empty());
    EXPECT_EQ (gate.Overdue (t0 + 1000), std::vector<int> { 10 });
    // Id 10 is listed again: Overdue only reports, and Closed frees the place. Id 12, opened at t0
    // + 200, is not due until t0 + 1200.
    EXPECT_EQ (gate.Overdue (t0 + 1150), (std::vector<int> { 10, 11 }));

    gate.Closed (10);
    EXPECT_TRUE (gate.MayAccept (t0 + 1000));
    EXPECT_EQ (gate.GetOpenCount(), 3);
    gate.Closed (10); // twice is nothing
    EXPECT_EQ (gate.GetOpenCount(), 3);
}

TEST (InstanceNoticeGate, FailedAcceptsPauseLongerEachTimeUpToALimit)
{
    InstanceNoticeGate gate;
    uint32_t now = 5000;
    // Doubling would give 3200 at the sixth failure; the limit holds it at 2000. A pause running
    // out does not reset the doubling.
    const uint32_t pauses[] = { 100, 200, 400, 800, 1600, 2000, 2000 };
    for (const auto pause : pauses)
    {
        gate.AcceptFailed (now);
        EXPECT_FALSE (gate.MayAccept (now + pause - 1)) << pause;
        EXPECT_EQ (gate.NextDueInMs (now), (int) pause);
        now += pause;
        EXPECT_TRUE (gate.MayAccept (now)) << pause;
        EXPECT_EQ (gate.NextDueInMs (now), -1);
    }
    gate.AcceptSucceeded();
    gate.AcceptFailed (now);
    EXPECT_EQ (gate.NextDueInMs (now), 100) << "a success starts the pauses over";
}
