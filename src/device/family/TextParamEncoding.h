#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The byte the device keeps for a character of a name: its Latin-1 code for the
    printable characters (32 to 126, 160 to 255), '?' for a character Latin-1 cannot
    hold, a space for a control character. */
uint8_t LatinByteOfNameCharacter (juce::juce_wchar c);

/** The values of the size / 2 parameters that hold a text on the device, two
    characters to a parameter (the first in the low byte). The text is trimmed and cut
    to `size` characters, one Latin-1 byte each (LatinByteOfNameCharacter), as the device
    keeps its names. Unused bytes are 0. Any thread. */
std::vector<int> EncodeTextParams (const juce::String& text, int size);

/** A song, section or set-list name: ten characters in five parameters. */
constexpr int kNameParamChars = 10;
