#pragma once

#include <juce_graphics/juce_graphics.h>

/** Rectangles of the skin format: four numbers x, y, width and height separated by any
    of ",; \t\r\n". Runs of separators count as one, so "1, 2, 3, 4" reads as written;
    missing numbers are 0. Stateless; any thread. */

/** Four integers, each read as the skin reads an integer. */
juce::Rectangle<int> ParseSkinBounds (const juce::String& text);

/** Four decimal numbers. */
juce::Rectangle<float> ParseSkinDecimalRectangle (const juce::String& text);

/** The leading numbers of such a list, at most `count` of them, as decimals. */
juce::Array<float> ParseSkinNumbers (const juce::String& text, int count);
