/*
 * Checks the numbered skin layouts: 1 to 14 give a layout whose id repeats the number, the numbers
 * just outside give null, and a few coordinates are sampled.
 */
#include "model/layout/Vort3PageLayout.h"

#include <gtest/gtest.h>

TEST (Vort3PageLayout, SkinLayoutsCarryTheirGridsAndButtons)
{
    for (int kind = 1; kind <= 14; ++kind)
    {
        const auto layout = Vort3PageLayout::CreateSkinLayout (kind);
        ASSERT_NE (layout, nullptr);
        EXPECT_EQ (layout->id, kind);
    }
    EXPECT_EQ (Vort3PageLayout::CreateSkinLayout (0), nullptr);
    EXPECT_EQ (Vort3PageLayout::CreateSkinLayout (15), nullptr);

    const auto mixer1 = Vort3PageLayout::CreateSkinLayout (2);
    EXPECT_EQ (mixer1->mixerX, 1179);
    EXPECT_EQ (mixer1->ignoreSceneButton, juce::Point<int> (1188, 325));

    const auto mixer3Extra = Vort3PageLayout::CreateSkinLayout (6);
    EXPECT_EQ (mixer3Extra->mixerSpacingY, 127);
    EXPECT_EQ (mixer3Extra->killDryButton, juce::Point<int> (1020, 360));

    const auto sequencer = Vort3PageLayout::CreateSkinLayout (14);
    // The row comes first and the column second: row 1, column 3 lands at x = 10 + 3 * 37 = 121
    // and y = 160.
    EXPECT_EQ (sequencer->GetParameterCell (1, 3), juce::Point<int> (10 + 3 * 37, 10 + 150));
    EXPECT_EQ (sequencer->bypassButton, juce::Point<int> (0, 0));
}
