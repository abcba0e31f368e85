/*
 * Checks the rules by which a page or control table decides whether it applies. Both follow the
 * same condition rule, so each case is run on both; the type filter and the defaults are tested on
 * the page alone.
 */
#include "model/layout/EffectPage.h"

#include <gtest/gtest.h>

TEST (EffectPage, ConditionValuesFollowTheParameterRule)
{
    struct Case { bool hasParameter; std::vector<int16_t> values; int16_t value; bool matches; };
    // Without a condition parameter nothing matches, not even the listed value 4. With a parameter
    // and no values, any value matches, including -7; with values 3 and 5, only those do.
    const Case cases[] = {
        { false, {}, 0, false },     { false, { 4 }, 4, false }, { true, {}, 4, true },
        { true, {}, -7, true },      { true, { 3, 5 }, 4, false }, { true, { 3, 5 }, 5, true },
    };
    for (const auto& c : cases)
    {
        EffectPage page;
        ControlTable table;
        if (c.hasParameter)
            page.conditionParameterId = table.conditionParameterId = 9;
        for (auto value : c.values)
        {
            page.AddConditionValue (value);
            table.AddConditionValue (value);
        }
        EXPECT_EQ (page.MatchesConditionValue (c.value), c.matches);
        EXPECT_EQ (table.MatchesConditionValue (c.value), c.matches);
    }
}

TEST (EffectPage, ConditionValuesAreKeptWithoutDuplicates)
{
    EffectPage page;
    page.AddConditionValue (3);
    page.AddConditionValue (3);
    page.AddConditionValue (-1);
    // The order of adding is kept, and negative values are allowed.
    EXPECT_EQ (page.conditionValues, (std::vector<int16_t> { 3, -1 }));
}

TEST (EffectPage, TypeFilterIsACaseSensitiveSubstring)
{
    EffectPage page;
    // An empty filter accepts any type name. Once it is set, an empty type name is refused.
    EXPECT_TRUE (page.MatchesType ("anything"));
    page.typeContains = "Plex";
    EXPECT_TRUE (page.MatchesType ("Plex Delay"));
    EXPECT_FALSE (page.MatchesType ("plex delay"));
    EXPECT_FALSE (page.MatchesType (""));
}

TEST (EffectPage, DefaultsShowTheBlockLibraryAndHaveNoCondition)
{
    EffectPage page;
    EXPECT_TRUE (page.showBlockLibrary);
    EXPECT_FALSE (page.HasConditionParameter());
    EXPECT_EQ (page.layoutKind, 0);
    EXPECT_EQ (page.effectId, 0);
}
