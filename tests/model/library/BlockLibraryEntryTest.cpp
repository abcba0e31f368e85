/*
 * Exercises one library entry on its own: parsing an image, building it again, writing it to disk
 * and reading fields back. The round trips compare whole images, so a changed byte anywhere fails
 * them. Damaged input is judged by the number that ParseFile or LoadFromFile returns, where 0 is
 * success. The write tests also look at what surrounds the file: created folders, old contents,
 * the stored path and the dialog shown on failure.
 */
#include "model/library/BlockLibraryEntry.h"

#include "model/library/BlockFileFixtures.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
juce::MemoryBlock ReadAll (const juce::File& f)
{
    // Stays empty when the file cannot be loaded, so a comparison with a real image then fails.
    juce::MemoryBlock m;
    f.loadFileAsData (m);
    return m;
}
} // namespace

TEST (BlockLibraryEntry, Version5RoundTripsByteForByte)
{
    const auto image = MakeVersion5File();
    BlockLibraryEntry e;
    ASSERT_EQ (e.ParseFile (image), 0);

    EXPECT_EQ (e.GetName(), "Lead Amp");
    EXPECT_EQ (e.GetExtraText(), "extra");
    EXPECT_EQ (e.GetEffectType(), 10);
    int32_t channel = 0;
    // The fixture stores a flag of 1 followed by channel 2; the return value reports the flag and
    // the argument receives the channel.
    EXPECT_TRUE (e.GetChannelState (channel));
    EXPECT_EQ (channel, 2);
    EXPECT_EQ (e.GetNumBlockData(), 2);
    ASSERT_EQ (e.GetNumRecords(), 3);
    EXPECT_EQ (e.GetRecord (2)->kind, 3);
    EXPECT_EQ (e.GetRecord (2)->id, 0xFFFF);
    EXPECT_EQ (e.GetRecord (1)->data.getSize(), 0u);
    EXPECT_EQ (e.GetIntegerList(), (std::vector<int32_t> { 7, -1, 0, 65536 }));

    EXPECT_EQ (e.BuildFileImage (5), image);

    juce::TemporaryFile tmp (".blk");
    ASSERT_TRUE (e.WriteFile (tmp.getFile().getFullPathName()));
    EXPECT_EQ (ReadAll (tmp.getFile()), image);
    EXPECT_EQ (e.GetFilePath(), tmp.getFile().getFullPathName());
}

TEST (BlockLibraryEntry, Version1RoundTripsByteForByte)
{
    const auto image = MakeVersion1File();
    BlockLibraryEntry e;
    ASSERT_EQ (e.ParseFile (image), 0);
    ASSERT_EQ (e.GetNumRecords(), 2);
    // Version 1 records carry no id in the file, so the entry reports 0xFFFF for them.
    EXPECT_EQ (e.GetRecord (1)->id, 0xFFFF);
    uint8_t legacy[68] = {};
    EXPECT_TRUE (e.GetLegacyRecord (1, legacy));
    EXPECT_EQ (legacy[67], 0x22);

    juce::TemporaryFile tmp (".blk");
    ASSERT_TRUE (e.WriteFile (tmp.getFile().getFullPathName())); // model 7 selects version 1
    EXPECT_EQ (ReadAll (tmp.getFile()), image);
}

// An empty record has no data pointer, and copying from it was undefined (UndefinedBehavior
// Sanitizer: null pointer passed to memcpy): issue 137. tests/data/fuzz/blk/ keeps the file.
TEST (BlockLibraryEntry, Version1PadsAnEmptyRecordWithZeros)
{
    BlockLibraryEntry e (10);
    e.SetDeviceVersion (7, 1, 0);
    e.AddRecord (1, {});
    e.AddRecord (2, juce::MemoryBlock ("\x05\x06", 2));
    BlockLibraryEntry back;
    ASSERT_EQ (back.ParseFile (e.BuildFileImage (1)), 0);
    ASSERT_EQ (back.GetNumRecords(), 2);
    uint8_t legacy[68];
    // A filler other than zero proves that the zeros found below were written by the call.
    std::fill (std::begin (legacy), std::end (legacy), 0xAA);
    ASSERT_TRUE (back.GetLegacyRecord (0, legacy));
    EXPECT_TRUE (std::all_of (std::begin (legacy), std::end (legacy), [] (uint8_t b) { return b == 0; }));
    ASSERT_TRUE (back.GetLegacyRecord (1, legacy));
    EXPECT_EQ (legacy[0], 5);
    EXPECT_EQ (legacy[1], 6);
    EXPECT_EQ (legacy[2], 0);
}

