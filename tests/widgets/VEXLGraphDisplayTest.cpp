#include "widgets/VEXLGraphComponent.h"
#include "widgets/VEXLGraphDisplay.h"

#include "support/MouseEvents.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr juce::uint32 kLine = 0xffffffff, kCursor = 0xffff0000;

// Any painted pixel in the 3 by 3 block around the point counts, so rounding or smoothing that
// moves a line by one pixel does not fail a test.
bool Painted (const juce::Image& image, int x, int y)
{
    return lfrender::CountPainted (image, { x - 1, y - 1, 3, 3 }) > 0;
}

struct Display
{
    Display (int w = 200, int h = 100) { display.setBounds (0, 0, w, h); }
    // The vector ends with this call, so the display has to keep its own copy of the values. With
    // pointsToDraw at -1 the whole line is drawn, with 0 none of it.
    void Line (std::vector<float> values, int pointsToDraw = -1, int index = 0)
    {
        display.SetLineData (index, values.data(), (int) values.size(), kLine, pointsToDraw, 2.0f);
    }
    juce::Image Render() { return lfrender::Render (display); }
    VEXLGraphDisplay display;
};
} // namespace

TEST (VEXLGraphDisplay, DrawsPointsJoinedAcrossTheWidth)
{
    struct Case { bool bipolar; std::vector<juce::Point<int>> on, off; };
    // Three points stand at x 0, 100 and 200. Unipolar, 0.5 lands at y 100 * (1 - 0.5) = 50;
    // bipolar, at 50 * (1 - 0.5) = 25. The bipolar points that must stay blank lie on the unipolar
    // line, so a mix-up of the two scales shows.
    const Case cases[] = {
        { false, { { 0, 99 }, { 50, 75 }, { 100, 50 }, { 150, 25 }, { 199, 1 } }, { { 50, 25 }, { 150, 75 } } },
        { true, { { 0, 50 }, { 50, 37 }, { 100, 25 }, { 150, 12 }, { 199, 1 } }, { { 50, 75 }, { 100, 50 } } },
    };
    for (auto& c : cases)
    {
        Display d;
        d.display.bipolar = c.bipolar;
        d.Line ({ 0.0f, 0.5f, 1.0f });
        const auto image = d.Render();
        for (auto p : c.on)
            EXPECT_TRUE (Painted (image, p.x, p.y)) << "bipolar " << c.bipolar << " at " << p.x << "," << p.y;
        for (auto p : c.off)
            EXPECT_FALSE (Painted (image, p.x, p.y)) << "bipolar " << c.bipolar << " at " << p.x << "," << p.y;
    }
}

TEST (VEXLGraphDisplay, ClampsValuesIntoTheAreaWhenAsked)
{
    Display d;
    d.Line ({ 1.5f, 1.5f });
    EXPECT_GT (lfrender::CountPainted (d.Render(), { 0, 0, 200, 2 }), 150) << "drawn along the top";
    // The data is not set again, yet the line now leaves the area at y 100 * (1 - 1.5) = -50. The
    // stored values therefore stay unclamped and the limit is applied while drawing.
    d.display.clampToArea = false;
    d.display.repaint();
    EXPECT_EQ (lfrender::CountPainted (d.Render(), { 0, 0, 200, 100 }), 0) << "drawn at y -50, outside";
}

// Issue 19: a one-point line (or joined trace) put its point and cursor at NaN.
TEST (VEXLGraphDisplay, AOnePointLineSitsAtTheLeftEdge)
{
    // Points are spread over the gaps between them, and a single point has no gap to divide the
    // width by. Its place is x 0, with y 100 * (1 - 0.5) = 50, in both drawing modes.
    for (bool joined : { false, true })
    {
        Display d;
        d.display.joinLines = joined;
        d.display.cursorColour = kCursor;
        d.Line ({ 0.5f });
        d.display.ShowLineCursor (0, true);
        d.display.SetLineCursorIndex (0, 0);
        const auto image = d.Render();
        const auto* line = d.display.GetLine (0);
        EXPECT_EQ (line->cursorX, 0.0f) << joined;
        EXPECT_EQ (line->cursorY, 50.0f) << joined;
        EXPECT_GT (lfrender::CountNear (image, { 0, 45, 5, 10 }, juce::Colour (kCursor), 60), 0) << joined;
    }
}

