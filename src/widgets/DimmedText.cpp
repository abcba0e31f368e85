#include "widgets/DimmedText.h"

#include "skin/TextWidth.h"

void DimmedText::SetCharMask (bool use, int index, float alpha)
{
    m_useCharMask = use;
    m_charMaskIndex = index;
    m_charMaskAlpha = alpha;
}

void DimmedText::DrawMasked (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                             juce::Justification justification, const juce::Font& font, juce::Colour head,
                             juce::Colour tail, bool wholePixels) const
{
    const auto first = text.substring (0, m_charMaskIndex);
    g.setColour (head);
    g.drawText (first, area, justification, false);
    const auto shift = GetTextWidth (font, first);
    area = area.withX (area.getX() + (wholePixels ? (float) juce::roundToInt (shift) : shift)).withWidth (area.getWidth());
    g.setColour (tail);
    g.drawText (text.substring (m_charMaskIndex), area, justification, false);
}
