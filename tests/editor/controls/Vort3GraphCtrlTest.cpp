/*
 * Tests the graph control from two directions: widget markup is parsed into a PROPERTIES record
 * through Read, and a record is turned into a live control whose children, settings and rendered
 * pixels are checked. The record is the hinge between both halves, so many tests fill one by hand
 * and skip the markup. Pixel tests render off screen and count colours in small areas placed by
 * arithmetic on the record's rectangles. The time-out test runs on a manual clock, so nothing
 * waits in real time.
 */
#include "editor/controls/Vort3GraphCtrl.h"

#include "editor/controls/ControlSkinFixture.h"
#include "support/ManualClock.h"
#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
// The skin fixture lives only for this call, so the returned record is used after the store it was
// read with has gone. The result check is an EXPECT because the fatal ASSERT forms cannot be used
// in a function that returns a value; a failed read therefore still hands back the record.
Vort3GraphCtrl::PROPERTIES Read (const juce::String& widget)
{
    ControlSkinFixture skin ("");
    const auto element = juce::parseXML (widget);
    Vort3GraphCtrl::PROPERTIES out;
    out.barSpacing = 99; // shows that reading starts from the defaults
    EXPECT_EQ (Vort3GraphCtrl::ReadSkinProperties (&skin.store, element.get(), &out), 0);
    return out;
}

using Colours4 = std::array<juce::uint32, 4>;
using Widths4 = std::array<float, 4>;
} // namespace

TEST (Vort3GraphCtrl, ReadsItsStyleFromGraphProperties)
{
    struct Case
    {
        const char* what;
        // Null and an empty list of attributes differ: null leaves the GraphProperties element out
        // of the markup, which selects other defaults.
        const char* properties; // attributes of GraphProperties; null for none
        Colours4 colours;
        Widths4 widths;
        bool centreYZero;
        int barSpacing;
    };
    // Two rows need care. Spacing 300 keeps only its low eight bits, 300 - 256 = 44, while an
    // absent attribute gives 1. The centre flag is true when the whole element is missing but
    // false when the element is there without the attribute, so the two defaults must not be
    // merged. In the colour rows a number overrides just its own line, and empty braces expect
    // zeros.
    const Case cases[] = {
        { "four numbered colours",
          "graphLineColor1=\"FF000001\" graphLineColor2=\"FF000002\" graphLineColor3=\"FF000003\" graphLineColor4=\"FF000004\"",
          { 0xff000001, 0xff000002, 0xff000003, 0xff000004 }, { 0, 0, 0, 0 }, false, 1 },
        { "one shared colour", "graphLineColor=\"FF00FF00\" graphLineThickness=\"2\" graphCenterYZero=\"true\"",
          { 0xff00ff00, 0xff00ff00, 0xff00ff00, 0xff00ff00 }, { 2, 2, 2, 2 }, true, 1 },
        { "numbered colours win over the shared one",
          "graphLineColor=\"FF00FF00\" graphLineColor3=\"FFFF0000\" graphLineThickness2=\"3\"",
          { 0xff00ff00, 0xff00ff00, 0xffff0000, 0xff00ff00 }, { 0, 3, 0, 0 }, false, 1 },
        { "centre zero only for the exact word", "graphCenterYZero=\"TRUE\" barGraphSpace=\"0\"", {}, {}, false, 0 },
        { "bar spacing kept in 8 bits", "barGraphSpace=\"300\"", {}, {}, false, 44 },
        { "no GraphProperties keeps the defaults", nullptr, {}, {}, true, 1 },
    };
    for (const auto& c : cases)
    {
        juce::String widget = "<Widget name=\"g\" bounds=\"1,2,300,160\">";
        if (c.properties != nullptr)
            widget << "<GraphProperties graphBounds=\"10,10,280,140\" " << c.properties << "/>";
        widget << "</Widget>";
        const auto p = Read (widget);
        EXPECT_EQ (p.bounds, juce::Rectangle<int> (1, 2, 300, 160)) << c.what;
        EXPECT_EQ (p.lineColours, c.colours) << c.what;
        EXPECT_EQ (p.lineThicknesses, c.widths) << c.what;
        EXPECT_EQ (p.centreYZero, c.centreYZero) << c.what;
        // The cast makes a failure print a number, since a byte-sized value would be printed as a
        // character.
        EXPECT_EQ ((int) p.barSpacing, c.barSpacing) << c.what;
        EXPECT_EQ (p.graphBounds, c.properties != nullptr ? juce::Rectangle<int> (10, 10, 280, 140)
                                                          : juce::Rectangle<int>()) << c.what;
    }
}

