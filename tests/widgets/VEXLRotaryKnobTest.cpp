/*
 * Drives a rotary knob through synthetic presses, drags, wheel events, keys and device updates,
 * then checks its angle, its reported change codes, its texts and its painted pixels. Tests build
 * their knob with MakeKnob, a 100 by 100 widget that starts upright at angle 0, and add a readout,
 * label or button only where the case needs one. Where the change codes matter, a recorder is
 * attached before the gesture and drained afterwards, because changes are queued and reach
 * listeners later. Expected angles are in radians, clockwise from straight up. The readout's
 * editor case is skipped without a display.
 */
#include "support/ParamChangeRecorder.h"
#include "support/KnobGestures.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <cmath>

using knobs::Drag;
using knobs::HeldKeys;
using knobs::Press;

namespace
{
// 135 degrees in radians, the end of the default range on either side of straight up. A normalized
// value n stands at -135 + 270 n degrees, so 0.5 is upright and 5/6 is 90 degrees, pointing right.
constexpr float kHalfSweep = 2.3561945f;
// Default-constructed modifiers hold neither keys nor mouse buttons, which is the state passed
// with the releases below.
const juce::ModifierKeys kNone;

// A 100 by 100 knob whose pointer rectangle is `pointerRect`; a red 10 by 40 pointer.
std::unique_ptr<VEXLRotaryKnob> MakeKnob (juce::Rectangle<int> pointerRect = { 0, 0, 100, 100 })
{
    // With the default pointer rectangle a press at any point of the knob can start a drag. The
    // painting test passes a 10 by 40 rectangle instead, so that the pointer image is drawn at its
    // own size.
    return std::make_unique<VEXLRotaryKnob> (juce::Rectangle<int> (0, 0, 100, 100),
                                             lfrender::Solid (juce::Colours::grey, 100, 100),
                                             juce::Rectangle<int> (0, 0, 100, 100),
                                             lfrender::Solid (juce::Colours::red, 10, 40), pointerRect);
}

// A knob from MakeKnob has no readout, so tests that ask for its text, or scale it along with the
// knob, call this first.
void AddReadout (VEXLRotaryKnob& knob)
{
    knob.CreateReadout ({ 20, 80, 60, 16 }, juce::Image(), juce::Font(), juce::Justification::centred,
                        (int) 0xff000000, 12.0f, 1.0f, {});
}
} // namespace

TEST (VEXLRotaryKnob, LinearDragsTurnByTheTravelRightAndUp)
{
    // The drag from (50, 50) to (60, 40) goes 10 right and 10 up, and the two add to 20 px of
    // travel. At 1.5 / 180 rad per pixel that gives 0.1667 rad, and at the fine rate of 0.1 / 180
    // it gives 0.0111 rad.
    struct Case
    {
        const char* what;
        int held;
        float expected;
    };
    const Case cases[] = {
        { "plain", 0, 20.0f * 1.5f / 180.0f },
        { "Ctrl alone (fine)", juce::ModifierKeys::ctrlModifier, 20.0f * 0.1f / 180.0f },
        { "Ctrl with Shift is not fine", juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier,
          20.0f * 1.5f / 180.0f },
    };
    for (const auto& c : cases)
    {
        // A new knob for each case starts again from angle 0, so the expected value is the turn of
        // this one drag.
        auto knob = MakeKnob();
        HeldKeys keys (c.held);
        Drag (*knob, { 50, 50 }, { { 60, 40 } });
        EXPECT_NEAR (knob->GetAngle(), c.expected, 1e-6f) << c.what;
    }
}

