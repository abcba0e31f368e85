#include "core/Utf8Text.h"

#include <limits>

bool DecodeUtf8 (const void* bytes, size_t size, juce::String& text)
{
    const auto* chars = static_cast<const char*> (bytes);
    if (size > 0
        && (chars == nullptr || size > (size_t) std::numeric_limits<int>::max()
            || ! juce::CharPointer_UTF8::isValidString (chars, (int) size)))
        return false;
    text = juce::String::fromUTF8 (chars, (int) size);
    return true;
}