TEST (Vort3GraphCtrl, ReadsTheBackgroundCursorAndAtMostTwentyLabels)
{
    // The bounds mix a comma, a space and a semicolon on purpose: the four numbers must come out
    // as 1.5, 2, 100 and 160 whichever separator stands between them. The flags below are likewise
    // written three ways, \"yes\", \"1\" and \"true\", and must read as set, unlike the centre
    // flag, which rejects \"TRUE\".
    juce::String widget = "<Widget name=\"g\" bounds=\"0,0,300,160\"><GraphProperties bgBounds=\"1.5,2 100;160\" "
                          "bgRadius=\"4\" bgFillColor=\"FF101010\" bgStrokeColor=\"FF202020\" bgDividerColor=\"FF303030\" "
                          "bgDividerStroke=\"1.5\" bgDividerHorz=\"3\" bgDividerVert=\"7\" cursorShow=\"yes\" "
                          "cursorLimitLow=\"20\" cursorLimitHigh=\"20000\" cursorStrUnits=\"Hz\" graphLfoFill=\"1\" "
                          "cursorFontSize=\"11\" graphBar=\"true\"/>";
    // The x position equals the label's index, so a label found at x 19 in slot 19 proves that
    // order is kept. The last two of the 22 exceed the record's room and are dropped, which leaves
    // 1 display + 20 labels = 21 children.
    for (int i = 0; i < 22; ++i)
        widget << "<Label bounds=\"" << i << ",0,10,10\" fontSize=\"10\"/>";
    widget << "</Widget>";
    const auto p = Read (widget);
    EXPECT_EQ (p.bgBounds, juce::Rectangle<float> (1.5f, 2.0f, 100.0f, 160.0f));
    EXPECT_EQ (p.bgRadius, 4.0f);
    EXPECT_EQ (p.bgFillColour, 0xff101010u);
    EXPECT_EQ (p.bgStrokeColour, 0xff202020u);
    EXPECT_EQ (p.dividerColour, 0xff303030u);
    EXPECT_EQ (p.dividerWidth, 1.5f);
    EXPECT_EQ (p.dividersHorz, 3);
    EXPECT_EQ (p.dividersVert, 7);
    EXPECT_TRUE (p.cursorShown);
    EXPECT_TRUE (p.lfoFill);
    EXPECT_TRUE (p.barMode);
    EXPECT_EQ (p.cursorLow, 20.0f);
    EXPECT_EQ (p.cursorHigh, 20000.0f);
    EXPECT_EQ (p.cursorUnits, "Hz");
    EXPECT_EQ (p.cursorFont.getHeight(), 11.0f);
    EXPECT_TRUE (p.labels[19].valid);
    EXPECT_EQ (p.labels[19].bounds.getX(), 19) << "labels in document order";

    auto graph = Vort3GraphCtrl::CreateFromProperties (p);
    // The display and the twenty labels.
    EXPECT_EQ (graph->getNumChildComponents(), 21);
    // JUCE paints children in index order, so index 0 is the bottom of the stack.
    EXPECT_EQ (graph->getChildComponent (0), graph->GetDisplay()) << "the labels lie above the plot";
    EXPECT_FALSE (graph->getWantsKeyboardFocus());
    EXPECT_EQ (graph->GetDisplay()->style, (int) VEXLGraphDisplay::STYLE_BARS);
}

TEST (Vort3GraphCtrl, ARequestStaysPendingForItsTimeOutThenClears)
{
    // Declared before the graph so that it is destroyed after it.
    ManualClock clock;
    Vort3GraphCtrl graph;
    graph.SetRequestPending (1, 2, true);
    // The limit is inclusive: 3000 elapsed is still pending, 3001 is not.
    clock.Advance (3000);
    EXPECT_TRUE (graph.IsRequestPending (1, 2)) << "exactly the time-out still counts";
    EXPECT_FALSE (graph.IsRequestPending (1, 1)) << "kinds are apart";
    clock.Advance (1);
    EXPECT_FALSE (graph.IsRequestPending (1, 2));
    clock.Set (0);
    EXPECT_FALSE (graph.IsRequestPending (1, 2)) << "the flag was cleared, not only outlived";

    graph.SetRequestPending (0, 0, true);
    graph.SetRequestPending (0, 0, false);
    EXPECT_FALSE (graph.IsRequestPending (0, 0));

    // Near the counter's wrap the elapsed time is still right.
    clock.Set (0xFFFFFF00u);
    // The 32-bit counter passes zero here: 0xFFFFFF00 + 0x200 wraps to 0x100. Unsigned subtraction
    // still gives 0x200, or 512, which is within the time-out; comparing the two stamps directly
    // would go wrong at this point.
    graph.SetRequestPending (3, 0, true);
    clock.Advance (0x200);
    EXPECT_TRUE (graph.IsRequestPending (3, 0));

    // The first index runs from 0 to 3 and the second from 0 to 2. Setting a pair just outside
    // either range is ignored, and asking for it answers false.
    for (const auto& outside : { std::pair { 4, 0 }, std::pair { -1, 0 }, std::pair { 0, 3 }, std::pair { 0, -1 } })
    {
        graph.SetRequestPending (outside.first, outside.second, true);
        EXPECT_FALSE (graph.IsRequestPending (outside.first, outside.second));
    }
}