TEST (VEXLRotaryKnob, TheAngleStopsAtTheEndAndMovesAgainPastTheLastChangingPoint)
{
    auto knob = MakeKnob();
    ParamChangeRecorder recorder (*knob);
    const float step = 100.0f * 1.5f / 180.0f;
    struct Step
    {
        int x;
        float angle;
        // Running total of codes, not the number for this step: the recorder keeps what it has
        // collected, and Drain returns the whole list again.
        size_t codes;
    };
    // Each step right by 100 px turns 0.833 rad until the end at 135 degrees.
    const Step steps[] = {
        { 150, step, 1 },
        { 250, 2 * step, 2 },
        { 350, kHalfSweep, 3 },
        { 450, kHalfSweep, 3 },       // beyond the end: nothing changes, nothing is sent
        { 400, kHalfSweep, 3 },       // still right of x 350, where the angle last changed
        { 340, kHalfSweep - 10 * 1.5f / 180.0f, 4 },
    };
    // The press at x 50 is the origin of the travel, so x 150 is 100 px. At x 350 the sum would be
    // 2.5 rad and is cut to 2.356. Going back to x 340 then turns 10 px from that point, down to
    // 2.273 rad, instead of first working off the 100 px spent beyond the end.
    knob->mouseDown (Press (*knob, { 50, 50 }));
    for (const auto& s : steps)
    {
        knob->mouseDrag (Press (*knob, { s.x, 50 }));
        EXPECT_NEAR (knob->GetAngle(), s.angle, 1e-5f) << s.x;
        EXPECT_EQ (recorder.Drain().size(), s.codes) << s.x;
    }
    knob->mouseUp (Press (*knob, { 340, 50 }, 1, kNone));
    // Four of the six moves changed the angle, and each of those sent one PCC_VALUE. A fifth entry
    // here would mean that the release reports a value that listeners already have.
    EXPECT_EQ (recorder.Drain(), std::vector<int> (4, PCC_VALUE)) << "nothing at the release";
    EXPECT_FALSE (knob->IsDragging());
}

TEST (VEXLRotaryKnob, CircularTrackingFollowsTheMouseWithoutFlippingAcrossTheBottom)
{
    auto knob = MakeKnob();
    // Mode 1 is circular tracking: the pointer turns towards the mouse as seen from the knob's
    // centre (50, 50), however far the mouse has travelled.
    knob->SetDragMode (1);
    knob->mouseDown (Press (*knob, { 50, 10 }));
    // The order of the steps matters. Point (10, 52) lies at about -93 degrees, within the range,
    // yet the angle holds at the end because the mouse came there across the bottom. The step
    // close to the centre brings the angle back to 0, and from there (10, 50) is followed to -90
    // degrees.
    const struct
    {
        juce::Point<int> at;
        float angle;
    } steps[] = {
        { { 90, 50 }, juce::MathConstants<float>::halfPi },
        { { 50, 90 }, kHalfSweep },  // straight down lies past the end
        { { 10, 52 }, kHalfSweep },  // round past the bottom on the left: no jump to -135
        { { 52, 51 }, 0.0f },        // within 5 px of the centre: straight up
        { { 10, 50 }, -juce::MathConstants<float>::halfPi },
    };
    for (const auto& s : steps)
    {
        knob->mouseDrag (Press (*knob, s.at));
        EXPECT_NEAR (knob->GetAngle(), s.angle, 1e-5f) << s.at.toString();
    }
}

TEST (VEXLRotaryKnob, AltAloneSwapsTheTracking)
{
    // From the top edge to the right edge: circular tracking points right (90 degrees);
    // linear tracking sees 40 right and 40 down, which cancel.
    struct Case
    {
        int dragMode, held;
        float expected;
    };
    // Alt turns linear tracking into circular and circular into linear, but only when it is held
    // by itself. With Shift or Ctrl added, mode 0 stays linear and the drag from (50, 10) to (90,
    // 50) sums to 0.
    const auto alt = juce::ModifierKeys::altModifier;
    const Case cases[] = {
        { 0, 0, 0.0f },
        { 0, alt, juce::MathConstants<float>::halfPi },
        { 0, alt | juce::ModifierKeys::shiftModifier, 0.0f },
        { 0, alt | juce::ModifierKeys::ctrlModifier, 0.0f },
        { 1, 0, juce::MathConstants<float>::halfPi },
        { 1, alt, 0.0f },
    };
    for (const auto& c : cases)
    {
        auto knob = MakeKnob();
        knob->SetDragMode (c.dragMode);
        HeldKeys keys (c.held);
        Drag (*knob, { 50, 10 }, { { 90, 50 } });
        EXPECT_NEAR (knob->GetAngle(), c.expected, 1e-5f) << c.dragMode << " " << c.held;
    }
}

