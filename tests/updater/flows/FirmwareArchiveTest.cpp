/*
 * Checks that a firmware dump leaves a zip archive only if it can be identified, extracts
 * undamaged and agrees with the SHA-256 file beside it, and that an update image is accepted only
 * when its messages are complete. Archives are built in memory, written to a temporary folder or
 * made with shell tools, and then read through ReadDump or ReadSetEntry. Refusal texts are
 * compared in full because they tell the user what to do next. A refused read must leave the
 * output block empty.
 */
#include "updater/flows/FirmwareArchive.h"

#include "support/FirmwareImages.h"
#include "support/TempFolder.h"
#include "updater/device/UpdateImageCheck.h"
#include "updater/device/firmletDevice.h"

#include <juce_cryptography/juce_cryptography.h>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The image that the archive tests pack and compare with. Tests that damage it work on a copy.
const juce::MemoryBlock kDump = MakeFirmwareImage();

juce::String Digest (const juce::MemoryBlock& bytes)
{
    return juce::SHA256 (bytes.getData(), bytes.getSize()).toHexString();
}

struct ENTRY
{
    juce::String name;
    juce::MemoryBlock bytes;
};

// The length leaves out the terminating null, which would otherwise become part of a digest file's
// content and spoil the checksum in it.
ENTRY Text (const juce::String& name, const juce::String& text)
{
    return { name, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()) };
}

/** An archive of our own writer; level 0 stores the entries as they are. */
juce::File WriteZip (const TempFolder& folder, const std::vector<ENTRY>& entries, int level = 9)
{
    juce::ZipFile::Builder builder;
    // The builder takes ownership of each stream and reads it when the archive is written. The
    // true gives the stream its own copy of the bytes, so it does not depend on the entry.
    for (const auto& e : entries)
        builder.addEntry (new juce::MemoryInputStream (e.bytes, true), level, e.name, juce::Time());
    const auto file = folder / "fw.zip";
    // A FileOutputStream on an existing file continues at its end. Without the delete, a second
    // call for the same folder would put the new archive behind the old one.
    file.deleteFile();
    juce::FileOutputStream out (file);
    builder.writeToStream (out, nullptr);
    return file;
}

/** Text followed by raw bytes that need not be UTF-8. */
juce::MemoryBlock Bytes (const juce::String& text, const char* raw)
{
    // The raw part is appended as bytes and never passes through a juce::String, which is meant
    // for valid text. Its length comes from strlen, so it cannot contain a null byte.
    juce::MemoryBlock block (text.toRawUTF8(), text.getNumBytesAsUTF8());
    block.append (raw, std::strlen (raw));
    return block;
}

struct RESULT
{
    bool ok = false;
    juce::String name, refusal;
    juce::MemoryBlock dump;
};

// Starts from a new RESULT on every call, so nothing from an earlier archive can show up in this
// one's outcome.
RESULT Read (const juce::File& zip)
{
    RESULT r;
    r.ok = FirmwareArchive::ReadDump (zip, r.dump, r.name, r.refusal);
    return r;
}

// The %s is replaced with the name of the digest entry that was compared, so a case also proves
// which digest file was used.
const juce::String kMismatch = "SHA-256 checksum error.\n\nfw.syx does not match %s.\nThe file may be corrupt. Please download it again.";
const juce::String kBadDigest = "The SHA-256 file in the zip does not contain a valid checksum:\n";
} // namespace

