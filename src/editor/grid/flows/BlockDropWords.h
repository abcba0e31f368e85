#pragma once

#include <juce_core/juce_core.h>

/** What a grid tile says of a dropped file that is no block file: what the file is and
    where it goes instead, from its bytes (a .syx tells its kind by its messages) and its
    name. Empty for a file it cannot tell: the block library's own refusal then stands.
    Pure; any thread. */
juce::String WhereADroppedFileGoes (const juce::String& fileName, const juce::MemoryBlock& bytes);

/** The most of a dropped file read to tell its kind: a preset bank or a cab bank fits. */
constexpr size_t kDroppedFileLookBytes = 8 * 1024 * 1024;
