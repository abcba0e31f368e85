#include "exchange/flows/SharewellChoices.h"

#include <gtest/gtest.h>

// A menu id of 0 is no item: model byte 0 must still be offered, and chosen, under 256.
TEST (SharewellChoices, TheProductMenuOffersEveryNamedModelAndModelZeroUnderItsOwnId)
{
    const auto choices = SharewellProductChoices ({ 16, 0, 99, 20 });
    ASSERT_EQ (choices.size(), 3u); // 99 has no name
    const std::pair<int, const char*> expected[] = { { 16, "Vortane III" }, { 256, "Vortane Standard" }, { 20, "Plek4" } };
    for (size_t i = 0; i < choices.size(); ++i)
    {
        EXPECT_EQ (choices[i].id, expected[i].first);
        EXPECT_EQ (choices[i].name, expected[i].second);
        EXPECT_EQ (SharewellModelName (SharewellProductOfChoice (choices[i].id)), expected[i].second);
    }
}