TEST (FirmwareArchive, FindsTheDumpAndChecksItAgainstTheRightDigest)
{
    const auto good = Digest (kDump);
    // 64 zeros are a well-formed SHA-256, so they lead to the mismatch message and not to the one
    // about an invalid checksum.
    const auto wrong = juce::String::repeatedString ("0", 64);
    struct CASE
    {
        const char* what;
        std::vector<ENTRY> entries;
        bool ok;
        juce::String refusal;
    };
    // The cases fix how a digest is picked. One named for the dump, fw.syx.sha256 or fw.sha256 in
    // any case, decides alone, even if another file would match. Without such a name a single
    // digest decides whatever it is called, and of several it is enough that one matches. With no
    // digest the dump is accepted unchecked. A digest file that cannot be read as exactly 64 hex
    // digits is refused, not skipped.
    const CASE cases[] = {
        { "the digest named for the dump, not another", { { "fw.syx", kDump }, Text ("fw.syx.sha256", good + "  fw.syx\n"), Text ("readme.sha256", wrong) }, true, {} },
        { "a named digest that differs", { { "fw.syx", kDump }, Text ("fw.syx.sha256", wrong), Text ("readme.sha256", good) }, false, kMismatch.replace ("%s", "fw.syx.sha256") },
        { "named without .syx, any case", { { "fw.syx", kDump }, Text ("FW.SHA256", good) }, true, {} },
        { "named without .syx, differs", { { "fw.syx", kDump }, Text ("FW.SHA256", wrong) }, false, kMismatch.replace ("%s", "FW.SHA256") },
        { "the tag form in upper case", { { "fw.syx", kDump }, Text ("fw.sha256", "SHA256 (fw.syx) = " + good.toUpperCase() + "\n") }, true, {} },
        { "63 digits", { { "fw.syx", kDump }, Text ("fw.sha256", good.dropLastCharacters (1)) }, false, kBadDigest + "fw.sha256" },
        { "65 digits", { { "fw.syx", kDump }, Text ("fw.sha256", good + "a") }, false, kBadDigest + "fw.sha256" },
        { "one unnamed digest is the one", { { "fw.syx", kDump }, Text ("other.sha256", wrong) }, false, kMismatch.replace ("%s", "other.sha256") },
        // Issue 81: several digests, none named for the dump, skipped the check.
        { "several unnamed digests, one matches", { { "fw.syx", kDump }, Text ("a.sha256", wrong), Text ("b.sha256", good) }, true, {} },
        { "several unnamed digests, none matches", { { "fw.syx", kDump }, Text ("a.sha256", wrong), Text ("b.sha256", wrong) }, false, kMismatch.replace ("%s", "a.sha256") },
        { "no digest", { { "fw.syx", kDump } }, true, {} },
        // Issue 120: " \xA0" made the framework's tokenizer copy SIZE_MAX bytes.
        { "a digest file that is no UTF-8", { { "fw.syx", kDump }, { "fw.sha256", juce::MemoryBlock (" \xA0", 2) } }, false, kBadDigest + "fw.sha256" },
        { "a good digest beside bytes that are no UTF-8", { { "fw.syx", kDump }, { "fw.sha256", Bytes (good, "  fw\xA0.syx\n") } }, false, kBadDigest + "fw.sha256" },
        { "a good digest with a control character", { { "fw.syx", kDump }, Text ("fw.sha256", good + "\x01") }, false, kBadDigest + "fw.sha256" },
        { "a good digest of a UTF-8 name", { { "fw.syx", kDump }, Text ("fw.sha256", good + juce::String (juce::CharPointer_UTF8 ("  fw \xc3\xa9.syx\r\n"))) }, true, {} },
        { "Mac copies and folders skipped, backslashes read as folders",
          { { "__MACOSX/fw.syx", kDump }, { "._fw.syx", kDump }, Text ("folder/", ""), { "folder\\fw.syx", kDump } }, true, {} },
        { "no dump", { Text ("readme.txt", "x"), Text ("fw.sha256", good) }, false, "The zip file does not contain a .syx file." },
        { "two dumps", { { "fw.syx", kDump }, { "FW2.SYX", kDump } }, false,
          "The zip file contains more than one .syx file.\n\nPlease expand the zip file, then drag in or browse to the .syx file you want to send." },
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = Read (WriteZip (folder, c.entries));
        EXPECT_EQ (r.ok, c.ok);
        EXPECT_EQ (r.refusal, c.refusal);
        if (c.ok)
        {
            // The name comes back without its folder, so the entry folder\fw.syx is also reported
            // as fw.syx.
            EXPECT_EQ (r.name, "fw.syx");
            EXPECT_TRUE (r.dump == kDump);
        }
        else
            EXPECT_TRUE (r.dump.isEmpty());
    }
}

// issue 158: junk whose end record claims a 4 GB directory, and a file of no zip at all,
// were said to hold no .syx file: they are no zip that can be read.
TEST (FirmwareArchive, AFileThatIsNoZipIsSaidToBeNone)
{
    TempFolder folder;
    juce::MemoryBlock junk;
    // The fixed seed gives the same junk on every run.
    juce::Random random (158);
    for (int i = 0; i < 4096; ++i)
    {
        const auto byte = (uint8_t) random.nextInt (256);
        junk.append (&byte, 1);
    }
    // An end-of-central-directory record: one entry, a directory of 0xFFFFFFF0 bytes at 0.
    const uint8_t end[] = { 'P', 'K', 5, 6, 0, 0, 0, 0, 1, 0, 1, 0, 0xF0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0 };
    // The size field is little-endian: F0 FF FF FF reads as 0xFFFFFFF0, or 4294967280 bytes, while
    // the whole file has 4096 + 22 = 4118. A reader that believed the field would look for a
    // directory far beyond the end of the file.
    auto claiming = junk;
    claiming.append (end, sizeof (end));
    const std::pair<const char*, juce::MemoryBlock> files[] = { { "4 GB directory", claiming }, { "no end record", junk } };
    for (const auto& [what, bytes] : files)
    {
        SCOPED_TRACE (what);
        const auto zip = folder.Get().getChildFile (juce::String (what) + ".zip");
        ASSERT_TRUE (zip.replaceWithData (bytes.getData(), bytes.getSize()));
        const auto r = Read (zip);
        EXPECT_FALSE (r.ok);
        EXPECT_EQ (r.refusal, "The file is not a zip file that can be read; it may be damaged.");
        EXPECT_TRUE (r.dump.isEmpty());
    }
}

