/*
 * Steps a preset operation through its list by hand and checks which code each Advance lands on.
 * The tests add steps, call Start to stand on the first one, then set the loop, channel or hold
 * fields that make Advance go back, stay or move on. The last test looks at the arguments instead:
 * which of them Start clears and which it leaves.
 */
#include "device/manager/PresetStateMachine.h"

#include <gtest/gtest.h>

namespace
{
void AddSteps (VexlStateMachine& op, std::initializer_list<int> steps)
{
    for (int s : steps)
        op.AddStep (s, 1);
}

// Records the codes visited, ending with the one it stops on. If the end code 1 is not reached,
// the walk gives up after maxSteps, so an endless loop fails the comparison instead of hanging the
// test.
std::vector<int> Walk (PresetStateMachine& op, int maxSteps = 50)
{
    std::vector<int> codes;
    for (int i = 0; i < maxSteps && op.GetCurrentStep() != 1; ++i)
    {
        const int code = op.GetCurrentStep();
        codes.push_back (code);
        // The caller raises the count at each 3. With a limit of 3, counts 1 and 2 lead back to 38
        // and count 3 leads on to 1.
        if (code == 3)
            ++op.m_loopCount;
        op.Advance();
    }
    codes.push_back (op.GetCurrentStep());
    return codes;
}
} // namespace

TEST (PresetStateMachine, LoopRunsTheBodyLoopLimitTimes)
{
    PresetStateMachine op;
    AddSteps (op, { 0, 2, 38, 39, 40, 3, 1 });
    op.Start();
    op.m_loopLimit = 3;
    EXPECT_EQ (Walk (op), (std::vector<int> { 0, 2, 38, 39, 40, 3, 38, 39, 40, 3, 38, 39, 40, 3, 1 }));
}

TEST (PresetStateMachine, LoopEndWithoutLoopStartAdvances)
{
    PresetStateMachine op;
    AddSteps (op, { 0, 38, 3, 1 });
    op.Start();
    op.m_loopLimit = 5;
    EXPECT_EQ (Walk (op), (std::vector<int> { 0, 38, 3, 1 }));
}

TEST (PresetStateMachine, SetChannelStaysWhileEntriesRemain)
{
    PresetStateMachine op;
    AddSteps (op, { 0, 48, 1 });
    op.Start();
    op.Advance();
    op.m_channelSets.add ({ 58, 1 });
    op.Advance();
    EXPECT_EQ (op.GetCurrentStep(), 48);
    op.m_channelSets.clear();
    op.Advance();
    EXPECT_EQ (op.GetCurrentStep(), 1);
}

TEST (PresetStateMachine, HoldKeepsTheStep)
{
    PresetStateMachine op;
    AddSteps (op, { 0, 12, 1 });
    op.Start();
    op.Advance();
    op.m_hold = true;
    op.Advance();
    EXPECT_EQ (op.GetCurrentStep(), 12);
    op.m_hold = false;
    op.Advance();
    EXPECT_EQ (op.GetCurrentStep(), 1);
}

TEST (PresetStateMachine, ResetClearsArgumentsButKeepsCopyArgumentsAndPollingFlag)
{
    PresetStateMachine op;
    op.m_copyBlockId = 58;
    op.m_copyChannelA = 1;
    op.m_copyChannelB = 2;
    op.SetPausesPolling (false);
    op.m_value = 7;
    op.m_cells.add (5);
    op.m_text = "x";
    op.m_data.setSize (10);
    op.m_hold = true;
    op.m_fullProgress = false;
    op.m_batchParam.effectId = 3;
    op.Start();
    EXPECT_EQ (op.m_value, 0);
    EXPECT_TRUE (op.m_cells.isEmpty());
    EXPECT_TRUE (op.m_text.isEmpty());
    EXPECT_EQ (op.m_data.getSize(), 0u);
    EXPECT_FALSE (op.m_hold);
    EXPECT_TRUE (op.m_fullProgress);
    EXPECT_EQ (op.m_batchParam.effectId, 0);
    EXPECT_EQ (op.m_copyBlockId, 58);
    EXPECT_EQ (op.m_copyChannelA, 1);
    EXPECT_EQ (op.m_copyChannelB, 2);
    EXPECT_FALSE (op.PausesPolling());
}
