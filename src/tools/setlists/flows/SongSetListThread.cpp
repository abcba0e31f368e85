/*
 * Carries out one song or set-list job on a background thread, as a series of single-parameter
 * requests that each wait for the device. A Start method refuses while the thread runs; otherwise
 * it stores its arguments in members and launches the thread, and run() picks the work by m_job.
 * Those members pass between the threads without a lock: callers touch them only while the thread
 * is stopped, and the job has them to itself in between. Exports and song reads leave their
 * records there for the getters, while imports and song writes take theirs from there.
 */
#include "tools/setlists/flows/SongSetListThread.h"

#include "device/family/PedlParamIds.h"
#include "device/link/DeviceProtocol.h"
#include "tools/setlists/flows/SongImportChecks.h"

namespace
{
// A name fills five consecutive parameters, so the code that clears, copies or swaps one adds 0 to
// 4 to its first address.
constexpr int kEffect = 1, kNameParams = 5;

// The addresses of the jobs' records. The callers keep to the device's limits, and the
// map refuses anything else: a refused address gives 0, which the jobs never send.
uint16_t SongName (int song) { uint16_t b = 0, p = 0; return SongNameParam (song, b, p) ? p : 0; }
uint16_t SectionName (int song, int c) { uint16_t b = 0, p = 0; return SongSectionNameParam (song, c, b, p) ? p : 0; }
// The jobs also use this address as a range check: 0 means that the song or the section does not
// exist.
uint16_t SectionPreset (int song, int c) { uint16_t b = 0, p = 0; return SongSectionPresetParam (song, c, b, p) ? p : 0; }
uint16_t SectionScene (int song, int c) { uint16_t b = 0, p = 0; return SongSectionSceneParam (song, c, b, p) ? p : 0; }
uint16_t SetListName (int list) { uint16_t b = 0, p = 0; return SetListNameParam (list, b, p) ? p : 0; }
uint16_t Slot (int list, int slot) { uint16_t b = 0, p = 0; return SetListEntryParam (list, slot, b, p) ? p : 0; }

juce::String Counted (const char* format, int a, int b) { return juce::String::formatted (format, a, b); }
} // namespace

SongSetListThread::SongSetListThread (const DEVICE_INFO& info, const DEVICE_THREAD_SERVICES& services)
    : DeviceManagerThread (info, {}, services)
{
}

SongSetListThread::~SongSetListThread()
{
    // A request already sent may wait its full time-out: wait for it, the job reads
    // the records below until it has returned.
    signalThreadShouldExit();
    // Waits without a limit, and does so here because the record members are destroyed before a
    // base class destructor runs.
    waitForThreadToExit (-1);
}

// The caller must have stored the job's arguments already, since run() may read them as soon as
// startThread is called. Clearing the status keeps the last job's text from showing for this one.
// False means that the thread could not be started.
bool SongSetListThread::Start (int32_t job)
{
    m_job = job;
    m_jobKind = 0;
    m_cancelRequested = false;
    SetStatusText ({});
    return startThread();
}

bool SongSetListThread::StartDeleteSetListSong (int setList, int slot)
{
    // This test has to come before the members are written, here and in the other Start methods: a
    // running job is still reading them.
    if (isThreadRunning())
        return false;
    m_setList = setList;
    m_slot = slot;
    return Start (SONG_JOB_DELETE_SETLIST_SONG);
}

bool SongSetListThread::StartClearSetList (int setList)
{
    if (isThreadRunning())
        return false;
    m_setList = setList;
    return Start (SONG_JOB_CLEAR_SETLIST);
}

// A negative setList exports all the set lists, see SetListsOf.
bool SongSetListThread::StartExportSetlists (int setList)
{
    if (isThreadRunning())
        return false;
    m_setList = setList;
    return Start (SONG_JOB_EXPORT_SETLISTS);
}

// A negative target writes the records to the set lists from the first one on. The records are
// copied, so the caller may change or drop its own vector afterwards.
bool SongSetListThread::StartImportSetlists (int target, const std::vector<SETLIST>& setLists)
{
    if (isThreadRunning())
        return false;
    m_setList = target;
    m_setLists = setLists;
    return Start (SONG_JOB_IMPORT_SETLISTS);
}

bool SongSetListThread::StartClearSection (int song, int section)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    m_section = section;
    return Start (SONG_JOB_CLEAR_SECTION);
}

bool SongSetListThread::StartCopySection (int song, int fromSection, int toSection)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    m_section = fromSection;
    m_otherSection = toSection;
    return Start (SONG_JOB_COPY_SECTION);
}

bool SongSetListThread::StartSwapSections (int song, int section, int otherSection)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    m_section = section;
    m_otherSection = otherSection;
    return Start (SONG_JOB_SWAP_SECTIONS);
}

