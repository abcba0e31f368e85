#include "core/SkinArchive.h"
#include "support/SkinTestArchives.h"

#include <gtest/gtest.h>

TEST (SkinArchive, ReadsEntriesWholeByExactName)
{
    auto archive = MakeArchive ({ { "Fonts/a.txt", TextBlock ("hello") }, { "empty", {} } });
    juce::MemoryBlock data;
    EXPECT_TRUE (ReadArchiveEntry (archive->Zip(), "Fonts/a.txt", data));
    EXPECT_EQ (data.toString(), "hello");
    EXPECT_TRUE (ReadArchiveEntry (archive->Zip(), "empty", data));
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
    EXPECT_EQ (ReadFileBounded (temp.getFile(), 9, data).getErrorMessage(), "larger than 9 bytes");
    EXPECT_TRUE (data.isEmpty());
    EXPECT_EQ (ReadFileBounded (temp.getFile().getSiblingFile ("absent"), 10, data).getErrorMessage(), "unreadable");
}
