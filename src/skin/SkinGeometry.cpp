#include "skin/SkinGeometry.h"

#include "core/SkinValueParsers.h"

namespace
{
juce::StringArray NumberItems (const juce::String& text)
{
    auto items = SplitSkinValueItems (text);
    items.removeEmptyStrings();
    return items;
}
} // namespace

juce::Array<float> ParseSkinNumbers (const juce::String& text, int count)
{
    juce::Array<float> numbers;
    for (const auto& item : NumberItems (text))
    {
        if (numbers.size() >= count)
            break;
        numbers.add (item.getFloatValue());
    }
    return numbers;
}

juce::Rectangle<int> ParseSkinBounds (const juce::String& text)
{
    const auto items = NumberItems (text);
    int v[4] = {};
    for (int i = 0; i < 4 && i < items.size(); ++i)
        v[i] = ParseSkinInteger (items[i]);
    return { v[0], v[1], v[2], v[3] };
}

juce::Rectangle<float> ParseSkinDecimalRectangle (const juce::String& text)
{
    const auto n = ParseSkinNumbers (text, 4);
    auto at = [&n] (int i) { return i < n.size() ? n[i] : 0.0f; };
    return { at (0), at (1), at (2), at (3) };
}
