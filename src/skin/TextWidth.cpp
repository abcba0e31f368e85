/*
 * Measures text in a font through JUCE, answering 0 for an empty text without asking the font.
 */
#include "skin/TextWidth.h"

#include <cmath>

float GetTextWidth (const juce::Font& font, const juce::String& text)
{
    return text.isEmpty() ? 0.0f : font.getStringWidthFloat (text);
}

int GetTextWidthCeil (const juce::Font& font, const juce::String& text)
{
    return text.isEmpty() ? 0 : (int) std::ceil (font.getStringWidthFloat (text));
}