TEST (VEXLGraphDisplay, BarsStandOnTheBottomWithTheirGaps)
{
    Display d (100, 100);
    d.display.style = VEXLGraphDisplay::STYLE_BARS;
    // Four bars with a gap of 1 before, between and after them share 100 - 5 pixels, 23.75 each.
    // The last one ends at 75.25 + 23.75 = 99, which leaves column 99 blank.
    d.Line ({ 1.0f, 0.5f, 0.25f, 1.0f });
    const auto image = d.Render();
    // Bars of 23.75 at x 1, 25.75, 50.5, 75.25: read columns inside each bar and inside each gap.
    struct Column { int x; int paintedRows; };
    for (auto c : { Column { 0, 0 }, Column { 12, 100 }, Column { 37, 50 }, Column { 62, 25 }, Column { 87, 100 },
                    Column { 99, 0 } })
        EXPECT_EQ (lfrender::CountPainted (image, { c.x, 0, 1, 100 }), c.paintedRows) << "column " << c.x;

    // Issue 19: with a gap of 5 the last bar used to end past the right edge.
    d.display.barGap = 5;
    // With gaps of 5 the bars are (100 - 25) / 4 = 18.75 wide and the last ends at 95.
    d.display.repaint();
    EXPECT_EQ (lfrender::CountPainted (d.Render(), { 99, 0, 1, 100 }), 0);
}

TEST (VEXLGraphDisplay, BarCursorStandsAtItsBar)
{
    Display d (100, 100);
    d.display.style = VEXLGraphDisplay::STYLE_BARS;
    d.display.cursorColour = kCursor;
    // Bars of height 0 paint nothing, so the pixels counted below belong to the cursor.
    d.Line ({ 0.0f, 0.0f, 0.0f, 0.0f });
    d.display.ShowLineCursor (0, true);
    d.display.SetLineCursorIndex (0, 2);
    auto image = d.Render();
    // Bar 2 starts at x 50.5, between two pixel columns. The cursor's colour is blended over both,
    // hence the wide tolerance of 140.
    EXPECT_GT (lfrender::CountNear (image, { 50, 0, 2, 100 }, juce::Colour (kCursor), 140), 90);
    d.display.SetLineCursorIndex (0, 7); // no such bar: the cursor stands at x 0
    image = d.Render();
    EXPECT_EQ (lfrender::CountPainted (image, { 50, 0, 2, 100 }), 0);
    EXPECT_GT (lfrender::CountPainted (image, { 0, 0, 1, 100 }), 90);
}

TEST (VEXLGraphDisplay, CursorOperationsGrowTheListAndOthersIgnoreMissingLines)
{
    VEXLGraphDisplay display;
    display.setBounds (0, 0, 200, 100);
    display.SetLineColour (3, kCursor);
    display.SetLineThickness (3, 4.0f);
    display.ClearLineData (3);
    EXPECT_EQ (display.GetNumLines(), 0);

    std::vector<float> values (10, 0.5f);
    display.SetLineData (2, values.data(), 10, kLine, -1, 1.0f);
    EXPECT_EQ (display.GetNumLines(), 3);
    // The position is a fraction of the line: 1 picks the last of ten points, index 9 and not 10,
    // and 0.04 is still nearest to the first.
    display.SetLineCursorPosition (2, 1.0f);
    EXPECT_EQ (display.GetLine (2)->cursorIndex, 9);
    display.SetLineCursorPosition (2, 0.04f);
    EXPECT_EQ (display.GetLine (2)->cursorIndex, 0);
    // This places the cursor freely, as fractions of the size measured from the top left. x is 0.5
    // * 200 = 100, and y 2 is limited to 1, giving 100. An index of -1 marks a cursor tied to no
    // point.
    display.SetLineCursorPoint (4, 0.5f, 2.0f);
    ASSERT_EQ (display.GetNumLines(), 5);
    EXPECT_EQ (display.GetLine (4)->cursorX, 100.0f);
    EXPECT_EQ (display.GetLine (4)->cursorY, 100.0f);
    EXPECT_EQ (display.GetLine (4)->cursorIndex, -1);
    EXPECT_NE (display.ShowLineCursor (6, true), nullptr);
    EXPECT_EQ (display.GetNumLines(), 7);
    display.ClearLines();
    EXPECT_EQ (display.GetNumLines(), 0);
}

