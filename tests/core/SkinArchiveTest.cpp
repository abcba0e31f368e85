/*
 * Checks the bounded readers that load skin data from zip entries, streams and files. Archives are
 * built in memory, and a counting stream shows how much a reader took before it gave up. Success
 * has to deliver the whole content, and a refusal for size has to leave the output block empty, so
 * callers never see a truncated result.
 */
#include "core/SkinArchive.h"
#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

#include <cstring>

TEST (SkinArchive, ReadsEntriesWholeByExactName)
{
    auto archive = MakeArchive ({ { "Fonts/a.txt", TextBlock ("hello") }, { "empty", {} } });
    juce::MemoryBlock data;
    EXPECT_TRUE (ReadArchiveEntry (archive->Zip(), "Fonts/a.txt", data));
    EXPECT_EQ (data.toString(), "hello");
    EXPECT_TRUE (ReadArchiveEntry (archive->Zip(), "empty", data));
    // The block still held "hello" from the read before, so size 0 shows that old contents are
    // replaced, not appended to.
    EXPECT_EQ (data.getSize(), 0u);
    EXPECT_FALSE (ReadArchiveEntry (archive->Zip(), "fonts/a.txt", data));
    EXPECT_FALSE (ReadArchiveEntry (archive->Zip(), "absent", data));
}

TEST (SkinArchive, StopsReadingPastTheLimit)
{
    // An entry that inflates far beyond its compressed size is cut off, not read whole.
    const juce::MemoryBlock zeros (200000, true);
    auto archive = MakeArchive ({ { "bomb", zeros } });
    std::unique_ptr<juce::InputStream> in (archive->Zip().createStreamForEntry (0));
    ASSERT_NE (in, nullptr);
    juce::MemoryBlock data;
    EXPECT_FALSE (ReadStreamBounded (*in, 100000, data));
    EXPECT_EQ (data.getSize(), 0u);

    // The first stream has already been partly consumed, so the second attempt needs a new one
    // that starts at the entry's beginning.
    std::unique_ptr<juce::InputStream> again (archive->Zip().createStreamForEntry (0));
    EXPECT_TRUE (ReadStreamBounded (*again, 200000, data));
    EXPECT_EQ (data.getSize(), 200000u);
}

TEST (SkinArchive, ReadsAFileOnlyWithinItsLimit)
{
    juce::TemporaryFile temp;
    ASSERT_TRUE (temp.getFile().replaceWithText ("0123456789"));
    juce::MemoryBlock data;
    EXPECT_TRUE (ReadFileBounded (temp.getFile(), 10, data).wasOk());
    EXPECT_EQ (data.toString(), "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ (ReadFileBounded (temp.getFile(), 9, data).getErrorMessage(), "larger than 9 bytes");
    EXPECT_TRUE (data.isEmpty());
    EXPECT_EQ (ReadFileBounded (temp.getFile().getSiblingFile ("absent"), 10, data).getErrorMessage(), "unreadable");
}

namespace
{
/** A stream of zeros of a given length (-1: unknown) that counts the bytes read from it. */
struct CountingZeros final : juce::InputStream
{
    // The length is what the stream reports and the content is what it delivers; keeping them
    // apart allows a stream of unknown length that still ends.
    CountingZeros (juce::int64 length, juce::int64 content) : m_length (length), m_content (content) {}
    juce::int64 getTotalLength() override { return m_length; }
    bool isExhausted() override { return m_position >= m_content; }
    int read (void* dest, int bytes) override
    {
        // The minimum is taken in 64 bits, since the remaining content may exceed an int; the
        // result fits because it is no larger than the requested bytes.
        const auto n = (int) juce::jmin<juce::int64> (bytes, m_content - m_position);
        if (n <= 0)
            return 0;
        std::memset (dest, 0, (size_t) n);
        m_position += n;
        bytesRead += n;
        return n;
    }
    juce::int64 getPosition() override { return m_position; }
    bool setPosition (juce::int64 position) override
    {
        m_position = juce::jlimit<juce::int64> (0, m_content, position);
        return true;
    }
    juce::int64 bytesRead = 0;

private:
    juce::int64 m_length, m_content, m_position = 0;
};
} // namespace

// A stream that says it is longer than the limit (a file's does) is refused before any of it
// is read; one of unknown length is read up to the limit, as before.
TEST (SkinArchive, AStreamLongerThanTheLimitIsRefusedUnread)
{
    // The zeros are produced during reads, so a stream of this size costs no memory.
    constexpr juce::int64 kBig = 400LL * 1024 * 1024;
    struct CASE
    {
        const char* what;
        juce::int64 length, content, limit;
        bool ok;
        juce::int64 mostRead;
    };
    // A mostRead of 0 demands a refusal based on the reported length alone. With length -1 the
    // reader finds the excess only by reading, so it may overshoot the limit by up to 32768 bytes.
    const CASE cases[] = {
        { "400 MB against 1 MB", kBig, kBig, 1 << 20, false, 0 },
        { "one byte over", 1001, 1001, 1000, false, 0 },
        { "exactly the limit", 1000, 1000, 1000, true, 1000 },
        { "unknown length, over", -1, 5000, 1000, false, 1000 + 32768 },
        { "unknown length, within", -1, 900, 1000, true, 900 },
    };
    for (const auto& c : cases)
    {
        CountingZeros in (c.length, c.content);
        juce::MemoryBlock data;
        EXPECT_EQ (ReadStreamBounded (in, c.limit, data), c.ok) << c.what;
        EXPECT_LE (in.bytesRead, c.mostRead) << c.what;
        EXPECT_EQ ((juce::int64) data.getSize(), c.ok ? c.content : 0) << c.what;
    }
}
