#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The texts of the "Export Names As Text" files, built from the names the device
    manager holds. Numbers are zero-padded to the digit count of the list's length and
    followed by two spaces. Pure functions, any thread. */
namespace NameListText
{
/** "000  \tName\n" per preset, numbered from `base`. */
juce::String PresetList (const juce::StringArray& names, int base);

/** One bank of cab names: its prefix ("F1.", "U2.") and a mark per name. */
struct CAB_BANK
{
    juce::String prefix;
    juce::StringArray names;
    juce::Array<bool> marks;
};

/** "F1.001  Name (*)\r\n" per cab, numbered from 1 within each bank; " (*)" marks. */
juce::String CabList (const std::vector<CAB_BANK>& banks);

/** "1  \tName\n" per NAM slot, numbered from 1; the name is the record's first 32 bytes. */
juce::String NamList (const juce::Array<NAM_SLOT_INFO>& slots);
} // namespace NameListText