// The value is the parameter's own and is written as given; 0 is what ClearSection writes for no
// preset.
bool SongSetListThread::StartSetSectionsPreset (int song, int presetValue)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    m_presetValue = presetValue;
    return Start (SONG_JOB_SET_SECTIONS_PRESET);
}

bool SongSetListThread::StartClearSong (int song)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    return Start (SONG_JOB_CLEAR_SONG);
}

bool SongSetListThread::StartReadSong (int song)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    return Start (SONG_JOB_READ_SONG);
}

// The record replaces m_songRecord, so a song read earlier must be fetched with GetSong before
// this.
bool SongSetListThread::StartWriteSong (int song, const SONG& record)
{
    if (isThreadRunning())
        return false;
    m_song = song;
    m_songRecord = record;
    return Start (SONG_JOB_WRITE_SONG);
}

bool SongSetListThread::StartClearAllSongs()
{
    // The running test comes first, so that Start never resets the job number and status of a
    // running job.
    return ! isThreadRunning() && Start (SONG_JOB_CLEAR_ALL_SONGS);
}

bool SongSetListThread::StartExportSongs()
{
    return ! isThreadRunning() && Start (SONG_JOB_EXPORT_SONGS);
}

bool SongSetListThread::StartImportSongs (const std::vector<SONG>& songs)
{
    if (isThreadRunning())
        return false;
    m_songs = songs;
    return Start (SONG_JOB_IMPORT_SONGS);
}

// Gives the song of the last read or write job; while a job runs, out stays untouched and the
// result is false.
bool SongSetListThread::GetSong (SONG& out) const
{
    if (isThreadRunning())
        return false;
    out = m_songRecord;
    return true;
}

// Appends to out, so a caller that wants only these records passes an empty vector. While a job
// runs nothing is added, and nothing tells the caller so.
void SongSetListThread::GetSongs (std::vector<SONG>& out) const
{
    if (! isThreadRunning())
        out.insert (out.end(), m_songs.begin(), m_songs.end());
}

void SongSetListThread::GetSetlists (std::vector<SETLIST>& out) const
{
    if (! isThreadRunning())
        out.insert (out.end(), m_setLists.begin(), m_setLists.end());
}

//==============================================================================
void SongSetListThread::run()
{
    switch (m_job)
    {
        case SONG_JOB_DELETE_SETLIST_SONG: DeleteSetListSong(); break;
        case SONG_JOB_CLEAR_SETLIST: ClearSetList(); break;
        case SONG_JOB_EXPORT_SETLISTS: ExportSetlists(); break;
        case SONG_JOB_IMPORT_SETLISTS: ImportSetlists(); break;
        case SONG_JOB_CLEAR_SECTION: ClearSection (m_song, m_section); break;
        case SONG_JOB_COPY_SECTION: CopySection(); break;
        case SONG_JOB_SWAP_SECTIONS: SwapSections(); break;
        case SONG_JOB_SET_SECTIONS_PRESET: SetSectionsPreset(); break;
        case SONG_JOB_CLEAR_SONG: ClearSong (m_song); break;
        case SONG_JOB_READ_SONG: ReadSong (m_song, m_songRecord); break;
        case SONG_JOB_WRITE_SONG: WriteSong (m_song, m_songRecord); break;
        case SONG_JOB_CLEAR_ALL_SONGS: ClearAllSongs(); break;
        case SONG_JOB_EXPORT_SONGS: ExportSongs(); break;
        case SONG_JOB_IMPORT_SONGS: ImportSongs(); break;
        default: break;
    }
}

bool SongSetListThread::Set (uint16_t param, int value)
{
    // A refused address (0) fails here without a request. The value travels as a float, which
    // holds whole numbers exactly up to 16,777,216.
    return param != 0 && SetParamAndWait (kEffect, param, ACTION_SET_PARAM, (float) value);
}

bool SongSetListThread::Read (uint16_t param, int32_t& value)
{
    return param != 0 && GetParamAndWait (kEffect, param, value);
}

bool SongSetListThread::ReadText (uint16_t param, juce::String& text)
{
    float value = 0.0f;
    return param != 0 && GetParamTextAndWait (kEffect, param, value, text);
}

void SongSetListThread::ClearName (uint16_t firstParam)
{
    // Without this test a refused address would reset parameters 0 to 4, because k is added to it
    // below.
    if (firstParam == 0)
        return;
    for (int k = 0; k < kNameParams; ++k)
        SetParamAndWait (kEffect, firstParam + k, ACTION_RESET_PARAM, 0.0f);
}

// Turns the dialog's choice into the lists to work on: -1 gives all four, 2 gives only list 2, and
// a number past the last gives none, so that the job ends without a request.
std::vector<int> SongSetListThread::SetListsOf (int setList)
{
    if (setList < 0)
        return { 0, 1, 2, 3 };
    if (setList >= kNumSetLists)
        return {};
    return { setList };
}

