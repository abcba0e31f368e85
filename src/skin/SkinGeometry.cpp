/*
 * Splits skin text into items and converts them to floats; the rectangle reader builds on the
 * number list.
 */
#include "skin/SkinGeometry.h"

#include "core/SkinValueParsers.h"

juce::Array<float> ParseSkinNumbers (const juce::String& text, int count)
{
    const auto items = SplitSkinValueItems (text);
    juce::Array<float> numbers;
    for (int i = 0; i < count && i < items.size(); ++i)
        numbers.add (items[i].getFloatValue());
    return numbers;
}

juce::Rectangle<float> ParseSkinDecimalRectangle (const juce::String& text)
{
    const auto n = ParseSkinNumbers (text, 4);
    // A text of two items gives x and y, with width and height 0.
    auto at = [&n] (int i) { return i < n.size() ? n[i] : 0.0f; };
    return { at (0), at (1), at (2), at (3) };
}
