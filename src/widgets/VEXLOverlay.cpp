/*
 * Paints a cover in one of two ways, chosen by whether the image is valid, not by which
 * constructor ran. An image overlay built without a valid image therefore takes the colour path,
 * but at a size of 0 by 0.
 */
#include "widgets/VEXLOverlay.h"

#include "widgets/RepaintOnChange.h"

VEXLOverlay::VEXLOverlay (const SkinManager* skin, const juce::String& componentName, const juce::Image& image, int x,
                          int y, float fontHeight, const juce::String& fontName, juce::uint32 textColour, int textX,
                          int textY, int textWidth, int textHeight, int justification)
    : m_image (image), m_x (x), m_y (y), m_textColour (textColour), m_textArea (textX, textY, textWidth, textHeight),
      m_justification (justification)
{
    setName (componentName);
    if (skin != nullptr && fontName.isNotEmpty())
        if (auto* typeface = skin->GetTypeface (fontName))
            m_textFont = juce::Font (juce::Typeface::Ptr (typeface));
    // Must follow the typeface assignment, which replaces the whole font and its height.
    m_textFont.setHeight (fontHeight);
    setBounds (x, y, image.isValid() ? image.getWidth() : 0, image.isValid() ? image.getHeight() : 0);
}

// The height comes before the width in this parameter list.
VEXLOverlay::VEXLOverlay (juce::uint32 fillColour, int height, int width) : m_fillColour (fillColour)
{
    setSize (width, height);
}

void VEXLOverlay::SetText (const juce::String& text) { RepaintOnChange (*this, m_text, text); }

void VEXLOverlay::paint (juce::Graphics& g)
{
    if (! m_image.isValid())
    {
        g.fillAll (juce::Colour (m_fillColour));
        return;
    }
    g.drawImageAt (m_image, 0, 0);
    g.setColour (juce::Colour (m_textColour));
    g.setFont (m_textFont);
    // The text area is relative to the overlay, and text that does not fit is cut without an
    // ellipsis.
    g.drawText (m_text, m_textArea, juce::Justification (m_justification), false);
}
