/*
 * Drives a splitter bar through its mouse handlers and setters, then checks where it lands, what
 * its listener hears and what it paints. Most tests share a rig that puts the bar on a known track
 * and records the change state as a message is delivered, so a test acts first and then waits. A
 * position is either a pixel in the parent or a fraction of the travel, which is the track's
 * length less the bar's own size along it.
 */
#include "widgets/VEXLWindowSplitter.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/MouseEvents.h"
#include "support/ParamChangeRecorder.h"

#include <gtest/gtest.h>

namespace
{
/** A window's content with a splitter in it; events are given in the content's
    coordinates, as the framework hands them on while the splitter moves. */
struct Rig : juce::ChangeListener
{
    // The bar starts off the track's cross coordinate, y 37 against 30 or x 25 against 20, so that
    // a snap across the track shows. The listener is attached last, which keeps the setup out of
    // the recorded states.
    explicit Rig (bool horizontal)
    {
        parent.setBounds (0, 0, 400, 300);
        parent.addAndMakeVisible (splitter);
        splitter.SetHorizontal (horizontal);
        splitter.setBounds (horizontal ? juce::Rectangle<int> (50, 37, 10, 100) : juce::Rectangle<int> (25, 60, 200, 10));
        splitter.SetDragLimits ({ 20, 30, 200, 100 });
        splitter.addChangeListener (this);
    }
    // Detaches while the splitter and the states still exist; the members are destroyed after this
    // body.
    ~Rig() override { splitter.removeChangeListener (this); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { states.push_back (splitter.GetChangeState()); }

    juce::MouseEvent At (float x, float y, int clicks = 1) { return mouse::AtFrom (parent, { x, y }, mouse::kLeft, clicks); }
    juce::MouseEvent DragTo (float x, float y, juce::Point<float> pressedAt)
    {
        return mouse::AtFrom (parent, { x, y }, mouse::kLeft, 1, pressedAt);
    }
    /** The state the owner reads once the change message arrives. */
    int NextState()
    {
        // The wait ends when the list grows, whatever the value. Without a new state the last
        // recorded one is returned, or -1 if there has been none.
        const auto before = states.size();
        DispatchUntil ([&] { return states.size() > before; });
        return states.empty() ? -1 : states.back();
    }

    juce::Component parent;
    VEXLWindowSplitter splitter;
    std::vector<int> states;
};
} // namespace

TEST (VEXLWindowSplitter, DragIsClampedToTheTrackAndSnapsAcross)
{
    struct Case { bool horizontal; juce::Point<float> press, beyondEnd, beforeStart; juce::Point<int> atEnd, atStart; };
    const Case cases[] = {
        // Track x 20..220 for a 10 wide bar: it stops at 210; y snaps to the track's 30.
        { true, { 55, 80 }, { 500, 200 }, { -100, 0 }, { 210, 30 }, { 20, 30 } },
        // Track y 30..130 for a 10 high bar: it stops at 120; x snaps to 20.
        { false, { 100, 65 }, { 300, 500 }, { 0, -40 }, { 20, 120 }, { 20, 30 } },
    };
    for (const auto& c : cases)
    {
        Rig rig (c.horizontal);
        rig.splitter.mouseDown (rig.At (c.press.x, c.press.y));
        EXPECT_TRUE (rig.splitter.IsDragging());
        // The press is 5 pixels into the bar, so a pointer at 500 asks for 495, which is clamped
        // to 210, or to 120 on the vertical track.
        rig.splitter.mouseDrag (rig.DragTo (c.beyondEnd.x, c.beyondEnd.y, c.press));
        EXPECT_EQ (rig.splitter.getPosition(), c.atEnd) << c.horizontal;
        EXPECT_EQ (rig.NextState(), 1);
        EXPECT_DOUBLE_EQ (rig.splitter.GetPosition(), 1.0);
        rig.splitter.mouseDrag (rig.DragTo (c.beforeStart.x, c.beforeStart.y, c.press));
        EXPECT_EQ (rig.splitter.getPosition(), c.atStart) << c.horizontal;
        // No messages are dispatched between the last drag and the release, so the listener next
        // reads 2, the state after the drag, and not 1.
        rig.splitter.mouseUp (rig.DragTo (c.beforeStart.x, c.beforeStart.y, c.press));
        EXPECT_FALSE (rig.splitter.IsDragging());
        EXPECT_EQ (rig.NextState(), 2);
        EXPECT_DOUBLE_EQ (rig.splitter.GetPosition(), 0.0);
    }
}

TEST (VEXLWindowSplitter, FollowsThePointerOneToOneAndASecondPressDoesNotRestartTheDrag)
{
    Rig rig (true);
    rig.splitter.mouseDown (rig.At (55, 50)); // 5 pixels into the bar
    rig.splitter.mouseDrag (rig.DragTo (100, 50, { 55, 50 }));
    EXPECT_EQ (rig.splitter.getX(), 95);
    // The grab offset of 5 from the first press must survive: 110 - 5 gives 105, while an offset
    // taken from this press would give 107.
    rig.splitter.mouseDown (rig.At (98, 50)); // another button, 3 pixels in
    rig.splitter.mouseDrag (rig.DragTo (110, 50, { 55, 50 }));
    EXPECT_EQ (rig.splitter.getX(), 105);
}

TEST (VEXLWindowSplitter, DoubleClickAndOutOfRangePositionsGoToTheDefault)
{
    Rig rig (true);
    rig.splitter.SetDefaultPosition (0.5);
    rig.splitter.mouseDown (rig.At (55, 50, 2));
    EXPECT_FALSE (rig.splitter.IsDragging());
    EXPECT_EQ (rig.splitter.getX(), 20 + 95); // half of the 190 pixels of travel
    EXPECT_EQ (rig.NextState(), 2);

    rig.splitter.SetPosition (false, 0.25);
    EXPECT_EQ (rig.splitter.getX(), 20 + 48); // 47.5 rounds up
    EXPECT_EQ (rig.splitter.getY(), 37);      // the cross coordinate stays
    // The fraction comes from the whole-pixel place, so 0.25 reads back as about 0.2526.
    EXPECT_NEAR (rig.splitter.GetPosition(), 48.0 / 190.0, 1e-9);
    // A position outside 0 to 1 is not clamped to the nearer end; it selects the default, 20 + 0.5
    // * 190 = 115. The default itself is clamped, as 7.0 shows below.
    for (double outside : { 1.5, -0.1 })
    {
        rig.splitter.SetPosition (true, outside);
        EXPECT_EQ (rig.splitter.getX(), 115) << outside;
        EXPECT_EQ (rig.NextState(), 2);
    }
    rig.splitter.SetDefaultPosition (7.0);
    EXPECT_DOUBLE_EQ (rig.splitter.GetDefaultPosition(), 1.0);

    rig.splitter.setEnabled (false);
    // The default is now 1.0, so a double click that got through would move the bar to 210. Both
    // presses hit the bar, which covers x 115 to 124.
    rig.splitter.mouseDown (rig.At (120, 50, 2));
    rig.splitter.mouseDown (rig.At (120, 50));
    EXPECT_FALSE (rig.splitter.IsDragging());
    EXPECT_EQ (rig.splitter.getX(), 115);
}

// Issue 22: the position divided by the travel, which is zero when the splitter fills its
// track.
TEST (VEXLWindowSplitter, PositionIsZeroWhenTheTrackLeavesNoTravel)
{
    for (bool horizontal : { true, false })
    {
        Rig rig (horizontal);
        const auto size = rig.splitter.getBounds();
        // The track is the splitter's own rectangle: 10 pixels of bar on 10 pixels of track leave
        // no travel, so 0.7 of it moves nothing.
        rig.splitter.SetDragLimits ({ size.getX(), size.getY(), size.getWidth(), size.getHeight() });
        EXPECT_DOUBLE_EQ (rig.splitter.GetPosition(), 0.0) << horizontal;
        rig.splitter.SetPosition (false, 0.7);
        EXPECT_EQ (rig.splitter.getBounds(), size) << horizontal;
    }
}

TEST (VEXLWindowSplitter, CursorShowsOnlyOverAnEnabledSplitterWithTheResizeCursorOn)
{
    Rig rig (true);
    EXPECT_TRUE (rig.splitter.getMouseCursor() == juce::MouseCursor::NormalCursor);
    rig.splitter.mouseEnter (rig.At (55, 50));
    EXPECT_TRUE (rig.splitter.getMouseCursor() == juce::MouseCursor::LeftRightResizeCursor);
    // The pointer is still over the bar, so the cursor changes without another mouseEnter.
    rig.splitter.SetHorizontal (false);
    EXPECT_TRUE (rig.splitter.getMouseCursor() == juce::MouseCursor::UpDownResizeCursor);
    rig.splitter.SetResizeCursor (false);
    // With the resize cursor off, the splitter answers with its parent's cursor; a crosshair can't
    // be mistaken for the normal one.
    rig.parent.setMouseCursor (juce::MouseCursor::CrosshairCursor);
    EXPECT_TRUE (rig.splitter.getMouseCursor() == juce::MouseCursor::CrosshairCursor);

    // Dragging still works without it.
    rig.splitter.SetHorizontal (true);
    rig.splitter.mouseDown (rig.At (55, 50));
    rig.splitter.mouseDrag (rig.DragTo (75, 50, { 55, 50 }));
    EXPECT_EQ (rig.splitter.getX(), 70);
}

TEST (VEXLWindowSplitter, PaintsBackgroundBarAndAGripThatLightsUpOnlyWithAHighlight)
{
    const juce::Colour background (0xFF363636), bar (0xFF505050), grip (0xFF6E6E6E), lit (0xFFA6A6A6);
    VEXLWindowSplitter s;
    s.setBounds (0, 0, 13, 100);
    s.SetColours (background.getARGB(), bar.getARGB(), grip.getARGB());
    s.SetBarThickness (7);
    s.SetGripSize (3, 24);
    auto image = lfrender::Render (s);
    // Centred in 13 pixels, the bar covers x 3 to 9 and the grip x 5 to 7, y 38 to 61. The three
    // points lie beside the bar, on it above the grip, and on the grip.
    EXPECT_EQ (image.getPixelAt (1, 10), background);
    EXPECT_EQ (image.getPixelAt (6, 10), bar);
    EXPECT_EQ (image.getPixelAt (6, 50), grip);

    s.mouseEnter (mouse::AtFrom (s, { 6, 50 }, {}));
    EXPECT_EQ (lfrender::Render (s).getPixelAt (6, 50), grip); // no highlight colour: never lit
    // The earlier mouseEnter still counts, so the new colour shows at the next paint.
    s.SetGripHighlightColour (lit.getARGB());
    EXPECT_EQ (lfrender::Render (s).getPixelAt (6, 50), lit);
    s.mouseExit (mouse::AtFrom (s, { 6, 50 }, {}));
    EXPECT_EQ (lfrender::Render (s).getPixelAt (6, 50), grip);

    // A bar as thick as the splitter covers it.
    s.SetBarThickness (13);
    image = lfrender::Render (s);
    EXPECT_EQ (image.getPixelAt (0, 10), bar);
    EXPECT_EQ (image.getPixelAt (12, 90), bar);
}

TEST (VEXLWindowSplitter, RescaleZoomsFromTheDesignBounds)
{
    Rig rig (true);
    rig.splitter.SetScaleFactor (true, 2.0);
    // The design bounds stay as set, while the place in the parent doubles in position as well as
    // in size.
    EXPECT_EQ (rig.splitter.GetOriginalBounds(), juce::Rectangle<int> (50, 37, 10, 100));
    EXPECT_EQ (rig.splitter.getBoundsInParent(), juce::Rectangle<int> (100, 74, 20, 200));
}