TEST (VEXLRotaryKnob, APressOutsideThePointerRectangleDoesNotDrag)
{
    // The rectangle spans 20 up to, but not including, 80 in both directions. So (20, 20) starts a
    // drag and (80, 80) does not. The place of the press decides, not the points the mouse reaches
    // later.
    auto knob = MakeKnob ({ 20, 20, 60, 60 });
    ParamChangeRecorder recorder (*knob);
    Drag (*knob, { 5, 5 }, { { 60, 5 }, { 90, 5 } });
    EXPECT_EQ (knob->GetAngle(), 0.0f);
    Drag (*knob, { 80, 80 }, { { 95, 80 } }); // the right and bottom edges lie outside
    EXPECT_EQ (knob->GetAngle(), 0.0f);
    // Ignored presses must send no code either. This is checked before the last drag, which does
    // turn the knob and would add a PCC_VALUE.
    EXPECT_TRUE (recorder.Drain().empty());
    Drag (*knob, { 20, 20 }, { { 30, 20 } });
    EXPECT_GT (knob->GetAngle(), 0.0f);
}

TEST (VEXLRotaryKnob, DeviceValuesWaitForTheDragUnlessAModifierIsEnabled)
{
    for (const bool modifierEnabled : { false, true })
    {
        auto knob = MakeKnob();
        AddReadout (*knob);
        // The final false leaves the button down, so the device value below arrives in the middle
        // of the drag. Ten pixels to the right have turned the knob to 0.083 rad by then.
        Drag (*knob, { 50, 50 }, { { 60, 50 } }, false);
        const auto dragged = knob->GetAngle();
        knob->SetModifierEnabled (modifierEnabled);
        // The text and the number taken from it are accepted at once, even during a drag. Only the
        // angle is guarded: without an enabled modifier it stays at 0.083 rad, and with one it
        // goes to the top of the range for the normalized 1.0.
        knob->SetValue ("7.5", 1.0f);
        EXPECT_EQ (knob->GetReadout()->GetText(), "7.5");
        EXPECT_FLOAT_EQ (knob->GetValueAsFloat(), 7.5f);
        EXPECT_FLOAT_EQ (knob->GetAngle(), modifierEnabled ? kHalfSweep : dragged) << modifierEnabled;
        PARAM_VALUE value;
        value.intValue = 300; // above 127 counts as the top
        value.text = "9";
        knob->mouseUp (Press (*knob, { 60, 50 }, 1, kNone));
        if (! modifierEnabled)
        {
            // Released, but the drag's change has not reached its listeners yet: they read
            // the angle then, so a device value must not take it first.
            ASSERT_TRUE (knob->IsChangeQueued());
            knob->UpdateFromDevice (value);
            EXPECT_FLOAT_EQ (knob->GetAngle(), dragged);
            // Drain is called here for its effect, not its result: it delivers the queued change,
            // and afterwards the knob accepts device angles again. The recorder is made this late
            // so that nothing empties the queue before the check above.
            ParamChangeRecorder recorder (*knob);
            recorder.Drain();
            ASSERT_FALSE (knob->IsChangeQueued());
        }
        // With no drag and no queued change left, the same update that was held back above now
        // moves the pointer to the end.
        knob->UpdateFromDevice (value);
        EXPECT_FLOAT_EQ (knob->GetAngle(), kHalfSweep);
        EXPECT_EQ (knob->GetReadout()->GetText(), "9");
    }
}

