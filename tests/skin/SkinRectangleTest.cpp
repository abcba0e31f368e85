#include "skin/SkinRectangle.h"

#include <gtest/gtest.h>

TEST (SkinRectangle, ReadsTheFirstFourItemsAsIntegers)
{
    struct Case { const char* text; juce::Rectangle<int> rect; };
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
