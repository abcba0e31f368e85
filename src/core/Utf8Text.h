#pragma once

#include <juce_core/juce_core.h>

/** Bytes from outside (files, archive entries, names in binary files) become text only
    through here. The framework's strings assume valid UTF-8: a string holding a damaged
    sequence is stepped over by its lead byte alone and read past its end, and the
    framework makes one of any bytes it is given. Any thread. */

/** Whether the bytes are well-formed UTF-8 without NUL: no stray or missing
    continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF. */
bool IsWellFormedUtf8 (const void* bytes, size_t size);

/** The text of UTF-8 bytes, one leading byte-order mark dropped. When they are not
    well-formed, a failed result naming the byte offset of the first bad sequence, and
    `text` is left as it was. */
juce::Result DecodeUtf8 (const void* bytes, size_t size, juce::String& text);
inline juce::Result DecodeUtf8 (const juce::MemoryBlock& block, juce::String& text)
{
    return DecodeUtf8 (block.getData(), block.getSize(), text);
}

/** The text of a fixed-size name field from outside (a device's record, a binary file's
    header): its bytes up to the first NUL or the field's end, as UTF-8 when they are
    well-formed, else each byte as its Latin-1 character. Nothing past the field is read. */
juce::String TextOfField (const void* field, size_t size);

/** The value of an environment variable, or empty when it is unset or not well-formed
    UTF-8 (the framework's own reader makes a string of any bytes). */
juce::String TextOfEnvironment (const char* name);
