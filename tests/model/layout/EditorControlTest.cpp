/*
 * Checks how an editor control works out its position, effect block, parameter and visibility
 * values from its own fields. A field that may be absent has a separate flag, and the value counts
 * only when that flag is set, so several tests set one without the other. Positions start from a
 * page layout's grid unless an exact one is given.
 */
#include "model/layout/Vort3EditorControl.h"
#include "model/layout/Vort3PageLayout.h"

#include <gtest/gtest.h>

TEST (EditorControl, ControllingValueNeedsAParameterAndValues)
{
    EditorControl control;
    control.controllingValues = { 2, 4 };
    // The value 2 is listed, but without a controlling parameter the list is ignored.
    EXPECT_FALSE (control.MatchesControllingValue (2));

    control.hasControllingParameter = true;
    EXPECT_TRUE (control.MatchesControllingValue (4));
    EXPECT_FALSE (control.MatchesControllingValue (3));

    control.controllingValues.clear();
    EXPECT_FALSE (control.MatchesControllingValue (0));
}

TEST (EditorControl, IsPlacedOnTheGridOfItsListPlusOffsets)
{
    const auto layout = Vort3PageLayout::CreateSkinLayout (3);   // parameters 305,50 / 85,180; mixer 1094,50
    ASSERT_NE (layout, nullptr);

    EditorControl control;
    control.row = 1;
    control.col = 2;
    // The column steps 85 to the right and the row 180 down: 305 + 170 = 475 and 50 + 180 = 230.
    // The second argument selects the mixer origin, which gives x = 1264.
    EXPECT_EQ (control.GetPosition (layout.get(), false), juce::Point<int> (305 + 2 * 85, 50 + 180));
    EXPECT_EQ (control.GetPosition (layout.get(), true), juce::Point<int> (1094 + 2 * 85, 50 + 180));
    EXPECT_EQ (control.GetPosition (nullptr, false), juce::Point<int> (0, 0));

    control.hasOffsetX = true;
    control.offsetX = 20;
    control.offsetY = 99;   // no hasOffsetY: not applied
    EXPECT_EQ (control.GetPosition (layout.get(), false), juce::Point<int> (305 + 170 + 20, 230));
    // Without a layout the grid part is 0, but the control's own offset still applies.
    EXPECT_EQ (control.GetPosition (nullptr, false), juce::Point<int> (20, 0));

    control.positionExact = true;
    control.exactX = 7;
    control.exactY = 8;
    // An exact position wins over grid and offsets alike, so the 20 set above is not added.
    EXPECT_EQ (control.GetPosition (layout.get(), true), juce::Point<int> (7, 8));
}

TEST (EditorControl, BindsToItsOwnBlockOrThePages)
{
    EditorControl control;
    EXPECT_EQ (control.GetBoundEffectId (62), 62);
    control.hasEffectId = true;
    control.effectId = 35;
    EXPECT_EQ (control.GetBoundEffectId (62), 35);
}

TEST (EditorControl, ParameterAndModifierIncludeTheOffset)
{
    Vort3EditorControl control;
    EXPECT_EQ (control.parameterId, EditorControl::noParameter);
    EXPECT_EQ (control.message, -1);

    control.parameterId = 8;
    control.parameterOffset = 3;
    EXPECT_EQ (control.GetBoundParameterId(), 11);
    // Without a modifier parameter of its own, the control uses the bound parameter, offset
    // included: 8 + 3.
    EXPECT_EQ (control.GetBoundModifierParameterId(), 11);

    control.hasModifierParameter = true;
    control.modifierParameterId = 2;
    // An explicit modifier parameter is taken as it is: 2, not 2 + 3.
    EXPECT_EQ (control.GetBoundModifierParameterId(), 2);
}
