/*
 * Checks how a catalogue of effect definitions is written to a cache file and read back. A small
 * builder makes files byte by byte: one test compares a written file with those bytes, and others
 * feed whole, cut or patched files to the reader. The tests that touch files work in temporary
 * folders, under a name that must carry the model and firmware the reader is asked for. Several
 * read tests first put a stale list into the catalogue, which shows whether the read kept or
 * dropped what was there before.
 */
#include "model/catalogue/EffectCacheFile.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
    // Little-endian bytes written by hand, so the tests do not share the encoder's code.
    struct Bytes
    {
        std::vector<uint8_t> b;
        Bytes& U16 (uint16_t v) { b.push_back ((uint8_t) v); b.push_back ((uint8_t) (v >> 8)); return *this; }
        Bytes& U32 (uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back ((uint8_t) (v >> (8 * i))); return *this; }
        // Copies the bit pattern, since a numeric cast would turn 0.5 into 0.
        Bytes& F32 (float f) { uint32_t u; std::memcpy (&u, &f, 4); return U32 (u); }
        // The length prefix counts bytes, not characters, and no terminator follows: "Clean" takes
        // 4 + 5 = 9 bytes.
        Bytes& Text (const char* utf8) { auto n = (uint32_t) std::strlen (utf8); U32 (n); b.insert (b.end(), utf8, utf8 + n); return *this; }
        Bytes& Zeros (size_t n) { b.insert (b.end(), n, 0); return *this; }
        Bytes& Raw (const char* s, size_t n) { b.insert (b.end(), s, s + n); return *this; }
        juce::MemoryBlock Block() const { return { b.data(), b.size() }; }
    };

    // One list of the given version: id 0, kind 1 with precision 0, 0..3, two names.
    Bytes& AppendList (Bytes& x, uint16_t version, uint16_t paramId = 0)
    {
        // The part up to and including the name count is 2 + 4 + 16 + 4 = 26 bytes long, and the
        // two names add 9 bytes each. The offsets patched further down depend on these sizes.
        x.U16 (paramId).U32 (0x10).F32 (0).F32 (3).F32 (1).F32 (1).U32 (2).Text ("Clean").Text ("Plexi");
        // Later versions extend the list at its end: version 1 stops after the names, version 2
        // adds the flags, and version 3 adds a number count with its numbers.
        if (version >= 2)
            x.U16 (0x8000);
        if (version >= 3)
            x.U32 (1).U32 (77);
        return x;
    }

    Bytes File (uint16_t version, uint32_t groupCount = 1, uint32_t listCount = 1)
    {
        Bytes x;
        // The version sits at offset 8, after the firmware's major and minor numbers. Version 4
        // puts 32 bytes of build text (7 + 25 zeros) before the group count, which moves that
        // count from offset 10 to 42.
        x.U32 (24).U32 (5).U16 (version);
        if (version == 4)
            x.Raw ("BUILD-7", 7).Zeros (25);
        x.U32 (groupCount);
        for (uint32_t g = 0; g < groupCount; ++g)
        {
            x.U32 (10).U32 (listCount);
            for (uint32_t l = 0; l < listCount; ++l)
                AppendList (x, version, (uint16_t) l);
        }
        return x;
    }

    juce::String FolderOf (const TempFolder& t) { return t.Get().getFullPathName(); }

    void Put (const TempFolder& t, const juce::String& name, const juce::MemoryBlock& bytes)
    {
        // A fatal assertion leaves just this helper, so after a failed write the calling test goes
        // on, though it is marked as failed.
        ASSERT_TRUE (t.Get().getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize()));
    }
}

TEST (EffectCacheFile, NameCarriesModelAndFirmware)
{
    struct Case { uint8_t model; int major, minor; const char* name; };
    // The model is two lower-case hex digits and the firmware is decimal, so 28 and 10 give 28p10.
    // The firmware part is left out when both numbers are 0, but 0 and 5 still give 0p5.
    const Case cases[] = {
        { 0x10, 24, 5, "effectDefinitions_10_24p5.cache" }, { 0x10, 0, 0, "effectDefinitions_10.cache" },
        { 0x10, 0, 5, "effectDefinitions_10_0p5.cache" }, { 0x0a, 28, 10, "effectDefinitions_0a_28p10.cache" },
    };
    for (auto& c : cases)
    {
        juce::String name;
        EffectManager::GetEffectCacheName (c.model, c.major, c.minor, name);
        EXPECT_EQ (name, c.name);
    }
    juce::String plain;
    EffectManager::GetEffectCacheName (0x10, plain);
    EXPECT_EQ (plain, "effectDefinitions_10.cache");
}

