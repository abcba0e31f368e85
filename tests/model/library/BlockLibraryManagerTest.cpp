/*
 * Tests the library as a collection of entries: scanning a folder, importing files or memory
 * blocks, keeping names, uuids and ids distinct, tracking which device block refers to which
 * entry, and saving changed entries. Tests that need files write them into a throwaway folder and
 * point a Library at it; the others use a bare manager without a configuration. An import returns
 * the new entry's id, or 0 with the reason in a separate result code.
 */
#include "model/library/BlockLibraryManager.h"
#include "model/library/Vort3BlockLibraryManager.h"

#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
const LIBRARY_MODEL_ROW* const kModel16 = Vort3BlockLibraryManager::kConnectedModelRows;
const LIBRARY_MODEL_ROW* const kOtherModels = Vort3BlockLibraryManager::kFamilyModelRows;

// Owns the folder of one test: created on construction, deleted with everything in it on
// destruction. Declare it before the manager that works in it, so that it goes last.
struct LibraryFolder
{
    LibraryFolder() { root.createDirectory(); }
    ~LibraryFolder() { root.deleteRecursively(); }

    // Writes a valid block file through the entry's own writer. A given uuid is then put over the
    // one in the finished file, which lets two files share it.
    juce::File Write (const juce::String& relative, const juce::String& name, int type = 10, int model = 16,
                      int major = 31, int minor = 4, const juce::Uuid* uuid = nullptr)
    {
        BlockLibraryEntry e (type);
        e.SetDeviceVersion ((uint16_t) model, (uint8_t) major, (uint8_t) minor);
        e.SetName (name);
        e.SetBlockData (juce::MemoryBlock ("\xF0\x01\xF7", 3), false);
        if (uuid != nullptr)
        {
            // the uuid is part of the head: patch the written file
            const auto f = root.getChildFile (relative);
            EXPECT_TRUE (e.WriteFile (f.getFullPathName()));
            juce::MemoryBlock image;
            f.loadFileAsData (image);
            // Offset 6 is the size of what precedes the uuid: 2 bytes version, 2 model, 1 major
            // and 1 minor.
            image.copyFrom (uuid->getRawData(), 6, 16);
            // The new uuid invalidates the check byte, so the old one is dropped and another is
            // computed over the rest; otherwise the parser would refuse the file with code 4.
            image.setSize (image.getSize() - 1);
            uint8_t x = 0;
            for (size_t i = 0; i < image.getSize(); ++i)
                x ^= (uint8_t) image[i];
            x &= 0x7F;
            image.append (&x, 1);
            f.replaceWithData (image.getData(), image.getSize());
            return f;
        }
        const auto f = root.getChildFile (relative);
        EXPECT_TRUE (e.WriteFile (f.getFullPathName()));
        return f;
    }

    // ctest runs tests in parallel processes: a "non-existent" name can be taken by
    // two of them at once, so each folder gets a unique one.
    juce::File root { juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("rw_blocklib_" + juce::Uuid().toDashedString()) };
};

/** Settings whose folders all lie under a temporary home. */
struct Settings
{
    explicit Settings (const juce::File& libraryFolder) : config (GlobalConfiguration::Folders::UnderHome (home.Get()))
    {
        config.m_blocksDefsDir = libraryFolder.getFullPathName() + "/";
    }
    // Must stay declared before config, whose constructor takes its folders from home.
    TempFolder home;
    Vort3GlobalConfiguration config;
};

// A base-class manager set up as if a model 16 device with firmware 31.4 were connected, the same
// version that LibraryFolder::Write gives its files by default.
struct Library : BlockLibraryManager
{
    explicit Library (const juce::File& folder) : settings (folder)
    {
        SetConfiguration (&settings.config);
        AddSupportedModels (kModel16);
        AddSupportedModels (kOtherModels);
        SetDeviceVersion (16, 31, 4);
    }

    Settings settings;

    // Runs a scan to its end, one file per call, and returns what each call reported. A file that
    // failed appears with an empty name and its code, so the size counts files, not entries.
    std::vector<std::pair<juce::String, int>> LoadAll()
    {
        std::vector<std::pair<juce::String, int>> seen;
        BeginLibraryScan();
        juce::String name;
        int32_t result = 0;
        while (LoadNextBlockFile (name, result))
            seen.push_back ({ result == 0 ? name : juce::String(), result });
        return seen;
    }
};

