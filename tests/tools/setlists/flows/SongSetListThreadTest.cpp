/*
 * Runs each song and set list job on its real thread against an emulated device, then checks two
 * things: the requests the device received and the values it holds afterwards. A test fills the
 * emulator through the store, starts one job on a new thread object, waits for it to end and
 * compares. Where the device falls silent or is unplugged, the rig's AdvanceUntil takes the place
 * of the plain wait. Request counts add up over a test, so tests that run several jobs clear the
 * records in between.
 */
#include "tools/setlists/flows/SongSetListThread.h"

#include "device/emulator/Vort3EmulatorSongAnswers.h"
#include "device/family/PedlParamIds.h"
#include "device/family/TextParamEncoding.h"
#include "support/EmulatorSongStore.h"
#include "support/JobRequests.h"

#include <gtest/gtest.h>

#include <mutex>

namespace
{
// Action numbers as they stand first in a received request; H, Sent and Count work with them.
// Names are written through kSet or emptied through kClear one parameter at a time, but read whole
// through kText.
constexpr int kSet = 9, kClear = 15, kText = 26, kInt = 27;


/** Follows every status text a job goes through. */
struct WatchedThread : SongSetListThread
{
    using SongSetListThread::SongSetListThread;

    // Runs on the job's thread while a test may be polling Texts, hence the lock. Its inner scope
    // ends before the base class is called, so the base never runs with textLock held.
    void SetStatusText (const juce::String& text) override
    {
        {
            const std::lock_guard<std::mutex> lock (textLock);
            texts.add (text);
        }
        SongSetListThread::SetStatusText (text);
    }

    // Returns a copy made under the lock, which stays valid while the job goes on adding texts.
    juce::StringArray Texts() const
    {
        const std::lock_guard<std::mutex> lock (textLock);
        return texts;
    }

    mutable std::mutex textLock;
    juce::StringArray texts;
};

// The fixture gives each test its own rig, emulator and store. Tests put values straight into the
// store and read them back from there, so neither shows up as job traffic they have to subtract.
struct SongJobs : ::testing::Test
{
    // Sent and Count work from the kept requests, and long jobs make many: one song alone takes 19
    // reads, and an export covers 128 songs.
    SongJobs() { r.rig.emulator.SetKeptRequests (20000); }

    // Each job gets a new thread object, so its status texts and results are that job's alone.
    std::unique_ptr<WatchedThread> MakeThread()
    {
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = &r.rig.transport;
        services.deviceManager = &r.device;
        return std::make_unique<WatchedThread> (r.device.info, services);
    }

    void SetValue (int param, int value) { store.SetValue (param, value); }
    void SetName (int first, const char* name) { store.SetName (first, name); }
    int Value (int param) const { return store.Value (param); }
    juce::String Name (int first) const { return store.Name (first); }

    std::vector<int> Slots (int list) const
    {
        std::vector<int> out;
        for (int i = 0; i < kSetListSlots; ++i)
            out.push_back (Value (SlotParamOf (list, i)));
        return out;
    }

    // Slot i gets i + 1: every slot differs and none is 0, so a moved, lost or emptied slot shows
    // at once.
    void FillSetList (int list)
    {
        for (int i = 0; i < kSetListSlots; ++i)
            SetValue (SlotParamOf (list, i), i + 1);
    }

    // For jobs whose requests all get an answer. The limit is wide because the longest jobs send
    // hundreds of requests.
    static bool Ended (const DeviceManagerThread& t) { return WaitFor ([&] { return ! t.isThreadRunning(); }, 120000); }

    /** The received requests as "action 1 param". */
    std::vector<std::string> Sent() const
    {
        return Heads (SentRequests (r));
    }

    int Count (int action) const { return (int) r.Received (action).size(); }

    JobThreadRig r { 20, 0, 512 };
    // Declared after the rig, since it is built on the rig's emulator and members are initialised
    // in the order of declaration.
    EmulatorSongStore store { r.rig.emulator };
};

// Builds one expected entry in the form that Sent returns.
std::string H (int action, int param) { return juce::String::formatted ("%d 1 %d", action, param).toStdString(); }
} // namespace

