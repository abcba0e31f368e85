#include "core/UntrustedArchive.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock MakeZip (const juce::StringArray& names)
{
    juce::ZipFile::Builder builder;
    for (const auto& name : names)
        builder.addEntry (new juce::MemoryInputStream (juce::MemoryBlock ("data", 4), true), 9, name, juce::Time());
    juce::MemoryBlock bytes;
    {
        juce::MemoryOutputStream out (bytes, false);
        builder.writeToStream (out, nullptr);
    }
    return bytes;
}

std::unique_ptr<juce::ZipFile> Open (const juce::MemoryBlock& bytes)
{
    return OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (bytes, true));
}

/** Replaces every occurrence of `from` with `to`, byte for byte. */
void Patch (juce::MemoryBlock& bytes, const char* from, const char* to)
{
    const auto n = strlen (from);
    auto* d = static_cast<char*> (bytes.getData());
    for (size_t i = 0; i + n <= bytes.getSize(); ++i)
        if (memcmp (d + i, from, n) == 0)
            memcpy (d + i, to, n);
}
} // namespace

TEST (UntrustedArchive, OpensAnArchiveWithItsEntries)
{
    const juce::String accented (juce::CharPointer_UTF8 ("f\xc3\xbcr/b.png"));
    auto zip = Open (MakeZip ({ "a.txt", accented }));
    ASSERT_NE (zip, nullptr);
    ASSERT_EQ (zip->getNumEntries(), 2);
    EXPECT_EQ (zip->getEntry (1)->filename, accented);

    TempFolder folder;
    const auto file = folder / "a.zip";
    const auto bytes = MakeZip ({ "a.txt" });
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
    auto fromFile = OpenUntrustedArchive (file);
    ASSERT_NE (fromFile, nullptr);
    EXPECT_EQ (fromFile->getNumEntries(), 1);
    EXPECT_EQ (OpenUntrustedArchive (folder / "missing.zip"), nullptr);
    EXPECT_EQ (OpenUntrustedArchive (std::unique_ptr<juce::InputStream>()), nullptr);
}

// Issue 46: the framework made entry names of whatever bytes the directory held.
TEST (UntrustedArchive, RefusesAnEntryNameThatIsNotUtf8)
{
    auto bytes = MakeZip ({ "first.txt", "n-me.txt" });
    Patch (bytes, "n-me", "n\xe4me");
    EXPECT_EQ (Open (bytes), nullptr);
}

TEST (UntrustedArchive, DamagedArchivesOpenOrAreRefusedWithoutAFailedCheck)
{
    const auto good = MakeZip ({ "one.txt", "two.txt", "three.txt" });
    juce::Random random (46);
    for (int round = 0; round < 300; ++round)
    {
        juce::MemoryBlock damaged (good);
        for (int i = 0; i < 8; ++i)
            damaged[(size_t) random.nextInt ((int) damaged.getSize())] = (char) random.nextInt (256);
        if (round % 3 == 0)
            damaged.setSize ((size_t) random.nextInt ((int) damaged.getSize()));
        // What the loaders do with an archive they were given: read every entry.
        auto zip = Open (damaged);
        for (int i = 0; zip != nullptr && i < zip->getNumEntries(); ++i)
        {
            std::unique_ptr<juce::InputStream> in (zip->createStreamForEntry (i));
            juce::MemoryBlock data;
            if (in != nullptr)
                in->readIntoMemoryBlock (data, 4096);
        }
    }
}

