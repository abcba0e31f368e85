#pragma once

#include <juce_core/juce_core.h>

/** The text of bytes from outside (files, archive entries). False, leaving `text` as
    it was, when they are not UTF-8: the framework would make a string of them all the
    same, of whatever characters the broken sequences happen to give. Any thread. */
bool DecodeUtf8 (const void* bytes, size_t size, juce::String& text);
inline bool DecodeUtf8 (const juce::MemoryBlock& block, juce::String& text)
{
    return DecodeUtf8 (block.getData(), block.getSize(), text);
}