TEST (Vort3GraphCtrl, LineSourcesAndCursorParameters)
{
    Vort3GraphCtrl graph;
    // Lines are numbered 0 to 3; the entries 7 and -1 are skipped without disturbing the valid
    // ones beside them.
    graph.EnableLines ({ 0, 2, 7, -1 });
    EXPECT_TRUE (graph.IsLineEnabled (0));
    EXPECT_FALSE (graph.IsLineEnabled (1));
    EXPECT_TRUE (graph.IsLineEnabled (2));
    EXPECT_FALSE (graph.IsLineEnabled (7));

    graph.SetLineSource (2, 9);
    EXPECT_EQ (graph.GetLineSource (2), 9);
    EXPECT_EQ (graph.GetLineSource (1), -1);
    graph.SetSharedLineSource (true);
    graph.SetLineSource (2, 5);
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ (graph.GetLineSource (line), 5) << line;

    graph.SetCursorParams (1, 40, 41);
    EXPECT_EQ (graph.GetCursorParamId (1), 40);
    EXPECT_EQ (graph.GetCursorParamIdY (1), 41);
    EXPECT_EQ (graph.GetCursorParamId (0), 0xFFFF);
    // Out-of-range answers differ by getter: a line source gives 0, although an unset valid line
    // gives -1, whereas a cursor parameter gives 0xFFFF in both situations.
    EXPECT_EQ (graph.GetLineSource (4), 0);
    EXPECT_EQ (graph.GetCursorParamId (4), 0xFFFF);
    EXPECT_EQ (graph.GetCursorParamIdY (-1), 0xFFFF);
}

// A marker is as large as the background and is moved, not resized. Marker A ends at its position:
// x = 10 + 200 x position - 200, so 0 gives -190 and 1 gives 10. Marker B starts there: 10 + 200 x
// 0.25 = 60.
TEST (Vort3GraphCtrl, MarkersShadeBothSidesOfTheirPositions)
{
    Vort3GraphCtrl::PROPERTIES p;
    p.bounds = { 0, 0, 240, 120 };
    p.bgBounds = { 10.0f, 5.0f, 200.0f, 100.0f };
    p.bgStrokeColour = 0xff00ff00;
    auto graph = Vort3GraphCtrl::CreateFromProperties (p);
    graph->ShowMarkerA (0.0f);
    EXPECT_EQ (graph->GetMarkerA()->getBounds(), juce::Rectangle<int> (-190, 5, 200, 100)) << "all left of it";
    graph->ShowMarkerA (1.0f);
    EXPECT_EQ (graph->GetMarkerA()->getBounds(), juce::Rectangle<int> (10, 5, 200, 100)) << "covers it";
    graph->ShowMarkerB (0.25f);
    EXPECT_EQ (graph->GetMarkerB()->getBounds(), juce::Rectangle<int> (60, 5, 200, 100));
    // The shade takes its RGB from the background's stroke colour and replaces the alpha with
    // 0x7f, so what lies beneath stays visible.
    EXPECT_EQ (graph->GetMarkerB()->findColour (juce::Label::backgroundColourId), juce::Colour (0x7f00ff00));
    EXPECT_EQ (graph->getChildComponent (graph->getNumChildComponents() - 1), graph->GetMarkerB());
}

TEST (Vort3GraphCtrl, DividersAreSpacedEvenlyAcrossTheBackground)
{
    // Three dividers make four equal gaps, 160 / 4 = 40, and no divider falls on an edge.
    EXPECT_EQ (Vort3GraphCtrl::DividerOffsets (160.0f, 3), std::vector<float> ({ 40.0f, 80.0f, 120.0f }));
    EXPECT_TRUE (Vort3GraphCtrl::DividerOffsets (160.0f, 0).empty());

    Vort3GraphCtrl::PROPERTIES p;
    p.bounds = { 0, 0, 100, 170 };
    p.bgBounds = { 0.0f, 10.0f, 100.0f, 160.0f };
    p.dividerColour = 0xffff0000;
    p.dividerWidth = 2.0f;
    p.dividersHorz = 3;
    auto graph = Vort3GraphCtrl::CreateFromProperties (p);
    const auto image = lfrender::Render (*graph);
    // The background starts at y 10, so the offsets 40, 80 and 120 land on 50, 90 and 130. A
    // stroke two pixels wide is centred there and fills the row on either side, for example 49 and
    // 50.
    for (const int y : { 49, 50, 89, 90, 129, 130 })
        EXPECT_EQ (lfrender::CountNear (image, { 20, y, 60, 1 }, juce::Colours::red, 8), 60) << y;
    // Rows midway between dividers stay unpainted, which also shows that this record adds no
    // background fill.
    for (const int y : { 30, 70, 110, 150 })
        EXPECT_EQ (lfrender::CountPainted (image, { 20, y, 60, 1 }), 0) << y;
}