TEST_F (SongJobs, DeletingASlotMovesTheLaterSlotsUpAndEmptiesTheLast)
{
    struct CASE
    {
        int slot;
        // The number of set requests the job may send.
        int sets;
        std::vector<int> after;
    };
    std::vector<int> fromSix;
    for (int v = 1; v <= 32; ++v)
        if (v != 6)
            fromSix.push_back (v);
    fromSix.push_back (0);
    std::vector<int> lastEmptied;
    for (int v = 1; v <= 31; ++v)
        lastEmptied.push_back (v);
    lastEmptied.push_back (0);
    std::vector<int> untouched;
    for (int v = 1; v <= 32; ++v)
        untouched.push_back (v);

    // Deleting slot 5 moves slots 6 to 31 up, which is 26 writes, and then writes 0 to slot 31: 27
    // in all. Deleting slot 31 has nothing to move and only writes the 0. Slots -1 and 32 lie
    // outside the list and send nothing.
    const CASE cases[] = {
        { 5, 27, fromSix },
        { 31, 1, lastEmptied },
        { -1, 0, untouched },
        { 32, 0, untouched },
    };
    for (const auto& c : cases)
    {
        // The case before has changed the list, so it is filled again; the records are cleared
        // afterwards so that the counts are this case's own.
        FillSetList (1);
        r.rig.emulator.ClearRecords();
        auto thread = MakeThread();
        // An index outside the list is still accepted as a job; it runs and ends without touching
        // the device.
        ASSERT_TRUE (thread->StartDeleteSetListSong (1, c.slot));
        ASSERT_TRUE (Ended (*thread));
        EXPECT_EQ (Slots (1), c.after) << "slot " << c.slot;
        EXPECT_EQ (Count (kSet), c.sets) << "slot " << c.slot;
        // Each move reads the following slot first, while the closing 0 needs no read, so there is
        // one read fewer than there are writes.
        EXPECT_EQ (Count (kInt), std::max (0, c.sets - 1)) << "slot " << c.slot;
    }
}

TEST_F (SongJobs, ClearingASongClearsItsSectionsLastFirstThenItsName)
{
    // Every section starts out filled, so a section left out would keep its values.
    for (int c = 0; c < kSongSections; ++c)
    {
        SetName (SectionNameOf (4, c), "Verse");
        SetValue (SectionPresetOf (4, c), 7);
        SetValue (SectionSceneOf (4, c), 2);
    }
    SetName (SongNameOf (4), "Song Four");
    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartClearSong (4));
    ASSERT_TRUE (Ended (*thread));

    std::vector<std::string> expected;
    // Sections go from 5 down to 0, and the song's own name follows after all of them.
    for (int c = 5; c >= 0; --c)
    {
        // A name spans five parameters in a row, each cleared by its own request.
        for (int k = 0; k < 5; ++k)
            expected.push_back (H (kClear, SectionNameOf (4, c) + k));
        expected.push_back (H (kSet, SectionPresetOf (4, c)));
        expected.push_back (H (kSet, SectionSceneOf (4, c)));
    }
    for (int k = 0; k < 5; ++k)
        expected.push_back (H (kClear, SongNameOf (4) + k));
    EXPECT_EQ (Sent(), expected);
    // Six sections of 5 name parts, a preset and a scene make 42, and the 5 parts of the song name
    // bring it to 47.
    EXPECT_EQ (expected.size(), 47u);
    EXPECT_EQ (Name (SongNameOf (4)), "");
    EXPECT_EQ (Value (SectionPresetOf (4, 0)), 0);
    EXPECT_EQ (Value (SectionSceneOf (4, 5)), 0);
}

TEST_F (SongJobs, ExportingSetListsReadsTheAskedOnesAndAlwaysEnds)
{
    FillSetList (2);
    SetName (SetListNameOf (2), "Friday");
    struct CASE
    {
        int setList;
        std::vector<int> ids;
    };
    // -1 asks for all lists, 2 for that one alone. 7 does not exist and gives no records, yet the
    // job must still end with its closing text, which a waiting dialog can rely on.
    const CASE cases[] = { { -1, { 0, 1, 2, 3 } }, { 2, { 2 } }, { 7, {} } };
    for (const auto& c : cases)
    {
        r.rig.emulator.ClearRecords();
        auto thread = MakeThread();
        ASSERT_TRUE (thread->StartExportSetlists (c.setList));
        ASSERT_TRUE (Ended (*thread));
        std::vector<SETLIST> lists;
        thread->GetSetlists (lists);
        std::vector<int> ids;
        for (const auto& l : lists)
            ids.push_back (l.id);
        EXPECT_EQ (ids, c.ids) << c.setList;
        // One read for the name and 32 for the slots make 33 for each list.
        EXPECT_EQ (Count (kText) + Count (kInt), 33 * (int) c.ids.size()) << c.setList;
        EXPECT_EQ (thread->Texts().strings.getLast(), "Export complete.") << c.setList;
        for (const auto& l : lists)
            if (l.id == 2)
            {
                EXPECT_EQ (l.name, "Friday");
                EXPECT_EQ (std::vector<int> (l.songs.begin(), l.songs.end()), Slots (2));
            }
    }
}

