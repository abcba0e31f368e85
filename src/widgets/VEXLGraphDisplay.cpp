/*
 * Stores a list of value lines and paints them as bars, as separate traces or as one joined trace,
 * with optional cursors and a frequency readout at the mouse. Setters change a line and request a
 * repaint; paint then picks the drawing method from style and joinLines. Lines are addressed by
 * index, and some setters create missing ones while others ignore them. Cursor coordinates are
 * partly a result of painting: the trace methods store the position of the cursor's point in the
 * line before PaintCursor uses it.
 */
#include "widgets/VEXLGraphDisplay.h"

#include "widgets/GraphGeometry.h"

#include <cmath>

VEXLGraphDisplay::VEXLGraphDisplay() = default;

GRAPH_LINE& VEXLGraphDisplay::Grow (int index)
{
    jassert (index >= 0);
    while ((int) m_lines.size() <= index)
        m_lines.push_back (std::make_unique<GRAPH_LINE>());
    return *m_lines[(size_t) index];
}

// Never creates a line: an unknown or negative index gives null.
GRAPH_LINE* VEXLGraphDisplay::Find (int index)
{
    return index >= 0 && index < (int) m_lines.size() ? m_lines[(size_t) index].get() : nullptr;
}

const GRAPH_LINE* VEXLGraphDisplay::GetLine (int index) const
{
    return index >= 0 && index < (int) m_lines.size() ? m_lines[(size_t) index].get() : nullptr;
}

void VEXLGraphDisplay::SetLineData (int index, const float* values, int count, juce::uint32 colour, int pointsToDraw,
                                    float thickness)
{
    if (index < 0)
        return;
    auto& line = Grow (index);
    line.colour = colour;
    line.pointsToDraw = pointsToDraw;
    line.thickness = thickness;
    // Null or empty input empties the line but keeps its entry, with its visibility and cursor
    // settings.
    if (values == nullptr || count <= 0)
    {
        line.values.clear();
        line.count = 0;
    }
    else
    {
        // The values are copied, so the caller's buffer may go afterwards. The count must always
        // match the vector's size, because painting indexes by it.
        line.values.assign (values, values + count);
        // A NaN or infinity would end up as a path coordinate; replacing it here spares the paint
        // methods a check.
        for (auto& v : line.values)
            if (! std::isfinite (v))
                v = 0.0f;
        line.count = count;
    }
    repaint();
}

void VEXLGraphDisplay::SetData (const float* values, int count)
{
    // The -1 means draw all points.
    SetLineData (0, values, count, defaultColour, -1, defaultThickness);
}

void VEXLGraphDisplay::ClearLines()
{
    m_lines.clear();
    repaint();
}

void VEXLGraphDisplay::ClearLineData (int index)
{
    if (auto* line = Find (index))
    {
        line->values.clear();
        line->count = 0;
        repaint();
    }
}

// Affects existing lines only, unlike SetLineVisible, which creates the line so that visibility
// can be set before its data.
void VEXLGraphDisplay::SetLineColour (int index, juce::uint32 colour)
{
    if (auto* line = Find (index))
    {
        line->colour = colour;
        repaint();
    }
}

void VEXLGraphDisplay::SetLineThickness (int index, float thickness)
{
    if (auto* line = Find (index))
    {
        line->thickness = thickness;
        repaint();
    }
}

void VEXLGraphDisplay::SetLineVisible (int index, bool visible)
{
    if (index < 0)
        return;
    Grow (index).visible = visible;
    repaint();
}

// Returns the line so the caller can go on to set its cursor, and leaves the repaint to the
// caller.
GRAPH_LINE* VEXLGraphDisplay::ShowLineCursor (int index, bool shown)
{
    if (index < 0)
        return nullptr;
    auto& line = Grow (index);
    line.cursorShown = shown;
    return &line;
}

void VEXLGraphDisplay::SetLineCursorIndex (int index, int cursorIndex)
{
    if (index < 0)
        return;
    auto& line = Grow (index);
    if (line.cursorIndex == cursorIndex)
        return;
    line.cursorIndex = cursorIndex;
    repaint();
}