TEST (VEXLRotaryKnob, SweepAngleSetsTheRange)
{
    struct Case
    {
        float degrees, min, max;
    };
    // The sweep is split evenly about straight up and limited to 0..360 degrees: 300 gives
    // -150..150, 400 is cut to a full turn, and -20 leaves no range at all.
    const Case cases[] = {
        { 300.0f, juce::degreesToRadians (-150.0f), juce::degreesToRadians (150.0f) },
        { 400.0f, -juce::MathConstants<float>::pi, juce::MathConstants<float>::pi },
        { -20.0f, 0.0f, 0.0f },
    };
    for (const auto& c : cases)
    {
        auto knob = MakeKnob();
        knob->SetSweepAngle (c.degrees);
        EXPECT_NEAR (knob->GetMinimumAngle(), c.min, 1e-6f) << c.degrees;
        EXPECT_NEAR (knob->GetMaximumAngle(), c.max, 1e-6f) << c.degrees;
        // For the 300 degree sweep, 0.7 lands at -150 + 0.7 * 300 = 60 degrees.
        knob->SetValue ("", 0.7f);
        EXPECT_NEAR (knob->GetAngle(), c.min + 0.7f * (c.max - c.min), 1e-5f);
        // A sweep of zero has no width to divide by, so the normalized value reads 0 whatever was
        // set.
        EXPECT_NEAR (knob->GetNormalizedValue(), c.max > c.min ? 0.7f : 0.0f, 1e-5f);
    }
}

// Issue 24: a stepped parameter's top was its maximum + 1 and a negative minimum was dropped.
TEST (VEXLRotaryKnob, ParamValueOfSteppedAndContinuousParameters)
{
    struct Case
    {
        int type;
        float low, high, normalized;
        int expected;
    };
    // Type 1 counts in whole steps from low to high: 2 + 0.4 * 3 = 3.2 gives 3. Type 0 ignores the
    // range and spreads 0..1 over 0..65534, so 0.5 gives 32767. A stepped parameter whose low and
    // high are equal falls back to that same scale, as the last case shows.
    const Case cases[] = {
        { 1, 0.0f, 10.0f, 0.0f, 0 },     { 1, 0.0f, 10.0f, 1.0f, 10 },   { 1, 0.0f, 10.0f, 0.5f, 5 },
        { 1, -12.0f, 12.0f, 0.0f, -12 }, { 1, -12.0f, 12.0f, 0.5f, 0 },  { 1, -12.0f, 12.0f, 1.0f, 12 },
        { 1, 2.0f, 5.0f, 0.4f, 3 },      { 0, -12.0f, 12.0f, 1.0f, (int16_t) 65534 },
        { 0, 0.0f, 0.0f, 0.5f, 32767 },  { 1, 0.0f, 0.0f, 1.0f, (int16_t) 65534 },
    };
    for (const auto& c : cases)
    {
        auto knob = MakeKnob();
        knob->SetParamType (c.type);
        knob->SetValueRange (false, c.low, c.high);
        knob->SetNormalizedValue (c.normalized);
        // Both sides are compared as signed 16-bit numbers, so a negative step such as -12 and the
        // continuous top can share one column. The top, 65534, reads as -2 in this form.
        EXPECT_EQ ((int16_t) knob->GetParamValue(), c.expected) << c.type << " " << c.low << ".." << c.high << " at "
                                                                << c.normalized;
    }
}

TEST (VEXLRotaryKnob, OneWheelTimeStampStepsOnceAndEveryEventReachesTheParent)
{
    knobs::WheelCatcher parent;
    auto knob = MakeKnob();
    parent.addAndMakeVisible (*knob);
    ParamChangeRecorder recorder (*knob);
    // Two events with the same time stamp count as one turn of the wheel, so the second call below
    // adds no step. The later events carry new times and are judged by their vertical movement
    // alone.
    const auto t = juce::Time (1000000);
    knobs::Wheel (*knob, 0.5f, t);
    knobs::Wheel (*knob, 0.5f, t);
    knobs::Wheel (*knob, -0.5f, juce::Time (1000010));
    knobs::Wheel (*knob, 0.0f, juce::Time (1000020)); // issue 24: a sideways scroll is no step down
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_STEP_UP_SMALL, PCC_STEP_DOWN_SMALL }));

    knob->SetMouseWheelEnabled (false);
    knobs::Wheel (*knob, 0.5f, juce::Time (1000030));
    knob->SetMouseWheelEnabled (true);
    knob->setEnabled (false);
    knobs::Wheel (*knob, 0.5f, juce::Time (1000040));
    EXPECT_EQ (recorder.Drain().size(), 2u);
    // All six events arrive at the parent: the repeated one, the one without vertical movement,
    // and those sent while the wheel or the whole knob was switched off. A surrounding view can
    // therefore still scroll.
    EXPECT_EQ (parent.wheels, 6);
    parent.removeChildComponent (knob.get());
}

