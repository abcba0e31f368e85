#include "skin/SkinRectangle.h"

#include "core/SkinValueParsers.h"

juce::Rectangle<int> ParseSkinRectangle (const juce::String& text)
{
    const auto items = SplitSkinValueItems (text);
    auto item = [&] (int i) { return i < items.size() ? ParseSkinInteger (items[i]) : 0; };
    return { item (0), item (1), item (2), item (3) };
}
