#include "core/UntrustedArchive.h"

#include "core/Utf8Text.h"

namespace
{
constexpr uint32_t kEndOfDirectorySignature = 0x06054b50;
constexpr uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr size_t kDirectoryEntrySize = 46;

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

/** Whether every name juce::ZipFile would read from the directory is UTF-8. */
bool HasUtf8EntryNames (juce::InputStream& in)
{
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
        pos += kDirectoryEntrySize + nameLength + Read16 (entry + 30) + Read16 (entry + 32);
    }
    return true;
}
} // namespace

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (std::unique_ptr<juce::InputStream> stream)
{
    if (stream == nullptr || ! HasUtf8EntryNames (*stream))
        return nullptr;
    return std::make_unique<juce::ZipFile> (stream.release(), true);
}

std::unique_ptr<juce::ZipFile> OpenUntrustedArchive (const juce::File& file)
{
    auto stream = std::make_unique<juce::FileInputStream> (file);
    if (! stream->openedOk())
        return nullptr;
    return OpenUntrustedArchive (std::move (stream));
}
