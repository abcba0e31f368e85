#include "skin/SkinGeometry.h"

#include <gtest/gtest.h>

TEST (SkinGeometry, BoundsAreFourIntegersAfterAnySeparators)
{
    struct Case { const char* text; juce::Rectangle<int> expected; };
    const Case cases[] = {
        { "22,407,337,20", { 22, 407, 337, 20 } },
        { "  1, 2;\t3\r\n4", { 1, 2, 3, 4 } }, // a run of separators is one
        { "5,6", { 5, 6, 0, 0 } },             // missing numbers are 0
        { "", {} },
        { "-3,x,7,8,9", { -3, 0, 7, 8 } },     // text is 0, a fifth number ignored
        { "1.7,2,3,4", { 1, 2, 3, 4 } },       // the leading integer of each item
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseSkinBounds (c.text), c.expected) << c.text;
}

TEST (SkinGeometry, RectanglesAndNumberListsKeepFractions)
{
    EXPECT_EQ (ParseSkinDecimalRectangle ("0.5, 1.25 10 20.75"), juce::Rectangle<float> (0.5f, 1.25f, 10.0f, 20.75f));
    EXPECT_EQ (ParseSkinDecimalRectangle ("3"), juce::Rectangle<float> (3.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ (ParseSkinNumbers ("2, 3, 4", 2), juce::Array<float> ({ 2.0f, 3.0f }));
    EXPECT_TRUE (ParseSkinNumbers ("", 2).isEmpty());
}
