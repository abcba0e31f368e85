#pragma once

#include <juce_graphics/juce_graphics.h>

/** x, y, width and height from the first four items of SplitSkinValueItems, each read as
    ParseSkinInteger; a missing item is 0. The skin readers' one way to read bounds.
    Stateless; any thread. */
juce::Rectangle<int> ParseSkinRectangle (const juce::String& text);
