/*
 * Decides what the column's drop-downs offer, using only numbers and strings, with no device or
 * widget and no state kept between calls. For a value, PlanPedlValueList gives the range or asks
 * for the preset list, and MakePedlListItems then turns names into entries. The other functions
 * size channel lists, split a raw text in two and choose a ring colour.
 */
#include "footctl/PedlFunctionLists.h"

#include "core/GeneralHelpers.h"

namespace
{
    constexpr int kPresetCategory = 2;
    constexpr int kRingOff = 12;
}

bool MakePedlListItems (const juce::StringArray* names, int count, int first, PEDL_LIST_ITEMS& out)
{
    out = {};
    if (names == nullptr || count <= 0)
        return false;
    const int available = juce::jmin (count, names->size());
    for (int i = 0; i < available; ++i)
    {
        const auto& name = (*names)[i];
        // Skipped, but its position still counts: "A", "", "C" with first 1 give ids 1 and 3. If
        // all names are empty, the result is an empty list and still true.
        if (name.isEmpty())
            continue;
        out.texts.add (name);
        out.ids.add (first + i);
    }
    AppendNumberedStrings (1, out.texts.size(), {}, "  ", true, out.captions);
    return true;
}

PEDL_VALUE_SOURCE PlanPedlValueList (int category, int function, int valueIndex, const PEDL_VALUE_DESC& desc,
                                     int bankSize)
{
    PEDL_VALUE_SOURCE source;
    source.first = desc.lowest;
    int highest = desc.highest;
    if (category == kPresetCategory)
    {
        const bool presetValue = (function == 0 && valueIndex == 0) || (function == 2 && valueIndex <= 1)
                              || (function == 4 && (valueIndex == 2 || valueIndex == 3));
        if (presetValue)
        {
            // The count stays 0 here; the caller has to test presets before it uses count.
            source.presets = true;
            return source;
        }
        const bool bankValue = (function == 1 && valueIndex == 0) || (function == 3 && valueIndex <= 1);
        // The bank size replaces the described maximum: lowest 1 and bank size 8 give 8 entries. A
        // bank size of 0 gives none, and the value is then typed.
        if (bankValue)
            highest = bankSize;
    }
    source.count = juce::jmax (0, highest - desc.lowest + 1);
    return source;
}

int PedlChannelListCount (int function, int valueIndex, int channelCount)
{
    switch (function)
    {
        case 1: return valueIndex == 1 ? channelCount : -1;
        case 2: return valueIndex == 1 || valueIndex == 2 ? channelCount : -1;
        case 3:
            if (valueIndex == 3)
                return channelCount;
            // One fewer than the channels, but at least 1: 4 channels give 3, and 0 or 1 give 1.
            return valueIndex == 4 ? juce::jmax (1, channelCount - 1) : -1;
        default: return -1;
    }
}

void SplitPedlLcdText (const juce::String& raw, juce::String& tap, juce::String& hold)
{
    // Two fields of 11 characters. A shorter text leaves hold empty; leading blanks are kept.
    tap = raw.substring (0, 11).trimEnd();
    hold = raw.substring (11, 22).trimEnd();
}

int PedlDefaultRingColour (int category, int function, int defaultColour)
{
    // Here the function picks the colour: function 2 gives 2, function 6 gives 12.
    if (category == 8)
    {
        static const int looper[] = { 1, 4, 2, 5, 7, 9 };
        return function >= 0 && function < 6 ? looper[function] : kRingOff;
    }
    // Categories 0 and below, 9, and 14 and up ignore the default colour.
    if (category <= 0 || category == 9 || category >= 14)
        return kRingOff;
    return defaultColour;
}
