#include "support/EmulatorRig.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

// A check that ticks the code under test may catch what it waits for at one look only:
// a second look after it held may already see the state after it.
TEST (StepUntil, TheLookThatHeldIsTheAnswer)
{
    for (const int moment : { 1, 2, 40 })
    {
        int looks = 0, steps = 0;
        EXPECT_TRUE (StepUntil ([&] { return ++looks == moment; }, [&] { return ++steps > 0; }, 100)) << moment;
        EXPECT_EQ (looks, moment);
        EXPECT_EQ (steps, moment - 1);
    }
}

TEST (StepUntil, EndsAtAFailedStepOrAfterTheLastStep)
{
    int steps = 0;
    EXPECT_FALSE (StepUntil ([] { return false; }, [&] { return ++steps < 3; }, 100));
    EXPECT_EQ (steps, 3);
    steps = 0;
    int looks = 0;
    EXPECT_FALSE (StepUntil ([&] { return ++looks < 0; }, [&] { return ++steps > 0; }, 5));
    EXPECT_EQ (steps, 5);
    EXPECT_EQ (looks, 6); // one more after the last step
}

TEST (EmulatorRigSteps, AMomentSeenOnceBetweenClockStepsIsTakenAsSeen)
{
    EmulatorRig rig;
    const auto start = rig.clock->Now();
    int looks = 0;
    EXPECT_TRUE (rig.AdvanceUntil ([&] { return ++looks == 3; }));
    EXPECT_EQ (rig.clock->Now() - start, 200u);
}
