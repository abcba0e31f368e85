/*
 * Runs the song and set-list jobs against an emulated unit and checks what the user sees of them.
 * Start gets a new thread from the factory and lets a callback set it going; Monitor is then
 * called repeatedly until the ended job's results are taken and the thread is dropped. Only after
 * that can the clipboard or the exported records be used. Dialogs are scripted: answers are queued
 * before Export or Import is called, and the dialogs shown are read afterwards in order.
 */
#include "tools/setlists/flows/SongSetListJobs.h"

#include "tools/setlists/flows/SongSetListFiles.h"

#include "support/EmulatorSongStore.h"
#include "support/JobRequests.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
/** The jobs on threads against one emulated unit. */
struct SongJobsFlow : ::testing::Test
{
    SongJobsFlow() { r.rig.emulator.SetKeptRequests (20000); }

    std::unique_ptr<SongSetListThread> MakeThread()
    {
        // Counts the threads made, so a test can tell a start refused up front from one whose
        // thread was made and dropped.
        ++made;
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = &r.rig.transport;
        services.deviceManager = &r.device;
        return std::make_unique<SongSetListThread> (r.device.info, services);
    }

    /** Ticks until the flow has dropped its thread; the last tick's progress. */
    SongSetListJobs::PROGRESS RunOut (SongSetListJobs& jobs)
    {
        // Monitor gives nothing without a job, so the newest progress is kept here. If the job
        // never reports, the caller gets a default one.
        SongSetListJobs::PROGRESS last;
        EXPECT_TRUE (WaitFor ([&] {
            // Monitor comes before the HasJob check because the tick is what takes the results and
            // frees the slot; HasJob alone would stay true after the thread has ended.
            if (auto p = jobs.Monitor())
                last = *p;
            return ! jobs.HasJob();
        }, 120000));
        return last;
    }

    // The order of the members matters: they are destroyed from last to first, so jobs goes, with
    // any thread it still holds, before the store, the counter and the rig which that thread and
    // the factory use.
    JobThreadRig r { 20, 0, 512 };
    EmulatorSongStore store { r.rig.emulator };
    int made = 0;
    SongSetListJobs jobs { [this] { return MakeThread(); } };
};

TEST_F (SongJobsFlow, OneJobAtATimeAndAReadSongBecomesTheClipboardOnceItHasEnded)
{
    store.SetName (SongNameOf (3), "Opener");
    ASSERT_TRUE (jobs.Start ([] (SongSetListThread& t) { return t.StartReadSong (3); }));
    // Until a tick has taken its results, the ended job still holds the slot.
    EXPECT_FALSE (jobs.Start ([] (SongSetListThread& t) { return t.StartClearSong (3); }));
    EXPECT_EQ (made, 1) << "a refused start makes no thread";
    EXPECT_FALSE (jobs.HasSongClipboard());

    const auto last = RunOut (jobs);
    EXPECT_FALSE (last.running);
    EXPECT_TRUE (last.controlsEnabled);
    // Reading a song ends in the clipboard, so neither flag that asks for an export file may be
    // set.
    EXPECT_FALSE (last.exportSongs || last.exportSetLists);
    ASSERT_TRUE (jobs.HasSongClipboard());
    EXPECT_EQ (jobs.GetSongClipboard().name, "Opener");
    EXPECT_FALSE (jobs.Monitor().has_value()) << "no job, nothing to show";
    EXPECT_EQ (store.Name (SongNameOf (3)), "Opener") << "reading wrote nothing";
}

TEST_F (SongJobsFlow, AnEndedExportHoldsItsRecordsAndAsksForItsFile)
{
    store.SetName (SetListNameOf (2), "Gig");
    ASSERT_TRUE (jobs.Start ([] (SongSetListThread& t) { return t.StartExportSetlists (2); }));
    const auto last = RunOut (jobs);
    EXPECT_TRUE (last.exportSetLists);
    EXPECT_FALSE (last.exportSongs);
    ASSERT_EQ (jobs.GetSetLists().size(), 1u);
    EXPECT_EQ (jobs.GetSetLists()[0].name, "Gig");

    ScriptedDialogs dialogs;
    // The temporary name lacks the export extension, so the export goes to a different path, which
    // WithExtension works out again below.
    const auto file = juce::File::createTempFile ("setlist");
    dialogs.ChooseNext (file);
    jobs.Export (false, r.device.info, nullptr);
    // The first dialog is the file chooser, the second the message that the file was saved.
    ASSERT_EQ (dialogs.GetShown().size(), 2u);
    EXPECT_TRUE (dialogs.GetShown()[0].start.getFileName().startsWith ("setlist")) << "one set list";
    const auto written = SongSetListJobs::WithExtension (file, SongSetListJobs::kSetListsExtension);
    std::vector<SETLIST> back;
    SONG_FILE_DEVICE device;
    ASSERT_TRUE (ReadSetlistsFile (written, back, device).wasOk());
    // The records are still held after the export, so the file can be compared with them.
    EXPECT_EQ (back, jobs.GetSetLists());
    EXPECT_EQ (dialogs.GetShown()[1].text, "Saved 1 set list to\n" + written.getFullPathName());
    written.deleteFile();
}

