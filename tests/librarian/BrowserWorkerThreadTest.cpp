/*
 * Runs BrowserWorkerThread over files in a temporary folder and checks which entries come back,
 * how a run stops and what it reports meanwhile. The BrowserScan fixture writes the sample files,
 * Paths turns their names into full paths, RunScan configures the worker, runs it to its end and
 * takes the results, and Found cuts those down to kind and name for comparison. Settings are made
 * before the thread starts. The hook set with SetBeforeFileHook runs during the scan, so what it
 * shares with the test is atomic or a waitable event.
 */
#include "librarian/BrowserFixtures.h"
#include "librarian/BrowserWorkerThread.h"
#include "support/OddAudioHeaders.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>

#include <sys/stat.h>

using namespace browserfix;

namespace
{
struct FOUND
{
    int kind;
    juce::String name;
    bool operator== (const FOUND& o) const { return kind == o.kind && name == o.name; }
};

// GoogleTest finds this by the namespace of FOUND and uses it to print a mismatch readably, so it
// has to stay in the same namespace as the type.
std::ostream& operator<< (std::ostream& os, const FOUND& f)
{
    return os << "{" << f.kind << ", \"" << f.name.toStdString() << "\"}";
}

// The cases fill this by position, so the order of the members matters: { 1, true, 3 } sets mode,
// includeBanks and wavChannels, and recursive keeps its default. A new member belongs at the end.
struct SCAN
{
    int mode = 0;
    bool includeBanks = true;
    // In the stereo cases 1 gives the left channel, 2 the right and 3 both; a mono file gives one
    // entry with 3.
    int wavChannels = 3;
    bool recursive = true;
};

// May be called again with the same worker, since each call waits for the thread to end and then
// takes the results out. The entries returned belong to the caller.
BrowserEntries RunScan (BrowserWorkerThread& worker, const juce::StringArray& paths, const SCAN& scan)
{
    DEVICE_INFO info;
    // Presets are matched against this model: the one written for another model in SetUp yields no
    // entry.
    info.model = kModel;
    worker.SetDeviceInfo (info);
    worker.SetMode (scan.mode);
    worker.SetWavChannels (scan.wavChannels);
    worker.SetFolders (paths, scan.recursive, scan.includeBanks);
    worker.startThread();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE (worker.waitForThreadToExit (10000));
    BrowserEntries entries;
    worker.TakeResults (entries);
    return entries;
}

std::vector<FOUND> Found (const BrowserEntries& entries)
{
    std::vector<FOUND> out;
    for (const auto& e : entries)
        out.push_back ({ e->kind, e->name });
    return out;
}

// Every kind of file, each in a folder of its own so that a case can walk it or name it.
class BrowserScan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Looked up before any file is written, as amp.nam below is a copy of it.
        const auto nam = SharedDataFile ("nam/A2.nam");
        RW_SKIP_WITHOUT_SHARED_FILE (nam);
        Write (tmp / "preset.syx", Preset ("Lead Tone"));
        Write (tmp / "bank.syx", Join ({ Preset ("Bank One"), Preset ("Bank Two") }));
        Write (tmp / "other_model.syx", Preset ("Old Box", 3));
        Write (tmp / "bundle.syx", Bundle (Preset ("Bundled"), { CabDump ("Cab A", 1), CabDump ("Cab B", 2) }));
        Write (tmp / "lone_bundle.syx", Bundle (Preset ("Alone"), {}));
        Write (tmp / "cab.syx", CabDump ("Std Cab"));
        Write (tmp / "plenix_cab.syx", PlenixCabDump ("Full Cab"));
        // The second slot is nameless and empty, and the scan is expected to list it as "EMPTY"
        // rather than drop it.
        Write (tmp / "cab_bank.syx", Join ({ CabDump ("First", 0), CabDump ("", 1, true) }));
        // The spaces around the name are there to be trimmed: the expected entry is "Room IR".
        Write (tmp / "standard.ir", IrFileBytes ("  Room IR  ", 2048));
        Write (tmp / "full.ir", IrFileBytes ("Plenix IR", 65536));
        // These three sit around the smallest accepted size: 40 and 67 bytes give no entry, while
        // 68 zeroed bytes give one named "EMPTY".
        Write (tmp / "short40.ir", juce::MemoryBlock (40, true));
        Write (tmp / "short67.ir", juce::MemoryBlock (67, true));
        Write (tmp / "blank68.ir", juce::MemoryBlock (68, true));
        WriteWav (tmp / "mono.wav", 1);
        WriteWav (tmp / "stereo.wav", 2);
        nam.copyFileTo (tmp / "amp.nam");
        SharedDataFile ("nam/wavenet.nam").copyFileTo (tmp / "wavenet.nam");
        Write (tmp / "named_dump.syx", NamDump ("Slot Name", "Model Name"));
        Write (tmp / "unnamed_dump.syx", NamDump ("", "Model Name"));
        Write (tmp / "nam_bank.syx", Join ({ NamDump ("One", "M1", 1), NamDump ("Two", "M2", 2) }));
        // Kept in a folder of its own so that it can be named directly, which finds it, or met by
        // a walk, which passes over the capital extension.
        Write ((tmp / "walk").getChildFile ("UPPER.SYX"), Preset ("Capitals"));
    }

    // Does not check that the files exist, which the case with a missing path relies on.
    juce::StringArray Paths (std::initializer_list<const char*> names) const
    {
        juce::StringArray paths;
        for (const char* n : names)
            paths.add ((tmp / n).getFullPathName());
        return paths;
    }

    TempFolder tmp;
};
} // namespace

