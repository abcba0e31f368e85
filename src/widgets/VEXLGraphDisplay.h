#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** One line of a graph: values 0..1 (bipolar: -1..1) spread evenly across the width. */
struct GRAPH_LINE
{
    std::vector<float> values;
    int32_t count = 0;
    int32_t pointsToDraw = 0;  // -1: all
    juce::uint32 colour = 0xfff5f5f5;
    float thickness = 1.0f;
    bool visible = true;
    bool cursorShown = false;
    int32_t cursorIndex = -1;  // -1: the cursor stays at cursorX, cursorY
    float cursorX = 0.0f, cursorY = 0.0f;
};

/** The plot area of a parameter graph: any number of lines drawn as joined points or
    as bars, a cursor per line and a frequency readout that follows the mouse. Knows
    nothing of the device; its owner feeds the lines. Message thread only. */
class VEXLGraphDisplay : public juce::Component
{
public:
    enum STYLE : int32_t
    {
        STYLE_LINES = 0,
        STYLE_BARS = 1
    };

    VEXLGraphDisplay();

    // Style, set by the owner.
    juce::uint32 defaultColour = 0;
    float defaultThickness = 0.0f;
    juce::uint32 cursorColour = 0;
    bool bigCursor = false;
    bool bipolar = false;
    int32_t style = STYLE_LINES;
    uint8_t barGap = 1;
    bool clampToArea = true;
    bool joinLines = false;

    /** Operations that grow the list append default lines until the index exists; the
        others ignore an index that does not. A negative count stores no values; NaN
        and infinite values are stored as 0. */
    void SetLineData (int index, const float* values, int count, juce::uint32 colour, int pointsToDraw,
                      float thickness);
    void SetData (const float* values, int count);
    void ClearLines();
    void ClearLineData (int index);
    void SetLineColour (int index, juce::uint32 colour);
    void SetLineThickness (int index, float thickness);
    void SetLineVisible (int index, bool visible);
    GRAPH_LINE* ShowLineCursor (int index, bool shown);
    void SetLineCursorIndex (int index, int cursorIndex);
    void SetLineCursorPosition (int index, float proportion);
    void SetLineCursorPoint (int index, float px, float py);
    void SetFrequencyReadout (bool shown, const juce::String& units, const juce::Font& font, juce::uint32 colour,
                              juce::Point<int> position, float low, float high);

    int GetNumLines() const { return (int) m_lines.size(); }
    const GRAPH_LINE* GetLine (int index) const;
    /** The readout's text for the mouse's place now; empty when no number can be read. */
    juce::String GetReadoutText() const;

    void mouseMove (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    GRAPH_LINE& Grow (int index);
    GRAPH_LINE* Find (int index);
    void PaintBars (juce::Graphics& g);
    void PaintLines (juce::Graphics& g);
    void PaintJoinedLines (juce::Graphics& g);
    void PaintCursor (juce::Graphics& g, const GRAPH_LINE& line);
    static void StrokeTrace (juce::Graphics& g, const juce::Path& trace, float thickness);
    void PaintReadout (juce::Graphics& g);

    std::vector<std::unique_ptr<GRAPH_LINE>> m_lines;
    bool m_readoutShown = false;
    float m_readoutMin = 0.0f, m_readoutMax = 0.0f;
    juce::String m_readoutUnits;
    int m_mouseX = -1;
    juce::Font m_readoutFont;
    juce::uint32 m_readoutColour = 0xffd3d3d3;
    juce::Point<int> m_readoutPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLGraphDisplay)
};