TEST (VEXLGraphDisplay, StoresBadValuesAsZeroAndANegativeCountAsEmpty)
{
    VEXLGraphDisplay display;
    const float values[] = { 0.5f, std::nanf (""), INFINITY, -INFINITY };
    display.SetLineData (0, values, 4, kLine, -1, 1.0f);
    // A NaN that slipped through would fail this comparison, because NaN equals nothing, not even
    // itself.
    EXPECT_EQ (display.GetLine (0)->values, (std::vector<float> { 0.5f, 0.0f, 0.0f, 0.0f }));
    display.SetLineData (0, values, -2, kLine, -1, 1.0f);
    EXPECT_EQ (display.GetLine (0)->count, 0);
    EXPECT_TRUE (display.GetLine (0)->values.empty());
    display.defaultColour = 0xff123456;
    display.defaultThickness = 3.0f;
    display.SetData (values, 1);
    EXPECT_EQ (display.GetLine (0)->colour, 0xff123456u);
    EXPECT_EQ (display.GetLine (0)->pointsToDraw, -1);
    EXPECT_EQ (display.GetLine (0)->thickness, 3.0f);
}

TEST (VEXLGraphDisplay, PointsToDrawZeroDrawsOnlyTheCursor)
{
    Display d;
    d.display.cursorColour = kCursor;
    d.Line ({ 0.2f, 0.4f, 0.6f }, 0);
    d.display.SetLineCursorPoint (0, 0.5f, 0.5f);
    d.display.ShowLineCursor (0, true);
    const auto image = d.Render();
    // The total must be above 0, or a blank image would also pass the comparison with the block
    // around the cursor.
    const int all = lfrender::CountPainted (image, { 0, 0, 200, 100 });
    EXPECT_GT (all, 0);
    EXPECT_EQ (all, lfrender::CountPainted (image, { 96, 46, 9, 9 })) << "only the ring around (100, 50)";
}

TEST (VEXLGraphDisplay, JoinedLinesFollowEachOtherAcrossTheWidth)
{
    Display d;
    d.display.joinLines = true;
    d.Line ({ 0.0f, 0.0f }, -1, 0);
    d.Line ({ 1.0f, 1.0f }, -1, 1);
    // Four points at x 0, 66.7, 133.3, 200: bottom, bottom, top, top.
    const auto image = d.Render();
    EXPECT_TRUE (Painted (image, 30, 98));
    EXPECT_TRUE (Painted (image, 100, 50));
    EXPECT_TRUE (Painted (image, 170, 1));
    EXPECT_FALSE (Painted (image, 170, 98));
}

// A cursor drawn mid-trace used to leave its colour on every later segment.
TEST (VEXLGraphDisplay, AJoinedTraceKeepsItsColourAfterACursor)
{
    Display d;
    d.display.joinLines = true;
    d.display.cursorColour = kCursor;
    d.Line ({ 0.5f, 0.5f }, -1, 0);
    d.Line ({ 0.5f, 0.5f }, -1, 1);
    d.display.ShowLineCursor (0, true);
    d.display.SetLineCursorIndex (0, 0);
    const auto image = d.Render();
    EXPECT_GT (lfrender::CountNear (image, { 0, 45, 4, 10 }, juce::Colour (kCursor), 60), 0) << "the cursor";
    EXPECT_GT (lfrender::CountNear (image, { 150, 49, 20, 2 }, juce::Colour (kLine)), 20);
    // The cursor sits at x 0, so red in the right half could come just from a trace that went on
    // in the cursor's colour.
    EXPECT_EQ (lfrender::CountNear (image, { 100, 40, 100, 20 }, juce::Colour (kCursor), 60), 0);
}

