/*
 * Checks the look and sizes of the kit's buttons and toggles, the timing of button pulses, and the
 * drawing helpers for gear badges and SVGs. Paint forces a pointer state and renders a control off
 * screen, and the tests then probe single pixels or count them by colour. Tests that involve
 * pulses create a ManualClock before the button and move time on by hand, so that pulse ends can
 * be checked to the millisecond.
 */
#include "capture/kit/KitButton.h"
#include "capture/kit/KitDrawing.h"
#include "t3b/KitDrawing.h"
#include "capture/kit/ToggleControl.h"
#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
juce::Image Paint (juce::Button& button, bool highlighted)
{
    // The highlighted look is the pointer-over state, forced here without a pointer.
    button.setState (highlighted ? juce::Button::buttonOver : juce::Button::buttonNormal);
    return lfrender::Render (button);
}

// One row of the colour table: a button's kind and state, with the colours expected at its centre
// and in the middle of its top edge.
struct KIND_CASE
{
    int kind;
    bool enabled, highlighted;
    juce::uint32 fill, outline;
};

TEST (KitButton, PaintsEachKindsFillAndOutline)
{
    // The last row shows that being disabled wins over both kind and highlight: a disabled kind 3
    // has the same colours as kind 8.
    const KIND_CASE cases[] = {
        { 0, true, false, 0xff141414, 0xff3a3a3a }, { 0, true, true, 0xff1f1f1f, 0xff555555 },
        { 3, true, false, 0xff062a33, 0xff00ccff }, { 4, true, true, 0xff4a1616, 0xffa83434 },
        { 6, true, false, 0xff2a1f08, 0xff7a5a16 }, { 8, true, true, 0xff141414, 0xff333333 },
        { 3, false, true, 0xff141414, 0xff333333 },
    };
    for (const auto& c : cases)
    {
        ncu::Button button ("", c.kind);
        button.setSize (120, 36);
        button.setEnabled (c.enabled);
        const auto image = Paint (button, c.highlighted);
        SCOPED_TRACE (c.kind);
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (60, 18), juce::Colour (c.fill)));
        EXPECT_TRUE (lfrender::Near (image.getPixelAt (60, 0), juce::Colour (c.outline), 40));
    }
}

TEST (KitButton, KindSevenHasAnInnerRingOnlyWhileEnabled)
{
    ncu::Button button ("", 7);
    button.setSize (120, 36);
    // The ring is translucent, so the expected pixel is a blend. At alpha 0x8c, about 55 percent,
    // red rises from 212 to about 236.
    const juce::Colour ring = juce::Colour (0xffd42a2a).overlaidWith (juce::Colour (0x8cff3c3c));
    EXPECT_TRUE (lfrender::Near (Paint (button, false).getPixelAt (60, 3), ring, 12));
    button.setEnabled (false);
    EXPECT_TRUE (lfrender::Near (Paint (button, false).getPixelAt (60, 3), juce::Colour (0xff141414)));
}

TEST (KitButton, UnlockingALockedButtonPulsesThreeTimes)
{
    ManualClock clock;
    ncu::Button locked ("Next", 8);
    // The three pulses come only from leaving kind 8. The kind 0 button below also ends up as kind
    // 3 but doesn't pulse.
    locked.SetUnlocked (true);
    EXPECT_EQ (locked.GetKind(), 3);
    EXPECT_EQ (locked.GetPulses(), 3);
    EXPECT_EQ (locked.GetPulsePeriod(), 500);
    EXPECT_TRUE (locked.HasPulseFrames());

    ncu::Button plain ("Next", 0);
    plain.SetUnlocked (true);
    EXPECT_EQ (plain.GetKind(), 3);
    EXPECT_EQ (plain.GetPulses(), 0);

    plain.SetUnlocked (false);
    EXPECT_EQ (plain.GetKind(), 8);
    plain.SetUnlocked (false);
    EXPECT_EQ (plain.GetKind(), 8);
    EXPECT_FALSE (plain.HasPulseFrames());
}

TEST (KitButton, PulseKeepsOneAttachmentAndDropsItAfterTheLastPulse)
{
    ManualClock clock;
    ncu::Button button ("Go", 3);
    // The requested period of 10 is raised to the minimum of 50.
    button.Pulse (juce::Colours::red, 2, 10);
    EXPECT_EQ (button.GetPulsePeriod(), 50);
    // A new pulse replaces the running one instead of adding to it: the count is 3, not 5, and the
    // end is now 3 x 100 = 300 ms away.
    button.Pulse (juce::Colours::blue, 3, 100);
    EXPECT_EQ (button.GetPulses(), 3);
    EXPECT_TRUE (button.HasPulseFrames());

    // One millisecond before the end all three pulses are still reported; the count doesn't go
    // down as they pass, but drops to 0 at 300.
    clock.Advance (299);
    button.OnPulseFrame();
    EXPECT_EQ (button.GetPulses(), 3);
    clock.Advance (1);
    button.OnPulseFrame();
    EXPECT_EQ (button.GetPulses(), 0);
    EXPECT_TRUE (button.HasPulseFrames()); // dropped by a posted call, not inside the frame
    // Runs the message loop so that the posted call can arrive. Without this the frame attachment
    // would still be there.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_FALSE (button.HasPulseFrames());
}

