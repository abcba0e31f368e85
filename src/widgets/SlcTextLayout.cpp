#include "widgets/SlcTextLayout.h"

void SlcTextLayout::Draw (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
                          juce::Rectangle<int> area, juce::Justification justification)
{
    g.setColour (colour);
    if (text.isEmpty() || ! g.clipRegionIntersects (area))
        return;
    if (! m_built || text != m_text || font != m_font || area != m_area || justification != m_justification)
    {
        // Laid out in the area itself, not at the origin and moved: the glyphs land on the
        // very same sub-pixel positions as drawText's.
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
        m_image = {};
        ++m_builds;
    }
    // Scaled or rotated, an image would be resampled: draw the glyphs themselves then.
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f)
    {
        m_glyphs.draw (g);
        return;
    }
    if (m_image.isNull() || colour != m_imageColour)
    {
        // The ink's bounds, with room for antialiasing; whole pixels, so that each glyph
        // keeps its sub-pixel offset and covers the same pixels as drawn directly.
        juce::Path outline;
        m_glyphs.createPath (outline);
        m_imageBounds = outline.getBounds().getSmallestIntegerContainer().expanded (2)
                            .getUnion (m_glyphs.getBoundingBox (0, -1, true).getSmallestIntegerContainer());
        m_image = juce::Image (juce::Image::ARGB, juce::jmax (1, m_imageBounds.getWidth()),
                               juce::jmax (1, m_imageBounds.getHeight()), true, juce::SoftwareImageType());
        juce::Graphics ig (m_image);
        ig.setOrigin (-m_imageBounds.getPosition());
        ig.setColour (colour);
        ig.setFont (font);
        m_glyphs.draw (ig);
        m_imageColour = colour;
    }
    g.setOpacity (1.0f); // the image carries the colour's alpha already
    g.drawImageAt (m_image, m_imageBounds.getX(), m_imageBounds.getY());
    g.setColour (colour);
}
