#include "device/family/TextParamEncoding.h"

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
        bytes[(size_t) i] = c >= 32 && c <= 126 ? (uint8_t) c : (uint8_t) ' ';
    }
    std::vector<int> words;
    for (int k = 0; k < size / 2; ++k)
        words.push_back (bytes[(size_t) (2 * k)] + 256 * bytes[(size_t) (2 * k + 1)]);
    return words;
}