// With target -1, record k is written to list k, whatever id it carries. With a target given, the
// one record goes to that list.
TEST_F (SongJobs, ImportingSetListsWritesRecordsInTargetOrderWithFileValuesChecked)
{
    std::vector<SETLIST> records (3);
    for (int k = 0; k < 3; ++k)
    {
        records[(size_t) k].id = 9 - k; // ids play no part
        records[(size_t) k].name = "List " + juce::String (k);
        records[(size_t) k].songs.fill (k + 1);
    }
    // Only 0 to 128 may reach the device, 0 being an empty slot and 128 the last song. 300 and -4
    // are therefore written as 0, while 128 just passes.
    records[0].songs[1] = 300; // issue 70: file values reached the device unchecked
    records[0].songs[2] = -4;
    records[0].songs[3] = 128;
    // Only three records are imported, so this fourth list must come out as it went in.
    FillSetList (3);

    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartImportSetlists (-1, records));
    ASSERT_TRUE (Ended (*thread));
    // Each list takes 5 writes for its name and 32 for its slots, 37 together, even where a value
    // is 0.
    EXPECT_EQ (Count (kSet), 3 * 37);
    EXPECT_EQ (Name (SetListNameOf (1)), "List 1");
    EXPECT_EQ (Slots (0)[0], 1);
    EXPECT_EQ (Slots (0)[1], 0);
    EXPECT_EQ (Slots (0)[2], 0);
    EXPECT_EQ (Slots (0)[3], 128);
    EXPECT_EQ (Slots (2), std::vector<int> (32, 3));
    EXPECT_EQ (Slots (3)[5], 6); // no fourth record: untouched
    EXPECT_EQ (thread->Texts().strings.getLast(), "Import complete.");

    r.rig.emulator.ClearRecords();
    auto second = MakeThread();
    // Record 1 now goes to list 2 and replaces the threes of the first import with its own twos.
    ASSERT_TRUE (second->StartImportSetlists (2, { records[1] }));
    ASSERT_TRUE (Ended (*second));
    EXPECT_EQ (Count (kSet), 37);
    EXPECT_EQ (Name (SetListNameOf (2)), "List 1");
    EXPECT_EQ (Slots (2), std::vector<int> (32, 2));
}

// A song whose id the device lacks is passed over without a request but still counts in the
// progress text, so the numbering matches the length of the file.
TEST_F (SongJobs, ImportedSongsOutsideTheDeviceAreCountedButNotSent)
{
    SONG good;
    good.id = 3;
    good.name = "  Rock  ";
    good.sections[0] = { "Intro", 513, 9 }; // beyond 512 presets and 8 scenes: written as 0
    // 512 and 8 are the highest values that pass; 513, 9 and the negative ones next to them become
    // 0.
    good.sections[1] = { "Verse", 512, 8 };
    good.sections[2] = { "Bridge", -4, -1 };
    SONG high = good, low = good;
    high.id = 128;
    low.id = -1;

    auto thread = MakeThread();
    // The valid song stands in the middle, which shows that a song passed over does not end the
    // job.
    ASSERT_TRUE (thread->StartImportSongs ({ high, good, low }));
    ASSERT_TRUE (Ended (*thread));
    // One song only: 5 name writes plus six sections of 7. Sections the record leaves empty are
    // written too, so nothing of the old song stays behind.
    EXPECT_EQ (Count (kSet), 47);
    // The spaces around the name are gone once it is on the device.
    EXPECT_EQ (Name (SongNameOf (3)), "Rock");
    EXPECT_EQ (Name (SectionNameOf (3, 1)), "Verse");
    EXPECT_EQ (Value (SectionPresetOf (3, 0)), 0);
    EXPECT_EQ (Value (SectionSceneOf (3, 0)), 0);
    EXPECT_EQ (Value (SectionPresetOf (3, 1)), 512);
    EXPECT_EQ (Value (SectionSceneOf (3, 1)), 8);
    EXPECT_EQ (Value (SectionPresetOf (3, 2)), 0);
    EXPECT_EQ (Value (SectionSceneOf (3, 2)), 0);
    // The first text is empty because the status is reset before the first song is reported.
    EXPECT_EQ (thread->Texts(), juce::StringArray ({ "", "Importing Song: 1 of 3", "Importing Song: 2 of 3",
                                                     "Importing Song: 3 of 3", "Import complete." }));
}

