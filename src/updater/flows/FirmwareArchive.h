#pragma once

#include <juce_core/juce_core.h>

/** The one .syx dump of a firmware archive (a .zip of the dump and an optional SHA-256
    digest), read whole with its CRC-32 and size checked and, where a digest is given,
    its digest too. Pure; any thread. */
class FirmwareArchive
{
public:
    /** A dump larger than this is not read: no device takes an image of that size. */
    static constexpr size_t kMaxDumpBytes = (size_t) 256 << 20;

    /** True with the dump's bytes and file name; false with the text that refuses it. */
    static bool ReadDump (const juce::File& archive, juce::MemoryBlock& dump, juce::String& dumpName,
                          juce::String& refusal);

    /** The first token of exactly 64 hex digits of a digest file, or "". */
    static juce::String FindDigest (const juce::String& text);
};
