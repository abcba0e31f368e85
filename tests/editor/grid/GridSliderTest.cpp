/*
 * Drives the strip of draggable handles with mouse events called straight on them, without a
 * window or a device. The Strip fixture lays out 14 slots and hangs a Recorder on the strip;
 * DragBy presses and drags a handle but leaves it held, so a test can look at the state in
 * mid-drag before it releases. Checks compare handle positions, highlights and the order of the
 * recorded calls.
 */
#include "editor/grid/GridSliderComponent.h"
#include "support/MouseEvents.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

namespace
{
// Press notes the handle's own slot, drag the slot it is over, and release both, as in "1>4" for
// handle 1 let go over slot 4.
struct Recorder final : GridSliderComponent::Listener
{
    void SelectorPressed (GridSliderButton& h) override { events.push_back ("press " + juce::String (h.GetSlotIndex())); }
    void SelectorDragged (GridSliderButton& h) override { events.push_back ("drag " + juce::String (h.GetCurrentSlot())); }
    void SelectorReleased (GridSliderButton& h) override
    {
        events.push_back ("release " + juce::String (h.GetSlotIndex()) + ">" + juce::String (h.GetCurrentSlot()));
    }
    std::vector<juce::String> events;
};

/** The column strip as the grid lays it out: 14 slots 55 wide, 91 apart, at x 11. */
struct Strip : ::testing::Test
{
    Strip()
    {
        strip.setBounds (10, 360, 1264, 16);
        juce::Array<juce::Rectangle<int>> slots;
        for (int c = 0; c < 14; ++c)
            slots.add ({ 11 + 91 * c, 11, 55, 41 });
        strip.SetSlots (slots);
        strip.AddListener (&recorder);
    }

    /** Drags handle `slot` by dx from its home. */
    GridSliderButton& DragBy (int slot, int dx, int dy = 0)
    {
        // The handle is gripped at (8, 8) in its own coordinates, so dx counts from home only
        // while the handle rests there.
        auto& h = *strip.GetButton (slot);
        h.mouseDown (mouse::At (h, 8, 8, 1, mouse::kLeft));
        auto e = mouse::At (h, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f + (float) dx, 8.0f + (float) dy));
        h.mouseDrag (e);
        return h;
    }

    GridSliderComponent strip { "columnSelector", false, nullptr, {}, nullptr, { 0, 0, 16, 16 } };
    Recorder recorder;
};
} // namespace

TEST_F (Strip, HandlesRestCentredOnTheirSlots)
{
    ASSERT_EQ (strip.GetNumButtons(), 14);
    // Slot 0 starts at 11 and is 55 wide: 11 + (55 - 16) / 2 = 30.5, cut to 30.
    EXPECT_EQ (strip.GetButton (0)->getBounds(), juce::Rectangle<int> (30, 0, 16, 16));
    EXPECT_EQ (strip.GetButton (13)->getPosition(), juce::Point<int> (30 + 91 * 13, 0));
}

TEST_F (Strip, OverTheGapNoSlotMatchesTheHighlightsClearAndTheLastSlotStays)
{
    auto& h = DragBy (0, 118); // x 148: inside slot 1 (102..157)
    EXPECT_EQ (h.GetCurrentSlot(), 1);
    EXPECT_TRUE (strip.GetButton (1)->IsHighlighted());
    EXPECT_EQ (recorder.events.back(), "drag 1");

    // The handle already stands at 148, so the event asks for 12 more pixels: 8 + 160 - 148 = 20.
    h.mouseDrag (mouse::At (h, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (8.0f + 160.0f - 148.0f, 8.0f)));
    EXPECT_EQ (h.getX(), 160); // 160..176 lies between slots 1 and 2
    // Slot 2 starts at 193, so nothing lies underneath, yet the handle keeps the last slot it met.
    EXPECT_EQ (h.GetCurrentSlot(), 1);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE (strip.GetButton (i)->IsHighlighted()) << i;
}

