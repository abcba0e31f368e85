#include "core/UntrustedArchive.h"

#include "core/Utf8Text.h"

#include <array>

namespace
{
constexpr uint32_t kEndOfDirectorySignature = 0x06054b50;
constexpr uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
// What may stand between the directory and its end record: the zip64 records, the
// framework's four bytes of leeway.
constexpr juce::int64 kDirectorySlack = 1024;
constexpr size_t kDirectoryEntrySize = 46;
constexpr size_t kReadChunk = 64 * 1024;
// Deflate tops out near 1000:1 on runs of one byte; real content stays far below 100:1. Small
// entries may inflate as they like: they cannot cost much.
constexpr juce::int64 kMaxInflationRatio = 100;
constexpr juce::int64 kFreelyInflatedBytes = 1 << 20;

bool IsInflatedPastRatio (juce::int64 packed, juce::int64 unpacked)
{
    return unpacked > kFreelyInflatedBytes && unpacked > kMaxInflationRatio * juce::jmax ((juce::int64) 1, packed);
}

uint16_t Read16 (const char* p) { return juce::ByteOrder::littleEndianShort (p); }
uint32_t Read32 (const char* p) { return juce::ByteOrder::littleEndianInt (p); }

/** Where juce::ZipFile takes the central directory to start, and how many entries it
    takes it to hold: it looks for the end record backwards from the end, in steps of
    22 bytes and at most 1 MB deep, and trusts the record's offset, moved back by 4
    when that is where the directory's first signature stands. */
struct DIRECTORY
{
    bool found = false;
    juce::int64 start = 0;
    int numEntries = 0;
    juce::int64 endRecord = 0;   // where the end record stands
    juce::int64 claimedSize = 0; // the directory's size as the end record gives it
};

DIRECTORY FindDirectory (juce::InputStream& input)
{
    DIRECTORY found;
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
            return found;
        for (int i = 0; i < 22; ++i)
        {
            if (Read32 (buffer + i) != kEndOfDirectorySignature)
                continue;
            in.setPosition (pos + i);
            in.read (buffer, 22);
            found.found = true;
            found.endRecord = pos + i;
            found.numEntries = Read16 (buffer + 10);
            found.claimedSize = (juce::int64) Read32 (buffer + 12);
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
            found.start = offset;
            return found;
        }
    }
    return found;
}

/** Whether the packed bytes an entry claims, after its local header, run past the
    archive's end. An entry without a local header gives no bytes at all. */
bool ClaimsBytesPastTheEnd (juce::InputStream& in, juce::int64 headerOffset, juce::int64 compressedSize)
{
    char header[30];
    if (! in.setPosition (headerOffset) || in.read (header, 30) != 30 || Read32 (header) != kLocalHeaderSignature)
        return false;
    const auto dataStart = headerOffset + 30 + Read16 (header + 26) + Read16 (header + 28);
    return dataStart + compressedSize > in.getTotalLength();
}

/** The archive's stream, counting the bytes read through it. */
class CountingStream final : public juce::InputStream
{
public:
    CountingStream (std::unique_ptr<juce::InputStream> inner, std::shared_ptr<std::atomic<juce::int64>> count)
        : m_inner (std::move (inner)), m_count (std::move (count))
    {
    }
    juce::int64 getTotalLength() override { return m_inner->getTotalLength(); }
    bool isExhausted() override { return m_inner->isExhausted(); }
    juce::int64 getPosition() override { return m_inner->getPosition(); }
    bool setPosition (juce::int64 position) override { return m_inner->setPosition (position); }
    int read (void* destination, int bytes) override
    {
        const int n = m_inner->read (destination, bytes);
        if (n > 0)
            m_count->fetch_add (n);
        return n;
    }

private:
    const std::unique_ptr<juce::InputStream> m_inner;
    const std::shared_ptr<std::atomic<juce::int64>> m_count;
};

/** Whether every name juce::ZipFile would read from the directory is UTF-8, and the
    directory no larger than its end record says, nor than the bytes before that record
    or kMaxArchiveDirectoryBytes; the entries' CRC-32 and sizes, as many as the framework
    reads, go to `entries`. False with the reason in `refusal`. */
