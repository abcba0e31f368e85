/*
 * Sends made-up mouse, wheel and key events to a flat rotary knob and checks the change codes it
 * reports, the angle it holds and the pixels it paints. Tests of reported codes attach a
 * ParamChangeRecorder after setting the knob up, make the gestures, then compare what Drain
 * returns, in order. Device values come in through UpdateFromDevice, a separate path, so a test
 * can place one in the middle of a drag. Painting tests render the knob off screen and sample
 * pixels on the arc's circle or count them in the mark's area.
 */
#include "support/ParamChangeRecorder.h"
#include "support/KnobGestures.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLFlatKnob.h"

#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <cmath>

using knobs::Press;

namespace
{
// The dial fills (0, 0, 60, 65); the value label runs along the bottom (0, 60, 100, 20) and
// overlaps the dial's lowest strip; the modifier mark (70, 50, 30, 30) overlaps the label's right end.
std::unique_ptr<VEXLFlatKnob> MakeKnob()
{
    auto knob = std::make_unique<VEXLFlatKnob>();
    knob->setSize (100, 80);
    knob->SetDialBounds ({ 0.0f, 0.0f, 60.0f, 65.0f });
    knob->CreateLabel ({ 0, 60, 100, 20 }, juce::Font(), juce::Colours::white, juce::Justification::centred, 12.0f);
    knob->SetModifierArea ({ 70, 50, 30, 30 }, juce::Font(), juce::Colours::white, juce::Colours::yellow,
                           juce::Justification::centred, 12.0f);
    return knob;
}

// A 100 by 100 dial with a blue track and a red value arc on a circle of radius 36.
std::unique_ptr<VEXLFlatKnob> MakePaintedKnob()
{
    auto knob = std::make_unique<VEXLFlatKnob>();
    knob->setSize (100, 100);
    knob->SetDialBounds ({ 0.0f, 0.0f, 100.0f, 100.0f });
    // OnTheCircle samples at a fixed radius of 36, so a change to the sizes here can move the arc
    // away from the sampled pixels.
    knob->SetInnerDisc (0, juce::Colours::transparentBlack, juce::Colours::transparentBlack, 80.0f);
    knob->SetArcColours (juce::Colours::red, juce::Colours::orange, juce::Colours::blue, 8.0f);
    return knob;
}

// Angles run clockwise from the top, in degrees: 90 reads pixel (86, 50) at the right and -135
// reads (25, 75) at the lower left. Rounding picks the nearest pixel, where a plain cast would cut
// the fraction off.
juce::Colour OnTheCircle (const juce::Image& image, float degrees)
{
    const auto a = juce::degreesToRadians (degrees);
    return image.getPixelAt ((int) std::lround (50.0f + 36.0f * std::sin (a)), (int) std::lround (50.0f - 36.0f * std::cos (a)));
}
} // namespace