TEST_F (BrowserScan, EachFileGivesTheKindsAndNamesOfItsModeAndFlags)
{
    struct CASE
    {
        const char* what;
        // An initializer_list does not own its elements. Initialised in place within cases, its
        // names live as long as that array; a copy of a CASE would not keep them alive any longer.
        std::initializer_list<const char*> files;
        SCAN scan;
        std::vector<FOUND> expected;
    };
    // Expected entries are compared in order, so they must be listed in the order the scan yields
    // them: by path, then by position within a bank, with the left channel before the right.
    const CASE cases[] = {
        { "bank, banks on", { "bank.syx" }, { 0, true }, { { 1, "Bank One" }, { 1, "Bank Two" } } },
        { "bank, banks off", { "bank.syx" }, { 0, false }, {} },
        { "single preset, banks off", { "preset.syx" }, { 0, false }, { { 1, "Lead Tone" } } },
        { "another model's preset", { "other_model.syx" }, { 0 }, {} },
        { "preset in the cab mode", { "preset.syx" }, { 1 }, {} },
        { "bundle, presets", { "bundle.syx" }, { 0 }, { { 1, "Bundled" } } },
        { "bundle, cabs", { "bundle.syx" }, { 1 }, { { 2, "Cab A" }, { 2, "Cab B" } } },
        { "bundle, Plenix cabs", { "bundle.syx" }, { 2 }, {} },
        { "bundle, NAM models", { "bundle.syx" }, { 3 }, {} },
        { "bundle of one preset, cabs", { "lone_bundle.syx" }, { 1 }, {} },
        { "standard cab, cabs", { "cab.syx" }, { 1 }, { { 2, "Std Cab" } } },
        { "standard cab, Plenix cabs", { "cab.syx" }, { 2 }, {} },
        { "Plenix cab, Plenix cabs", { "plenix_cab.syx" }, { 2 }, { { 3, "Full Cab" } } },
        { "Plenix cab, cabs", { "plenix_cab.syx" }, { 1 }, {} },
        { "cab bank lists its empty slot", { "cab_bank.syx" }, { 1 }, { { 2, "First" }, { 2, "EMPTY" } } },
        { "cab bank, banks off", { "cab_bank.syx" }, { 1, false }, {} },
        { "standard .ir", { "standard.ir" }, { 1 }, { { 4, "Room IR" } } },
        { "full-resolution .ir in the cab mode", { "full.ir" }, { 1 }, { { 5, "Plenix IR" } } },
        { "full-resolution .ir, Plenix cabs", { "full.ir" }, { 2 }, { { 5, "Plenix IR" } } },
        { ".ir of 40 bytes", { "short40.ir" }, { 1 }, {} },
        { ".ir of 67 bytes", { "short67.ir" }, { 1 }, {} },
        { ".ir of 68 bytes without a name", { "blank68.ir" }, { 1 }, { { 4, "EMPTY" } } },
        { ".ir in the presets mode", { "standard.ir" }, { 0 }, {} },
        { "mono WAV", { "mono.wav" }, { 1 }, { { 6, "mono" } } },
        { "stereo WAV, both", { "stereo.wav" }, { 1, true, 3 }, { { 7, "stereo (L)" }, { 8, "stereo (R)" } } },
        { "stereo WAV, right", { "stereo.wav" }, { 2, true, 2 }, { { 8, "stereo (R)" } } },
        { "stereo WAV, left", { "stereo.wav" }, { 1, true, 1 }, { { 7, "stereo (L)" } } },
        { "NAM A2 file", { "amp.nam" }, { 3 }, { { 9, "amp" } } },
        { "NAM file of another kind", { "wavenet.nam" }, { 3 }, {} },
        { "NAM file in the presets mode", { "amp.nam" }, { 0 }, {} },
        { "NAM dump", { "named_dump.syx" }, { 3 }, { { 10, "Slot Name" } } },
        { "NAM dump without a name", { "unnamed_dump.syx" }, { 3 }, { { 10, "unnamed_dump" } } },
        { "NAM dump in the cab mode", { "named_dump.syx" }, { 1 }, {} },
        { "NAM bank", { "nam_bank.syx" }, { 3 }, { { 10, "One" }, { 10, "Two" } } },
        { "NAM bank, banks off", { "nam_bank.syx" }, { 3, false }, {} },
        { ".SYX named directly", { "walk/UPPER.SYX" }, { 0 }, { { 1, "Capitals" } } },
        { ".SYX met by a walk", { "walk" }, { 0 }, {} },
        { "a missing path", { "nowhere.syx", "preset.syx" }, { 0 }, { { 1, "Lead Tone" } } },
    };
    for (const auto& c : cases)
    {
        // A new worker for each case, so no results or ids carry over from the one before.
        BrowserWorkerThread worker;
        const auto entries = RunScan (worker, Paths (c.files), c.scan);
        EXPECT_EQ (Found (entries), c.expected) << c.what;
        for (const auto& e : entries)
        {
            // Holds because every case that yields entries names its files directly. An entry
            // found by walking a folder would carry the file's path, which is not in the list.
            EXPECT_TRUE (Paths (c.files).contains (e->path)) << c.what;
            // The label decides the expected value here, so renaming the "NAM bank" case breaks
            // this check. Entries from preset and cab banks are expected to have fromBank false.
            EXPECT_EQ (e->fromBank, juce::String (c.what) == "NAM bank") << c.what;
        }
    }
}

