/*
 * Checks that empty text has no width and that the integer width is the float width rounded up.
 */
#include "skin/TextWidth.h"

#include <gtest/gtest.h>

TEST (TextWidth, TextWidthIsZeroForEmptyTextAndRoundsUp)
{
    const juce::Font font (14.0f);
    EXPECT_EQ (GetTextWidth (font, ""), 0.0f);
    EXPECT_EQ (GetTextWidthCeil (font, ""), 0);
    const float width = GetTextWidth (font, "Drive");
    EXPECT_GT (width, 0.0f);
    EXPECT_EQ (GetTextWidthCeil (font, "Drive"), (int) std::ceil (width));
}