int SongSetListThread::CheckedSlot (int value) const
{
    return CheckedSetListSlot (value);
}

// Looks up the preset count afresh for each value, and passes 0 when there is no device manager or
// the limits are not known.
int SongSetListThread::CheckedPreset (int value) const
{
    DEVICE_CAPS caps;
    const bool known = m_services.deviceManager != nullptr && m_services.deviceManager->GetDeviceLimits (caps);
    const int presets = known ? (int) caps.words[4] : 0;
    return CheckedSongPreset (value, presets);
}

int SongSetListThread::CheckedScene (int value)
{
    return CheckedSongScene (value);
}

//==============================================================================
void SongSetListThread::DeleteSetListSong()
{
    SetStatusText ("SetList: deleting song from setlist");
    // The address of slot 0 serves to check the set list number.
    if (m_slot < 0 || m_slot >= kSetListSlots || Slot (m_setList, 0) == 0)
        return;
    // Moves the later songs up by one. The order must be ascending: slot i + 1 is read before the
    // next round overwrites it. Deleting slot 29 of 32 copies 30 to 29 and 31 to 30, then empties
    // 31.
    for (int i = m_slot; i < kSetListSlots - 1; ++i)
    {
        int32_t next = 0;
        if (Read (Slot (m_setList, i + 1), next))
            Set (Slot (m_setList, i), next);
        // Tested after the write, so a stop falls between two slots and not between a read and its
        // write.
        if (threadShouldExit())
            return;
    }
    // The last slot has no successor to copy from, so it becomes empty.
    Set (Slot (m_setList, kSetListSlots - 1), 0);
}

void SongSetListThread::ClearSetList()
{
    for (int i = 0; i < kSetListSlots; ++i)
    {
        SetStatusText (Counted ("Clearing SetList Song: %d of %d", i + 1, kSetListSlots));
        Set (Slot (m_setList, i), 0);
        if (threadShouldExit())
            return;
    }
}

void SongSetListThread::ExportSetlists()
{
    // Drops the records of an earlier job, which would otherwise be exported along with these.
    m_setLists.clear();
    for (const int n : SetListsOf (m_setList))
    {
        SETLIST record;
        record.id = n;
        ReadText (SetListName (n), record.name);
        for (int i = 0; i < kSetListSlots; ++i)
        {
            SetStatusText (juce::String::formatted ("Exporting Setlist %d: Song %d of %d", n + 1, i + 1, kSetListSlots));
            int32_t value = 0;
            // A slot whose read fails keeps the default of a new record, and the export goes on.
            if (Read (Slot (n, i), value))
                record.songs[(size_t) i] = value;
        }
        m_setLists.push_back (record);
    }
    SetStatusText ("Export complete.");
}

void SongSetListThread::ImportSetlists()
{
    const auto targets = SetListsOf (m_setList);
    // Pairs records with targets by position, not by record.id, and stops at the shorter of the
    // two: three records for all set lists fill lists 0 to 2 and leave list 3 alone.
    for (size_t k = 0; k < targets.size() && k < m_setLists.size(); ++k)
    {
        const int n = targets[k];
        const auto& record = m_setLists[k];
        WriteNameParams (kEffect, SetListName (n), record.name);
        for (int i = 0; i < kSetListSlots; ++i)
        {
            SetStatusText (juce::String::formatted ("Importing Setlist to %d: Song %d of %d", n + 1, i + 1, kSetListSlots));
            Set (Slot (n, i), CheckedSlot (record.songs[(size_t) i]));
        }
    }
    SetStatusText ("Import complete.");
}

// Resets the name, then sets preset and scene to 0, which the dialog shows as "None" and
// "Default".
void SongSetListThread::ClearSection (int song, int section)
{
    if (SectionPreset (song, section) == 0)
        return;
    ClearName (SectionName (song, section));
    Set (SectionPreset (song, section), 0);
    Set (SectionScene (song, section), 0);
}

void SongSetListThread::CopySection()
{
    const int s = m_song, f = m_section, t = m_otherSection;
    // Both sections are checked up front because the name loop adds k to the address: a refused 0
    // would become 1 to 4, which Read and Set no longer turn down.
    if (SectionPreset (s, f) == 0 || SectionPreset (s, t) == 0)
        return;
    // Copies the name as its five raw values, without going through text. A part that cannot be
    // read leaves the target's part as it is.
    for (int k = 0; k < kNameParams; ++k)
    {
        int32_t value = 0;
        if (Read ((uint16_t) (SectionName (s, f) + k), value))
            Set ((uint16_t) (SectionName (s, t) + k), value);
    }
    // The list holds the two address functions themselves, so one body copies the preset and then
    // the scene.
    for (const auto address : { SectionPreset, SectionScene })
    {
        int32_t value = 0;
        if (Read (address (s, f), value))
            Set (address (s, t), value);
    }
}