TEST (VEXLRotaryKnob, DoubleClickResetsOrOpensTheReadoutWithShift)
{
    {
        auto knob = MakeKnob();
        ParamChangeRecorder recorder (*knob);
        knob->mouseDown (Press (*knob, { 50, 50 }, 2));
        knob->mouseDown (Press (*knob, { 2, 2 }, 2)); // anywhere on the knob
        EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_RESET, PCC_RESET }));
    }
    // The skip ends the test at this point, so the reset checks above run even on a machine
    // without a display.
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the readout's editor needs a display";
    auto knob = MakeKnob();
    AddReadout (*knob);
    // The knob has to be on the desktop before the double click, since that click opens a text
    // editor in the readout.
    gestures::OnScreen shown (*knob);
    ParamChangeRecorder recorder (*knob);
    HeldKeys shift (juce::ModifierKeys::shiftModifier);
    knob->mouseDown (Press (*knob, { 50, 50 }, 2));
    EXPECT_TRUE (knob->IsTextEditing());
    knob->CancelTextEdit();
    EXPECT_FALSE (knob->IsTextEditing());
    // Opening and cancelling the editor sends nothing. In particular, the Shift double click must
    // not also send the PCC_RESET of a plain one.
    EXPECT_TRUE (recorder.Drain().empty());
}

TEST (VEXLRotaryKnob, KeysStepRequestAModifierAndClickGlobalMix)
{
    auto knob = MakeKnob();
    knob->CreateGlobalMixButton (lfrender::Solid (juce::Colours::white, 8, 8), lfrender::Solid (juce::Colours::white, 8, 8),
                                 lfrender::Solid (juce::Colours::black, 8, 8), { 90, 0, 8, 8 });
    ParamChangeRecorder recorder (*knob);
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress ('m'))) << "not modifiable";
    // M is refused until the knob is modifiable. After that it works in either letter case, but
    // not together with Ctrl.
    knob->SetModifiable (true);
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress ('m', juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress ('M')));
    EXPECT_EQ (knob->GetCompanionValue(), 0);
    EXPECT_TRUE (knob->keyPressed (juce::KeyPress ('g', juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress ('x')));
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress (juce::KeyPress::returnKey))) << "no readout";
    // Only the accepted keys leave a code, in the order they were pressed. The refused ones, both
    // early M presses, X and Return, add nothing.
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { PCC_STEP_UP_SMALL, PCC_STEP_DOWN_SMALL, PCC_MODIFIER,
                                                        PCC_COMPANION }));
    EXPECT_EQ (knob->GetCompanionValue(), 1) << "the click toggles the button";
    ASSERT_NE (knob->GetCompanionParam(), nullptr);

    knob->setEnabled (false);
    EXPECT_FALSE (knob->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
}