TEST_F (BrowserScan, EntriesCarryTheirOwnDataAndIdsGrowAcrossScans)
{
    BrowserWorkerThread worker;
    // The stereo file gives two entries and the .ir one, so the first run uses the ids 0 to 2 and
    // the second goes on with 3 and 4.
    const auto first = RunScan (worker, Paths ({ "stereo.wav", "standard.ir" }), { 1 });
    const auto second = RunScan (worker, Paths ({ "bank.syx" }), { 0 });
    ASSERT_EQ (first.size(), 3u);
    ASSERT_EQ (second.size(), 2u);
    EXPECT_EQ (first[0]->id, 0);
    EXPECT_EQ (first[1]->id, 1);
    EXPECT_EQ (first[2]->id, 2);
    EXPECT_EQ (second[0]->id, 3);
    EXPECT_EQ (second[1]->id, 4);
    EXPECT_EQ (first[0]->data.getSize(), 0u); // WAVs are read again by path
    // An .ir entry, unlike a WAV one, keeps all the bytes of its file.
    EXPECT_EQ (first[2]->data, Bytes (tmp / "standard.ir"));

    // Each preset of the bank keeps only its own dump.
    PresetTranslator t;
    // Parsing the second entry alone has to give the second preset's name; data holding the whole
    // bank would also fail the size check below.
    ASSERT_TRUE (t.ParsePresetDump (second[1]->data, kModel));
    juce::String name;
    t.GetPresetName (name);
    EXPECT_EQ (name, "Bank Two");
    EXPECT_LT (second[1]->data.getSize(), (tmp / "bank.syx").getSize());
}