TEST (VEXLFlatKnob, WherePressesLandDecidesWhatTheyDo)
{
    struct Case
    {
        const char* where;
        juce::Point<int> at;
        int clicks;
        bool modifiable, modifierEnabled, rightButton;
        std::vector<int> codes;
        bool drags;
    };
    const std::vector<int> none;
    // The overlaps fix the precedence. At (30, 62) the dial wins over the label, so a left press
    // drags. At (80, 70) the mark takes a single click once the knob is modifiable, yet a double
    // click there reports nothing, just as on the label alone.
    const Case cases[] = {
        { "dial", { 30, 30 }, 1, false, false, false, none, true },
        { "dial", { 30, 30 }, 2, false, false, false, { PCC_RESET }, false },
        { "dial, right, not modifiable", { 30, 30 }, 1, false, false, true, none, true },
        { "dial, right, modifiable", { 30, 30 }, 1, true, false, true, { PCC_MODIFIER }, false },
        { "elsewhere", { 65, 20 }, 1, false, false, false, { PCC_CLICK }, false },
        { "elsewhere", { 65, 20 }, 2, false, false, false, { PCC_CLICK }, false },
        { "label", { 30, 75 }, 1, false, false, false, { PCC_CLICK }, false },
        { "label", { 30, 75 }, 2, false, false, false, none, false },
        { "label in the dial", { 30, 62 }, 1, false, false, false, none, true },
        { "label in the dial, right, modifiable", { 30, 62 }, 1, true, false, true, { PCC_MODIFIER }, false },
        { "mark", { 80, 55 }, 1, false, false, false, { PCC_CLICK }, false },
        { "mark", { 80, 55 }, 1, true, false, false, { PCC_MODIFIER }, false },
        { "mark", { 80, 55 }, 2, true, false, false, { PCC_RESET }, false },
        { "mark, modifier on", { 80, 55 }, 2, true, true, false, { PCC_CLICK }, false },
        { "mark and label", { 80, 70 }, 1, false, false, false, { PCC_CLICK }, false },
        { "mark and label", { 80, 70 }, 1, true, false, false, { PCC_MODIFIER }, false },
        { "mark and label", { 80, 70 }, 2, true, false, false, none, false },
    };
    for (const auto& c : cases)
    {
        auto knob = MakeKnob();
        knob->SetModifiable (c.modifiable);
        knob->SetModifierEnabled (c.modifierEnabled);
        // Attached after the setters, so the list compared below holds what the press caused.
        ParamChangeRecorder recorder (*knob);
        const auto button = c.rightButton ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier;
        knob->mouseDown (Press (*knob, c.at, c.clicks, button));
        EXPECT_EQ (recorder.Drain(), c.codes) << c.where << " x" << c.clicks;
        // No release is sent, so this tells whether the press itself began a drag.
        EXPECT_EQ (knob->IsDragging(), c.drags) << c.where << " x" << c.clicks;
    }
}

TEST (VEXLFlatKnob, ADisabledKnobAnswersAPressWithASelection)
{
    auto knob = MakeKnob();
    knob->setEnabled (false);
    ParamChangeRecorder recorder (*knob);
    // The same press on an enabled knob starts a drag and reports nothing, as the table above
    // shows.
    knob->mouseDown (Press (*knob, { 30, 30 }));
    EXPECT_EQ (recorder.Drain(), std::vector<int> { PCC_CLICK });
    EXPECT_FALSE (knob->IsDragging());
}

TEST (VEXLFlatKnob, EveryDragEventReportsAndTheEndsLetGoAtOnce)
{
    auto knob = MakeKnob();
    ParamChangeRecorder recorder (*knob);
    knob->mouseDown (Press (*knob, { 30, 30 }));
    // A pixel is worth 1.5 / 180 in angle, so 300 pixels ask for 2.5, more than the 135 degrees
    // (2.356) between the middle and the end.
    knob->mouseDrag (Press (*knob, { 330, 30 })); // far past the maximum
    EXPECT_FLOAT_EQ (knob->GetAngle(), knob->GetMaximumAngle());
    // The expected sizes 1, 2 and 3 are running totals, since Drain hands back the earlier codes
    // too. They also show that neither the press nor the release adds a code.
    EXPECT_EQ (recorder.Drain().size(), 1u);
    knob->mouseDrag (Press (*knob, { 430, 30 }));
    EXPECT_EQ (recorder.Drain().size(), 2u) << "also at the end of the range";
    // Ten pixels back from the furthest point must lower the angle at once by 10 * 1.5 / 180 =
    // 0.083. The overshoot beyond the maximum does not have to be dragged back first.
    knob->mouseDrag (Press (*knob, { 420, 30 }));
    EXPECT_NEAR (knob->GetAngle(), knob->GetMaximumAngle() - 10.0f * 1.5f / 180.0f, 1e-5f);
    knob->mouseUp (Press (*knob, { 420, 30 }, 1, {}));
    EXPECT_EQ (recorder.Drain().size(), 3u);
    EXPECT_FALSE (knob->IsDragging());
}

