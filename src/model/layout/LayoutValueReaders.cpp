/*
 * Turns attribute texts of the layout files into numbers, lists and firmware gates. Results go
 * into variables or objects the caller passes in: the pair and placement readers overwrite their
 * targets, the controlling values are appended, and a gate is touched only when its attribute is
 * present.
 */
#include "model/layout/LayoutValueReaders.h"

#include "core/SkinValueParsers.h"

namespace LayoutValues
{
// With "," as separator, "a, ,b" gives the two items "a" and "b", so an item's index need not
// match its position in the text.
juce::StringArray Items (const juce::String& text, const char* separators)
{
    juce::StringArray items;
    for (const auto& item : SplitAtEach (text, separators))
        if (item.trim().isNotEmpty())
            items.add (item.trim());
    return items;
}

// Both targets are written even when the text is too short, so a value the caller had set before
// does not survive as a default.
void ReadPair (const juce::String& text, int& first, int& second)
{
    const auto items = SplitSkinValueItems (text);
    first = ParseSkinInteger (items[0]);
    second = ParseSkinInteger (items[1]);
}

// The order in the text is x, y, width, height, with the same rule for missing items as ReadPair.
void ReadPlacement (const juce::String& text, float& x, float& y, float& width, float& height)
{
    const auto items = SplitSkinValueItems (text);
    x = (float) ParseRealNumber (items[0]);
    y = (float) ParseRealNumber (items[1]);
    width = (float) ParseRealNumber (items[2]);
    height = (float) ParseRealNumber (items[3]);
}

// An element with neither attribute leaves the gates of the object as they were.
void ReadGates (const juce::XmlElement& element, VersionControl& gated)
{
    int major = 0, minor = 0;
    if (element.hasAttribute ("version_gtet"))
    {
        ReadPair (element.getStringAttribute ("version_gtet"), major, minor);
        gated.SetLowerGate ((uint32_t) major, (uint32_t) minor);
    }
    if (element.hasAttribute ("version_lt"))
    {
        // The two variables are shared with the lower gate, which does no harm because ReadPair
        // overwrites both: "version_lt" never inherits a minor number from "version_gtet".
        ReadPair (element.getStringAttribute ("version_lt"), major, minor);
        gated.SetUpperGate ((uint32_t) major, (uint32_t) minor);
    }
}

// Both lists are added to and not cleared, so a second call on the same lists keeps the earlier
// values.
void ReadControllingValues (const juce::XmlElement& element, std::vector<int16_t>& values, juce::StringArray& texts)
{
    // "1,2, 2" adds 1, 2 and 2; each number is narrowed to 16 bits to fit the list.
    if (element.hasAttribute ("controllingParamValue"))
        for (const auto& item : SplitAtEach (element.getStringAttribute ("controllingParamValue"), ","))
            values.push_back ((int16_t) ParseSkinInteger (item.trim()));
    // Items is not used here because it would trim the texts and drop empty ones: "On, Off" gives
    // "On" and " Off" with its leading space.
    if (element.hasAttribute ("controllingParamStrValue"))
        texts.addArray (SplitAtEach (element.getStringAttribute ("controllingParamStrValue"), ","));
}
} // namespace LayoutValues
