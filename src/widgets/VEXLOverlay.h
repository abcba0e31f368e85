#pragma once

#include "skin/SkinManager.h"

/** A plain cover: either one colour over its whole area, or an image with a line of
    text drawn on it. Owned by the window it covers; message thread only. */
class VEXLOverlay : public juce::Component
{
public:
    /** An image overlay at (x, y) of the image's size (0 by 0 without one). The font is
        the store's typeface of that name at the given height, when both are given. */
    VEXLOverlay (const SkinManager* skin, const juce::String& componentName, const juce::Image& image, int x, int y,
                 float fontHeight, const juce::String& fontName, juce::uint32 textColour, int textX, int textY,
                 int textWidth, int textHeight, int justification);
    /** A colour overlay of that size. */
    VEXLOverlay (juce::uint32 fillColour, int height, int width);

    void SetText (const juce::String& text);
    const juce::String& GetText() const { return m_text; }

    void paint (juce::Graphics& g) override;

private:
    juce::Image m_image;
    int m_x = 0, m_y = 0;
    juce::Font m_textFont;
    juce::uint32 m_textColour = 0;
    juce::uint32 m_fillColour = 0;
    juce::Rectangle<int> m_textArea;
    int m_justification = 0;
    juce::String m_text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLOverlay)
};
