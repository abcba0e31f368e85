#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <vector>

/** What the archive's directory says of one entry, which juce::ZipFile does not check. */
struct UNTRUSTED_ENTRY
{
    uint32_t crc32 = 0;
    juce::int64 compressedSize = 0;
    juce::int64 uncompressedSize = 0;
    /** Its packed bytes, as claimed, run past the end of the archive. */
    bool claimsBytesPastTheEnd = false;
    /** Bytes read from the archive so far, shared by its entries: what inflating an entry
        really consumed, whatever its directory claims. */
    std::shared_ptr<const std::atomic<juce::int64>> archiveBytesRead;
};

/** Opens a zip archive that comes from outside (a file the user chose, bytes of any
    origin). Null when it cannot be opened, or when its directory, walked the way
    juce::ZipFile walks it, names an entry in anything but UTF-8: the framework would
    make a name of whatever characters the broken sequences happen to give. Null too
    when the directory starts further before its end record than the record's own size
    of it says: the framework reads it all from there to the file's end; and when that
    size is more than the bytes before the end record, or than kMaxArchiveDirectoryBytes.
    The archive reads its entries through the one stream. Any thread. */
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream);
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (const juce::File& file);
/** As above, with the CRC-32 and sizes of each entry in the archive's index order. */
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream,
                                                     std::vector<UNTRUSTED_ENTRY>& entries);
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (const juce::File& file, std::vector<UNTRUSTED_ENTRY>& entries);
/** As above; when null, `refusal` says why (in English, for a log or a test). */
std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream,
                                                     std::vector<UNTRUSTED_ENTRY>& entries, juce::String& refusal);

/** The largest directory an archive may have: some 10,000 entries, where a firmware set
    has a few files and a skin a few hundred. The framework reads the directory whole. */
constexpr juce::int64 kMaxArchiveDirectoryBytes = 1 << 20;

/** Reads one entry whole, the block growing as bytes arrive. False, `out` empty, when it
    cannot be opened, is larger than maxBytes, claims packed bytes past the archive's end,
    inflates (as claimed, or as read from the packed bytes it really consumed) more than
    100:1 beyond its first MB, or its bytes differ in size or CRC-32 from what the directory says: the
    framework inflates a damaged entry to the right size with the wrong bytes. */
bool ReadCheckedArchiveEntry (juce::ZipFile& archive, int index, const std::vector<UNTRUSTED_ENTRY>& entries,
                              size_t maxBytes, juce::MemoryBlock& out);

/** The CRC-32 of zip (and PNG), continued from `crc` (0 to start). */
uint32_t ComputeCrc32 (uint32_t crc, const void* bytes, size_t size);
