#pragma once

#include <juce_core/juce_core.h>

#include <vector>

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

    /** One file of a firmware set's archive held in memory (the feed's archives of several
        files), by its exact path, read whole with its CRC-32 and size checked; when the
        archive holds "<path>.sha256" the file must match that digest. False, `out` empty,
        with the refusal: "Download error." for bytes that are no archive, none for a path
        the archive lacks (the send's own check refuses the empty image). */
    static bool ReadSetEntry (const juce::MemoryBlock& archive, const juce::String& path, juce::MemoryBlock& out,
                              juce::String& refusal);

    /** The first token of exactly 64 hex digits of a digest file's bytes, or "". A digest
        file is text in lines (the digest, a file name, "SHA256 (...) ="): bytes that are not
        UTF-8, or control characters but line ends, give "" before any text is made. */
    static juce::String FindDigest (const juce::MemoryBlock& bytes);

private:
    /** The refusal of a digest entry for the dump's bytes; "" when it matches. */
    static juce::String CheckDigest (juce::ZipFile& archive, int digestIndex, const std::vector<struct UNTRUSTED_ENTRY>& checks,
                                     const juce::MemoryBlock& dump, const juce::String& dumpName, bool& valid);
};
