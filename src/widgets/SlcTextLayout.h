#pragma once

#include <juce_graphics/juce_graphics.h>

/** One line of a list cell's text, laid out once and drawn on every paint, as
    Graphics::drawText with ellipsis would draw it. The framework keeps only the last 128
    lines it laid out, fewer than one page of the list holds, so without this every frame
    laid out every text again; and drawing glyph by glyph cost most of a frame, so at an
    unscaled paint the drawn line is kept as an image as well. Laid out again when the
    text, font, area or justification change, drawn again when the colour changes too.
    Belongs to one cell; message thread. */
class SlcTextLayout
{
public:
    void Draw (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
               juce::Rectangle<int> area, juce::Justification justification);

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

    juce::Image m_image; // the glyphs drawn in m_imageColour, placed at m_imageBounds
    juce::Rectangle<int> m_imageBounds;
    juce::Colour m_imageColour;

    JUCE_LEAK_DETECTOR (SlcTextLayout)
};