TEST (BlockLibraryEntry, WrittenFieldsReadBackAndUnstoredOnesDoNot)
{
    BlockLibraryEntry e (13);
    e.SetDeviceVersion (16, 0x5F, 9);
    e.SetChannelState (true, 3);
    // The name holds a two-byte and a three-byte UTF-8 character, so a length counted in
    // characters would cut it short.
    e.SetName (juce::String (juce::CharPointer_UTF8 ("Gr\xc3\xbcn \xe2\x99\xaa")));
    e.SetPresetName ("Clean");
    e.SetSourceEffectId (58);
    e.SetEntryId (12);
    e.AddBlockData (juce::MemoryBlock ("ab", 2), true);
    e.AddBlockData (juce::MemoryBlock ("cde", 3), true);
    e.AddRecordOfKind (2, 7, juce::MemoryBlock ("x", 1));

    BlockLibraryEntry back;
    ASSERT_EQ (back.ParseFile (e.BuildFileImage (5)), 0);
    EXPECT_EQ (back.GetName(), e.GetName());
    EXPECT_EQ (back.GetUuid(), e.GetUuid());
    uint16_t model = 0;
    uint8_t major = 0, minor = 0;
    back.GetDeviceVersion (model, major, minor);
    EXPECT_EQ (model, 16);
    // 0x5F is 31 with bit 0x40 set on top; the file keeps the byte whole, without splitting off
    // that mark.
    EXPECT_EQ (major, 0x5F);
    EXPECT_EQ (minor, 9);
    juce::MemoryBlock second;
    ASSERT_TRUE (back.GetBlockDataAt (1, second));
    EXPECT_EQ (second, juce::MemoryBlock ("cde", 3));
    EXPECT_EQ (back.GetRecord (0)->kind, 2);
    // The preset name, source effect id and entry id were set on e but are not part of the image,
    // so a parsed entry has empty or zero values there.
    EXPECT_TRUE (back.GetPresetName().isEmpty());
    EXPECT_EQ (back.GetSourceEffectId(), 0);
    EXPECT_EQ (back.GetEntryId(), 0);
    EXPECT_FALSE (back.IsModified());
}

TEST (BlockLibraryEntry, DamagedFilesGiveTheirResultCodes)
{
    auto flipLast = [] (juce::MemoryBlock m)
    {
        // Flipping one bit of the check byte is certain to break the match while the data before
        // it stays intact.
        m[m.getSize() - 1] = (char) (m[m.getSize() - 1] ^ 0x01);
        return m;
    };
    BlockFileBuilder v6, v0, v2extra, v1short, v1bare, latin1Name, negative, hugeCount, notUtf8;
    v6.Head (6, 16, 1, 0, 10);
    v0.Head (0, 16, 1, 0, 10);
    v2extra.Head (2, 16, 1, 0, 10).I32 (0).Text ("a").Text ("").Counted ({ 1 }).I32 (0).U8 (0);
    // Announces three records of 68 bytes but supplies two.
    v1short.Head (1, 7, 1, 0, 10).I32 (0).Text ("a").Text ("").Counted ({ 1 }).I32 (3).Fill (68 * 2, 0);
    v1bare.Head (1, 7, 1, 0, 10).I32 (0).Text ("a").Text ("").Counted ({ 1 });
    latin1Name.Head (1, 7, 1, 0, 10).I32 (0).Text ("Gr\xfcn").Text ("").Counted ({ 1 });
    negative.Head (5, 16, 1, 0, 10).I32 (0).I32 (0).I32 (-5);
    // A count this large with a few bytes behind it has to end in a result code, not in an attempt
    // to make room for that many blocks.
    hugeCount.Head (4, 16, 1, 0, 10).I32 (0).I32 (0).Text ("").Text ("").I32 (0x7FFFFFFF).I32 (1);
    notUtf8.Head (5, 16, 1, 0, 10).I32 (0).I32 (0).Text ("Amp \xff");

    // The codes show the order of the checks: a wrong checksum gives 4 even when the version is
    // wrong too. The lone zero byte gives 3 rather than 4 because 0 is the XOR of no bytes. Data
    // that ends early or has a byte left over gives 2, except that version 1 may stop before its
    // record count.
    const struct { const char* what; juce::MemoryBlock image; int code; } cases[] = {
        { "empty", juce::MemoryBlock(), 2 },
        { "bad checksum", flipLast (MakeVersion5File()), 4 },
        { "bad checksum, bad version", flipLast (v6.WithChecksum()), 4 },
        { "one zero byte", BlockFileBuilder().U8 (0).WithoutChecksum(), 3 },
        { "version 6", v6.WithChecksum(), 3 },
        { "version 0", v0.WithChecksum(), 3 },
        { "version 2 with an extra byte", v2extra.WithChecksum(), 2 },
        { "version 1 with too few records", v1short.WithChecksum(), 2 },
        { "version 1 without record count", v1bare.WithChecksum(), 0 },
        { "version 1, name not UTF-8", latin1Name.WithChecksum(), 2 }, // issue 46
        { "negative name length", negative.WithChecksum(), 2 },
        { "name not UTF-8", notUtf8.WithChecksum(), 2 }, // issue 47: never made into a string
        { "count far beyond the data", hugeCount.WithChecksum(), 2 },
        { "head cut short", BlockFileBuilder().U16 (5).U16 (16).WithChecksum(), 2 },
    };
    for (const auto& c : cases)
    {
        BlockLibraryEntry e;
        EXPECT_EQ (e.ParseFile (c.image), c.code) << c.what;
    }
}