namespace
{
juce::MemoryBlock ZipOf (const juce::MemoryBlock& content, int level)
{
    juce::ZipFile::Builder builder;
    builder.addEntry (new juce::MemoryInputStream (content, true), level, "fw.syx", juce::Time());
    juce::MemoryBlock bytes;
    {
        juce::MemoryOutputStream out (bytes, false);
        builder.writeToStream (out, nullptr);
    }
    return bytes;
}

/** An archive stream that notes, at each read, how large the block being filled is. */
struct WatchingStream final : juce::InputStream
{
    WatchingStream (const juce::MemoryBlock& bytes, const juce::MemoryBlock& watchedBlock)
        : inner (bytes, true), watched (watchedBlock)
    {
    }
    juce::int64 getTotalLength() override { return inner.getTotalLength(); }
    bool isExhausted() override { return inner.isExhausted(); }
    juce::int64 getPosition() override { return inner.getPosition(); }
    bool setPosition (juce::int64 position) override { return inner.setPosition (position); }
    int read (void* destination, int bytes) override
    {
        largest = juce::jmax (largest, watched.getSize());
        return inner.read (destination, bytes);
    }
    juce::MemoryInputStream inner;
    const juce::MemoryBlock& watched;
    size_t largest = 0;
};
} // namespace

// issue 111: an entry that inflates far past its packed size is refused, however small its archive.
TEST (UntrustedArchive, AnEntryInflatingMoreThanAHundredfoldIsRefused)
{
    struct CASE
    {
        const char* what;
        juce::MemoryBlock content;
        bool read;
    };
    juce::MemoryBlock noise (3u << 20);
    juce::Random random (111);
    random.fillBitsRandomly (noise.getData(), noise.getSize());
    const CASE cases[] = {
        { "8 MB of zeros", juce::MemoryBlock (8u << 20, true), false },
        { "half a MB of zeros", juce::MemoryBlock (1u << 19, true), true },
        { "3 MB of noise", noise, true },
    };
    for (const auto& c : cases)
    {
        std::vector<UNTRUSTED_ENTRY> entries;
        auto zip = OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (ZipOf (c.content, 9), true), entries);
        ASSERT_NE (zip, nullptr) << c.what;
        juce::MemoryBlock out;
        EXPECT_EQ (ReadCheckedArchiveEntry (*zip, 0, entries, (size_t) 256 << 20, out), c.read) << c.what;
        EXPECT_EQ (out, c.read ? c.content : juce::MemoryBlock()) << c.what;
    }
}

// issue 111: the size an entry claims bounds the read; it is never set aside up front.
TEST (UntrustedArchive, TheClaimedSizeOfAnEntryIsNotAllocatedBeforeItsBytesArrive)
{
    auto bytes = ZipOf (juce::MemoryBlock (4000, true), 0);
    // The directory claims 200 MB, packed and unpacked alike, of an entry that holds 4000 bytes.
    auto* d = static_cast<char*> (bytes.getData());
    for (size_t i = 0; i + 46 <= bytes.getSize(); ++i)
        if (juce::ByteOrder::littleEndianInt (d + i) == 0x02014b50)
        {
            const juce::uint32 claimed = juce::ByteOrder::swapIfBigEndian ((juce::uint32) 200u << 20);
            std::memcpy (d + i + 20, &claimed, 4);
            std::memcpy (d + i + 24, &claimed, 4);
        }
    juce::MemoryBlock out;
    auto stream = std::make_unique<WatchingStream> (bytes, out);
    auto* watching = stream.get();
    std::vector<UNTRUSTED_ENTRY> entries;
    auto zip = OpenUntrustedArchive (std::move (stream), entries);
    ASSERT_NE (zip, nullptr);
    ASSERT_EQ (entries.at (0).uncompressedSize, (juce::int64) 200 << 20);
    EXPECT_FALSE (ReadCheckedArchiveEntry (*zip, 0, entries, (size_t) 256 << 20, out));
    EXPECT_LT (watching->largest, (size_t) 1 << 20);
    EXPECT_TRUE (out.isEmpty());
}

