#pragma once

#include <juce_core/juce_core.h>

/** Turns bytes from outside into text. The framework's strings assume valid UTF-8:
    a string holding a damaged sequence is stepped over by its lead byte alone and
    read past its end, so such bytes never become a juce::String. Any thread. */

/** Whether the bytes are well-formed UTF-8 without NUL: no stray or missing
    continuation bytes, no overlong forms, no surrogates, nothing above U+10FFFF. */
bool IsWellFormedUtf8 (const void* data, size_t size);

/** The text of UTF-8 bytes (one leading byte-order mark dropped), or a failed
    result naming the byte offset of the first bad sequence; `text` is then empty. */
juce::Result DecodeUtf8Text (const void* data, size_t size, juce::String& text);
