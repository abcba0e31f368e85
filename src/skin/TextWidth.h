#pragma once

#include <juce_graphics/juce_graphics.h>

/** Width of the text in the font; 0 for an empty text. */
float GetTextWidth (const juce::Font& font, const juce::String& text);

/** The same width rounded up. */
int GetTextWidthCeil (const juce::Font& font, const juce::String& text);