TEST (VEXLRotaryKnob, RightClicksAndTheNameLabel)
{
    auto knob = MakeKnob();
    knob->CreateLabel ({ 0, 0, 100, 14 }, juce::Justification::centred, juce::Font(), juce::Colours::white, 12.0f);
    knob->SetName ("Gain");
    ASSERT_NE (knob->GetNameLabel(), nullptr);
    auto& label = *dynamic_cast<juce::Label*> (knob->GetNameLabel());
    EXPECT_EQ (label.getText(), "Gain");
    ParamChangeRecorder recorder (*knob);
    // A right click sends PCC_MODIFIER only if the knob is modifiable and its standalone flag is
    // set; otherwise it sends 13. The three right clicks below have one condition missing, then
    // none, then the other one.
    const auto right = juce::ModifierKeys::rightButtonModifier;
    knob->mouseDown (Press (*knob, { 50, 50 }, 1, right));
    knob->SetModifiable (true);
    knob->mouseDown (Press (*knob, { 50, 50 }, 1, right));
    knob->SetStandaloneFlag (false); // as the layout factory builds it
    knob->mouseDown (Press (*knob, { 50, 50 }, 1, right));
    // The event names the label as its component, while the knob handles it. One click there sends
    // PCC_CLICK and a double click PCC_RESET, and neither reaches the drag code.
    knob->mouseDown (Press (label, { 5, 5 }));
    knob->mouseDown (Press (label, { 5, 5 }, 2));
    EXPECT_EQ (recorder.Drain(), (std::vector<int> { 13, PCC_MODIFIER, 13, PCC_CLICK, PCC_RESET }));
    EXPECT_FALSE (knob->IsDragging()) << "a press on the label starts no drag";
}

TEST (VEXLRotaryKnob, TheDisableRuleSwapsTheTooltip)
{
    auto knob = MakeKnob();
    // The first argument switches the rule on and the second is the character to look for. Only a
    // text that begins with it disables the knob, so "5 (max)" further down enables it again.
    knob->SetDisableRule (1, '(');
    knob->setTooltip ("Drive");
    knob->SetDisabledTooltip ("Not used in this mode");
    knob->SetValueText ("(off)");
    EXPECT_FALSE (knob->isEnabled());
    EXPECT_EQ (knob->getTooltip(), "Not used in this mode");
    // A second disabling text in a row must not swap again. If it did, the disabled tooltip would
    // be saved as the normal one and "Drive" could not come back.
    knob->SetValueText ("(still off)");
    EXPECT_EQ (knob->getTooltip(), "Not used in this mode");
    knob->SetValueText ("5 (max)");
    EXPECT_TRUE (knob->isEnabled());
    EXPECT_EQ (knob->getTooltip(), "Drive");
    knob->SetDisableRule (0, '(');
    knob->SetValueText ("(off)");
    EXPECT_TRUE (knob->isEnabled()) << "the rule is off";
}

TEST (VEXLRotaryKnob, ThePointerTransformRotatesAboutTheImageCentre)
{
    auto knob = MakeKnob();
    struct Case
    {
        float normalized;
        juce::Point<float> tip; // where the pointer's top centre lands
    };
    // The 10 by 40 pointer drawn at (45, 30) at its own size: it turns about (50, 50).
    const Case cases[] = {
        { 0.5f, { 50.0f, 30.0f } },
        { 5.0f / 6.0f, { 50.0f + 20.0f * std::sin (juce::degreesToRadians (90.0f)), 50.0f } },
        { 0.0f, { 50.0f - 20.0f * std::sin (kHalfSweep), 50.0f - 20.0f * std::cos (kHalfSweep) } },
    };
    for (const auto& c : cases)
    {
        knob->SetNormalizedValue (c.normalized);
        // The top centre in the image's own coordinates, before placement: half of the 10 px
        // width, and row 0.
        auto tip = juce::Point<float> (5.0f, 0.0f);
        tip.applyTransform (knob->GetPointerTransform ({ 10.0f, 40.0f }, { 45.0f, 30.0f }, { 10.0f, 40.0f }));
        EXPECT_NEAR (tip.x, c.tip.x, 1e-3f) << c.normalized;
        EXPECT_NEAR (tip.y, c.tip.y, 1e-3f) << c.normalized;
    }
    // Scaled to twice the size, the centre moves to the middle of the target.
    knob->SetNormalizedValue (0.5f);
    auto centre = juce::Point<float> (5.0f, 20.0f);
    centre.applyTransform (knob->GetPointerTransform ({ 10.0f, 40.0f }, { 0.0f, 0.0f }, { 20.0f, 80.0f }));
    EXPECT_NEAR (centre.x, 10.0f, 1e-4f);
    EXPECT_NEAR (centre.y, 40.0f, 1e-4f);
}

