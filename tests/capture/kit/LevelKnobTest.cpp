/*
 * Plays mouse and typing gestures on a dial, then checks its value, its change callback, its label
 * and its tooltip. The helpers Drag, Wheel and Type call the dial's own handlers directly, so no
 * window or real pointer is needed. Tests set the range first, because step sizes and limits come
 * from it. A two-part switch is checked the same way, and one test renders the dial to compare a
 * pixel before and after locking.
 */
#include "capture/kit/LevelKnob.h"
#include "capture/kit/ToggleControl.h"
#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
/** A drag event at (50, y) that went down at (50, downY). */
juce::MouseEvent DragTo (juce::Component& c, float downY, float y)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 50.0f, y }, mouse::kLeft, 0.0f, 0.0f,
                             0.0f, 0.0f, 0.0f, &c, &c, now, { 50.0f, downY }, now, 1, false);
}

// Presses at y = 50, then moves dy pixels from there; a negative dy is upward and raises the
// value. The new press gives each call its own starting point.
void Drag (ncu::LevelKnob& knob, float dy)
{
    knob.mouseDown (DragTo (knob, 50.0f, 50.0f));
    knob.mouseDrag (DragTo (knob, 50.0f, 50.0f + dy));
}

void Wheel (ncu::LevelKnob& knob, float deltaY)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    knob.mouseWheelMove (mouse::At (knob, 50.0f, 50.0f), wheel);
}

// The synchronous notification makes the label's listeners run before setText returns, so a test
// can check the value on the next line.
void Type (ncu::LevelKnob& knob, const char* utf8)
{
    knob.GetLabel().setText (juce::String (juce::CharPointer_UTF8 (utf8)), juce::sendNotificationSync);
}

TEST (LevelKnob, DragCoversTheRangeInTwoHundredPixels)
{
    ncu::LevelKnob knob (ncu::LevelKnob::SENSITIVITY);
    std::vector<float> changes;
    knob.onChange = [&] (float v) { changes.push_back (v); };
    knob.SetRange (0.0f, 100.0f);
    knob.SetValue (20.0f);
    EXPECT_TRUE (changes.empty());
    // 100 pixels is half of the 200 that span the range, so the value gains 50: 20 + 50 = 70. The
    // next drag would take off 250 and stops at 0.
    Drag (knob, -100.0f);
    EXPECT_FLOAT_EQ (knob.GetValue(), 70.0f);
    Drag (knob, 500.0f);
    EXPECT_FLOAT_EQ (knob.GetValue(), 0.0f);
    EXPECT_EQ (changes, (std::vector<float> { 70.0f, 0.0f }));
}

TEST (LevelKnob, WheelStepsOnePercentRoundedToATenth)
{
    ncu::LevelKnob gain (ncu::LevelKnob::GAIN);
    // The limits are given in reverse order on purpose: the smaller one must still become the
    // minimum.
    gain.SetRange (12.0f, -12.0f);
    EXPECT_FLOAT_EQ (gain.GetMinimum(), -12.0f);
    // One percent of the 24 dB span is 0.24, rounded to 0.2. Only the sign of deltaY counts, so
    // -3.0 is also one step: 0.2 goes to -0.04, which rounds to zero, then to -0.24, which rounds
    // to -0.2. A zero delta does nothing.
    Wheel (gain, 0.5f);
    EXPECT_FLOAT_EQ (gain.GetValue(), 0.2f);
    Wheel (gain, -3.0f);
    Wheel (gain, -3.0f);
    EXPECT_FLOAT_EQ (gain.GetValue(), -0.2f);
    Wheel (gain, 0.0f);
    EXPECT_FLOAT_EQ (gain.GetValue(), -0.2f);

    ncu::LevelKnob small (ncu::LevelKnob::GAIN);
    small.SetRange (0.0f, 4.0f);
    small.SetValue (2.0f);
    // One percent of 4 is 0.04, and 2.04 rounds back to 2.0, so the value stays put.
    Wheel (small, 1.0f);
    EXPECT_FLOAT_EQ (small.GetValue(), 2.0f);
}

