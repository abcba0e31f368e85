#pragma once

#include <juce_graphics/juce_graphics.h>

/** One line of a list cell's text, laid out once and drawn on every paint, as
    Graphics::drawText with ellipsis would draw it. The framework keeps only the last 128
    lines it laid out, fewer than one page of the list holds, so without this every frame
    laid out every text again. Rebuilt when the text, font, area or justification change;
    the colour is the graphics' own. Belongs to one cell; message thread. */
class SlcTextLayout
{
public:
    void Draw (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<int> area,
               juce::Justification justification);

    /** How often the text was laid out; for tests and benchmarks. */
    int GetBuildCount() const { return m_builds; }

private:
    juce::GlyphArrangement m_glyphs;
    juce::String m_text;
    juce::Font m_font;
    juce::Rectangle<int> m_area;
    juce::Justification m_justification { 0 };
    bool m_built = false;
    int m_builds = 0;

    JUCE_LEAK_DETECTOR (SlcTextLayout)
};
