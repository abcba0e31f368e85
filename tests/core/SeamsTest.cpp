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
