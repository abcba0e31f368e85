#pragma once

#include <juce_graphics/juce_graphics.h>

/** x, y, width and height from the first four items of SplitSkinValueItems, each read as
    ParseSkinInteger; a missing item is 0. The skin readers' one way to read bounds.
    Stateless; any thread. */
juce::Rectangle<int> ParseSkinRectangle (const juce::String& text);

/** The same four items read as ParseRealNumber, for rectangles in fractions of a pixel. */
juce::Rectangle<float> ParseSkinFloatRectangle (const juce::String& text);

/** The first `count` items, as decimal numbers (an empty item is 0); fewer when the text
    has fewer items. */
juce::Array<float> ParseSkinNumbers (const juce::String& text, int count);
