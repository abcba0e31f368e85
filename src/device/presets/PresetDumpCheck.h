#pragma once

#include <juce_core/juce_core.h>

/* The one check that a preset file is whole, made before a preset reaches the unit or the
   edit buffer, and the words for one that is not. */

/** The header function byte of a preset dump's first message. */
constexpr uint8_t kPresetDumpFunction = 0x77;

/** Whether each preset dump the file's bytes hold (one, or a bank's) passes the
    translator's frame, sums, word count and data checksum for that model; false for bytes
    that hold none. Bytes after the last message's end are not looked at. Any thread. */
bool ArePresetDumpsWhole (const juce::MemoryBlock& file, uint8_t model);

/** Said of a damaged preset file the user chose. */
extern const char* const kDamagedPresetText;
