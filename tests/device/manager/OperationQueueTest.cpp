/*
 * Checks OperationQueue with small operations that the tests own; the queue holds only their
 * addresses, and one operation may be queued twice. Work is taken from the oldest end, while
 * cancelling walks a copy from the newest end.
 */
#include "device/manager/OperationQueue.h"

#include "device/manager/PresetStateMachine.h"

#include "support/ReadWhileWriting.h"

#include <gtest/gtest.h>

namespace
{
/** An operation with the begin, one work step and the end. */
struct Op
{
    Op()
    {
        // Three steps let one Advance leave step 0 without reaching the end, which the started
        // check depends on.
        for (int code : { 0, 37, 1 })
            op.AddStep (code, 1);
    }
    PresetStateMachine op;
};
} // namespace

TEST (OperationQueue, TheFrontIsTheOldestAndNullIsNotQueued)
{
    OperationQueue queue;
    Op a, b;
    EXPECT_EQ (queue.GetFront(), nullptr);
    EXPECT_TRUE (queue.IsEmpty());
    // A null entry is dropped, so a null from GetFront can only mean an empty queue.
    queue.Append (nullptr);
    EXPECT_TRUE (queue.IsEmpty());

    queue.Append (&a.op);
    queue.Append (&b.op);
    EXPECT_EQ (queue.GetSize(), 2);
    EXPECT_EQ (queue.GetFront(), &a.op);
    queue.RemoveFront();
    EXPECT_EQ (queue.GetFront(), &b.op);
    queue.RemoveFront();
    queue.RemoveFront(); // nothing left: nothing happens
    EXPECT_TRUE (queue.IsEmpty());
}

TEST (OperationQueue, TheFrontCountsAsStartedOnlyPastItsFirstStep)
{
    OperationQueue queue;
    Op a, b;
    queue.Append (&a.op);
    queue.Append (&b.op);
    EXPECT_FALSE (queue.IsFrontStarted()); // queued, never started

    a.op.Start();
    EXPECT_FALSE (queue.IsFrontStarted()); // at step 0
    a.op.Advance();
    EXPECT_TRUE (queue.IsFrontStarted());
    b.op.Start();
    b.op.Advance();
    // Finishing does not take the operation out of the queue, so it is still the front and hides
    // that b is past its first step.
    a.op.Finish (OPERATION_COMPLETED);
    EXPECT_FALSE (queue.IsFrontStarted()) << "only the front counts, and it has ended";
}

TEST (OperationQueue, CancelOrderIsNewestFirstAndRemoveTakesTheNewestEntry)
{
    OperationQueue queue;
    Op a, b, c;
    for (auto* op : { &a.op, &b.op, &a.op, &c.op })
        queue.Append (op);
    EXPECT_EQ (queue.GetNewestFirst(), (std::vector<PresetStateMachine*> { &c.op, &a.op, &b.op, &a.op }));

    // The queue is a, b, a, c from the oldest. Removing the later a leaves a, b, c; had the first
    // one gone, the newest-first order would be c, a, b.
    EXPECT_TRUE (queue.Remove (&a.op));
    EXPECT_EQ (queue.GetNewestFirst(), (std::vector<PresetStateMachine*> { &c.op, &b.op, &a.op }));
    EXPECT_TRUE (queue.Remove (&c.op));
    EXPECT_FALSE (queue.Remove (&c.op));
    EXPECT_EQ (queue.GetFront(), &a.op);
    EXPECT_EQ (queue.GetSize(), 2);
}

TEST (OperationQueue, TheCancelCopyStaysWholeWhileTheQueueChanges)
{
    OperationQueue queue;
    Op a, b;
    queue.Append (&a.op);
    queue.Append (&b.op);
    const auto visit = queue.GetNewestFirst();
    // These three changes leave only b in the queue, yet the copy must still list b and then a.
    queue.Remove (&b.op);
    queue.Append (&b.op);
    queue.RemoveFront();
    EXPECT_EQ (visit, (std::vector<PresetStateMachine*> { &b.op, &a.op }));
}

TEST (OperationQueue, AnotherThreadCountsWhileTheMessageThreadQueues)
{
    OperationQueue queue;
    Op ops[4];
    const auto seen = ReadWhileWriting (
        [&] {
            const int n = queue.GetSize();
            const auto copy = queue.GetNewestFirst();
            // The size and the copy come from separate calls, between which the queue may change,
            // so they are checked against the limit of 4 and not against each other.
            bool whole = n >= 0 && n <= 4 && copy.size() <= 4;
            for (auto* op : copy)
                whole = whole && op != nullptr;
            return whole;
        },
        [&] (int) {
            for (auto& o : ops)
                queue.Append (&o.op);
            while (! queue.IsEmpty())
                queue.RemoveFront();
        },
        2000);
    EXPECT_GT (seen.reads, 0);
    EXPECT_EQ (seen.mixed, 0);
}