juce::StringArray NamesInEntryOrder (const BlockLibraryManager& lib)
{
    juce::StringArray names;
    for (int i = 0; i < lib.GetNumEntries(); ++i)
        names.add (lib.GetEntry (i)->GetName());
    return names;
}
} // namespace

TEST (BlockLibraryManager, ClashingNamesBecomeUniqueInScanOrder)
{
    LibraryFolder folder;
    folder.Write ("x.blk", "Crunch");
    folder.Write ("y.blk", "Crunch");
    folder.Write ("z.blk", "Crunch");
    folder.Write ("w.blk", "Crunch", 12); // another type may share the name

    Library lib (folder.root);
    const auto seen = lib.LoadAll();
    ASSERT_EQ (seen.size(), 4u);
    juce::StringArray typeTen;
    for (int i = 0; i < lib.GetNumEntries(); ++i)
        if (lib.GetEntry (i)->GetEffectType() == 10)
            typeTen.add (lib.GetEntry (i)->GetName());
    // The second and third Crunch get a numbered suffix. The check goes by entry order and leaves
    // open which file got which name, because that depends on the scan.
    EXPECT_EQ (typeTen, juce::StringArray ({ "Crunch", "Crunch(1)", "Crunch(2)" }));
    EXPECT_NE (lib.FindEntryByName (12, "Crunch"), nullptr);
    // Renaming on load must not count as an edit, or the next save would rewrite files that nobody
    // changed.
    for (int i = 0; i < lib.GetNumEntries(); ++i)
        EXPECT_FALSE (lib.GetEntry (i)->IsModified());
}

TEST (BlockLibraryManager, ScanTakesOnlyLowerCaseBlkFilesInSubFolders)
{
    LibraryFolder folder;
    folder.Write ("a.blk", "A");
    folder.Write ("b.BLK", "B");
    folder.Write ("sub/c.blk", "C");
    const auto bad = folder.root.getChildFile ("bad.blk");
    // Has the right extension but no valid contents: it must reach the log while LoadLibrary still
    // returns true and keeps the good files.
    bad.replaceWithText ("not a block");
    Library lib (folder.root);
    EXPECT_TRUE (lib.LoadLibrary());
    auto names = NamesInEntryOrder (lib);
    names.sort (false);
    EXPECT_EQ (names, juce::StringArray ({ "A", "C" }));
    EXPECT_TRUE (lib.HasLogOutput());
    const auto log = folder.root.getChildFile ("block_library.log").loadFileAsString();
    EXPECT_TRUE (log.contains (bad.getFullPathName() + ": "));
    EXPECT_FALSE (log.contains ("b.BLK"));
}

TEST (BlockLibraryManager, DuplicateUuidGetsANewOne)
{
    LibraryFolder folder;
    const juce::Uuid same;
    folder.Write ("1.blk", "One", 10, 16, 31, 4, &same);
    folder.Write ("2.blk", "Two", 10, 16, 31, 4, &same);
    Library lib (folder.root);
    lib.LoadAll();
    ASSERT_EQ (lib.GetNumEntries(), 2);
    // The entry loaded first keeps the shared uuid and the later one is given another, so a lookup
    // by uuid stays unambiguous.
    EXPECT_EQ (lib.GetEntry (0)->GetUuid(), same);
    EXPECT_NE (lib.GetEntry (1)->GetUuid(), same);
}