TEST (BlockLibraryEntry, MissingFileIsAnInvalidFormat)
{
    BlockLibraryEntry e;
    EXPECT_EQ (e.LoadFromFile ("/nonexistent/folder/x.blk"), 2);
    EXPECT_TRUE (e.GetFilePath().isEmpty());
}

TEST (BlockLibraryEntry, WriterVersionFollowsTheModel)
{
    for (auto [model, version] : { std::pair { 7, 1 }, { 3, 1 }, { 10, 1 }, { 16, 5 }, { 11, 5 }, { 4, 5 } })
    {
        BlockLibraryEntry e (10);
        e.SetDeviceVersion ((uint16_t) model, 1, 0);
        juce::TemporaryFile tmp (".blk");
        ASSERT_TRUE (e.WriteFile (tmp.getFile().getFullPathName()));
        // The version is stored low byte first, so the first byte of the file is enough to tell 1
        // from 5.
        EXPECT_EQ (ReadAll (tmp.getFile())[0], (char) version) << model;
    }
}

TEST (BlockLibraryEntry, WritingIntoAMissingFolderCreatesIt)
{
    juce::TemporaryFile dir;
    const auto target = dir.getFile().getChildFile ("a/b/Lead.blk");
    BlockLibraryEntry e (10);
    ASSERT_TRUE (e.WriteFile (target.getFullPathName()));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1); // no temp left
    // The folder has contents, which the temporary file's own clean-up would not remove.
    dir.getFile().deleteRecursively();
}

// issue 13: a write that cannot finish must leave the old file and the entry's path alone.
TEST (BlockLibraryEntry, FailedWriteKeepsTheOldFileAndPath)
{
    ScriptedDialogs dialogs;
    juce::TemporaryFile dir;
    ASSERT_TRUE (dir.getFile().createDirectory());
    const auto old = dir.getFile().getChildFile ("Old.blk");
    ASSERT_TRUE (old.replaceWithText ("old contents"));

    BlockLibraryEntry e (10);
    e.SetFilePath (old.getFullPathName());
    // A folder stands where the file should go: the rename over it fails.
    const auto blocked = dir.getFile().getChildFile ("Blocked.blk");
    ASSERT_TRUE (blocked.getChildFile ("inner").create().wasOk());
    EXPECT_FALSE (e.WriteFile (blocked.getFullPathName()));
    // Had the path moved on failure, later saves would aim at the blocked place.
    EXPECT_EQ (e.GetFilePath(), old.getFullPathName());
    EXPECT_TRUE (blocked.getChildFile ("inner").existsAsFile());

    // The parent is a file: the stream cannot open and the user is told.
    EXPECT_FALSE (e.WriteFile (old.getChildFile ("x.blk").getFullPathName()));
    ASSERT_FALSE (dialogs.GetShown().empty());
    EXPECT_EQ (dialogs.GetShown().back().title, "Library Write");
    EXPECT_EQ (old.loadFileAsString(), "old contents");
    dir.getFile().deleteRecursively();
}

TEST (BlockLibraryEntry, ResultTextsNameTheFirmwareForCode8)
{
    BlockLibraryEntry e (10);
    // Bit 0x40 marks a beta and the low bits hold the major number: 0x4C reads as 12 beta, and
    // minor 6 is padded to 06.
    e.SetDeviceVersion (16, 0x40 | 12, 6);
    juce::String text;
    e.GetResultText (8, text);
    EXPECT_EQ (text, "The block was saved using Vortane III firmware version 12.06 - beta and is not compatible "
                     "with the connected device's firmware.");
    e.GetResultText (4, text);
    EXPECT_EQ (text, "Not a valid block file (bad checksum)");
    // A code without a text of its own is shown in hexadecimal: 26 is 0x1a.
    e.GetResultText (26, text);
    EXPECT_EQ (text, "Unknown error (0x1a)");
}

// issue 13: a block file is read whole, so a file far too large for one is refused unread.
TEST (BlockLibraryEntry, OversizedFileIsRefusedWithoutReadingIt)
{
    juce::TemporaryFile tmp (".blk");
    ASSERT_TRUE (tmp.getFile().create().wasOk());
    // Growing the file fills it with zeros. Read in full, those would pass the checksum and stop
    // at version 0 with code 3, so the 2 expected below comes from the size.
    std::filesystem::resize_file (tmp.getFile().getFullPathName().toStdString(), 64ull * 1024 * 1024);
    BlockLibraryEntry e;
    EXPECT_EQ (e.LoadFromFile (tmp.getFile().getFullPathName()), 2);
}
