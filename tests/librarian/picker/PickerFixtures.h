#pragma once

#include "widgets/SlcItem.h"

// Picker items as the tests of the picker's view and window make them.
namespace pickerfix
{
inline SLC_ITEM Item (int id, const juce::String& number, const juce::String& name)
{
    SLC_ITEM item;
    item.id = id;
    item.number = number;
    item.name = name;
    return item;
}
} // namespace pickerfix
