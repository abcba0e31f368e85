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
