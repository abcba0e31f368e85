#include "core/UntrustedArchive.h"

#include "core/Utf8Text.h"

#include <array>

namespace
{
constexpr uint32_t kEndOfDirectorySignature = 0x06054b50;
constexpr uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr size_t kDirectoryEntrySize = 46;
constexpr size_t kReadChunk = 64 * 1024;
// Deflate tops out near 1000:1 on runs of one byte; real content stays far below 100:1. Small
// entries may inflate as they like: they cannot cost much.
constexpr juce::int64 kMaxInflationRatio = 100;
constexpr juce::int64 kFreelyInflatedBytes = 1 << 20;

bool IsInflatedPastRatio (const UNTRUSTED_ENTRY& entry)
{
    return entry.uncompressedSize > kFreelyInflatedBytes
           && entry.uncompressedSize > kMaxInflationRatio * juce::jmax ((juce::int64) 1, entry.compressedSize);
}

uint16_t Read16 (const char* p) { return juce::ByteOrder::littleEndianShort (p); }
uint32_t Read32 (const char* p) { return juce::ByteOrder::littleEndianInt (p); }

/** Where juce::ZipFile takes the central directory to start, and how many entries it
    takes it to hold: it looks for the end record backwards from the end, in steps of
    22 bytes and at most 1 MB deep, and trusts the record's offset, moved back by 4
    when that is where the directory's first signature stands. 0 when there is none. */
juce::int64 FindDirectory (juce::InputStream& input, int& numEntries)
{
    juce::BufferedInputStream in (input, 8192);
    in.setPosition (in.getTotalLength());
    auto pos = in.getPosition();
    const auto lowest = juce::jmax ((juce::int64) 0, pos - 1048576);
    char buffer[32] = {};
    while (pos > lowest)
    {
        in.setPosition (pos - 22);
        pos = in.getPosition();
        // The step before's first bytes, for a signature across the two steps.
        memcpy (buffer + 22, buffer, 4);
        if (in.read (buffer, 22) != 22)
            return 0;
        for (int i = 0; i < 22; ++i)
        {
            if (Read32 (buffer + i) != kEndOfDirectorySignature)
                continue;
            in.setPosition (pos + i);
            in.read (buffer, 22);
            numEntries = Read16 (buffer + 10);
            auto offset = (juce::int64) Read32 (buffer + 16);
            if (offset >= 4)
            {
                in.setPosition (offset);
                if ((uint32_t) in.readInt() != kDirectoryEntrySignature)
                {
                    in.setPosition (offset - 4);
                    if ((uint32_t) in.readInt() == kDirectoryEntrySignature)
                        offset -= 4;
                }
            }
            return offset;
        }
    }
    return 0;
}

/** Whether every name juce::ZipFile would read from the directory is UTF-8; the entries'
    CRC-32 and sizes, as many as the framework reads, go to `entries`. */
bool HasUtf8EntryNames (juce::InputStream& in, std::vector<UNTRUSTED_ENTRY>& entries)
{
    entries.clear();
    int numEntries = 0;
    const auto start = FindDirectory (in, numEntries);
    if (start < 0 || start >= in.getTotalLength())
        return true; // the framework reads no entries
    const auto size = (size_t) (in.getTotalLength() - start);
    in.setPosition (start);
    juce::MemoryBlock directory;
    if (in.readIntoMemoryBlock (directory, (ssize_t) size) != size)
        return true;

    size_t pos = 0;
    for (int i = 0; i < numEntries && pos + kDirectoryEntrySize <= size; ++i)
    {
        const auto* entry = static_cast<const char*> (directory.getData()) + pos;
        const size_t nameLength = Read16 (entry + 28);
        if (pos + kDirectoryEntrySize + nameLength > size)
            break;
        if (! IsWellFormedUtf8 (entry + kDirectoryEntrySize, nameLength))
            return false;
        entries.push_back ({ Read32 (entry + 16), (juce::int64) Read32 (entry + 20), (juce::int64) Read32 (entry + 24) });
        pos += kDirectoryEntrySize + nameLength + Read16 (entry + 30) + Read16 (entry + 32);
    }
    return true;
}
} // namespace

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream,
                                                     std::vector<UNTRUSTED_ENTRY>& entries)
{
    if (stream == nullptr || ! HasUtf8EntryNames (*stream, entries))
        return nullptr;
    auto archive = std::make_unique<juce::ZipFile> (stream.release(), true);
    // Both walks read the same directory; entries that do not line up cannot be checked.
    if ((size_t) archive->getNumEntries() != entries.size())
        return nullptr;
    return archive;
}

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (const juce::File& file, std::vector<UNTRUSTED_ENTRY>& entries)
{
    auto stream = std::make_unique<juce::FileInputStream> (file);
    if (! stream->openedOk())
        return nullptr;
    return OpenUntrustedArchive (std::move (stream), entries);
}

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream)
{
    std::vector<UNTRUSTED_ENTRY> entries;
    return OpenUntrustedArchive (std::move (stream), entries);
}

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (const juce::File& file)
{
    std::vector<UNTRUSTED_ENTRY> entries;
    return OpenUntrustedArchive (file, entries);
}