bool HasUtf8EntryNames (juce::InputStream& in, std::vector<UNTRUSTED_ENTRY>& entries,
                        const std::shared_ptr<const std::atomic<juce::int64>>& bytesRead, juce::String& refusal)
{
    entries.clear();
    const auto directory = FindDirectory (in);
    // Without an end record the framework would read the whole file to find no entries.
    if (! directory.found)
    {
        refusal = "it has no end record";
        return false;
    }
    // The claimed size bounds what is read below: it must be one a directory can have.
    if (directory.claimedSize > directory.endRecord)
    {
        refusal = "its directory claims " + juce::String (directory.claimedSize) + " bytes, more than the "
                  + juce::String (directory.endRecord) + " before its end record";
        return false;
    }
    if (directory.claimedSize > kMaxArchiveDirectoryBytes)
    {
        refusal = "its directory claims " + juce::String (directory.claimedSize) + " bytes, more than the "
                  + juce::String (kMaxArchiveDirectoryBytes) + " an archive may have";
        return false;
    }
    const auto start = directory.start;
    if (start < 0 || start >= in.getTotalLength())
        return true; // the framework reads no entries
    // The framework reads from the claimed start to the file's end: a start far before
    // the end record would have it read the file, not the directory.
    if (directory.endRecord - start > directory.claimedSize + kDirectorySlack)
    {
        refusal = "its directory starts further before its end record than the record says";
        return false;
    }
    const auto size = (size_t) (in.getTotalLength() - start);
    in.setPosition (start);
    juce::MemoryBlock block;
    if (in.readIntoMemoryBlock (block, (ssize_t) size) != size)
        return true;

    std::vector<juce::int64> headerOffsets;
    size_t pos = 0;
    for (int i = 0; i < directory.numEntries && pos + kDirectoryEntrySize <= size; ++i)
    {
        const auto* entry = static_cast<const char*> (block.getData()) + pos;
        const size_t nameLength = Read16 (entry + 28);
        if (pos + kDirectoryEntrySize + nameLength > size)
            break;
        if (! IsWellFormedUtf8 (entry + kDirectoryEntrySize, nameLength))
        {
            refusal = "the name of its entry " + juce::String (i) + " is not UTF-8";
            return false;
        }
        UNTRUSTED_ENTRY checks { Read32 (entry + 16), (juce::int64) Read32 (entry + 20), (juce::int64) Read32 (entry + 24) };
        checks.archiveBytesRead = bytesRead;
        entries.push_back (std::move (checks));
        headerOffsets.push_back ((juce::int64) Read32 (entry + 42));
        pos += kDirectoryEntrySize + nameLength + Read16 (entry + 30) + Read16 (entry + 32);
    }
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].claimsBytesPastTheEnd = ClaimsBytesPastTheEnd (in, headerOffsets[i], entries[i].compressedSize);
    return true;
}
} // namespace

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream,
                                                     std::vector<UNTRUSTED_ENTRY>& entries, juce::String& refusal)
{
    entries.clear();
    refusal = {};
    if (stream == nullptr)
    {
        refusal = "there is nothing to read";
        return nullptr;
    }
    auto bytesRead = std::make_shared<std::atomic<juce::int64>> (0);
    auto counting = std::make_unique<CountingStream> (std::move (stream), bytesRead);
    if (! HasUtf8EntryNames (*counting, entries, bytesRead, refusal))
        return nullptr;
    auto archive = std::make_unique<juce::ZipFile> (counting.release(), true);
    // Both walks read the same directory; entries that do not line up cannot be checked.
    if ((size_t) archive->getNumEntries() != entries.size())
    {
        refusal = "its directory cannot be read entry by entry";
        return nullptr;
    }
    return archive;
}

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream,
                                                     std::vector<UNTRUSTED_ENTRY>& entries)
{
    juce::String refusal;
    return OpenUntrustedArchive (std::move (stream), entries, refusal);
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
        || expected.claimsBytesPastTheEnd || IsInflatedPastRatio (expected.compressedSize, expected.uncompressedSize))
        return false;
    const auto readBefore = expected.archiveBytesRead != nullptr ? expected.archiveBytesRead->load() : 0;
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
            // Nor may it inflate past the ratio from the packed bytes it really took.
            const auto consumed = expected.archiveBytesRead != nullptr ? expected.archiveBytesRead->load() - readBefore
                                                                       : expected.compressedSize;
            if (got + (size_t) n > size
                || IsInflatedPastRatio (consumed, (juce::int64) (got + (size_t) n)))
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