TEST (Vort3GraphCtrl, LinesAndCursorsReachThePlot)
{
    Vort3GraphCtrl::PROPERTIES p;
    p.bounds = { 0, 0, 120, 60 };
    p.graphBounds = { 10, 5, 100, 50 };
    p.centreYZero = false;
    p.lineColours = { 0xff0000ff, 0xff00ff00, 0, 0 };
    p.lineThicknesses = { 3.0f, 3.0f, 0, 0 };
    p.lfoColour = 0xffff0000; // the cursor's colour
    p.lfoFill = true;
    auto graph = Vort3GraphCtrl::CreateFromProperties (p);
    const std::vector<float> flat (11, 0.5f);
    graph->SetLineData (0, flat.data(), (int) flat.size());
    graph->ShowCursor (0, true);
    graph->SetCursorPosition (0, 0.5f);

    auto image = lfrender::Render (*graph);
    // Plot top 5 plus half of its height of 50: the level 0.5 lies in the middle.
    const int lineY = 5 + 25;
    EXPECT_GT (lfrender::CountNear (image, { 12, lineY - 1, 30, 2 }, juce::Colours::blue, 8), 30);
    // Eleven points span 100 pixels in ten steps of 10, so point 6 is at 60, plus the plot's left
    // edge 10 = 70, the centre of this square. The line is sampled from x 12 to 41, clear of the
    // cursor.
    EXPECT_GT (lfrender::CountNear (image, { 68, lineY - 2, 4, 4 }, juce::Colours::red, 8), 8) << "cursor on point 6 (x 60 of the plot)";
    EXPECT_EQ (graph->GetDisplay()->GetLine (0)->cursorIndex, 6) << "trunc (11 x 0.5 + 0.5)";

    graph->SetLineOption (0, false);
    image = lfrender::Render (*graph);
    EXPECT_EQ (lfrender::CountNear (image, { 12, lineY - 1, 30, 2 }, juce::Colours::blue, 8), 0) << "line hidden";

    graph->SetLineColour (0, 0xff00ff00);
    EXPECT_EQ (graph->GetProperties().lineColours[0], 0xff00ff00u);
    // The record styles only four lines, yet a higher index is accepted and gets fixed values
    // instead of reading past the arrays.
    graph->SetLineData (5, flat.data(), (int) flat.size());
    EXPECT_EQ (graph->GetDisplay()->GetLine (5)->colour, 0xff000000u) << "lines past the fourth are black";
    EXPECT_EQ (graph->GetDisplay()->GetLine (5)->thickness, 1.0f);
    graph->ClearAllLines();
    EXPECT_EQ (graph->GetDisplay()->GetNumLines(), 0);
}

TEST (Vort3GraphCtrl, OscilloscopeLinesDrawTheirSourceCount)
{
    Vort3GraphCtrl::PROPERTIES p;
    p.graphBounds = { 0, 0, 100, 50 };
    auto graph = Vort3GraphCtrl::CreateFromProperties (p);
    const std::vector<float> points (20, 0.25f);
    graph->SetLineSource (1, 7);
    graph->SetLineData (1, points.data(), (int) points.size());
    EXPECT_EQ (graph->GetDisplay()->GetLine (1)->pointsToDraw, -1);
    // Switching the mode does not rewrite lines already sent, so the data goes in again before the
    // check. The line's source, 7, then serves as the number of points to draw out of the 20
    // supplied.
    graph->SetOscilloscope (true);
    graph->SetLineData (1, points.data(), (int) points.size());
    EXPECT_EQ (graph->GetDisplay()->GetLine (1)->pointsToDraw, 7);

    // Built by the plain constructor, the graph has no display. Data sent to it is dropped, while
    // settings are still kept in its record.
    Vort3GraphCtrl bare;
    bare.SetLineData (0, points.data(), (int) points.size());
    bare.SetConcatenate (true);
    EXPECT_EQ (bare.GetDisplay(), nullptr) << "no plot before a style is applied";
    EXPECT_TRUE (bare.GetProperties().concatenate);
}
