#pragma once

#include "widgets/NameInputFilter.h"

/** The character as a refusal's words show it: itself within Latin-1, else its code
    ("U+1F600"), which the bubble's font draws whatever the character. */
juce::String NameCharacterInWords (juce::juce_wchar c);

/** What one edit has said of its refusals: each new character left out is told with every
    one left out before it, and a cut once. Pure text. */
class NameRefusalMemory
{
public:
    NameRefusalMemory() = default;

    /** The words for the bubble now, or empty when the refusal tells nothing new. */
    juce::String Tell (const NAME_INPUT_REFUSAL& refusal, int maxLength);

private:
    juce::String m_characters;
    bool m_saidCut = false;

    JUCE_DECLARE_NON_COPYABLE (NameRefusalMemory)
};
