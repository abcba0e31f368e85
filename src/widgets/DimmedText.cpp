#include "widgets/DimmedText.h"

#include "skin/TextWidth.h"

void DimmedText::SetUseAlpha (bool use)
{
    if (use == m_useAlpha)
        return;
    m_useAlpha = use;
    DimmingChanged();
}

void DimmedText::SetAlpha (float alpha)
{
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    DimmingChanged();
}

void DimmedText::SetUseCharMask (bool use)
{
    if (use == m_useCharMask)
        return;
    m_useCharMask = use;
    DimmingChanged();
}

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
    auto rest = text.substring (m_charMaskIndex);
    // A name shorter than the mask shows the room it leaves, a place for each character:
    // with the mask on, a short name looked as it did with it off.
    if (m_charMaskIndex > 0 && text.length() < m_charMaskIndex)
        rest = juce::String::repeatedString ("_", m_charMaskIndex - text.length());
    g.drawText (rest, area, justification, false);
}