TEST (VEXLFlatKnob, AnEnabledModifierStopsDragsAndTheWheelButNotTheDevice)
{
    knobs::WheelCatcher parent;
    auto knob = MakeKnob();
    parent.addAndMakeVisible (*knob);
    knob->SetModifiable (true);
    knob->SetModifierEnabled (true);
    ParamChangeRecorder recorder (*knob);
    knob->mouseDown (Press (*knob, { 30, 30 }, 1, juce::ModifierKeys::leftButtonModifier));
    knob->mouseDrag (Press (*knob, { 60, 30 }));
    knobs::Wheel (*knob, 1.0f);
    EXPECT_FLOAT_EQ (knob->GetAngle(), 0.0f);
    PARAM_VALUE value;
    value.intValue = 127;
    value.text = "10";
    // 127 puts the knob at its maximum and the text goes to the label. Nothing is recorded, so a
    // device value is not echoed as a user change.
    knob->UpdateFromDevice (value);
    EXPECT_FLOAT_EQ (knob->GetAngle(), knob->GetMaximumAngle());
    EXPECT_EQ (knob->GetLabel()->getText(), "10");
    EXPECT_TRUE (recorder.Drain().empty());

    knob->SetModifierEnabled (false);
    knobs::Wheel (*knob, 1.0f);
    knobs::Wheel (*knob, 0.0f); // issue 24: a sideways scroll steps nothing
    knobs::Wheel (*knob, -1.0f);
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_STEP_UP_SMALL, PCC_STEP_DOWN_SMALL }));
    // One wheel event came while the modifier was on and three after it, so the parent receives
    // those the knob acts on as well as those it ignores.
    EXPECT_EQ (parent.wheels, 4);
    // The unique_ptr owns the knob and the parent merely refers to it, so the two are separated
    // before they are destroyed.
    parent.removeChildComponent (knob.get());
}

TEST (VEXLFlatKnob, DeviceValuesWaitForTheDragAndTheDisableRuleFollowsTheText)
{
    auto knob = MakeKnob();
    knob->SetDisableRule (1, '(');
    knob->mouseDown (Press (*knob, { 30, 30 }));
    knob->mouseDrag (Press (*knob, { 40, 30 }));
    const auto dragged = knob->GetAngle();
    PARAM_VALUE value;
    value.intValue = 0;
    value.text = "(n/a)";
    knob->UpdateFromDevice (value);
    EXPECT_FLOAT_EQ (knob->GetAngle(), dragged) << "a device value waits while the drag's change is on its way";
    knob->mouseUp (Press (*knob, { 40, 30 }, 1, {}));
    // Messages must run until the drag's change is delivered. The later steps depend on an empty
    // queue, hence the assertion that stops the test.
    ASSERT_TRUE (DispatchUntil ([&] { return ! knob->IsChangeQueued(); }));
    EXPECT_FLOAT_EQ (knob->GetAngle(), dragged) << "what waited was older than the user's value";
    // The same value is sent again because the first was dropped, not applied late. Now its
    // leading bracket meets the rule, which turns off both the knob and editing of its label.
    knob->UpdateFromDevice (value);
    EXPECT_FALSE (knob->isEnabled());
    EXPECT_FALSE (knob->GetLabel()->isEditableOnDoubleClick());
    value.text = "3";
    knob->UpdateFromDevice (value);
    EXPECT_FLOAT_EQ (knob->GetAngle(), knob->GetMinimumAngle());
    EXPECT_TRUE (knob->isEnabled());
    EXPECT_TRUE (knob->GetLabel()->isEditableOnDoubleClick());
    // intValue is still 0 and the knob stands at its minimum, so the 3 comes from the text.
    EXPECT_FLOAT_EQ (knob->GetValueAsFloat(), 3.0f);
}

