#include "t3b/flows/AuditionGuidanceFlow.h"

#include <gtest/gtest.h>

using Guidance = t3b::AuditionGuidanceFlow;

// "Once a session" must stop showing after an audition went ahead, but not after a Cancel;
// "every time" always shows, "never" never does.
TEST (AuditionGuidanceFlow, ShowsAsTheSettingSaysAndOnlyAnAuditionCountsAsSeen)
{
    struct CASE
    {
        int setting;
        bool dueFirst, dueAfterCancel, dueAfterAudition;
    };
    const CASE cases[] = {
        { Guidance::EVERY, true, true, true },
        { Guidance::SESSION, true, true, false },
        { Guidance::NEVER, false, false, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.setting);
        int setting = c.setting;
        Guidance flow ([&setting] { return setting; });
        EXPECT_EQ (flow.IsDue(), c.dueFirst);
        t3k::Model model;
        model.id = 7;
        flow.Hold (model);
        EXPECT_FALSE (flow.Answer (false, c.setting).has_value());
        EXPECT_EQ (flow.IsDue(), c.dueAfterCancel);
        flow.Hold (model);
        const auto gone = flow.Answer (true, c.setting);
        ASSERT_TRUE (gone.has_value());
        EXPECT_EQ (gone->id, 7);
        EXPECT_EQ (flow.IsDue(), c.dueAfterAudition);
    }
}

TEST (AuditionGuidanceFlow, AnotherChoiceIsToldOnlyWhenTheAuditionGoesAhead)
{
    int setting = Guidance::EVERY;
    std::vector<int> told;
    Guidance flow ([&setting] { return setting; });
    flow.onSettingChanged = [&] (int chosen) {
        told.push_back (chosen);
        setting = chosen;
    };
    t3k::Model model;
    model.id = 3;
    flow.Hold (model);
    EXPECT_FALSE (flow.Answer (false, Guidance::NEVER));
    EXPECT_TRUE (told.empty());
    // The held model was answered: a second close has none to give.
    EXPECT_EQ (flow.Answer (true, Guidance::EVERY)->id, 0);
    flow.Hold (model);
    EXPECT_EQ (flow.Answer (true, Guidance::NEVER)->id, 3);
    flow.Hold (model);
    flow.Answer (true, Guidance::NEVER);
    EXPECT_EQ (told, (std::vector<int> { Guidance::NEVER }));
}

TEST (AuditionGuidanceFlow, TheSettingsTextsRoundTripAndAnUnknownOneShowsEveryTime)
{
    for (int g : { Guidance::EVERY, Guidance::SESSION, Guidance::NEVER })
        EXPECT_EQ (Guidance::FromText (Guidance::ToText (g)), g);
    EXPECT_EQ (Guidance::ToText (Guidance::SESSION), "session");
    EXPECT_EQ (Guidance::FromText ("Session"), Guidance::EVERY);
    EXPECT_EQ (Guidance::FromText (""), Guidance::EVERY);
}