TEST_F (SongJobs, AWrittenSongReadsBackAsTheDeviceKeepsIt)
{
    SONG song;
    // The id in the record differs from the target on purpose: StartWriteSong goes by its first
    // argument, 9.
    song.id = 77;
    song.name = "Ballad";
    // Presets run from 1 to 51 and scenes from 1 to 6, all within the device's range, so none is
    // replaced by 0 on the way.
    for (int c = 0; c < kSongSections; ++c)
        song.sections[(size_t) c] = { "Part " + juce::String (c), c * 10 + 1, c + 1 };
    auto writer = MakeThread();
    ASSERT_TRUE (writer->StartWriteSong (9, song));
    ASSERT_TRUE (Ended (*writer));

    r.rig.emulator.ClearRecords();
    auto reader = MakeThread();
    ASSERT_TRUE (reader->StartReadSong (9));
    ASSERT_TRUE (Ended (*reader));
    // One read for the song's name, then name, preset and scene for each of six sections: 1 + 18.
    EXPECT_EQ (Count (kText) + Count (kInt), 19);
    SONG read;
    ASSERT_TRUE (reader->GetSong (read));
    song.id = 9;
    EXPECT_EQ (read.name.toStdString(), song.name.toStdString());
    // Field by field first, so that a failure names the section; the comparison of whole songs
    // follows at the end.
    for (int c = 0; c < kSongSections; ++c)
    {
        EXPECT_EQ (read.sections[(size_t) c].name.toStdString(), song.sections[(size_t) c].name.toStdString()) << c;
        EXPECT_EQ (read.sections[(size_t) c].preset, song.sections[(size_t) c].preset) << c;
        EXPECT_EQ (read.sections[(size_t) c].scene, song.sections[(size_t) c].scene) << c;
    }
    EXPECT_EQ (read, song);
}

TEST_F (SongJobs, SwappingSectionsExchangesNamesPairwiseThenPresetsThenScenes)
{
    SetName (SectionNameOf (0, 2), "Chorus one");
    SetName (SectionNameOf (0, 5), "End");
    SetValue (SectionPresetOf (0, 2), 11);
    SetValue (SectionPresetOf (0, 5), 55);
    SetValue (SectionSceneOf (0, 2), 1);
    SetValue (SectionSceneOf (0, 5), 4);
    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartSwapSections (0, 2, 5));
    ASSERT_TRUE (Ended (*thread));

    std::vector<std::string> expected;
    // Both values are read before either is written, and b is written first. Each pair is finished
    // before the next begins, so an interrupted swap has at most one pair half done.
    const auto pair = [&] (int a, int b) {
        expected.push_back (H (kInt, a));
        expected.push_back (H (kInt, b));
        expected.push_back (H (kSet, b));
        expected.push_back (H (kSet, a));
    };
    // Names are exchanged as five plain integers each, never decoded to text. Together with preset
    // and scene that makes 7 pairs, or 28 requests.
    for (int k = 0; k < 5; ++k)
        pair (SectionNameOf (0, 2) + k, SectionNameOf (0, 5) + k);
    pair (SectionPresetOf (0, 2), SectionPresetOf (0, 5));
    pair (SectionSceneOf (0, 2), SectionSceneOf (0, 5));
    EXPECT_EQ (Sent(), expected);
    EXPECT_EQ (Name (SectionNameOf (0, 2)), "End");
    EXPECT_EQ (Name (SectionNameOf (0, 5)), "Chorus one");
    EXPECT_EQ (Value (SectionPresetOf (0, 2)), 55);
    EXPECT_EQ (Value (SectionSceneOf (0, 5)), 1);
}

// issue 70: the swap wrote values it never read when a read went unanswered.
TEST_F (SongJobs, ASwapWritesNeitherOfAPairWhoseReadWentUnanswered)
{
    SetValue (SectionPresetOf (0, 2), 11);
    SetValue (SectionPresetOf (0, 5), 55);
    SetName (SectionNameOf (0, 2), "AB");
    SetName (SectionNameOf (0, 5), "CD");
    // Both short names fit in their first parameter, so losing this one pair leaves both names as
    // they were.
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1); // the first read: a's name, first pair
    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartSwapSections (0, 2, 5));
    // The unanswered read ends only by its time-out, so the rig is moved on until the job is done.
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    EXPECT_EQ (Name (SectionNameOf (0, 2)), "AB");
    EXPECT_EQ (Name (SectionNameOf (0, 5)), "CD");
    // The presets have changed places: a lost pair is skipped and the job carries on with the
    // rest.
    EXPECT_EQ (Value (SectionPresetOf (0, 2)), 55);
    EXPECT_EQ (Value (SectionPresetOf (0, 5)), 11);
    EXPECT_EQ (Count (kSet), 2 * 6); // four name pairs of zeros, presets, scenes
}

