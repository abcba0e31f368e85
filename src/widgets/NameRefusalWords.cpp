/*
 * Puts a refused character into words and remembers what one edit has already been told, so that
 * Explain receives only a refusal with news in it.
 */
#include "widgets/NameRefusalWords.h"

#include <utility>

juce::String NameCharacterInWords (juce::juce_wchar c)
{
    // The space is excluded too and reads U+0020.
    if (c > 0x20 && c <= 0xFF && c != 0x7F && ! (c >= 0x80 && c < 0xA0))
        return juce::String::charToString (c);
    return "U+" + juce::String::toHexString ((int) c).toUpperCase().paddedLeft ('0', 4);
}

juce::String NameRefusalMemory::Tell (const NAME_INPUT_REFUSAL& refusal, int maxLength)
{
    NAME_INPUT_REFUSAL told;
    bool fresh = false;
    for (auto c : refusal.characters)
        if (! m_characters.containsChar (c))
        {
            m_characters << juce::String::charToString (c);
            fresh = true;
        }
    if (fresh)
        told.characters = m_characters;
    // The exchange runs only for a refusal with a cut, so others do not use up the one telling.
    told.cut = refusal.cut && ! std::exchange (m_saidCut, true);
    return NameInputFilter::Explain (told, maxLength);
}
