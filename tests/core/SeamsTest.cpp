#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST (Clock, ManualClockReplacesTheSystemClockWhileInstalled)
{
    {
        ManualClock clock (500);
        EXPECT_EQ (Clock::Get().Now(), 500u);
        clock.Advance (33);
        EXPECT_EQ (Clock::ElapsedSince (500), 33u);
    }
    EXPECT_NE (dynamic_cast<SystemClock*> (&Clock::Get()), nullptr);
}

TEST (Clock, ElapsedIsCorrectAcrossTheCounterWrap)
{
    ManualClock clock (0xFFFFFFF0u);
    clock.Advance (0x20);
    EXPECT_EQ (Clock::ElapsedSince (0xFFFFFFF0u), 0x20u);
}

// Sleepers wait for what is due on the clock in force: a test's clock may jump at any
// moment, so they must look again soon; the system's clock lets them sleep the whole way.
TEST (Clock, OnlyTheSystemClockLetsSleepersWaitUntilTheirTimeIsDue)
{
    struct Case { int dueInMs, system, manual; };
    const Case cases[] = { { -1, -1, -1 }, { 0, 0, 0 }, { 3, 3, 3 }, { 1000, 1000, 5 }, { 3000, 3000, 5 } };
    SystemClock system;
    ManualClock manual;
    for (const auto& c : cases)
    {
        EXPECT_EQ (system.RealWaitMs (c.dueInMs), c.system) << c.dueInMs;
        EXPECT_EQ (manual.RealWaitMs (c.dueInMs), c.manual) << c.dueInMs;
    }
}

TEST (Dialogs, ScriptedAnswersAreGivenInOrderAndUnscriptedOnesAreNo)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerNext (true);
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        Dialogs::Get().AskYesNo (Dialogs::Icon::Question, "T", "Q" + juce::String (i), "Yes", "No",
                                 [&] (bool yes) { answers.push_back (yes); });
    EXPECT_EQ (answers, (std::vector<bool> { true, false }));
    ASSERT_EQ (dialogs.GetShown().size(), 2u);
    EXPECT_EQ (dialogs.LastText(), "Q1");
}