TEST_F (BrowserScan, NamFileEntryHoldsTheParsedRecordNamedAfterTheFileWhenUnnamed)
{
    BrowserWorkerThread worker;
    const auto entries = RunScan (worker, Paths ({ "amp.nam" }), { 3 });
    ASSERT_EQ (entries.size(), 1u);
    // The size has to match exactly before the data may be read as a record by the cast below.
    ASSERT_EQ (entries[0]->data.getSize(), sizeof (NAM_MODEL_RECORD));
    const auto* record = static_cast<const NAM_MODEL_RECORD*> (entries[0]->data.getData());
    // The file is a copy of A2.nam called amp.nam, so "amp" can only come from the name of the
    // copy.
    EXPECT_EQ (GetNamTextField (record->name), "amp");
    EXPECT_EQ (record->inUse, 1);
}

TEST_F (BrowserScan, WalkFollowsItsPatternsSkipsTheWrongCaseAndVisitsALoopOnce)
{
    const auto walk = tmp / "loop";
    Write (walk.getChildFile ("a.syx"), Preset ("Walked"));
    Write (walk.getChildFile ("sub/b.syx"), Preset ("Deeper"));
    Write (walk.getChildFile ("sub/notes.txt"), juce::MemoryBlock (10, true));
    // Puts a link in sub that points back to the top folder. A walk that followed it without
    // noting where it had been would list both presets again.
    ASSERT_TRUE (walk.createSymbolicLink (walk.getChildFile ("sub/back"), true));

    BrowserWorkerThread worker;
    auto entries = RunScan (worker, Paths ({ "loop" }), { 0 });
    std::vector<juce::String> names;
    for (const auto& e : entries)
        names.push_back (e->name);
    // The order in which a folder is walked depends on the file system, so the names are sorted
    // before they are compared.
    std::sort (names.begin(), names.end());
    EXPECT_EQ (names, (std::vector<juce::String> { "Deeper", "Walked" }));

    // Without recursion only a.syx at the top is found, and b.syx in sub is left out.
    SCAN flat;
    flat.recursive = false;
    entries = RunScan (worker, Paths ({ "loop" }), flat);
    EXPECT_EQ (Found (entries), (std::vector<FOUND> { { 1, "Walked" } }));
}

TEST_F (BrowserScan, AStopIsHonouredBetweenFilesAndSkipsLaterPaths)
{
    BrowserWorkerThread worker;
    std::atomic<int> files { 0 };
    // The hook is called before a file is read. The stop therefore arrives ahead of the bank's
    // contents, yet both of its presets are still delivered; the next two paths never reach the
    // hook, so the count stays at 1.
    worker.SetBeforeFileHook ([&] (const juce::File&) {
        if (++files == 1)
            worker.signalThreadShouldExit(); // arrives while the first file is read
    });
    const auto entries = RunScan (worker, Paths ({ "bank.syx", "preset.syx", "walk" }), { 0 });
    EXPECT_EQ (files.load(), 1);
    EXPECT_EQ (Found (entries), (std::vector<FOUND> { { 1, "Bank One" }, { 1, "Bank Two" } }));
}

