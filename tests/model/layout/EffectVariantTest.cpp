/*
 * Checks how a variant stores its pages and picks the one to show on a tab. Several pages may
 * carry the same number; they act as alternatives, and the first whose firmware gate and condition
 * both pass is shown. The current parameter value comes from a function given by the caller, so
 * the tests can put in fixed or recording functions.
 */
#include "model/layout/EffectVariant.h"

#include <gtest/gtest.h>

namespace
{
    // The pointer is taken before the page is moved away. The variant owns the page afterwards, so
    // the pointer is valid only while the variant lives.
    EffectPage* AddPage (EffectVariant& variant, const juce::String& name, int pageNum)
    {
        auto page = std::make_unique<EffectPage>();
        page->name = name;
        page->pageNum = pageNum;
        auto* raw = page.get();
        variant.AddPage (std::move (page));
        return raw;
    }

    const EffectVariant::ParameterValueFunction valueFour = [] (uint16_t, uint16_t) { return 4; };
}

TEST (EffectVariant, PagesAreFoundByIndexAndByNumberAndNullIsNotAdded)
{
    EffectVariant variant;
    auto* first = AddPage (variant, "Main", 0);
    auto* second = AddPage (variant, "EQ", 1);
    auto* third = AddPage (variant, "EQ old", 1);
    variant.AddPage (nullptr);

    EXPECT_EQ (variant.GetPageCount(), 3);
    EXPECT_EQ (variant.GetPage (0), first);
    EXPECT_EQ (variant.GetPage (2), third);
    EXPECT_EQ (variant.GetPage (-1), nullptr);
    EXPECT_EQ (variant.GetPage (3), nullptr);

    // The vector starts with a page in it to show that GetPagesWithNumber appends and does not
    // clear. Both pages numbered 1 follow in the order they were added.
    std::vector<EffectPage*> pages { first };
    variant.GetPagesWithNumber (1, pages);
    EXPECT_EQ (pages, (std::vector<EffectPage*> { first, second, third }));
}

TEST (EffectVariant, SelectorValuesAreKeptWithoutDuplicates)
{
    EffectVariant variant;
    variant.AddValue (3);
    variant.AddValue (1);
    variant.AddValue (3);
    // A repeated value is dropped and the order of adding is kept, not sorted.
    EXPECT_EQ (variant.GetValues(), (std::vector<int> { 3, 1 }));
    EXPECT_TRUE (variant.HasValue (1));
    EXPECT_FALSE (variant.HasValue (2));
}

TEST (EffectVariant, TabShowsTheFirstPageThatPassesItsGate)
{
    EffectVariant variant;
    AddPage (variant, "Main", 0);
    AddPage (variant, "EQ new", 1)->SetLowerGate (28, 9);
    auto* fallback = AddPage (variant, "EQ", 1);
    auto* last = AddPage (variant, "Out", 2);

    // The lower gate is inclusive: 28.8 skips "EQ new" and falls to the ungated page, 28.9 takes
    // it. The ungated page must come second, or it would win for every firmware.
    EXPECT_EQ (variant.FindPageForTab (1, 28, 8, valueFour), fallback);
    EXPECT_EQ (variant.FindPageForTab (1, 28, 9, valueFour)->name, "EQ new");
    EXPECT_EQ (variant.FindPageForTab (2, 1, 0, valueFour), last);
    EXPECT_EQ (variant.FindPageForTab (3, 1, 0, valueFour), nullptr);
}

TEST (EffectVariant, TabSkipsPagesWhoseConditionFails)
{
    EffectVariant variant;
    auto* listed = AddPage (variant, "Listed", 0);
    listed->conditionParameterId = 12;
    listed->AddConditionValue (3);
    listed->AddConditionValue (5);
    auto* any = AddPage (variant, "Any", 0);
    any->conditionParameterId = 12;

    // The value 4 is not in 3 and 5, so "Listed" is skipped. "Any" has a condition parameter but
    // no values and accepts it; with 5 the earlier page passes and wins.
    EXPECT_EQ (variant.FindPageForTab (0, 1, 0, valueFour), any);
    const EffectVariant::ParameterValueFunction five = [] (uint16_t, uint16_t) { return 5; };
    EXPECT_EQ (variant.FindPageForTab (0, 1, 0, five), listed);
}

TEST (EffectVariant, ConditionIsReadFromThePagesOwnBlockAndParameter)
{
    EffectVariant variant;
    auto* page = AddPage (variant, "Cab", 0);
    page->effectId = 62;
    page->conditionParameterId = 31;
    page->AddConditionValue (1);

    uint16_t askedBlock = 0, askedParameter = 0;
    // Records the arguments and returns 1, the listed value, so the page is chosen. The two checks
    // at the end show that the block asked is the page's own effectId, 62, and not some other
    // block.
    const EffectVariant::ParameterValueFunction record = [&] (uint16_t block, uint16_t parameter)
    {
        askedBlock = block;
        askedParameter = parameter;
        return 1;
    };
    EXPECT_EQ (variant.FindPageForTab (0, 1, 0, record), page);
    EXPECT_EQ (askedBlock, 62);
    EXPECT_EQ (askedParameter, 31);
}

// Both pages exist with exactly the numbers asked for, so the null results come from the range
// limit and not from a missing page.
TEST (EffectVariant, OnlyTabsZeroToNineAreShown)
{
    EffectVariant variant;
    AddPage (variant, "Hidden", 10);
    AddPage (variant, "Negative", -1);
    EXPECT_EQ (variant.FindPageForTab (10, 1, 0, valueFour), nullptr);
    EXPECT_EQ (variant.FindPageForTab (-1, 1, 0, valueFour), nullptr);
}