namespace
{
juce::MemoryBlock ZipOfEntries (const std::vector<std::pair<juce::MemoryBlock, int>>& contents)
{
    juce::ZipFile::Builder builder;
    int i = 0;
    for (const auto& [content, level] : contents)
        builder.addEntry (new juce::MemoryInputStream (content, true), level, "entry" + juce::String (i++), juce::Time());
    juce::MemoryBlock bytes;
    {
        juce::MemoryOutputStream out (bytes, false);
        builder.writeToStream (out, nullptr);
    }
    return bytes;
}

void Put32 (juce::MemoryBlock& bytes, size_t at, juce::uint32 value)
{
    const auto little = juce::ByteOrder::swapIfBigEndian (value);
    std::memcpy (static_cast<char*> (bytes.getData()) + at, &little, 4);
}

/** Where the archive's end record says directory entry `index` stands (the archives
    made here have no comment). */
size_t DirectoryEntryAt (const juce::MemoryBlock& bytes, int index)
{
    const auto* d = static_cast<const char*> (bytes.getData());
    size_t at = juce::ByteOrder::littleEndianInt (d + bytes.getSize() - 22 + 16);
    for (int i = 0; i < index; ++i)
        at += 46 + juce::ByteOrder::littleEndianShort (d + at + 28) + juce::ByteOrder::littleEndianShort (d + at + 30)
              + juce::ByteOrder::littleEndianShort (d + at + 32);
    return at;
}

/** `padding` zero bytes, then the bytes: a large file without holding one. Counts what is read. */
struct PaddedStream final : juce::InputStream
{
    PaddedStream (juce::int64 paddingBytes, const juce::MemoryBlock& tailBytes) : padding (paddingBytes), tail (tailBytes) {}
    juce::int64 getTotalLength() override { return padding + (juce::int64) tail.getSize(); }
    bool isExhausted() override { return position >= getTotalLength(); }
    juce::int64 getPosition() override { return position; }
    bool setPosition (juce::int64 p) override
    {
        position = juce::jlimit ((juce::int64) 0, getTotalLength(), p);
        return true;
    }
    int read (void* destination, int bytes) override
    {
        auto* out = static_cast<char*> (destination);
        const auto n = (int) juce::jmin ((juce::int64) bytes, getTotalLength() - position);
        const auto zeros = (int) juce::jlimit ((juce::int64) 0, (juce::int64) n, padding - position);
        std::memset (out, 0, (size_t) zeros);
        if (n > zeros)
            std::memcpy (out + zeros, static_cast<const char*> (tail.getData()) + (position + zeros - padding), (size_t) (n - zeros));
        position += n;
        bytesRead += n;
        return n;
    }
    const juce::int64 padding;
    const juce::MemoryBlock tail;
    juce::int64 position = 0;
    juce::int64 bytesRead = 0;
};
} // namespace

// issue 137: the ratio held to the packed size the directory claims, which an entry could
// inflate by claiming bytes the archive does not hold, or those of the entry after it.
TEST (UntrustedArchive, AnEntryCannotClaimMorePackedBytesThanItTakes)
{
    const juce::MemoryBlock zeros (16u << 20, true);
    juce::MemoryBlock noise (200u << 10);
    juce::Random (137).fillBitsRandomly (noise.getData(), noise.getSize());
    // Just enough claimed for 16 MB at 100:1.
    const auto claimed = (juce::uint32) (zeros.getSize() / 100 + 1);
    struct CASE
    {
        const char* what;
        bool followedByNoise;
    };
    const CASE cases[] = {
        { "claiming bytes past the archive's end", false },
        { "claiming the packed bytes of the entry after it", true },
    };
    for (const auto& c : cases)
    {
        auto bytes = c.followedByNoise ? ZipOfEntries ({ { zeros, 9 }, { noise, 0 } }) : ZipOfEntries ({ { zeros, 9 } });
        Put32 (bytes, DirectoryEntryAt (bytes, 0) + 20, claimed);
        ASSERT_EQ (bytes.getSize() < claimed, ! c.followedByNoise) << c.what;
        std::vector<UNTRUSTED_ENTRY> entries;
        auto zip = OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (bytes, true), entries);
        ASSERT_NE (zip, nullptr) << c.what;
        juce::MemoryBlock out;
        EXPECT_FALSE (ReadCheckedArchiveEntry (*zip, 0, entries, (size_t) 256 << 20, out)) << c.what;
        EXPECT_TRUE (out.isEmpty()) << c.what;
        if (c.followedByNoise)
        {
            EXPECT_TRUE (ReadCheckedArchiveEntry (*zip, 1, entries, (size_t) 256 << 20, out)) << c.what;
            EXPECT_EQ (out, noise) << c.what;
        }
    }
}

