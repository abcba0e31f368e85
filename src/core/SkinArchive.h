#pragma once

#include <juce_core/juce_core.h>

/** No skin archive entry larger than this is read; the shipped entries are far smaller. */
constexpr juce::int64 kMaxSkinEntryBytes = 64 * 1024 * 1024;

/** Reads a stream to its end into `data`, refusing (false, data empty) more than
    `limit` bytes: a damaged or hostile archive may claim or inflate to any size. */
bool ReadStreamBounded (juce::InputStream& in, juce::int64 limit, juce::MemoryBlock& data);

/** Reads a file whole into `data`, refusing one larger than `limit` bytes; the failure
    says why ("unreadable" or "larger than N bytes"). */
juce::Result ReadFileBounded (const juce::File& file, juce::int64 limit, juce::MemoryBlock& data);

/** Reads the named entry (exact name) of an archive whole, at most kMaxSkinEntryBytes.
    False when there is no such entry or it cannot be read within the limit. */
bool ReadArchiveEntry (juce::ZipFile& archive, const juce::String& entryName, juce::MemoryBlock& data);