TEST (VEXLGraphDisplay, ReadoutReadsTheFrequencyUnderTheMouse)
{
    Display d (600, 100);
    d.display.SetFrequencyReadout (true, "Hz", juce::Font (12.0f), 0xffd3d3d3, { 4, 4 }, 20.0f, 20000.0f);
    // The scale is logarithmic: half way across 600 pixels gives 20 * sqrt(20000 / 20) = 632,
    // where a linear scale would give 10010.
    d.display.mouseMove (mouse::At (d.display, 300.0f, 10.0f));
    EXPECT_EQ (d.display.GetReadoutText(), "632 Hz");
    auto image = d.Render();
    EXPECT_GT (lfrender::CountPainted (image, { 299, 50, 3, 50 }), 40) << "the line at the mouse";
    EXPECT_GT (lfrender::CountPainted (image, { 4, 4, 40, 13 }), 0) << "the number";
    d.display.mouseMove (mouse::At (d.display, 0.0f, 10.0f));
    EXPECT_EQ (d.display.GetReadoutText(), "20 Hz");

    // Issue 19: limits not above 0 drew a NaN number; now the line only.
    d.display.SetFrequencyReadout (true, "Hz", juce::Font (12.0f), 0xffd3d3d3, { 4, 4 }, 0.0f, 20000.0f);
    d.display.mouseMove (mouse::At (d.display, 300.0f, 10.0f));
    EXPECT_EQ (d.display.GetReadoutText(), "");
    // The mouse line stands at x 300, outside the block where the number would be, so it does not
    // disturb this count.
    image = d.Render();
    EXPECT_EQ (lfrender::CountPainted (image, { 4, 4, 40, 13 }), 0);
}

TEST (VEXLGraphComponent, HoldsItsDisplayOnThePlotAreaOverItsBackground)
{
    const auto background = lfrender::Solid (juce::Colours::navy, 60, 40);
    VEXLGraphComponent graph (background, { 5, 5, 50, 30 }, kLine, true, 2.0f);
    EXPECT_EQ (graph.getBounds(), juce::Rectangle<int> (0, 0, 60, 40));
    auto& display = graph.GetDisplay();
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (5, 5, 50, 30));
    EXPECT_TRUE (display.bipolar);
    EXPECT_TRUE (display.isVisible());

    const float values[] = { 0.0f, 0.0f };
    graph.SetData (values, 2);
    graph.SetCursorIndex (1);
    // Showing resets the index, so the 1 set just before is lost. A caller who wants another
    // starting point has to set it after this call.
    graph.ShowCursor (true);
    EXPECT_EQ (display.GetLine (0)->cursorIndex, 0) << "showing the cursor starts it at the first point";
    EXPECT_EQ (display.GetLine (0)->colour, kLine);
    const auto image = lfrender::Render (graph);
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colours::navy);
    EXPECT_TRUE (Painted (image, 30, 20)) << "the bipolar zero line through the plot's middle";

    graph.SetBackground ({}); // an invalid image keeps the background
    EXPECT_EQ (lfrender::Render (graph).getPixelAt (2, 2), juce::Colours::navy);

    // Without an image the component takes its size from the plot area.
    VEXLGraphComponent bare ({}, { 0, 0, 80, 20 }, kLine, false, 1.0f);
    EXPECT_EQ (bare.getBounds(), juce::Rectangle<int> (0, 0, 80, 20));
    // The image area has a width of 30 but a height of 0, so the height becomes the image's 40.
    // Pixel (29, 39) is then the last one covered, and x 31 stays transparent.
    VEXLGraphComponent sized (90, 50, background, { 0, 0, 30, 0 }, { 0, 0, 90, 50 }, 1.0f, kLine, false);
    const auto stretched = lfrender::Render (sized);
    EXPECT_EQ (stretched.getPixelAt (29, 39), juce::Colours::navy) << "image area height taken from the image";
    EXPECT_EQ (stretched.getPixelAt (31, 10).getAlpha(), 0);
}