TEST (LevelKnob, DoubleClickResetsAndTypedTextIsRead)
{
    ncu::LevelKnob gain (ncu::LevelKnob::GAIN);
    int calls = 0;
    gain.onChange = [&] (float) { ++calls; };
    gain.SetRange (-12.0f, 12.0f);
    gain.SetValue (5.0f);
    gain.mouseDoubleClick (mouse::At (gain, 50.0f, 50.0f, 2));
    EXPECT_FLOAT_EQ (gain.GetValue(), 0.0f);

    // A decimal comma is accepted; 3.46 is rounded to 3.5 and the label is rewritten with the
    // unit.
    Type (gain, "3,46");
    EXPECT_FLOAT_EQ (gain.GetValue(), 3.5f);
    EXPECT_EQ (gain.GetLabel().getText(), "3.5 dB");
    // An en dash counts as a minus, and -60 is held at the lower limit. The literal is split
    // because a hex escape would otherwise take the digits 6 and 0 as part of itself.
    Type (gain, "\xe2\x80\x93" "60");
    EXPECT_FLOAT_EQ (gain.GetValue(), -12.0f);
    EXPECT_EQ (gain.GetLabel().getText(), juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92" "12.0 dB")));
    // Text without a number keeps the value and brings back the label's former text.
    Type (gain, "abc");
    EXPECT_FLOAT_EQ (gain.GetValue(), -12.0f);
    EXPECT_EQ (gain.GetLabel().getText(), juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x92" "12.0 dB")));
    const int before = calls;
    Type (gain, "-12");
    EXPECT_EQ (calls, before);
    // The three calls are the double click, 3.5 and -12. SetValue, the unreadable text and
    // retyping the current value report nothing.
    EXPECT_EQ (calls, 3);
}

TEST (LevelKnob, LockedOrUnavailableIgnoresEveryGesture)
{
    ncu::LevelKnob knob (ncu::LevelKnob::SENSITIVITY);
    int calls = 0;
    knob.onChange = [&] (float) { ++calls; };
    knob.SetRange (0.0f, 100.0f);
    knob.SetValue (20.0f);
    knob.SetLocked (true);
    EXPECT_EQ (ncu::GetTip (knob), "Locked while capturing.");
    EXPECT_EQ (knob.GetLabel().findColour (juce::Label::textColourId), juce::Colour (0xff888888));
    Drag (knob, -100.0f);
    Wheel (knob, 1.0f);
    knob.mouseDoubleClick (mouse::At (knob, 50.0f, 50.0f, 2));
    Type (knob, "80");
    EXPECT_FLOAT_EQ (knob.GetValue(), 20.0f);
    EXPECT_EQ (calls, 0);

    // The knob is still locked here, so the reason for being unavailable wins over the lock's tip.
    knob.SetUnavailable (true, "No input on this device.");
    EXPECT_EQ (ncu::GetTip (knob), "No input on this device.");
    knob.SetUnavailable (false, {});
    knob.SetLocked (false);
    EXPECT_EQ (ncu::GetTip (knob), "");
    EXPECT_EQ (knob.GetLabel().findColour (juce::Label::textColourId), juce::Colours::white);
}

TEST (SegToggle, SameSegmentTwiceClearsTheChoice)
{
    ncu::SegToggle toggle ("DI", "AMP");
    toggle.setSize (100, 24);
    std::vector<int> reported;
    toggle.onChange = [&] (int i) { reported.push_back (i); };
    toggle.SetIndex (1);
    EXPECT_TRUE (reported.empty());
    // x = 20 lies in the first half of the 100 pixels: the first click moves from 1 to 0, the
    // second clears to -1. x = 50 already belongs to the second segment.
    toggle.mouseUp (mouse::At (toggle, 20.0f, 10.0f));
    toggle.mouseUp (mouse::At (toggle, 20.0f, 10.0f));
    toggle.mouseUp (mouse::At (toggle, 50.0f, 10.0f));
    EXPECT_EQ (reported, (std::vector<int> { 0, -1, 1 }));
}
} // namespace

namespace
{
TEST (LevelKnob, LockedDialIsDimmed)
{
    ncu::LevelKnob knob (ncu::LevelKnob::SENSITIVITY);
    knob.SetRange (0.0f, 100.0f);
    knob.SetValue (50.0f); // pointer straight up, at (50, 32) of the knob
    const juce::Colour pointer (0xff00ccff);
    EXPECT_TRUE (lfrender::Near (lfrender::Render (knob).getPixelAt (50, 32), pointer, 16));
    knob.SetLocked (true);
    const auto dimmed = lfrender::Render (knob).getPixelAt (50, 32);
    // Dimmed means clearly off the full colour, yet with enough blue left for the pointer to be
    // seen.
    EXPECT_FALSE (lfrender::Near (dimmed, pointer, 60));
    EXPECT_GT (dimmed.getBlue(), 60);
}
} // namespace
