/*
 * Drives the broadcaster's notification queue by hand, calling its timer and delivering its
 * messages directly. A listener takes the head inside its change callback. The head leaves at a
 * tick once the listeners have read it, its hold time has passed or nobody listens, and then the
 * next one is announced.
 */
#include "skin/VEXLChangeBroadcaster.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{
struct Reader final : juce::ChangeListener
{
    explicit Reader (VEXLChangeBroadcaster& b) : broadcaster (b) {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        // Braced values are evaluated left to right, so the id is taken before the data is read.
        // The data must therefore still be there after the take.
        seen.push_back ({ broadcaster.TakeNotificationId(), broadcaster.GetNotificationData() });
    }
    VEXLChangeBroadcaster& broadcaster;
    std::vector<std::pair<int, int>> seen;
};

// One timer step, then delivery of the change message that step may have posted, so a test needs
// no message loop.
void Tick (VEXLChangeBroadcaster& b)
{
    b.timerCallback (VEXLChangeBroadcaster::kTimerId);
    b.dispatchPendingMessages();
}
} // namespace

TEST (VEXLChangeBroadcaster, UnreadNotificationLeavesAtTheFirstTickWithoutListeners)
{
    ManualClock clock;
    VEXLChangeBroadcaster b;
    // An empty queue answers with id 0.
    EXPECT_EQ (b.TakeNotificationId(), 0);
    b.PostNotification (7, 1, false, 0);
    EXPECT_TRUE (b.isTimerRunning (VEXLChangeBroadcaster::kTimerId));
    Tick (b);
    EXPECT_FALSE (b.HasNotification());
    EXPECT_FALSE (b.isTimerRunning (VEXLChangeBroadcaster::kTimerId));
}

TEST (VEXLChangeBroadcaster, HeadStaysUntilEveryListenerReadIt)
{
    ManualClock clock;
    VEXLChangeBroadcaster b;
    Reader first (b), second (b);
    b.AddListener (&first);
    b.AddListener (&second);
    b.PostNotification (3, 30, false, 0);
    b.PostNotification (4, 40, false, 0);

    // Only the first change message has been sent; the second waits for its turn.
    b.dispatchPendingMessages();
    EXPECT_EQ (first.seen, (std::vector<std::pair<int, int>> { { 3, 30 } }));
    EXPECT_EQ (second.seen, first.seen);
    EXPECT_EQ (b.TakeNotificationId(), 3); // still the head until the tick

    Tick (b);
    EXPECT_EQ (first.seen.back(), (std::pair<int, int> { 4, 40 }));
    EXPECT_EQ (second.seen.back(), (std::pair<int, int> { 4, 40 }));
    // Both listeners read 4 during the tick before, so this one removes it.
    Tick (b);
    EXPECT_FALSE (b.HasNotification());
    b.RemoveAllListeners();
}

TEST (VEXLChangeBroadcaster, HeldNotificationLeavesAfterItsHoldTime)
{
    ManualClock clock;
    VEXLChangeBroadcaster b;
    Reader r (b), silent (b);
    b.AddListener (&r);
    b.AddListener (&silent);
    b.PostNotification (9, 0, true, 1000);
    // The cleared post must be gone for good; if it were still queued, the last tick would leave
    // one notification behind.
    b.ClearNotifications();
    b.PostNotification (9, 0, true, 1000);
    // The hold time is inclusive: after 1000 ms the notification is still held, after 1001 ms it
    // may go although one listener never read it.
    clock.Advance (1000);
    Tick (b); // silent never reads, and the hold is not yet over
    EXPECT_TRUE (b.HasNotification());
    clock.Advance (1);
    Tick (b);
    EXPECT_FALSE (b.HasNotification());
    b.RemoveListener (&r);
    b.RemoveListener (&silent);
}

TEST (VEXLChangeBroadcaster, ListenerCountNeverGoesBelowZero)
{
    ManualClock clock;
    VEXLChangeBroadcaster b;
    Reader r (b);
    // Removing a listener that was never added must leave the count at 0. The add below then makes
    // it 1, and a single read is enough to release the head.
    b.RemoveListener (&r);
    b.RemoveListener (&r);
    b.AddListener (&r);
    b.PostNotification (1, 0, false, 0);
    b.dispatchPendingMessages();
    ASSERT_EQ (r.seen.size(), 1u);
    Tick (b); // the one listener has read it
    EXPECT_FALSE (b.HasNotification());
    b.RemoveListener (&r);
}