TEST (BlockLibraryManager, BaseCheckAcceptsTranslatesAndRejectsByModelRows)
{
    LibraryFolder folder;
    const auto translated = folder.Write ("m17.blk", "Seventeen", 10, 17, 1, 0);
    const auto tooOld = folder.Write ("m16.blk", "Old", 10, 16, 3, 1);
    const auto foreign = folder.Write ("m20.blk", "Twenty", 10, 20, 1, 0);
    Library lib (folder.root);
    lib.SetDeviceVersion (17, 1, 0); // not model 16: the base rows decide

    int32_t result = -1;
    juce::String error;
    EXPECT_NE (lib.ImportBlockFile (translated.getFullPathName(), result, error), 0);
    EXPECT_EQ (result, 0);
    EXPECT_FALSE (lib.HasLogOutput());

    EXPECT_EQ (lib.ImportBlockFile (tooOld.getFullPathName(), result, error), 0);
    // 8 refuses the firmware of a model that is otherwise accepted, while 7 below refuses the
    // model itself.
    EXPECT_EQ (result, 8);
    EXPECT_EQ (error, tooOld.getFullPathName() + ": The block was saved using Vortane III firmware version 3.01 "
                                                   "and is not compatible with the connected device's firmware.");
    EXPECT_EQ (lib.ImportBlockFile (foreign.getFullPathName(), result, error), 0);
    EXPECT_EQ (result, 7);
    EXPECT_TRUE (lib.HasLogOutput());

    const auto log = folder.root.getChildFile ("block_library.log").loadFileAsString();
    // Here error holds the text of the last import, the one refused with 7; the line for the file
    // refused with 8 is looked for separately.
    EXPECT_TRUE (log.contains (error));
    EXPECT_TRUE (log.contains (tooOld.getFullPathName() + ": The block was saved"));
    EXPECT_EQ (lib.GetNumEntries(), 1);
}

TEST (BlockLibraryManager, ReimportingAFileReplacesItsEntryWithANewId)
{
    LibraryFolder folder;
    const auto f = folder.Write ("a.blk", "A");
    Library lib (folder.root);
    int32_t result = 0;
    juce::String error;
    const auto first = lib.ImportBlockFile (f.getFullPathName(), result, error);
    const auto second = lib.ImportBlockFile (f.getFullPathName(), result, error);
    EXPECT_EQ (lib.GetNumEntries(), 1);
    // The second import makes a new entry, so an id remembered from the first one is stale.
    EXPECT_NE (first, second);
    EXPECT_EQ (lib.GetEntry (0)->GetName(), "A"); // no "(1)": the old entry was gone first
}

TEST (BlockLibraryManager, DamagedDataIsLoggedAsMemoryBlock)
{
    LibraryFolder folder;
    Library lib (folder.root);
    int32_t result = 0;
    juce::String error;
    // 01 XOR 02 is 03, but the last byte is 05. The data has no path, so the message names the
    // source Memory Block.
    EXPECT_EQ (lib.ImportBlockData (juce::MemoryBlock ("\x01\x02\x05", 3), result, error), 0);
    EXPECT_EQ (result, 4);
    EXPECT_EQ (error, "Memory Block: Not a valid block file (bad checksum)");
    std::unique_ptr<BlockLibraryEntry> none;
    EXPECT_EQ (lib.AddLoadedEntry (none, result), 0);
    EXPECT_EQ (result, 2);
}

TEST (BlockLibraryManager, EntriesOfATypeComeInNaturalNameOrder)
{
    BlockLibraryManager lib;
    // Digits compare as numbers and case is ignored: 2 comes before 10, and the lower-case amp
    // does not sort behind the other two.
    for (auto* name : { "Amp 10", "amp 2", "Amp 1" })
        lib.CreateEntry (10)->SetName (name);
    lib.CreateEntry (12)->SetName ("Amp 0");
    juce::Array<juce::Uuid> uuids;
    ASSERT_TRUE (lib.GetEntriesOfType (10, uuids));
    juce::StringArray names;
    for (auto& u : uuids)
        names.add (lib.FindEntryByUuid (u)->GetName());
    EXPECT_EQ (names, juce::StringArray ({ "Amp 1", "amp 2", "Amp 10" }));
    EXPECT_FALSE (lib.GetEntriesOfType (13, uuids));
    juce::Array<int32_t> types;
    EXPECT_TRUE (lib.GetEffectTypes (types));
    EXPECT_EQ (types, juce::Array<int32_t> ({ 10, 12 }));
}

TEST (BlockLibraryManager, EntryIdsRestartAfterClearing)
{
    BlockLibraryManager lib;
    lib.CreateEntry (10);
    lib.CreateEntry (10);
    EXPECT_EQ (lib.CreateEntry (0), nullptr);
    lib.ClearEntries();
    // Clearing restarts the ids at 1 although two entries had been made before; 0 stays free to
    // mean failure.
    EXPECT_EQ (lib.CreateEntry (11)->GetEntryId(), 1);
}

