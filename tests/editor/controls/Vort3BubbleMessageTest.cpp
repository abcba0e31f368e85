#include "editor/controls/Vort3BubbleMessage.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace
{
/** A bubble on a pretend screen, with a click counter the test moves. */
struct ClickableBubble final : Vort3BubbleMessage
{
    ClickableBubble() : Vort3BubbleMessage (150) {}
    int GetClickCounter() const override { return clicks; }
    bool IsOnScreen() const override { return onScreen; }
    int clicks = 40;
    bool onScreen = true;
};

juce::AttributedString Text (const juce::String& text)
{
    juce::AttributedString s;
    s.append (text, juce::Font (15.0f), juce::Colours::black);
    return s;
}

struct BubbleRig
{
    BubbleRig()
    {
        parent.setSize (800, 600);
        parent.addChildComponent (bubble);
    }
    void Show (int timeMs, bool removeWhenClicked)
    {
        bubble.ShowText ({ 400, 0, 1, 1 }, Text ("Saved."), timeMs, removeWhenClicked, false);
    }
    ManualClock clock;
    juce::Component parent;
    ClickableBubble bubble;
};
} // namespace

TEST (Vort3BubbleMessage, ATimeOfZeroWaitsForAClickAndOnlyAClickAfterShowing)
{
    BubbleRig rig;
    rig.bubble.clicks = 41; // a click made before showing
    rig.Show (0, true);
    EXPECT_TRUE (rig.bubble.isVisible());
    rig.clock.Advance (3600000);
    rig.bubble.timerCallback();
    EXPECT_TRUE (rig.bubble.isVisible()) << "no time runs out, and the earlier click does not count";

    ++rig.bubble.clicks;
    rig.bubble.timerCallback();
    EXPECT_FALSE (rig.bubble.isVisible());
    EXPECT_FLOAT_EQ (rig.bubble.getAlpha(), 1.0f) << "a click removes it without fading";
    EXPECT_FALSE (rig.bubble.isTimerRunning());
}

TEST (Vort3BubbleMessage, ClicksCountOnlyWhenAskedForAndOnScreen)
{
    struct CASE
    {
        const char* what;
        bool removeWhenClicked, onScreen;
        bool goneAfterClick;
    };
    const CASE cases[] = {
        { "asked for, on screen", true, true, true },
        { "not asked for", false, true, false },
        { "not on screen", true, false, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        BubbleRig rig;
        rig.bubble.onScreen = c.onScreen;
        rig.Show (2000, c.removeWhenClicked);
        rig.bubble.clicks += 5;
        rig.bubble.timerCallback();
        EXPECT_EQ (rig.bubble.isVisible(), ! c.goneAfterClick);
        if (! c.goneAfterClick)
        {
            rig.clock.Advance (1999);
            rig.bubble.timerCallback();
            EXPECT_TRUE (rig.bubble.isVisible());
            rig.clock.Advance (1);
            rig.bubble.timerCallback();
            EXPECT_FALSE (rig.bubble.isVisible()) << "its time has run out";
        }
    }
}

TEST (Vort3BubbleMessage, ALongMessageIsBrokenIntoBalancedLinesWithinTheWidth)
{
    BubbleRig rig;
    rig.bubble.SetMaxTextWidth (200.0f);
    const juce::String text ("This notice is long enough that it needs more than one line within the width");
    rig.bubble.ShowText ({ 400, 0, 1, 1 }, Text (text), 1000, true, false);
    const auto& layout = rig.bubble.GetLayout();
    ASSERT_GE (layout.getNumLines(), 2);
    EXPECT_LE (layout.getWidth(), 200.0f);
    // Balanced: no line is much shorter than the longest.
    float shortest = 1.0e9f, longest = 0.0f;
    for (int i = 0; i < layout.getNumLines(); ++i)
    {
        const auto w = layout.getLine (i).getLineBoundsX().getLength();
        shortest = juce::jmin (shortest, w);
        longest = juce::jmax (longest, w);
    }
    EXPECT_GT (shortest, longest * 0.5f);

    int width = 0, height = 0;
    rig.bubble.getContentSize (width, height);
    EXPECT_EQ (width, (int) (20.0f + layout.getWidth()));
    EXPECT_EQ (height, (int) (14.0f + layout.getHeight()));
    EXPECT_LT (rig.bubble.getY(), 60) << "placed below the target at the top edge";
}

TEST (Vort3BubbleMessage, ABubbleThatDeletesItselfGoesWhenHidden)
{
    ManualClock clock;
    juce::Component parent;
    parent.setSize (400, 300);
    juce::Component::SafePointer<ClickableBubble> bubble (new ClickableBubble());
    parent.addChildComponent (bubble.getComponent());
    bubble->ShowText ({ 200, 0, 1, 1 }, Text ("Bye."), 0, true, true);
    ++bubble->clicks;
    bubble->timerCallback();
    EXPECT_EQ (bubble.getComponent(), nullptr);
}