TEST (EffectCacheFile, ASmallCatalogueIsWrittenByteForByteWithNoTemporaryLeft)
{
    TempFolder dir;
    Vort3EffectManager catalogue;
    // The firmware is set before the lists, because a changed version or build text drops the
    // lists already stored.
    catalogue.SetFirmwareVersion (24, 5);
    catalogue.SetFirmwareBuildText ("BUILD-7", 7);
    PARAM_DEFINITION d;
    // These values mirror the list in the hand-written file. The low limit is not set here and has
    // to start at 0 for the bytes to agree.
    d.paramId = 0;
    d.bits = 0x10;
    d.highLimit = 3;
    d.multiplier = 1;
    d.resolution = 1;
    d.flags = 0x8000;
    catalogue.StoreParamDefinition (58, d);
    catalogue.AppendValueString (58, 0, "Clean");
    catalogue.AppendValueString (58, 0, "Plexi");
    catalogue.AppendValueNumber (58, 0, 77);

    ASSERT_TRUE (catalogue.WriteEffectCache (FolderOf (dir), 0x10, 24, 5));
    juce::MemoryBlock written;
    ASSERT_TRUE (dir.Get().getChildFile ("effectDefinitions_10_24p5.cache").loadFileAsData (written));
    EXPECT_EQ (written, File (4).Block());
    // The header, group count and group header make 54 bytes. The list, with two names, flags and
    // one number, makes another 54, so the file has 108.
    EXPECT_EQ (written.getSize(), 4u + 4 + 2 + 32 + 4 + 8 + (2 + 4 + 16 + 4 + 9 + 9 + 2 + 4 + 4));
    // Nothing else is left in the folder (no temporary file).
    EXPECT_EQ (dir.Get().getNumberOfChildFiles (juce::File::findFiles, "*"), 1);
}

TEST (EffectCacheFile, EveryFormatVersionIsRead)
{
    for (uint16_t version = 1; version <= 4; ++version)
    {
        TempFolder dir;
        Put (dir, "effectDefinitions_10_24p5.cache", File (version).Block());
        Vort3EffectManager catalogue;
        // Versions 1 to 3 carry no build text, so this one has to survive the read; version 4
        // replaces it.
        catalogue.SetFirmwareBuildText ("OLD", 3);
        ASSERT_TRUE (catalogue.ReadEffectCache (FolderOf (dir), 0x10, 24, 5)) << version;
        EXPECT_EQ (catalogue.GetFirmwareMajor(), 24u);
        EXPECT_EQ (catalogue.GetFirmwareMinor(), 5u);
        EXPECT_EQ (juce::String (static_cast<const char*> (catalogue.GetFirmwareBuild().getData())),
                   version == 4 ? "BUILD-7" : "OLD") << version;

        // Block 59 finds the lists of type 10, the same ones that block 58 uses, because lists
        // belong to the effect type and not to a single block.
        auto list = catalogue.GetValueList (59, 0);
        ASSERT_NE (list, nullptr) << version;
        EXPECT_EQ (list->GetStrings(), juce::StringArray ({ "Clean", "Plexi" }));
        EXPECT_EQ (list->GetDefinition().highLimit, 3.0f);
        EXPECT_EQ (list->GetFlags(), version >= 2 ? 0x8000 : 0) << version;
        EXPECT_EQ (list->GetNumNumbers(), version >= 3 ? 1 : 0) << version;
        EXPECT_FALSE (catalogue.AreValueListsModified());
    }
}

TEST (EffectCacheFile, EmptyAndOddButSoundFilesAreRead)
{
    struct Case { const char* what; Bytes bytes; bool hasGroups; };
    Bytes headerOnly;
    headerOnly.U32 (0).U32 (0).U16 (1);
    Bytes noGroups;
    noGroups.U32 (0).U32 (0).U16 (1).U32 (0);
    Bytes negativeLists;
    // As a signed count 0xFFFFFFFF is -1, which gives a group without lists. The group itself
    // still counts, so the catalogue reports that it has value lists.
    negativeLists.U32 (0).U32 (0).U16 (3).U32 (1).U32 (10).U32 (0xFFFFFFFF);
    const Case cases[] = { { "header only", headerOnly, false }, { "zero groups", noGroups, false },
                           { "negative list count", negativeLists, true } };
    for (auto& c : cases)
    {
        TempFolder dir;
        Put (dir, "effectDefinitions_10.cache", c.bytes.Block());
        Vort3EffectManager catalogue;
        catalogue.AppendValueString (1, 0xFFFF, "stale");
        EXPECT_TRUE (catalogue.ReadEffectCache (FolderOf (dir), 0x10, 0, 0)) << c.what;
        EXPECT_EQ (catalogue.HasValueLists(), c.hasGroups) << c.what;
        EXPECT_EQ (catalogue.GetValueList (1, 0xFFFF), nullptr) << c.what;
    }
}

