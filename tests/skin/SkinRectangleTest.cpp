/*
 * Checks how skin attribute text becomes integer rectangles, float rectangles and lists of
 * numbers. All three readers are expected to split alike: a comma, semicolon or white-space
 * character ends an item, and an item that is no number counts as 0.
 */
#include "skin/SkinRectangle.h"

#include <gtest/gtest.h>

TEST (SkinRectangle, ReadsTheFirstFourItemsAsIntegers)
{
    struct Case { const char* text; juce::Rectangle<int> rect; };
    // Leading blanks are dropped before the split, and items past the fourth, such as the 99, are
    // ignored. Items that are absent leave their field at 0.
    const Case cases[] = {
        { "4,5,100,12", { 4, 5, 100, 12 } },
        { "  1;2 3\t4", { 1, 2, 3, 4 } },
        { "-3,7,8,9,99", { -3, 7, 8, 9 } },
        { "10, 20, 30, 40", { 10, 0, 20, 0 } }, // every separator splits, so ", " leaves an empty item
        { "7", { 7, 0, 0, 0 } },
        { "x,2,3,4", { 0, 2, 3, 4 } },
        { "", {} },
    };
    for (auto& c : cases)
        EXPECT_EQ (ParseSkinRectangle (c.text), c.rect) << c.text;
}

TEST (SkinRectangle, FloatRectanglesAndNumberListsReadTheSameItems)
{
    EXPECT_EQ (ParseSkinFloatRectangle ("0.5,1.25 10;20.75"), juce::Rectangle<float> (0.5f, 1.25f, 10.0f, 20.75f));
    // The ", " yields the items 1.5, empty and 2, so the 2 lands in the width.
    EXPECT_EQ (ParseSkinFloatRectangle ("1.5, 2"), juce::Rectangle<float> (1.5f, 0.0f, 2.0f, 0.0f));
    EXPECT_EQ (ParseSkinFloatRectangle ("3"), juce::Rectangle<float> (3.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ (ParseSkinFloatRectangle ("x,2,3,4,5"), juce::Rectangle<float> (0.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ (ParseSkinFloatRectangle (""), juce::Rectangle<float>());
    // The second argument caps the list but does not pad it: "2" gives one entry, where a
    // rectangle would fill up with zeros.
    EXPECT_EQ (ParseSkinNumbers ("2,3,4", 2), juce::Array<float> ({ 2.0f, 3.0f }));
    EXPECT_EQ (ParseSkinNumbers ("2", 2), juce::Array<float> ({ 2.0f }));
    EXPECT_EQ (ParseSkinNumbers ("", 2), juce::Array<float> ({ 0.0f })); // one empty item
    // An exponent too long for the framework's own reading counts as no number.
    EXPECT_EQ (ParseSkinNumbers ("1e99999,2", 2), juce::Array<float> ({ 0.0f, 2.0f }));
}