TEST_F (SongJobs, AnExportOfSongsThatLosesTheDeviceStillGivesEveryRecord)
{
    SetName (SongNameOf (0), "First");
    SetValue (SectionPresetOf (0, 3), 9);
    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartExportSongs());
    // By the third song's text, the first song has been read in full. The second condition ends
    // the wait early if the job is already over.
    ASSERT_TRUE (WaitFor ([&] { return thread->Texts().contains ("Exporting Song: 3 of 128") || ! thread->isThreadRunning(); }));
    r.rig.emulator.Unplug();
    r.rig.transport.RefreshPortLists();
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));

    std::vector<SONG> songs;
    thread->GetSongs (songs);
    // A record exists for every song, read or not. One that was never reached holds just its id
    // and empty fields, as song 127 shows.
    ASSERT_EQ (songs.size(), 128u);
    EXPECT_EQ (songs[0].name, "First");
    EXPECT_EQ (songs[0].sections[3].preset, 9);
    SONG empty;
    empty.id = 127;
    EXPECT_EQ (songs[127], empty);
    EXPECT_EQ (thread->Texts().strings.getLast(), "Export complete.");
}

// While a job runs, every further start returns false and changes nothing. A stop is noticed
// between two slots, so the request already on its way is the last.
TEST_F (SongJobs, AStopEndsASetListClearAtItsNextSlotAndASecondStartIsRefused)
{
    FillSetList (0);
    // A count of -1 keeps the device silent throughout, which holds the job at its first request
    // while the refused starts are tried.
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    auto thread = MakeThread();
    EXPECT_EQ (thread->GetJob(), 0);
    ASSERT_TRUE (thread->StartClearSetList (0));
    // Once a request has arrived, the job is certainly under way and not merely started.
    ASSERT_TRUE (WaitFor ([&] { return r.rig.emulator.GetNumReceived() >= 1; }));
    EXPECT_FALSE (thread->StartClearAllSongs());
    EXPECT_FALSE (thread->StartDeleteSetListSong (0, 1));
    EXPECT_EQ (thread->GetJob(), SONG_JOB_CLEAR_SETLIST) << "a refused start leaves the running job's number";
    SONG song;
    EXPECT_FALSE (thread->GetSong (song));
    thread->signalThreadShouldExit();
    ASSERT_TRUE (r.rig.AdvanceUntil ([&] { return ! thread->isThreadRunning(); }));
    // Slot 0 went out before the stop; the other 31 were never sent.
    EXPECT_EQ (Count (kSet), 1);
    juce::String status;
    thread->GetStatusText (status);
    EXPECT_TRUE (status.isEmpty());
}

TEST_F (SongJobs, DeletingTheThreadMidJobStopsAndJoinsIt)
{
    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartExportSongs());
    ASSERT_TRUE (WaitFor ([&] { return r.rig.emulator.GetNumReceived() >= 5; }));
    thread.reset(); // returns once the job has let go of its records
    // A loaded machine may let the job run to its end before the reset: what holds either
    // way is that nothing goes out once the thread is gone.
    const int received = r.rig.emulator.GetNumReceived();
    // Lets the emulator finish whatever was already on its way, so that a late request would be
    // counted below.
    ASSERT_TRUE (r.rig.emulator.WaitUntilIdle (5000));
    EXPECT_EQ (r.rig.emulator.GetNumReceived(), received);
}

// A job told to stop went on sending a request for every song, and each one the transport
// took before the job could take it back waited out its time-out on a silent device:
// closing the dialog then waited minutes. Stopped, the job waits for the request in
// flight only and sends nothing more.
TEST_F (SongJobs, AStopMidExportOnASilentDeviceSendsNothingMore)
{
    r.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
    auto thread = MakeThread();
    ASSERT_TRUE (thread->StartExportSongs());
    ASSERT_TRUE (WaitFor ([&] { return r.rig.emulator.GetNumReceived() >= 1; }));
    thread->signalThreadShouldExit();
    const auto ended = [&] { return ! thread->isThreadRunning(); };
    const bool stopped = r.rig.AdvanceUntil (ended);
    // Taken before the device answers again, because a job that had not stopped would then send
    // more and spoil the count.
    const int received = r.rig.emulator.GetNumReceived();
    // A job that went on would hold the thread's destructor: let the device answer it.
    r.rig.emulator.ClearFaults();
    ASSERT_TRUE (r.rig.AdvanceUntil (ended));
    // Checked only now, after the thread has ended on either path, so a failure here leaves no job
    // running.
    EXPECT_TRUE (stopped);
    EXPECT_EQ (received, 1);
}
