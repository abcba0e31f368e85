/*
 * Packs a text into the 16-bit values of text parameters, one byte to a character and two bytes to
 * a value.
 */
#include "device/family/TextParamEncoding.h"

uint8_t LatinByteOfNameCharacter (juce::juce_wchar c)
{
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return (uint8_t) c;
    // A character Latin-1 has no byte for would read back as another one.
    return c > 0xFF ? (uint8_t) '?' : (uint8_t) ' ';
}

std::vector<int> EncodeTextParams (const juce::String& text, int size)
{
    if (size <= 0)
        return {};
    std::vector<uint8_t> bytes ((size_t) size + 1, 0);
    const auto trimmed = text.trim();
    auto p = trimmed.getCharPointer();
    for (int i = 0; i < size && ! p.isEmpty(); ++i)
    {
        const auto c = p.getAndAdvance();
        bytes[(size_t) i] = LatinByteOfNameCharacter (c);
    }
    std::vector<int> words;
    // With size 10 and "AB", the first value is 65 + 256 * 66 = 16961 and the other four are 0.
    for (int k = 0; k < size / 2; ++k)
        words.push_back (bytes[(size_t) (2 * k)] + 256 * bytes[(size_t) (2 * k + 1)]);
    return words;
}
