#include "skin/SkinGeometry.h"

#include <gtest/gtest.h>

// Read item by item as ParseSkinRectangle reads whole-number bounds.
TEST (SkinGeometry, DecimalRectanglesAndNumberListsReadTheSkinsItems)
{
    struct Case { const char* text; juce::Rectangle<float> expected; };
    const Case cases[] = {
        { "0.5,1.25 10;20.75", { 0.5f, 1.25f, 10.0f, 20.75f } },
        { "1.5, 2", { 1.5f, 0.0f, 2.0f, 0.0f } }, // ", " leaves an empty item, read as 0
        { "3", { 3.0f, 0.0f, 0.0f, 0.0f } },
        { "x,2,3,4,5", { 0.0f, 2.0f, 3.0f, 4.0f } },
        { "", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ParseSkinDecimalRectangle (c.text), c.expected) << c.text;
    EXPECT_EQ (ParseSkinNumbers ("2,3,4", 2), juce::Array<float> ({ 2.0f, 3.0f }));
    EXPECT_EQ (ParseSkinNumbers ("2", 2), juce::Array<float> ({ 2.0f }));
}