TEST (VEXLRotaryKnob, PaintsThePointerAtItsAngle)
{
    // Upright, the pointer covers x 45..55 and y 10..50; turned by 90 degrees it covers x 30..70
    // and y 25..35. The counted areas lie 2 px inside those edges and hold 216 px, so the limit of
    // 150 leaves room for blended pixels.
    auto knob = MakeKnob ({ 45, 10, 10, 40 });
    const auto red = juce::Colours::red;
    knob->SetNormalizedValue (0.5f); // straight up
    auto up = lfrender::Render (*knob);
    EXPECT_GT (lfrender::CountNear (up, { 47, 12, 6, 36 }, red), 150);
    EXPECT_EQ (lfrender::CountNear (up, { 32, 27, 12, 6 }, red), 0);

    knob->SetNormalizedValue (5.0f / 6.0f); // 90 degrees: across, about the centre (50, 30)
    auto right = lfrender::Render (*knob);
    EXPECT_EQ (lfrender::CountNear (right, { 47, 10, 6, 12 }, red), 0);
    EXPECT_GT (lfrender::CountNear (right, { 32, 27, 36, 6 }, red), 150);

    knob->SetModifiable (true); // modifiable: the modifier images and the pointer image instead
    knob->SetModifierImages (lfrender::Solid (juce::Colours::blue, 4, 4), lfrender::Solid (juce::Colours::green, 4, 4),
                             lfrender::Solid (juce::Colours::yellow, 10, 40), { 0, 0, 100, 100 });
    auto off = lfrender::Render (*knob);
    // Pixel (10, 90) is far from the pointer and shows only the modifier image: the second one
    // while the modifier is off, the first once it is on.
    EXPECT_TRUE (lfrender::Near (off.getPixelAt (10, 90), juce::Colours::green));
    EXPECT_GT (lfrender::CountNear (off, { 32, 27, 36, 6 }, juce::Colours::yellow), 150);
    knob->SetModifierEnabled (true);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (*knob).getPixelAt (10, 90), juce::Colours::blue));
    lfrender::KeepForALook (off, "rotary_knob_modifiable.png");
}

TEST (VEXLRotaryKnob, TheReadoutFlagsColourItsText)
{
    auto knob = MakeKnob();
    knob->CreateReadout ({ 0, 0, 100, 40 }, juce::Image(), juce::Font(), juce::Justification::centred,
                         (int) 0xff00ff00, 36.0f, 1.0f, {});
    knob->SetDrawables (nullptr, {}, nullptr, {}); // nothing under the text
    knob->SetValue ("888", 0.0f);
    EXPECT_EQ (knob->GetReadout()->GetText(), "888");
    EXPECT_GT (lfrender::CountNear (lfrender::Render (*knob), { 0, 0, 100, 40 }, juce::Colour (0xff00ff00), 10), 30);
    // The number is read from the text, not from the normalized value, which is 0 here.
    EXPECT_FLOAT_EQ (knob->GetValueAsFloat(), 888.0f);
}

TEST (VEXLRotaryKnob, RescaleZoomsTheKnobAsAWhole)
{
    auto knob = MakeKnob();
    AddReadout (*knob);
    // Scaling is done by the transform alone, so the knob covers 150 by 150 on screen while its
    // own coordinates stay 100 by 100. The readout is told the factor as well.
    knob->SetScaleFactor (true, 1.5);
    EXPECT_EQ (knob->GetOriginalBounds(), juce::Rectangle<int> (0, 0, 100, 100));
    EXPECT_TRUE (knob->getTransform() == juce::AffineTransform::scale (1.5f));
    EXPECT_DOUBLE_EQ (knob->GetReadout()->GetScaleFactor(), 1.5);
    EXPECT_EQ (knob->getBounds(), juce::Rectangle<int> (0, 0, 100, 100)) << "the bounds stay in design pixels";
}
