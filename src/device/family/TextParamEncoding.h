#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The values of the size / 2 parameters that hold a text on the device, two
    characters to a parameter (the first in the low byte). The text is trimmed and cut
    to `size` characters, one byte each: the device keeps 7-bit text, so codes 32 to 126
    stay as they are and any other character becomes a space, which also keeps a UTF-8
    name from overflowing its bytes. Unused bytes are 0. Any thread. */
std::vector<int> EncodeTextParams (const juce::String& text, int size);

/** A song, section or set-list name: ten characters in five parameters. */
constexpr int kNameParamChars = 10;