void SongSetListThread::SwapSections()
{
    const int s = m_song, a = m_section, b = m_otherSection;
    SetStatusText ("Swapping song sections...");
    if (SectionPreset (s, a) == 0 || SectionPreset (s, b) == 0)
        return;
    // A pair is written only when both of its values were read: a failed read must not
    // turn into a value the device never held (issue 70).
    const auto swap = [this] (uint16_t pa, uint16_t pb) {
        int32_t x = 0, y = 0;
        // Both values are read before either is written, since writing pb first would lose y. With
        // 5 in pa and 9 in pb, pb gets 5 and pa gets 9.
        const bool readA = Read (pa, x);
        const bool readB = Read (pb, y);
        if (! readA || ! readB)
            return;
        Set (pb, x);
        Set (pa, y);
    };
    // Swaps the two sections in seven independent pairs: five name parts, the preset and the
    // scene.
    for (int k = 0; k < kNameParams; ++k)
        swap ((uint16_t) (SectionName (s, a) + k), (uint16_t) (SectionName (s, b) + k));
    swap (SectionPreset (s, a), SectionPreset (s, b));
    swap (SectionScene (s, a), SectionScene (s, b));
}

// Changes only the presets; the names and scenes of the sections stay.
void SongSetListThread::SetSectionsPreset()
{
    SetStatusText ("Setting song sections to preset...");
    for (int c = 0; c < kSongSections; ++c)
        Set (SectionPreset (m_song, c), m_presetValue);
}

// Clears the sections from last to first and the song's name at the end. With six sections that is
// 6 x 7 + 5 = 47 requests, each waited for.
void SongSetListThread::ClearSong (int song)
{
    if (SongName (song) == 0)
        return;
    for (int c = kSongSections - 1; c >= 0; --c)
        ClearSection (song, c);
    ClearName (SongName (song));
}

void SongSetListThread::ReadSong (int song, SONG& record)
{
    // Starts from an empty record, so that nothing of a song read before remains where a read
    // fails. The id is set even for a song number that is then refused.
    record = {};
    record.id = song;
    if (SongName (song) == 0)
        return;
    ReadText (SongName (song), record.name);
    for (int c = 0; c < kSongSections; ++c)
    {
        auto& section = record.sections[(size_t) c];
        ReadText (SectionName (song, c), section.name);
        int32_t value = 0;
        if (Read (SectionPreset (song, c), value))
            section.preset = value;
        value = 0;
        if (Read (SectionScene (song, c), value))
            section.scene = value;
    }
}

// The song argument decides where the record goes and record.id is ignored, so a song read from
// one place can be written to another. Preset and scene pass their checks first, since a record
// may come from a file or another device.
void SongSetListThread::WriteSong (int song, const SONG& record)
{
    if (SongName (song) == 0)
        return;
    WriteNameParams (kEffect, SongName (song), record.name);
    for (int c = 0; c < kSongSections; ++c)
    {
        const auto& section = record.sections[(size_t) c];
        WriteNameParams (kEffect, SectionName (song, c), section.name);
        Set (SectionPreset (song, c), CheckedPreset (section.preset));
        Set (SectionScene (song, c), CheckedScene (section.scene));
    }
}

void SongSetListThread::ClearAllSongs()
{
    for (int s = 0; s < kNumSongs; ++s)
    {
        SetStatusText (Counted ("Clearing Song: %d of %d", s + 1, kNumSongs));
        ClearSong (s);
    }
    SetStatusText ("Clear complete.");
}

void SongSetListThread::ExportSongs()
{
    m_songs.clear();
    for (int s = 0; s < kNumSongs; ++s)
    {
        SetStatusText (Counted ("Exporting Song: %d of %d", s + 1, kNumSongs));
        SONG record;
        ReadSong (s, record);
        // Every song gets a record, also an unnamed one, so the position in m_songs equals the
        // song number.
        m_songs.push_back (record);
    }
    SetStatusText ("Export complete.");
}

void SongSetListThread::ImportSongs()
{
    const int count = (int) m_songs.size();
    for (int j = 0; j < count; ++j)
    {
        SetStatusText (Counted ("Importing Song: %d of %d", j + 1, count));
        const auto& record = m_songs[(size_t) j];
        // Songs go back to the number in their record, unlike set lists, which go by position. A
        // record with a number out of range is skipped but still counts in the progress; of two
        // with the same number, the later one is written last and stays.
        if (record.id >= 0 && record.id < kNumSongs)
            WriteSong (record.id, record);
    }
    SetStatusText ("Import complete.");
}
