#include "core/Utf8Text.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
/** The length of the well-formed sequence at p (1 to 4), or 0. */
size_t SequenceLength (const uint8_t* p, size_t left)
{
    const auto b = p[0];
    if (b != 0 && b < 0x80)
        return 1;

    // The lead byte gives the length and the range allowed for the second byte,
    // which is what rules out overlong forms, surrogates and values past U+10FFFF.
    size_t length = 0;
    uint8_t low = 0x80, high = 0xbf;
    if (b >= 0xc2 && b <= 0xdf)
        length = 2;
    else if (b >= 0xe0 && b <= 0xef)
    {
        length = 3;
        if (b == 0xe0)
            low = 0xa0;
        else if (b == 0xed)
            high = 0x9f;
    }
    else if (b >= 0xf0 && b <= 0xf4)
    {
        length = 4;
        if (b == 0xf0)
            low = 0x90;
        else if (b == 0xf4)
            high = 0x8f;
    }
    if (length == 0 || left < length || p[1] < low || p[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if ((p[i] & 0xc0) != 0x80)
            return 0;
    return length;
}

/** The offset of the first bad sequence, or `size` when there is none. */
size_t FindBadSequence (const uint8_t* bytes, size_t size)
{
    size_t at = 0;
    while (at < size)
    {
        const auto length = SequenceLength (bytes + at, size - at);
        if (length == 0)
            return at;
        at += length;
    }
    return size;
}
} // namespace

bool IsWellFormedUtf8 (const void* bytes, size_t size)
{
    return size == 0 || (bytes != nullptr && FindBadSequence (static_cast<const uint8_t*> (bytes), size) == size);
}

juce::String TextOfField (const void* field, size_t size)
{
    if (field == nullptr)
        return {};
    const auto* bytes = static_cast<const uint8_t*> (field);
    size_t length = 0;
    while (length < size && bytes[length] != 0)
        ++length;
    juce::String text;
    if (DecodeUtf8 (bytes, length, text).wasOk())
        return text;
    text.preallocateBytes (length * 2);
    for (size_t i = 0; i < length; ++i)
        text += (juce::juce_wchar) bytes[i];
    return text;
}

juce::Result DecodeUtf8 (const void* bytes, size_t size, juce::String& text)
{
    if (size == 0)
    {
        text = {};
        return juce::Result::ok();
    }
    if (bytes == nullptr)
        return juce::Result::fail ("no text");
    // The framework's strings count their bytes in an int.
    if (size > (size_t) std::numeric_limits<int>::max())
        return juce::Result::fail ("text too long");

    auto* p = static_cast<const uint8_t*> (bytes);
    size_t skipped = 0;
    if (size >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf)
        skipped = 3;
    p += skipped;
    size -= skipped;
    const auto bad = FindBadSequence (p, size);
    if (bad != size)
    {
        const juce::String offset ((juce::int64) (bad + skipped));
        return juce::Result::fail (p[bad] == 0 ? "NUL byte at offset " + offset : "not UTF-8 at offset " + offset);
    }

    // The framework reads the first byte of a range even when it is empty.
    if (size == 0)
    {
        text = {};
        return juce::Result::ok();
    }
    const auto* chars = reinterpret_cast<const char*> (p);
    text = juce::String (juce::CharPointer_UTF8 (chars), juce::CharPointer_UTF8 (chars + size));
    return juce::Result::ok();
}

juce::String TextOfEnvironment (const char* name)
{
    const char* value = name != nullptr ? std::getenv (name) : nullptr;
    juce::String text;
    if (value != nullptr)
        DecodeUtf8 (value, std::strlen (value), text);
    return text;
}