// Issue 81: the framework never checks an entry's CRC, so a damaged one reached the device.
TEST (FirmwareArchive, ADamagedEntryIsNotExtracted)
{
    TempFolder folder;
    // Level 0 stores the dump uncompressed. In a compressed entry the changed byte could break the
    // decompression itself, and the test would no longer show that the content is checked.
    const auto zip = WriteZip (folder, { { "fw.syx", kDump } }, 0);
    juce::MemoryBlock bytes;
    ASSERT_TRUE (zip.loadFileAsData (bytes));
    // A data byte in the middle of the stored dump: same size, other bytes.
    auto* d = static_cast<uint8_t*> (bytes.getData());
    // In the archive the dump follows a local header of 30 bytes and the 6 bytes of its name, so
    // it starts at offset 36. Half the size plus 40 is therefore byte size / 2 + 4 of the dump.
    const auto at = (size_t) kDump.getSize() / 2 + 40;
    d[at] ^= 0x01;
    ASSERT_TRUE (zip.replaceWithData (bytes.getData(), bytes.getSize()));
    const auto r = Read (zip);
    EXPECT_FALSE (r.ok);
    EXPECT_EQ (r.refusal, "The .syx file could not be extracted from the zip file:\nfw.syx");
    EXPECT_TRUE (r.dump.isEmpty());
}

TEST (FirmwareArchive, ReadsInfoZipArchivesWithSha256sumDigests)
{
    TempFolder folder;
    const auto syx = folder / "fw.syx";
    ASSERT_TRUE (syx.replaceWithData (kDump.getData(), kDump.getSize()));
    auto run = [&] (const juce::String& command) {
        juce::ChildProcess p;
        // The command runs inside the folder, so the digest file and the archive hold the bare
        // name fw.syx and no path.
        EXPECT_TRUE (p.start (juce::StringArray { "sh", "-c", "cd '" + folder.Get().getFullPathName() + "' && " + command }));
        // Reading the output to its end waits for the process to finish, so the exit code fetched
        // next is the final one.
        p.readAllProcessOutput();
        return p.getExitCode();
    };
    // The two forms write different lines: the plain one puts the digest before the name, and
    // --tag writes "SHA256 (fw.syx) = " before the digest.
    for (const char* form : { "sha256sum fw.syx > fw.syx.sha256", "sha256sum --tag fw.syx > fw.syx.sha256" })
    {
        SCOPED_TRACE (form);
        (folder / "a.zip").deleteFile();
        ASSERT_EQ (run (form), 0u);
        // zip adds to an archive that already exists, which is why the old a.zip is deleted at the
        // start of each round.
        ASSERT_EQ (run ("zip -q a.zip fw.syx fw.syx.sha256"), 0u);
        const auto r = Read (folder / "a.zip");
        EXPECT_TRUE (r.ok) << r.refusal;
        EXPECT_TRUE (r.dump == kDump);
    }
}

