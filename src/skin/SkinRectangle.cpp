/*
 * Reads rectangles and number lists from skin text through one item splitter, whole numbers with
 * ParseSkinInteger and decimals with ParseRealNumber. Missing items become 0 in a rectangle but
 * simply shorten a number list.
 */
#include "skin/SkinRectangle.h"

#include "core/SkinValueParsers.h"

juce::Rectangle<int> ParseSkinRectangle (const juce::String& text)
{
    const auto items = SplitSkinValueItems (text);
    auto item = [&] (int i) { return i < items.size() ? ParseSkinInteger (items[i]) : 0; };
    return { item (0), item (1), item (2), item (3) };
}

juce::Array<float> ParseSkinNumbers (const juce::String& text, int count)
{
    const auto items = SplitSkinValueItems (text);
    juce::Array<float> numbers;
    // A count of zero or less gives an empty array.
    for (int i = 0; i < count && i < items.size(); ++i)
        numbers.add ((float) ParseRealNumber (items[i]));
    return numbers;
}

juce::Rectangle<float> ParseSkinFloatRectangle (const juce::String& text)
{
    const auto n = ParseSkinNumbers (text, 4);
    auto item = [&n] (int i) { return i < n.size() ? n[i] : 0.0f; };
    return { item (0), item (1), item (2), item (3) };
}