TEST (BlockLibraryManager, BlockRefsReplaceTheirChannelAndWholeBlockRefs)
{
    BlockLibraryManager lib;
    // The arguments are effect, channel and entry; channel -1 refers to the whole block.
    lib.SetBlockRef (5, -1, 3);
    lib.SetBlockRef (6, 0, 4);
    // An effect is referenced either whole or by channel. This call drops 5/-1; 5/2 then joins
    // 5/1, and the later 5/-1 drops both. With 6/0 untouched, two references remain.
    lib.SetBlockRef (5, 1, 7);
    EXPECT_EQ (lib.GetBlockRefEntry (5, 1), 7);
    EXPECT_EQ (lib.GetBlockRefEntry (5, -1), -1);
    lib.SetBlockRef (5, 2, 8);
    lib.SetBlockRef (5, -1, 9);
    EXPECT_EQ (lib.GetNumBlockRefs(), 2);
    EXPECT_EQ (lib.GetBlockRefEntry (5, -1), 9);
    EXPECT_EQ (lib.GetBlockRefEntry (5, 1), -1);

    EXPECT_TRUE (lib.IsBlockRefUnchanged (5, -1));
    // Marks the reference through the entry it points to. Where no reference exists, as for effect
    // 7 below, marking returns false.
    EXPECT_TRUE (lib.MarkEntryRefChanged (9));
    EXPECT_FALSE (lib.IsEntryRefUnchanged (9));
    EXPECT_FALSE (lib.MarkBlockRefChanged (7, 0));
    int16_t effect = 0;
    int32_t channel = 0;
    EXPECT_TRUE (lib.FindBlockRef (4, effect, channel));
    EXPECT_EQ (effect, 6);
    lib.RemoveBlockRefsOfEntry (4);
    EXPECT_FALSE (lib.FindBlockRef (4, effect, channel));
}

TEST (BlockLibraryManager, SaveBuildsStampedPathsByTypeOrPresetName)
{
    LibraryFolder folder;
    Library lib (folder.root);
    // A fixed clock makes the stamp in the file names predictable: this time becomes
    // 20240303_140509.
    lib.SetTimeSource ([] { return juce::Time (2024, 2, 3, 14, 5, 9); }); // 3 March (months count from 0)

    auto* lead = lib.CreateEntry (10);
    lead->SetName ("  Lead Amp ");
    auto* fromPreset = lib.CreateEntry (13);
    fromPreset->SetName ("Clean-Delay");
    fromPreset->SetPresetName ("Clean");
    fromPreset->SetSecondFlag (false);
    auto* noFolder = lib.CreateEntry (27);
    noFolder->SetName ("");
    lib.SaveModifiedEntries();

    // Type 10 has the folder name Amplifier, and the blanks around the entry's name are trimmed.
    // An entry with a preset name goes into a folder named after the preset. For type 27 and for
    // an empty name, unnamed is used.
    EXPECT_EQ (lead->GetFilePath(), folder.root.getChildFile ("Amplifier/Lead Amp_20240303_140509.blk").getFullPathName());
    EXPECT_EQ (fromPreset->GetFilePath(), folder.root.getChildFile ("Clean/Clean-Delay.blk").getFullPathName());
    EXPECT_EQ (noFolder->GetFilePath(), folder.root.getChildFile ("unnamed/unnamed_20240303_140509.blk").getFullPathName());
    EXPECT_TRUE (juce::File (lead->GetFilePath()).existsAsFile());
    EXPECT_FALSE (lead->IsModified());

    // A renamed entry keeps writing to its existing file.
    lib.SetTimeSource ([] { return juce::Time (2025, 0, 1, 0, 0, 0); });
    lead->SetName ("Renamed");
    lib.SaveModifiedEntries();
    EXPECT_EQ (lead->GetFilePath(), folder.root.getChildFile ("Amplifier/Lead Amp_20240303_140509.blk").getFullPathName());
    EXPECT_EQ (folder.root.getChildFile ("Amplifier").getNumberOfChildFiles (juce::File::findFiles), 1);
}