TEST (UpdateImageCheck, PassesWholeImagesOnly)
{
    using FT = firmletDevice::FILE_TYPE;
    // These helpers take the image by value, so kDump stays whole for the cases that follow.
    auto cut = [] (juce::MemoryBlock b, size_t n) { b.setSize (b.getSize() - n); return b; };
    auto flip = [] (juce::MemoryBlock b, size_t at) { static_cast<uint8_t*> (b.getData())[at] ^= 0x01; return b; };
    // Splits the image into its messages and joins them again without those whose function byte,
    // at index 5, matches. What is left is framed correctly, so only the missing message can make
    // the image incomplete.
    auto without = [] (const juce::MemoryBlock& b, uint8_t function) {
        juce::MemoryBlock out;
        std::vector<juce::MemoryBlock> parts;
        SplitSysExMessages (b, 0xFF, 0x10, parts);
        for (const auto& p : parts)
            if (static_cast<const uint8_t*> (p.getData())[5] != function)
                out.append (p.getData(), p.getSize());
        return out;
    };
    // Both halves are valid on their own. The pair must still be refused, because an image may
    // have just one header and one end.
    juce::MemoryBlock twoHeaders = kDump;
    twoHeaders.append (kDump.getData(), kDump.getSize());
    juce::MemoryBlock data;
    AppendMessage (data, 0x6D, { 1, 2, 3 }, 0x10);
    AppendMessage (data, 0x6F, { 4 }, 0x10);

    struct CASE
    {
        const char* what;
        juce::MemoryBlock image;
        FT type;
        bool whole;
    } cases[] = {
        { "a whole firmware", kDump, FT::FT_FIRMWARE, true },
        { "cut inside a message", cut (kDump, 3), FT::FT_FIRMWARE, false },
        { "cut at a message boundary", without (kDump, FUNC_FIRMWARE_END), FT::FT_FIRMWARE, false },
        { "no header", without (kDump, FUNC_FIRMWARE_HEADER), FT::FT_FIRMWARE, false },
        { "two images end to end", twoHeaders, FT::FT_FIRMWARE, false },
        { "a bad byte", flip (kDump, 30), FT::FT_FIRMWARE, false },
        { "a stray byte between messages", [] { auto b = kDump; b.insert ("\x01", 1, 10); return b; }(), FT::FT_FIRMWARE, false },
        { "a data image framed right", data, FT::FT_DATA_IMAGE, true },
        { "a data image with a bad checksum", flip (data, 8), FT::FT_DATA_IMAGE, false },
        { "empty", {}, FT::FT_SPHEROVA, false },
    };
    // The check takes the file type as well as the bytes, and an empty block does not count as
    // whole.
    for (const auto& c : cases)
        EXPECT_EQ (IsUpdateImageWhole (c.image, c.type), c.whole) << c.what;
}

// Issue 82: the files of a set went out of the archive unchecked.
TEST (FirmwareArchive, ASetsFileIsReadCheckedAgainstItsOwnDigest)
{
    const auto cabs = MakeFirmwareImage ({ 1, 0 });
    const auto good = Digest (kDump), wrong = juce::String::repeatedString ("0", 64);
    auto zipOf = [] (const std::vector<ENTRY>& entries, int level = 9) {
        juce::ZipFile::Builder builder;
        for (const auto& e : entries)
            builder.addEntry (new juce::MemoryInputStream (e.bytes, true), level, e.name, juce::Time());
        juce::MemoryBlock bytes;
        {
            // The stream allocates more than it needs and trims the block to the written size when
            // it is destroyed. The inner scope makes that happen before the block is returned.
            juce::MemoryOutputStream out (bytes, false);
            builder.writeToStream (out, nullptr);
        }
        return bytes;
    };
    // The two files carry digests of their own, one right and one wrong, so the wrong one must
    // stop cabs.syx without affecting fw.syx.
    const auto set = zipOf ({ { "set/fw.syx", kDump }, Text ("set/fw.syx.sha256", good), { "set/cabs.syx", cabs },
                              Text ("set/cabs.syx.sha256", wrong) });
    juce::MemoryBlock out;
    juce::String refusal;
    EXPECT_TRUE (FirmwareArchive::ReadSetEntry (set, "set/fw.syx", out, refusal)) << refusal;
    EXPECT_TRUE (out == kDump);
    // The output block still holds the dump from the successful read above, so finding it empty
    // afterwards shows that a refused read clears it.
    EXPECT_FALSE (FirmwareArchive::ReadSetEntry (set, "set/cabs.syx", out, refusal));
    EXPECT_EQ (refusal, "SHA-256 checksum error.\n\ncabs.syx does not match cabs.syx.sha256.\nThe file may be corrupt. Please download it again.");
    EXPECT_TRUE (out.isEmpty());
    EXPECT_FALSE (FirmwareArchive::ReadSetEntry (set, "set/missing.syx", out, refusal));
    // An entry that does not exist fails with an empty text, which also replaces the checksum
    // message left by the call before.
    EXPECT_EQ (refusal, "");

    auto stored = zipOf ({ { "fw.syx", kDump } }, 0);
    // With the entry stored uncompressed the flip alters its content but not its length, so a
    // comparison of sizes would not notice it.
    static_cast<uint8_t*> (stored.getData())[kDump.getSize() / 2] ^= 0x01;
    EXPECT_FALSE (FirmwareArchive::ReadSetEntry (stored, "fw.syx", out, refusal));
    EXPECT_EQ (refusal, "The .syx file could not be extracted from the zip file:\nfw.syx");

    // Cut before its directory: no archive at all.
    auto cut = zipOf ({ { "fw.syx", kDump } });
    // A zip keeps its directory at the end, so the first half alone cannot be opened.
    cut.setSize (cut.getSize() / 2);
    EXPECT_FALSE (FirmwareArchive::ReadSetEntry (cut, "fw.syx", out, refusal));
    // For a set the user is told of a failed download, whereas ReadDump describes a file that is
    // no readable zip.
    EXPECT_EQ (refusal, "Download error.");
}
