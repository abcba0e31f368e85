#include "widgets/SlcTextLayout.h"

void SlcTextLayout::Draw (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                          juce::Rectangle<int> area, juce::Justification justification)
{
    if (text.isEmpty() || ! g.clipRegionIntersects (area))
        return;
    if (! m_built || text != m_text || font != m_font || area != m_area || justification != m_justification)
    {
        // Laid out in the area itself, not at the origin and moved: the glyphs land on the
        // very same sub-pixel positions as drawText's, so the pixels match exactly.
        const auto r = area.toFloat();
        m_glyphs.clear();
        m_glyphs.addCurtailedLineOfText (font, text, 0.0f, 0.0f, r.getWidth(), true);
        m_glyphs.justifyGlyphs (0, m_glyphs.getNumGlyphs(), r.getX(), r.getY(), r.getWidth(), r.getHeight(),
                                justification);
        m_text = text;
        m_font = font;
        m_area = area;
        m_justification = justification;
        m_built = true;
        ++m_builds;
    }
    m_glyphs.draw (g);
}