// issue 137: the directory was read from the offset its end record claims to the file's end.
TEST (UntrustedArchive, TheDirectoryIsReadNoFurtherThanItsEndRecordSays)
{
    // 64 MB before a small archive whose offsets are those of its own start: its end
    // record has the directory start far before itself.
    constexpr juce::int64 kPadding = 64 << 20;
    auto stream = std::make_unique<PaddedStream> (kPadding, MakeZip ({ "a.txt", "b.txt" }));
    auto* padded = stream.get();
    std::vector<UNTRUSTED_ENTRY> entries;
    EXPECT_EQ (OpenUntrustedArchive (std::move (stream), entries), nullptr);
    EXPECT_LT (padded->bytesRead, (juce::int64) 1 << 20);
}

// A directory claiming gigabytes had every byte before it read, to find no entries.
TEST (UntrustedArchive, ADirectoryLargerThanWhatPrecedesItsEndRecordOrThanTheCapIsRefusedUnread)
{
    struct CASE
    {
        const char* what;
        juce::int64 padding;
        bool claimsAllBefore; // else 0xFFFFFF00 bytes
        const char* reason;
    };
    const CASE cases[] = {
        { "four gigabytes after 64 MB", 64 << 20, false, " before its end record" },
        { "every byte before the end record, 8 MB", 8 << 20, true, " an archive may have" },
    };
    for (const auto& c : cases)
    {
        // The end record has the directory start at the file's first byte.
        auto zip = MakeZip ({ "a.txt" });
        const auto record = zip.getSize() - 22;
        const auto endRecord = c.padding + (juce::int64) record;
        const auto claimed = c.claimsAllBefore ? (juce::uint32) endRecord : 0xFFFFFF00u;
        Put32 (zip, record + 12, claimed);
        Put32 (zip, record + 16, 0);
        auto stream = std::make_unique<PaddedStream> (c.padding, zip);
        auto* padded = stream.get();
        std::vector<UNTRUSTED_ENTRY> entries;
        juce::String refusal;
        EXPECT_EQ (OpenUntrustedArchive (std::move (stream), entries, refusal), nullptr) << c.what;
        EXPECT_LT (padded->bytesRead, (juce::int64) 1 << 20) << c.what;
        const auto bound = c.claimsAllBefore ? kMaxArchiveDirectoryBytes : endRecord;
        EXPECT_EQ (refusal, "its directory claims " + juce::String ((juce::int64) claimed) + " bytes, more than the "
                                + juce::String (bound) + c.reason)
            << c.what;
    }
    // An honest directory just under the cap opens, with no refusal.
    juce::StringArray names;
    const juce::String longName (std::string (200, 'n'));
    for (int i = 0; (juce::int64) (names.size() + 1) * 260 < kMaxArchiveDirectoryBytes; ++i)
        names.add (longName + juce::String (i).paddedLeft ('0', 5) + ".t");
    std::vector<UNTRUSTED_ENTRY> entries;
    juce::String refusal = "unset";
    const auto many = MakeZip (names);
    auto zip = OpenUntrustedArchive (std::make_unique<juce::MemoryInputStream> (many, true), entries, refusal);
    ASSERT_NE (zip, nullptr) << refusal;
    EXPECT_EQ (zip->getNumEntries(), names.size());
    EXPECT_EQ (refusal, "");
}