TEST (GridSlider, AHandleStraddlingTwoSlotsReportsTheLowerOne)
{
    GridSliderComponent strip ("rows", true, nullptr, {}, nullptr, { 0, 0, 16, 16 });
    strip.setBounds (0, 0, 16, 100);
    juce::Array<juce::Rectangle<int>> slots;
    for (int y : { 0, 20, 40 })
        slots.add ({ 0, y, 16, 20 });
    strip.SetSlots (slots);
    auto& h = *strip.GetButton (2);
    // Both slots are covered by 8 pixels, and the lower index wins.
    h.setTopLeftPosition (0, 12); // 12..28: the end of slot 0 and the start of slot 1
    EXPECT_EQ (strip.FindSlotUnder (h), 0);
    h.setTopLeftPosition (0, 61); // past every slot
    // FindSlotUnder has no memory, unlike GetCurrentSlot, and gives -1 off the slots.
    EXPECT_EQ (strip.FindSlotUnder (h), -1);
}

TEST_F (Strip, HandlesStayOnTheirAxisInsideTheStrip)
{
    auto& h = DragBy (13, 500, 40);
    // Home 1213 plus 500 would be 1713; the strip's width less the handle's stops it at 1248, and
    // the 40 down is ignored.
    EXPECT_EQ (h.getPosition(), juce::Point<int> (1264 - 16, 0));
    auto& first = DragBy (0, -100);
    EXPECT_EQ (first.getPosition(), juce::Point<int> (0, 0));
}

TEST_F (Strip, ReleaseReportsThenSlidesHomeIn100Ms)
{
    auto& h = DragBy (1, 91 * 3);
    EXPECT_EQ (h.GetCurrentSlot(), 4);
    const auto away = h.getPosition();
    h.mouseUp (mouse::At (h, 8, 8, 1, mouse::kLeft));
    // The listener hears of slot 4, though the handle is back to slot 1 when mouseUp returns: the
    // report has to come before the reset.
    EXPECT_EQ (recorder.events.back(), "release 1>4");
    EXPECT_EQ (h.GetCurrentSlot(), 1);
    EXPECT_FALSE (strip.GetButton (4)->IsHighlighted());
    EXPECT_NE (h.getPosition(), strip.HomeOf (1));
    EXPECT_TRUE (juce::Desktop::getInstance().getAnimator().isAnimating (&h));
    const auto home = strip.HomeOf (1);
    // The slide advances by a timer, so messages must be dispatched while waiting or it would
    // never end.
    EXPECT_TRUE (WaitFor ([&] {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        return ! juce::Desktop::getInstance().getAnimator().isAnimating (&h);
    }));
    EXPECT_EQ (h.getPosition(), home);
    EXPECT_NE (away, home);

    // Released over its own slot: reported with equal slots.
    auto& same = DragBy (3, 10);
    same.mouseUp (mouse::At (same, 8, 8, 1, mouse::kLeft));
    // A release without a change of slot is still reported, so a listener has to compare the two
    // numbers itself.
    EXPECT_EQ (recorder.events.back(), "release 3>3");
}

TEST_F (Strip, ADisabledHandleAndASecondPressDoNothing)
{
    auto& h = *strip.GetButton (5);
    h.setEnabled (false);
    // These calls go past the framework's own filtering of disabled components, so the handle has
    // to refuse them itself.
    h.mouseDown (mouse::At (h, 8, 8, 1, mouse::kLeft));
    h.mouseDrag (mouse::At (h, 8, 8, 1, mouse::kLeft).withNewPosition (juce::Point<float> (100.0f, 8.0f)));
    EXPECT_TRUE (recorder.events.empty());
    EXPECT_EQ (h.getPosition(), strip.HomeOf (5));

    auto& live = *strip.GetButton (6);
    live.mouseDown (mouse::At (live, 8, 8, 1, mouse::kLeft));
    live.mouseDown (mouse::At (live, 8, 8, 1, mouse::kLeft));
    // The whole list is compared: the second press without a release adds nothing, and neither did
    // the disabled handle.
    EXPECT_EQ (recorder.events, (std::vector<juce::String> { "press 6" }));
}