TEST (KitButton, PulseRingsInItsColourHalfWayThroughAPeriod)
{
    ManualClock clock;
    ncu::Button button ("", 0);
    button.setSize (120, 36);
    button.Pulse (juce::Colour (0xff00ff00), 1, 500);
    // Half of the 500 ms period is where the ring shows its full colour. The later step brings the
    // time to 550, past the only pulse.
    clock.Advance (250);
    EXPECT_TRUE (lfrender::Near (Paint (button, false).getPixelAt (60, 3), juce::Colour (0xff00ff00), 8));
    clock.Advance (300);
    EXPECT_FALSE (lfrender::Near (Paint (button, false).getPixelAt (60, 3), juce::Colour (0xff00ff00), 60));
}

TEST (KitButton, IdealWidthCountsPaddingAndIcon)
{
    ncu::Button button ("Save", 0);
    const int plain = button.GetIdealWidth();
    EXPECT_GT (plain, 28);
    button.SetIcon ([] (juce::Graphics&, juce::Rectangle<float>) {}, 14);
    // An icon adds its own 14 pixels and a gap of 9 to the width.
    EXPECT_EQ (button.GetIdealWidth(), plain + 9 + 14);
}

TEST (KitButton, IconKeepsItsSideWhenThereIsLittleRoom)
{
    ncu::Button button ("A rather long label", 0);
    button.setSize (36, 30); // available width 8
    juce::Rectangle<float> drawn;
    button.SetIcon ([&] (juce::Graphics&, juce::Rectangle<float> r) { drawn = r; }, 14);
    Paint (button, false);
    EXPECT_EQ (drawn.getWidth(), 14.0f);
    // The padding of 14 on each side leaves 36 - 28 = 8 pixels. The icon isn't shrunk to fit but
    // centred over that space, so it starts at 14 - 3 = 11 and overhangs by 3 on both sides.
    EXPECT_EQ (drawn.getX(), 14.0f + (8.0f - 14.0f) / 2.0f);
}

TEST (KitToggle, CompactCheckBoxIsFourteenPixelsAndDisabledDrawsFaded)
{
    ncu::ToggleControl toggle ("Keep", ncu::ToggleControl::CHECK);
    toggle.compact = true;
    toggle.setSize (100, 20);
    toggle.setToggleState (true, juce::dontSendNotification);
    const auto image = Paint (toggle, false);
    const juce::Colour amber (0xfff2b200);
    EXPECT_GT (lfrender::CountNear (image, { 0, 10, 20, 1 }, amber, 8), 0);
    int columns = 0;
    // Counts the mostly opaque pixels along row 4, which crosses the box near its top, to measure
    // the box's width.
    for (int x = 0; x < 20; ++x)
        if (image.getPixelAt (x, 4).getAlpha() > 128)
            ++columns;
    EXPECT_EQ (columns, 14);

    toggle.setEnabled (false);
    // 0.35 x 255 is rounded to 89, which reads back as about 0.349, so an exact comparison would
    // fail.
    EXPECT_NEAR (toggle.getAlpha(), 0.35f, 0.004f); // stored as 8 bits
    toggle.setEnabled (true);
    EXPECT_FLOAT_EQ (toggle.getAlpha(), 1.0f);
}

TEST (KitToggle, IdealWidthTakesTheWiderLineAndTheIcon)
{
    ncu::ToggleControl toggle ("Amp", ncu::ToggleControl::RADIO);
    const int titleOnly = toggle.GetIdealWidth();
    toggle.description = "A much longer description line";
    const int withDescription = toggle.GetIdealWidth();
    EXPECT_GT (withDescription, titleOnly);
    toggle.SetIcon ("amp", juce::Colours::red);
    // The icon adds a fixed 34 to whichever line is wider, here the description.
    EXPECT_EQ (toggle.GetIdealWidth(), withDescription + 34);
}

TEST (CaptureKitDrawing, UnknownGearAndSvgDrawNothing)
{
    auto image = lfrender::Blank (60, 30);
    {
        juce::Graphics g (image);
        ncu::DrawGearBadge (g, "amp_cab", 0, 0, 60, 30, 13.0f);
        ncu::DrawSvg (g, "no-such-drawing", 0, 0, 60, 30, 1.0f);
    }
    EXPECT_EQ (lfrender::CountPainted (image, image.getBounds()), 0);
    // The unknown name has been looked up once by now. Asking for it again must not make the cache
    // grow.
    const int cached = t3b::CachedDrawableCount();
    {
        juce::Graphics g (image);
        ncu::DrawSvg (g, "no-such-drawing", 0, 0, 60, 30, 1.0f);
    }
    EXPECT_EQ (t3b::CachedDrawableCount(), cached);
    {
        juce::Graphics g (image);
        ncu::DrawGearBadge (g, "amp", 0, 0, 60, 30, 13.0f);
    }
    EXPECT_GT (lfrender::CountPainted (image, image.getBounds()), 0);
}
} // namespace