// A cut or damaged cache used to leave the groups read before the damage in use (issue 11).
TEST (EffectCacheFile, TruncatedFileIsRefusedWholeAtEveryLength)
{
    // After the 46 bytes of header and group count come two groups of 8 + 2 * 54 = 116 bytes, 278
    // in total. From a cut at 162 on, the first group is complete, and it still must not be kept.
    const auto full = File (4, 2, 2).Block();
    for (size_t cut = 46 + 1; cut < full.getSize(); ++cut)
    {
        TempFolder dir;
        Put (dir, "effectDefinitions_10_24p5.cache", juce::MemoryBlock (full.getData(), cut));
        Vort3EffectManager catalogue;
        catalogue.AppendValueString (1, 0xFFFF, "stale");
        EXPECT_FALSE (catalogue.ReadEffectCache (FolderOf (dir), 0x10, 24, 5)) << cut;
        EXPECT_FALSE (catalogue.HasValueLists()) << cut;
    }
}

TEST (EffectCacheFile, DamagedCountsAndHeadersAreRefused)
{
    // The flag storeKept separates two kinds of refusal: a bad header is refused before the old
    // lists are touched, while a fault in the groups leaves the catalogue empty.
    struct Case { const char* what; juce::MemoryBlock bytes; bool storeKept; };
    std::vector<Case> cases;

    auto bytes = File (4);
    bytes.b[8] = 0;
    cases.push_back ({ "version 0", bytes.Block(), true });
    bytes = File (4);
    bytes.b[8] = 5;
    cases.push_back ({ "version 5", bytes.Block(), true });
    // Twenty bytes end inside the build text, which runs from offset 10 to 41.
    cases.push_back ({ "short header", juce::MemoryBlock (File (4).b.data(), 20), true });

    // The builder is taken by value, so the patch lands in a copy.
    auto patch = [] (Bytes x, size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) x.b[at + (size_t) i] = (uint8_t) (v >> (8 * i)); return x.Block(); };
    cases.push_back ({ "huge group count", patch (File (4), 42, 0x7FFFFFFF), false });
    cases.push_back ({ "huge list count", patch (File (4), 50, 0x7FFFFFFF), false });
    // The first group starts at 46 and its list at 54. From the start of the list, the name count
    // is 22 bytes in (76), the first name's length 26 (80) and its first letter 30 (84).
    cases.push_back ({ "huge name count", patch (File (4), 46 + 8 + 22, 0x40000000), false });
    cases.push_back ({ "negative name length", patch (File (4), 46 + 8 + 26, 0xFFFFFFF0), false });
    cases.push_back ({ "name length past the end", patch (File (4), 46 + 8 + 26, 5000), false });
    auto notUtf8 = File (4);
    notUtf8.b[46 + 8 + 30] = 0xFF; // issue 47: never made into a string
    cases.push_back ({ "name not UTF-8", notUtf8.Block(), false });
    cases.push_back ({ "huge number count", patch (File (4), 46 + 8 + 26 + 9 + 9 + 2, 0x7FFFFFFF), false });
    auto trailing = File (4);
    trailing.b.push_back (0);
    cases.push_back ({ "bytes after the last group", trailing.Block(), false });
    // A version-4 file whose list stops after its flags.
    auto afterFlags = File (4);
    // Removes the number count and the number 77, so the file ends at offset 100, where a version
    // 4 list still needs its count.
    afterFlags.b.resize (afterFlags.b.size() - 8);
    cases.push_back ({ "list ends after its flags", afterFlags.Block(), false });

    for (auto& c : cases)
    {
        TempFolder dir;
        Put (dir, "effectDefinitions_10_24p5.cache", c.bytes);
        Vort3EffectManager catalogue;
        catalogue.AppendValueString (1, 0xFFFF, "stale");
        EXPECT_FALSE (catalogue.ReadEffectCache (FolderOf (dir), 0x10, 24, 5)) << c.what;
        EXPECT_EQ (catalogue.HasValueLists(), c.storeKept) << c.what;
    }
}

TEST (EffectCacheFile, MissingFileChangesNothing)
{
    TempFolder dir;
    Vort3EffectManager catalogue;
    catalogue.AppendValueString (1, 0xFFFF, "Preset 0");
    EXPECT_FALSE (catalogue.ReadEffectCache (FolderOf (dir), 0x10, 24, 5));
    EXPECT_TRUE (catalogue.HasValueLists());
}

