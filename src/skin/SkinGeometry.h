#pragma once

#include <juce_graphics/juce_graphics.h>

/** Decimal rectangles and number lists of the skin format, read item by item as
    ParseSkinRectangle (skin/SkinRectangle.h) reads whole-number bounds: the items of
    SplitSkinValueItems, an empty or missing one 0. Stateless; any thread. */

/** Four decimal numbers x, y, width and height. */
juce::Rectangle<float> ParseSkinDecimalRectangle (const juce::String& text);

/** The first `count` items as decimals; fewer when the text has fewer items. */
juce::Array<float> ParseSkinNumbers (const juce::String& text, int count);