TEST_F (SongJobsFlow, AStartThatRefusesDropsItsThread)
{
    // Here the factory does make a thread, but the callback's false must still leave the slot free
    // for another job.
    EXPECT_FALSE (jobs.Start ([] (SongSetListThread&) { return false; }));
    EXPECT_FALSE (jobs.HasJob());
    // A factory may return no thread; Start must then refuse without calling the callback, which
    // takes a reference.
    SongSetListJobs none { [] { return std::unique_ptr<SongSetListThread>(); } };
    EXPECT_FALSE (none.Start ([] (SongSetListThread& t) { return t.StartClearAllSongs(); }));
    EXPECT_FALSE (none.HasJob());
}

TEST_F (SongJobsFlow, AnUnreadableImportIsSaidSoAndAsksNothing)
{
    ScriptedDialogs dialogs;
    const auto file = juce::File::createTempFile ("songs");
    file.replaceWithText ("not a songs file");
    dialogs.ChooseNext (file);
    // The yes is queued on purpose: if the import did ask, it would get a consent and go on to
    // make a thread, which the checks on made and HasJob would show.
    dialogs.AnswerNext (true);
    jobs.Import (true, {}, nullptr, 512);
    ASSERT_EQ (dialogs.GetShown().size(), 2u);
    EXPECT_EQ (dialogs.GetShown()[1].kind, "message");
    EXPECT_EQ (dialogs.GetShown()[1].text, juce::String (kSongFileReadError) + " It is not a well-formed XML document.");
    EXPECT_FALSE (jobs.HasJob());
    EXPECT_EQ (made, 0);
    file.deleteFile();
}

// A file of 12765 songs asked to overwrite 12765 songs of a unit of 128.
TEST_F (SongJobsFlow, TheImportQuestionCountsTheSongsAndSetListsTheUnitTakes)
{
    std::vector<SONG> songs;
    // The 300 records run through ids 0 to 139 twice and then 0 to 19 again. Without repeats and
    // without 128 to 139, 128 songs remain for the question to name.
    for (int i = 0; i < 300; ++i)
    {
        SONG song;
        song.id = i % 140; // 0-127 twice, then 128-139 the unit has not
        song.name = "Song " + juce::String (i);
        songs.push_back (song);
    }
    std::vector<SETLIST> lists (6);
    for (int i = 0; i < 6; ++i)
        lists[(size_t) i].id = i;
    const auto songsFile = juce::File::createTempFile (SongSetListJobs::kSongsExtension);
    const auto listsFile = juce::File::createTempFile (SongSetListJobs::kSetListsExtension);
    ASSERT_TRUE (WriteSongsFile (r.device.info, songs, songsFile).wasOk());
    ASSERT_TRUE (WriteSetlistsFile (r.device.info, lists, listsFile).wasOk());

    ScriptedDialogs dialogs;
    dialogs.ChooseNext (songsFile);
    // Both questions are answered with no, so the test sees their text while no job starts.
    dialogs.AnswerNext (false);
    jobs.Import (true, {}, nullptr, 512);
    dialogs.ChooseNext (listsFile);
    dialogs.AnswerNext (false);
    jobs.Import (false, [] { return 0; }, nullptr, 512);
    // Each import shows a chooser and then its question, which puts the questions at 1 and 3. Only
    // the first sentence is compared, since lines about records left out may follow it.
    ASSERT_EQ (dialogs.GetShown().size(), 4u);
    EXPECT_TRUE (dialogs.GetShown()[1].text.startsWith ("You are about to overwrite 128 songs.")) << dialogs.GetShown()[1].text;
    EXPECT_TRUE (dialogs.GetShown()[3].text.startsWith ("You are about to overwrite 4 setlists.")) << dialogs.GetShown()[3].text;
    EXPECT_FALSE (jobs.HasJob());
    songsFile.deleteFile();
    listsFile.deleteFile();
}

TEST (SongSetListJobs, AnExportNameGetsItsExtensionUnlessItEndsInItInAnyCase)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    struct Case { const char* chosen; const char* written; };
    // The extension is added to the whole name, not put in place of another one: mine.txt becomes
    // mine.txt.vexl-songs. A match in capitals counts and keeps its spelling.
    for (const auto& c : { Case { "mine", "mine.vexl-songs" }, Case { "mine.txt", "mine.txt.vexl-songs" },
                           Case { "MINE.VEXL-SONGS", "MINE.VEXL-SONGS" }, Case { "a.vexl-songs", "a.vexl-songs" } })
        EXPECT_EQ (SongSetListJobs::WithExtension (folder.getChildFile (c.chosen), ".vexl-songs").getFileName(),
                   juce::String (c.written));
}

TEST (SongSetListJobs, SetListImportsAskAboutTheCurrentOneOrAllFromTheFirst)
{
    // Starts at a value that neither call should give, so both must set it: one list goes to the
    // current position, 2, while several give -1, which stands for all from the first.
    int target = 9;
    EXPECT_EQ (SongSetListJobs::SetListsImportQuestion (1, 2, target),
               "You are about to overwrite the current setlist.\nDo you want to continue?");
    EXPECT_EQ (target, 2);
    EXPECT_EQ (SongSetListJobs::SetListsImportQuestion (6, 2, target),
               "You are about to overwrite 6 setlists.\nDo you want to continue?");
    EXPECT_EQ (target, -1);
    EXPECT_EQ (SongSetListJobs::SongsImportQuestion (128), "You are about to overwrite 128 songs.\nDo you want to continue?");
}

} // namespace