void VEXLGraphDisplay::SetLineCursorPosition (int index, float proportion)
{
    if (index < 0)
        return;
    // The proportion is turned into an index with the present number of points, so set the data
    // first. Later data does not move the index.
    auto& line = Grow (index);
    SetLineCursorIndex (index, GraphGeometry::CursorIndexFor (proportion, line.count));
}

void VEXLGraphDisplay::SetLineCursorPoint (int index, float px, float py)
{
    if (index < 0)
        return;
    auto& line = Grow (index);
    // No point has index -1, so the trace methods will not overwrite the free position set below.
    line.cursorIndex = -1;
    // Stored in pixels for the current size: 0.25 in a display 200 wide gives 50. A later resize
    // does not convert it.
    const float x = (float) getWidth() * juce::jlimit (0.0f, 1.0f, px);
    const float y = (float) getHeight() * juce::jlimit (0.0f, 1.0f, py);
    if (x == line.cursorX && y == line.cursorY)
        return;
    line.cursorX = x;
    line.cursorY = y;
    repaint();
}

void VEXLGraphDisplay::SetFrequencyReadout (bool shown, const juce::String& units, const juce::Font& font,
                                            juce::uint32 colour, juce::Point<int> position, float low, float high)
{
    m_readoutShown = shown;
    m_readoutUnits = units;
    m_readoutFont = font;
    m_readoutColour = colour;
    m_readoutPosition = position;
    m_readoutMin = low;
    m_readoutMax = high;
}

juce::String VEXLGraphDisplay::GetReadoutText() const
{
    int frequency = 0;
    // If no frequency can be given, the text is empty and PaintReadout draws only the vertical
    // line.
    if (! GraphGeometry::ReadoutFrequency (m_readoutMin, m_readoutMax, (float) m_mouseX, (float) getWidth(), frequency))
        return {};
    return juce::String (frequency) + " " + m_readoutUnits;
}

void VEXLGraphDisplay::mouseMove (const juce::MouseEvent& event)
{
    // Only the horizontal position matters for the readout, so vertical moves cost no repaint.
    if (event.x == m_mouseX)
        return;
    m_mouseX = event.x;
    repaint();
}

void VEXLGraphDisplay::paint (juce::Graphics& g)
{
    if (style != STYLE_LINES)
        PaintBars (g);
    else if (! joinLines)
        PaintLines (g);
    else
        PaintJoinedLines (g);

    // Comes last so that the readout lies on top of the lines.
    if (m_readoutShown)
        PaintReadout (g);
}

void VEXLGraphDisplay::PaintBars (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    for (auto& line : m_lines)
    {
        if (! line->visible || line->count <= 0)
            continue;
        // Each line spreads its bars over the full width, so several lines overlap and later ones
        // cover earlier ones.
        const auto bars = GraphGeometry::BarLayout (w, line->count, barGap);
        float cursorX = 0.0f;
        g.setColour (juce::Colour (line->colour));
        for (int i = 0; i < line->count; ++i)
        {
            const float x = GraphGeometry::BarX (bars, i);
            const auto span = GraphGeometry::BarSpan (line->values[(size_t) i], h, bipolar, clampToArea);
            if (span.height > 0.0f && bars.width > 0.0f)
                g.fillRect (juce::Rectangle<float> (x, span.top, bars.width, span.height));
            // The cursor stands at the left edge of its bar. If the index matches no bar, it stays
            // at 0.
            if (i == line->cursorIndex)
                cursorX = x;
        }
        if (line->cursorShown)
        {
            g.setColour (juce::Colour (cursorColour));
            g.drawLine (cursorX, 0.0f, cursorX, h, 1.0f);
        }
    }
}

void VEXLGraphDisplay::PaintCursor (juce::Graphics& g, const GRAPH_LINE& line)
{
    g.setColour (juce::Colour (cursorColour));
    if (bigCursor)
        g.fillEllipse (line.cursorX - 5.0f, line.cursorY - 5.0f, 10.0f, 10.0f);
    else
        g.drawEllipse (line.cursorX - 3.0f, line.cursorY - 3.0f, 6.0f, 6.0f, 2.0f);
}