uint32_t ComputeCrc32 (uint32_t crc, const void* bytes, size_t size)
{
    // Eight tables, eight bytes a step: checking a firmware archive must not take much
    // longer than its digest.
    static const auto tables = []
    {
        std::array<std::array<uint32_t, 256>, 8> t {};
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i)
            for (size_t k = 1; k < 8; ++k)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        return t;
    }();
    crc = ~crc;
    const auto* p = static_cast<const uint8_t*> (bytes);
    for (; size >= 8; size -= 8, p += 8)
    {
        const uint32_t lo = crc ^ ((uint32_t) p[0] | (uint32_t) p[1] << 8 | (uint32_t) p[2] << 16 | (uint32_t) p[3] << 24);
        const uint32_t hi = (uint32_t) p[4] | (uint32_t) p[5] << 8 | (uint32_t) p[6] << 16 | (uint32_t) p[7] << 24;
        crc = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^ tables[4][lo >> 24]
              ^ tables[3][hi & 0xFF] ^ tables[2][(hi >> 8) & 0xFF] ^ tables[1][(hi >> 16) & 0xFF] ^ tables[0][hi >> 24];
    }
    for (; size > 0; --size, ++p)
        crc = tables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

bool ReadCheckedArchiveEntry (juce::ZipFile& archive, int index, const std::vector<UNTRUSTED_ENTRY>& entries,
                              size_t maxBytes, juce::MemoryBlock& out)
{
    out.reset();
    if (index < 0 || (size_t) index >= entries.size() || index >= archive.getNumEntries())
        return false;
    const auto& expected = entries[(size_t) index];
    if (expected.uncompressedSize < 0 || (juce::uint64) expected.uncompressedSize > (juce::uint64) maxBytes
        || IsInflatedPastRatio (expected))
        return false;
    std::unique_ptr<juce::InputStream> in (archive.createStreamForEntry (index));
    if (in == nullptr)
        return false;
    // The claimed size only bounds the read: the block grows with the bytes that arrive.
    const auto size = (size_t) expected.uncompressedSize;
    size_t got = 0;
    bool overrun = false;
    {
        juce::MemoryOutputStream sink (out, false);
        juce::HeapBlock<char> chunk (kReadChunk);
        for (;;)
        {
            const int n = in->read (chunk.get(), (int) kReadChunk);
            if (n <= 0)
                break;
            // A byte past the directory's size is as much a fault as one short of it.
            if (got + (size_t) n > size)
            {
                overrun = true;
                break;
            }
            sink.write (chunk.get(), (size_t) n);
            got += (size_t) n;
        }
    }
    if (overrun || got != size || ComputeCrc32 (0, out.getData(), out.getSize()) != expected.crc32)
    {
        out.reset();
        return false;
    }
    return true;
}