TEST (VEXLFlatKnob, ParamValueSpansTheWholeWord)
{
    auto knob = MakeKnob();
    knob->SetParamType (1); // no stepped reading here
    knob->SetValueRange (false, 0.0f, 10.0f);
    // The result follows the normalized position and not the 0 to 10 range: 0.5 * 65534 = 32767.
    // Full scale is 65534, one less than the largest 16-bit number.
    for (const auto& [normalized, expected] : { std::pair<float, int> { 1.0f, 65534 }, { 0.5f, 32767 }, { 0.0f, 0 } })
    {
        knob->SetNormalizedValue (normalized);
        EXPECT_EQ (knob->GetParamValue(), expected) << normalized;
    }
}

TEST (VEXLFlatKnob, KeysStepAndAskForAModifier)
{
    auto knob = MakeKnob();
    ParamChangeRecorder recorder (*knob);
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    // False hands the key back to the caller. The same key is taken two lines later, once the knob
    // is modifiable.
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress ('m')));
    knob->SetModifiable (true);
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress ('m')));
    knob->SetLabelEditable (false);
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_STEP_UP_SMALL, PCC_STEP_DOWN_SMALL, PCC_MODIFIER }));
}

TEST (VEXLFlatKnob, AtItsMinimumTheKnobStillShowsAShortValueArc)
{
    auto knob = MakePaintedKnob();
    knob->SetNormalizedValue (0.0f);
    // The drawn angle differs from the held one here: 0.025 of the 4.712 radian sweep is 0.118, so
    // a knob at zero still shows some red.
    EXPECT_NEAR (knob->GetDisplayAngle() - knob->GetMinimumAngle(), 0.025f * 3.0f * juce::MathConstants<float>::halfPi,
                 1e-5f);
    const auto image = lfrender::Render (*knob);
    lfrender::KeepForALook (image, "flat_knob_minimum.png");
    // 2.5 % of 270 degrees is 6.75 degrees past -135.
    EXPECT_TRUE (lfrender::Near (OnTheCircle (image, -135.0f + 3.5f), juce::Colours::red, 30));
    EXPECT_TRUE (lfrender::Near (OnTheCircle (image, -135.0f + 20.0f), juce::Colours::blue, 30));
    EXPECT_TRUE (lfrender::Near (OnTheCircle (image, 90.0f), juce::Colours::blue, 30));

    // Half way, the red arc runs from -135 to 0 degrees, so -60 lies on it and 60 lies on the bare
    // track.
    knob->SetNormalizedValue (0.5f);
    const auto half = lfrender::Render (*knob);
    EXPECT_TRUE (lfrender::Near (OnTheCircle (half, -60.0f), juce::Colours::red, 30));
    EXPECT_TRUE (lfrender::Near (OnTheCircle (half, 60.0f), juce::Colours::blue, 30));
}

TEST (VEXLFlatKnob, TheModifierMarkLightsWhileAModifierIsOn)
{
    auto knob = MakePaintedKnob();
    knob->SetModifierArea ({ 0, 0, 30, 30 }, juce::Font(), juce::Colours::white, juce::Colours::yellow,
                           juce::Justification::centred, 28.0f);
    knob->SetModifierText ("M");
    const auto area = juce::Rectangle<int> (0, 0, 30, 30);
    EXPECT_GT (lfrender::CountNear (lfrender::Render (*knob), area, juce::Colours::white, 10), 10);
    knob->SetModifiable (true);
    knob->SetModifierEnabled (true);
    const auto lit = lfrender::Render (*knob);
    // No white may remain, so the lit colour replaces the normal one and is not drawn beside it.
    EXPECT_EQ (lfrender::CountNear (lit, area, juce::Colours::white, 10), 0);
    EXPECT_GT (lfrender::CountNear (lit, area, juce::Colours::yellow, 10), 10);
}