// issue 13: an entry whose write failed stays marked so the next save tries again.
TEST (BlockLibraryManager, FailedSaveKeepsTheEntryModified)
{
    ScriptedDialogs dialogs;
    LibraryFolder folder;
    Library lib (folder.root);
    // A plain file occupies the folder name for type 10, so the folder cannot be created and the
    // write fails.
    ASSERT_TRUE (folder.root.getChildFile ("Amplifier").replaceWithText ("a file where the folder should be"));
    auto* entry = lib.CreateEntry (10);
    entry->SetName ("Lead");
    // Goes to another folder, which shows that one failed write does not keep the other entries
    // from being saved.
    auto* other = lib.CreateEntry (12);
    other->SetName ("Hall");
    lib.SaveModifiedEntries();
    EXPECT_TRUE (entry->IsModified());
    EXPECT_TRUE (entry->GetFilePath().isEmpty());
    EXPECT_FALSE (other->IsModified());

    folder.root.getChildFile ("Amplifier").deleteFile();
    lib.SaveModifiedEntries();
    EXPECT_FALSE (entry->IsModified());
}

TEST (BlockLibraryManager, RemovingWithDeleteFileDeletesIt)
{
    LibraryFolder folder;
    const auto f = folder.Write ("a.blk", "A");
    Library lib (folder.root);
    lib.LoadAll();
    ASSERT_EQ (lib.GetNumEntries(), 1);
    const auto id = lib.GetEntry (0)->GetEntryId();
    EXPECT_FALSE (lib.RemoveEntryById ((uint16_t) (id + 1), true));
    EXPECT_TRUE (lib.RemoveEntryById (id, true));
    EXPECT_FALSE (f.exists());
    EXPECT_EQ (lib.GetNumEntries(), 0);
}

TEST (BlockLibraryManager, UnusableLibraryFolderIsReported)
{
    ScriptedDialogs dialogs;
    LibraryFolder folder;
    // A path below a plain file cannot become a folder, so creating the library directory fails.
    const auto blocker = folder.root.getChildFile ("file");
    blocker.replaceWithText ("x");
    Settings settings (blocker.getChildFile ("lib"));
    BlockLibraryManager lib;
    lib.SetConfiguration (&settings.config);
    lib.CreateLibraryDirectory();
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Library");
    EXPECT_TRUE (dialogs.LastText().startsWith ("Unable to create Library directory: "));
    EXPECT_TRUE (dialogs.LastText().endsWith ("\nPlease correct the Library path in the Preferences::Workspace."));
}

// issue 13: the library load job and the librarian's export use it from worker threads.
TEST (BlockLibraryManager, ConcurrentAddsKeepIdsUnique)
{
    BlockLibraryManager lib;
    auto work = [&lib]
    {
        // Each thread adds 200 entries in two ways and asks for the sorted list after each add, so
        // that sorting in one thread can meet adding in the other.
        for (int i = 0; i < 200; ++i)
        {
            // Named before it is shared: the other thread reads names while it sorts.
            if (i % 2 == 0)
            {
                auto named = std::make_unique<BlockLibraryEntry> (10);
                named->SetName ("x");
                lib.AddEntry (std::move (named), true, true);
            }
            else
                lib.CreateEntry (10);
            juce::Array<juce::Uuid> uuids;
            lib.GetEntriesOfType (10, uuids);
        }
    };
    std::thread a (work), b (work);
    a.join();
    b.join();
    ASSERT_EQ (lib.GetNumEntries(), 400);
    std::set<uint16_t> ids;
    for (int i = 0; i < lib.GetNumEntries(); ++i)
        ids.insert (lib.GetEntry (i)->GetEntryId());
    // A set drops repeats, so 400 remaining ids mean that none was given out twice.
    EXPECT_EQ (ids.size(), 400u);
}

TEST (BlockLibraryManager, TypesWithoutABlockOnTheFamilyGive9)
{
    BlockLibraryManager lib;
    lib.AddSupportedModels (kModel16);
    // 9 refuses the effect type, unlike 7 and 8, which refuse the model and the firmware. The -1
    // checks that a negative type is refused in the same way.
    for (int type : { 27, 61, -1 })
    {
        auto entry = std::make_unique<BlockLibraryEntry> (type);
        entry->SetDeviceVersion (16, 31, 0);
        int32_t result = 0;
        EXPECT_EQ (lib.AddLoadedEntry (entry, result), 0);
        EXPECT_EQ (result, 9) << type;
    }
}