TEST_F (BrowserScan, CountAndProgressTextFollowTheRunAndTakingClearsThem)
{
    BrowserWorkerThread worker;
    juce::WaitableEvent release;
    std::atomic<int> files { 0 };
    // Holds the worker just before its second file, so that the count and the text can be read
    // while they stand still.
    worker.SetBeforeFileHook ([&] (const juce::File&) {
        if (++files == 2)
            release.wait();
    });
    DEVICE_INFO info;
    info.model = kModel;
    worker.SetDeviceInfo (info);
    worker.SetMode (0);
    worker.SetFolders (Paths ({ "bank.syx", "preset.syx" }), true, true);
    worker.startThread();
    ASSERT_TRUE (WaitFor ([&] { return files.load() == 2; }));
    // Both presets of the bank are already counted while the thread is still running.
    EXPECT_EQ (worker.GetResultCount(), 2);
    juce::String progress;
    worker.GetProgressText (progress);
    // The text still names the first file although the hook for the second has been entered, so it
    // changes only after the hook returns.
    EXPECT_EQ (progress, "bank.syx");
    release.signal();
    ASSERT_TRUE (worker.waitForThreadToExit (10000));
    // The two bank presets and the single one; the count outlasts the thread and drops to 0 only
    // when the results are taken.
    EXPECT_EQ (worker.GetResultCount(), 3);
    BrowserEntries taken;
    worker.TakeResults (taken);
    EXPECT_EQ (taken.size(), 3u);
    EXPECT_EQ (worker.GetResultCount(), 0);
    worker.GetProgressText (progress);
    EXPECT_TRUE (progress.isEmpty());
}

// Issue 103: a dangling link handed the WAV reader a null stream (a crash), and a pipe
// would be waited on for ever; both are skipped like any file that cannot be read, and so
// is a damaged one.
TEST (BrowserScanOfUnreadableFiles, SkipsDanglingLinksAndPipesAndListsTheGoodWav)
{
    TempFolder tmp;
    WriteWav (tmp / "Good.wav", 1);
    // Creates Gone.wav as a link to Vanished.wav, which is never written.
    ASSERT_TRUE ((tmp / "Vanished.wav").createSymbolicLink (tmp / "Gone.wav", false));
    // exists() follows the link, so false confirms that it dangles.
    ASSERT_FALSE ((tmp / "Gone.wav").exists());
    ASSERT_EQ (::mkfifo ((tmp / "Pipe.wav").getFullPathName().toRawUTF8(), 0600), 0);
    // A folder whose name fits the WAV pattern must not be taken for a file.
    ASSERT_TRUE ((tmp / "Folder.wav").createDirectory());
    // Issue 155: a second sound data chunk claiming 2 GB, which the framework's reader keeps.
    Write (tmp / "Twice.wav", oddaudio::WavWithSecondData (4000, 0x7FFFFF00));

    for (const auto* path : { "", "Gone.wav", "Pipe.wav", "Twice.wav" }) // the folder walked, or the file named
    {
        SCOPED_TRACE (path);
        BrowserWorkerThread worker;
        SCAN scan;
        scan.mode = 1;
        // Keeps the walk at the top level, so Folder.wav is not entered.
        scan.recursive = false;
        const auto entries = RunScan (worker, { (tmp / path).getFullPathName() }, scan);
        // The walk meets every odd file and still lists the good one; an odd file named directly
        // gives no entries and lets the run end normally.
        EXPECT_EQ (Found (entries), *path == 0 ? (std::vector<FOUND> { { 6, "Good" } }) : std::vector<FOUND> {});
    }
}

// Issue 41: a worker busy with a file when its owner goes is waited for, not killed.
TEST_F (BrowserScan, DestroyingTheWorkerWaitsForTheFileInHand)
{
    // This and inFile are declared outside the block because the hook uses them until the worker's
    // destructor has finished.
    std::atomic<bool> finished { false };
    juce::WaitableEvent inFile;
    {
        BrowserWorkerThread worker;
        worker.SetBeforeFileHook ([&] (const juce::File&) {
            // Tells the test that the worker is inside a file; leaving the block earlier could
            // destroy it before it had begun.
            inFile.signal();
            // Holds the folders lock and is busy until the owner has asked it to stop.
            while (! worker.threadShouldExit())
                juce::Thread::sleep (1);
            // Keeps the worker busy a little longer after the stop request, so a destructor that
            // did not wait would return before finished is set.
            juce::Thread::sleep (50);
            finished = true;
        });
        worker.SetMode (0);
        worker.SetFolders (Paths ({ "preset.syx" }), true, true);
        worker.startThread();
        ASSERT_TRUE (inFile.wait (10000));
    }
    // True only if the hook ran to its end before the destructor returned.
    EXPECT_TRUE (finished.load());
}