TEST (EffectCacheFile, WriteThenReadKeepsOrderAndNonAsciiNames)
{
    TempFolder dir;
    Vort3EffectManager source;
    source.SetFirmwareVersion (28, 9);
    // This text has 11 characters but takes 14 bytes in UTF-8, so a length counted in characters
    // would cut it short.
    const auto name = juce::String::fromUTF8 ("Caf\xc3\xa9 \xe2\x80\x94 4x12");
    source.AppendValueString (62, 0xFFF0, name);
    source.AppendValueNumber (62, 0xFFF0, 1024);
    // Block 1 comes after block 62, so the groups are not made in block order, and the byte
    // comparison at the end would notice a reader that sorts them.
    source.AppendValueString (1, 0xFFFF, "Preset A");
    source.AppendValueString (206, 0, "NAM 1");
    ASSERT_TRUE (source.WriteEffectCache (FolderOf (dir) + "/", 0x10, 28, 9));

    Vort3EffectManager back;
    ASSERT_TRUE (back.ReadEffectCache (FolderOf (dir), 0x10, 28, 9));
    juce::String text;
    EXPECT_TRUE (back.GetValueString (62, 0xFFF0, 0, text));
    EXPECT_EQ (text, name);
    EXPECT_EQ (back.FindValueListGroup (11) != nullptr, true);

    // Writing the read catalogue gives the same bytes: group and list order kept.
    TempFolder again;
    ASSERT_TRUE (back.WriteEffectCache (FolderOf (again), 0x10, 28, 9));
    const auto n = "effectDefinitions_10_28p9.cache";
    EXPECT_TRUE (dir.Get().getChildFile (n).hasIdenticalContentTo (again.Get().getChildFile (n)));
}

TEST (EffectCacheFile, FolderThatCannotBeCreatedIsShownOnceAndLeavesNoFile)
{
    TempFolder dir;
    ScriptedDialogs dialogs;
    // No folder can be created below a plain file, so the path used next is bound to fail.
    dir.Get().getChildFile ("plain").replaceWithText ("not a folder");
    const auto folder = dir.Get().getChildFile ("plain/defs").getFullPathName();
    Vort3EffectManager catalogue;
    catalogue.AppendValueString (1, 0xFFFF, "Preset A");
    EXPECT_FALSE (catalogue.WriteEffectCache (folder, 0x10, 0, 0));
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Effect Definitions");
    EXPECT_TRUE (dialogs.LastText().startsWith ("Unable to create default directory: " + folder + "/\n"));
}

TEST (EffectCacheFile, FailedWriteKeepsThePreviousCacheAndIsReported)
{
    TempFolder dir;
    ScriptedDialogs dialogs;
    // A folder in the file's place: the rename over it fails.
    dir.Get().getChildFile ("effectDefinitions_10.cache").createDirectory();
    // A plain delete can remove an empty folder but not one that holds a file, so this folder
    // stays in the way of the new cache.
    dir.Get().getChildFile ("effectDefinitions_10.cache/keep").replaceWithText ("x");
    Vort3EffectManager catalogue;
    catalogue.AppendValueString (1, 0xFFFF, "Preset A");
    EXPECT_FALSE (catalogue.WriteEffectCache (FolderOf (dir), 0x10, 0, 0));
    EXPECT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (dir.Get().getChildFile ("effectDefinitions_10.cache").isDirectory());
}

// The block editor's decision at connection: with a cache of the device's firmware the
// catalogue holds definitions (nothing to read) and nothing is marked for rewriting.
TEST (EffectCacheFile, CacheOfTheDevicesFirmwareLeavesNothingToRead)
{
    TempFolder dir;
    {
        Vort3EffectManager first;
        first.SetFirmwareVersion (24, 5);
        first.SetFirmwareBuildText ("BUILD-7", 7);
        first.AppendValueString (58, 0, "Clean");
        ASSERT_TRUE (first.AreValueListsModified());
        ASSERT_TRUE (first.WriteEffectCache (FolderOf (dir), 0x10, 24, 5));
    }

    struct Case { int major, minor; const char* build; bool definitionsPresent; };
    const Case cases[] = { { 24, 5, "BUILD-7", true }, { 24, 6, "BUILD-7", false }, { 24, 5, "BUILD-8", false } };
    for (auto& c : cases)
    {
        Vort3EffectManager second;
        // The read sets 24.5 and BUILD-7. Setting the same values again changes nothing, while
        // 24.6 or BUILD-8 counts as a change and drops the lists.
        second.ReadEffectCache (FolderOf (dir), 0x10, 24, 5);
        second.SetFirmwareVersion (c.major, c.minor);
        second.SetFirmwareBuildText (c.build, 7);
        EXPECT_EQ (second.HasValueLists(), c.definitionsPresent) << c.major << "." << c.minor << " " << c.build;
        // Dropping the lists is no modification either, so the emptied catalogue is not marked for
        // writing.
        EXPECT_FALSE (second.AreValueListsModified());
    }
}