void VEXLGraphDisplay::PaintLines (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    for (auto& line : m_lines)
    {
        if (! line->visible)
            continue;
        // With 100 points, -1 draws all 100, 150 is limited to 100 and -5 draws none.
        const int drawn = line->pointsToDraw == -1 ? line->count : juce::jlimit (0, line->count, line->pointsToDraw);
        // Based on the full count, not on the number drawn, so points keep their place as more of
        // the trace is shown.
        const float step = GraphGeometry::PointStep (w, line->count);
        // One stroked path per line: a stroke per segment costs several times as much.
        juce::Path trace;
        for (int i = 0; i < drawn; ++i)
        {
            const juce::Point<float> point ((float) i * step,
                                            GraphGeometry::ValueY (line->values[(size_t) i], h, bipolar, clampToArea));
            if (i == 0)
                trace.startNewSubPath (point);
            else
                trace.lineTo (point);
            // If the cursor's point is not among those drawn, the last stored position is kept.
            if (line->cursorShown && i == line->cursorIndex)
            {
                line->cursorX = point.x;
                line->cursorY = point.y;
            }
        }
        g.setColour (juce::Colour (line->colour));
        StrokeTrace (g, trace, line->thickness);
        if (line->cursorShown)
            PaintCursor (g, *line);
    }
}

void VEXLGraphDisplay::StrokeTrace (juce::Graphics& g, const juce::Path& trace, float thickness)
{
    // A path with just a starting point still counts as empty, so a line with one point leaves no
    // trace.
    if (! trace.isEmpty())
        g.strokePath (trace, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered,
                                                   juce::PathStrokeType::butt));
}

void VEXLGraphDisplay::PaintJoinedLines (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    int total = 0;
    for (auto& line : m_lines)
        if (line->visible)
            total += line->count;
    // A total of at least 1 also means that m_lines has an element, which back() below relies on.
    if (total < 1)
        return;

    // One trace across the width in the last line's colour, each part in the thickness
    // of the line it belongs to (the segment into a line's first point included).
    const float step = GraphGeometry::PointStep (w, total);
    const auto traceColour = juce::Colour (m_lines.back()->colour);
    // Runs on across the lines. With visible lines of 3 and 2 points, the second starts at
    // position 3 and the trace has 5 points in all.
    int position = 0;
    juce::Point<float> previous;
    for (auto& line : m_lines)
    {
        if (! line->visible)
            continue;
        juce::Path trace;
        for (int i = 0; i < line->count; ++i, ++position)
        {
            const juce::Point<float> point ((float) position * step,
                                            GraphGeometry::ValueY (line->values[(size_t) i], h, bipolar, clampToArea));
            // Each line needs its own path for its own thickness. Starting at the previous line's
            // last point closes the gap between them; only the very first point has nothing before
            // it.
            if (trace.isEmpty())
                trace.startNewSubPath (position > 0 ? previous : point);
            if (position > 0)
                trace.lineTo (point);
            if (line->cursorShown && i == line->cursorIndex)
            {
                line->cursorX = point.x;
                line->cursorY = point.y;
            }
            previous = point;
        }
        g.setColour (traceColour);
        StrokeTrace (g, trace, line->thickness);
        if (line->cursorShown)
            PaintCursor (g, *line);
    }
}

void VEXLGraphDisplay::PaintReadout (juce::Graphics& g)
{
    g.setColour (juce::Colour (m_readoutColour));
    g.drawLine ((float) m_mouseX, 0.0f, (float) m_mouseX, (float) getHeight(), 0.75f);
    const auto text = GetReadoutText();
    if (text.isEmpty())
        return;
    g.setFont (m_readoutFont);
    // One pixel is added because the cast cuts off the fraction of the font height.
    g.drawText (text, m_readoutPosition.x, m_readoutPosition.y, getWidth(), (int) m_readoutFont.getHeight() + 1,
                juce::Justification (juce::Justification::centredLeft), true);
}
