/*
 * Checks the plain step machine: how it reads positions outside its list, what Start and Finish
 * record, and when progress becomes due. Time comes from a ManualClock, so elapsed milliseconds
 * are exact.
 */
#include "device/manager/VexlStateMachine.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{
void AddSteps (VexlStateMachine& op, std::initializer_list<int> steps)
{
    for (int s : steps)
        op.AddStep (s, 1);
}
} // namespace

TEST (VexlStateMachine, StepCodeOutsideTheListIsEndOrBegin)
{
    VexlStateMachine op;
    AddSteps (op, { 0, 18 });
    EXPECT_EQ (op.GetStepCode (-1), 0);
    EXPECT_EQ (op.GetStepCode (1), 18);
    EXPECT_EQ (op.GetStepCode (2), 1);
    EXPECT_FALSE (op.SetStepIndex (2));
    EXPECT_FALSE (op.SetStepIndex (-1));
    EXPECT_TRUE (op.SetStepIndex (1));
    // Advancing from the last index, 1, leaves the list, and the position past it reads as end
    // code 1 with no fail flag.
    op.Advance();
    EXPECT_EQ (op.GetCurrentStep(), 1);
    EXPECT_EQ (op.GetCurrentStepFailFlag(), 0);
}

TEST (VexlStateMachine, StartAndFinishRecordTimesResultAndEndStep)
{
    ManualClock clock (5000);
    VexlStateMachine op;
    AddSteps (op, { 0, 8, 1 });
    op.Start();
    EXPECT_TRUE (op.IsActive());
    EXPECT_EQ (op.GetResult(), OPERATION_RUNNING);
    EXPECT_FALSE (op.IsProgressDue());
    clock.Advance (126);
    EXPECT_TRUE (op.IsProgressDue());
    op.Advance();
    op.IncrementRetries();
    op.Finish (OPERATION_FAILED);
    EXPECT_FALSE (op.IsActive());
    EXPECT_EQ (op.GetEndStep(), 8);
    EXPECT_EQ (op.GetEndTime(), 5126u);
    EXPECT_EQ (op.GetLastStartTime(), 5000u);
    op.Start();
    EXPECT_EQ (op.GetRetries(), 0);
    EXPECT_EQ (op.GetStepIndex(), 0);
}

TEST (VexlStateMachine, ProgressDelayAcrossTheCounterWrap)
{
    ManualClock clock (0xFFFFFFF0u);
    VexlStateMachine op;
    op.Start();
    // The counter wraps to 0x10, yet 32 ms have passed: not due. Another 100 make 132, which is
    // due. Comparing absolute times instead of the difference would go wrong here.
    clock.Advance (0x20);
    EXPECT_FALSE (op.IsProgressDue());
    clock.Advance (100);
    EXPECT_TRUE (op.IsProgressDue());
}
