#include "app/HoverTooltips.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

namespace
{
struct Tipped final : juce::Component, juce::TooltipClient
{
    juce::String getTooltip() override { return tip; }
    juce::String tip = "A tip";
};

struct Rig
{
    Rig()
    {
        top.setSize (200, 100);
        top.addAndMakeVisible (tipped);
        top.addAndMakeVisible (plain);
        tipped.setBounds (0, 0, 100, 100);
        plain.setBounds (100, 0, 100, 100);
    }

    juce::MouseEvent Event (juce::Component& over, juce::Point<float> at = { 10.0f, 10.0f })
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                 &over, &over, now, at, now, 0, false };
    }

    juce::Component top;
    Tipped tipped;
    juce::Component plain;
};
} // namespace

// Issue 45: the framework's tooltip window looked for the pointer ten times a second
// for as long as the application ran. Here only the pointer's own events start the
// wait; a resting pointer costs nothing once it has been answered.
TEST (HoverTooltips, ATipShowsAfterTheRestAndGoesWithTheNextMove)
{
    Rig rig;
    HoverTooltips tips (20);
    tips.Watch (rig.top);
    juce::MouseListener& listener = tips; // as the watched window hands on its children's events
    EXPECT_FALSE (tips.IsWaiting()) << "no wait before the pointer comes";

    listener.mouseEnter (rig.Event (rig.tipped));
    EXPECT_TRUE (tips.IsWaiting());
    ASSERT_TRUE (DispatchUntil ([&] { return tips.IsShowingTip(); }));
    EXPECT_FALSE (tips.IsWaiting()) << "nothing runs while the pointer rests";

    listener.mouseMove (rig.Event (rig.tipped, { 12.0f, 10.0f }));
    EXPECT_FALSE (tips.IsShowingTip());
    EXPECT_TRUE (tips.IsWaiting());
    listener.mouseDown (rig.Event (rig.tipped));
    EXPECT_FALSE (tips.IsWaiting()) << "a click ends the wait";

    listener.mouseEnter (rig.Event (rig.plain));
    ASSERT_TRUE (DispatchUntil ([&] { return ! tips.IsWaiting(); }));
    EXPECT_FALSE (tips.IsShowingTip()) << "a component without a tip shows none";

    rig.tipped.tip = {};
    listener.mouseEnter (rig.Event (rig.tipped));
    ASSERT_TRUE (DispatchUntil ([&] { return ! tips.IsWaiting(); }));
    EXPECT_FALSE (tips.IsShowingTip()) << "nor does an empty tip";

    rig.tipped.tip = "Again";
    listener.mouseEnter (rig.Event (rig.tipped));
    listener.mouseExit (rig.Event (rig.tipped));
    EXPECT_FALSE (tips.IsWaiting()) << "leaving ends the wait";
    tips.Unwatch (rig.top);
}

TEST (HoverTooltips, AWatchedWindowMayGoFirstAndIsWatchedOnce)
{
    auto tips = std::make_unique<HoverTooltips> (20);
    auto rig = std::make_unique<Rig>();
    tips->Watch (rig->top);
    tips->Watch (rig->top);
    juce::MouseListener& listener = *tips;
    listener.mouseEnter (rig->Event (rig->tipped));
    rig.reset(); // the window goes while watched and waited over
    ASSERT_TRUE (DispatchUntil ([&] { return ! tips->IsWaiting(); }));
    EXPECT_FALSE (tips->IsShowingTip());

    Rig other;
    tips->Watch (other.top);
    tips.reset(); // and the tips go while a window is still watched
    EXPECT_EQ (other.top.getNumChildComponents(), 2);
}
