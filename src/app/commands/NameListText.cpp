/*
 * Turns name lists into export text, one line per name: the numbers for a list are made first,
 * then joined by index with the trimmed names.
 */
#include "app/commands/NameListText.h"

#include "core/GeneralHelpers.h"
#include "device/link/SysExUtils.h"

#include <cstring>

namespace
{
juce::StringArray Numbers (int first, int count, const juce::String& prefix)
{
    juce::StringArray numbers;
    AppendNumberedStrings (first, count, prefix, "  ", true, numbers);
    return numbers;
}
} // namespace

juce::String NameListText::PresetList (const juce::StringArray& names, int base)
{
    const auto numbers = Numbers (base, names.size(), {});
    juce::String text;
    for (int i = 0; i < names.size(); ++i)
        text << numbers[i] << "\t" << names[i].trim() << "\n";
    return text;
}

juce::String NameListText::CabList (const std::vector<CAB_BANK>& banks)
{
    juce::String text;
    for (const auto& bank : banks)
    {
        // Numbers are made per bank, so counting restarts at 1 and the padding follows that bank's
        // own length: 120 names start at 001, 40 names at 01.
        const auto numbers = Numbers (1, bank.names.size(), bank.prefix);
        for (int i = 0; i < bank.names.size(); ++i)
            text << numbers[i] << bank.names[i].trim() << (bank.marks[i] ? " (*)" : "") << "\r\n";
    }
    return text;
}

juce::String NameListText::NamList (const juce::Array<NAM_SLOT_INFO>& slots)
{
    const auto numbers = Numbers (1, slots.size(), {});
    juce::String text;
    for (int i = 0; i < slots.size(); ++i)
    {
        // The reference keeps the array type; a plain auto would decay to a pointer and sizeof
        // would give the pointer's size.
        const auto& name = slots.getReference (i).name;
        // Latin-1, as the unit holds the name; the file is written as UTF-8.
        text << numbers[i] << "\t"
             << Latin1OfField (name, sizeof (name)).trim() << "\n";
    }
    return text;
}
