#pragma once

#include "device/manager/DeviceManagerThread.h"
#include "tools/setlists/flows/SongRecords.h"

/** The songs dialog's jobs on the device's songs and set lists. */
enum SONG_JOB : int32_t
{
    SONG_JOB_DELETE_SETLIST_SONG = 1,
    SONG_JOB_CLEAR_SETLIST = 2,
    SONG_JOB_EXPORT_SETLISTS = 3,
    SONG_JOB_IMPORT_SETLISTS = 4,
    SONG_JOB_CLEAR_SECTION = 5,
    SONG_JOB_COPY_SECTION = 6,
    SONG_JOB_SWAP_SECTIONS = 7,
    SONG_JOB_SET_SECTIONS_PRESET = 8,
    SONG_JOB_CLEAR_SONG = 9,
    SONG_JOB_READ_SONG = 10,
    SONG_JOB_WRITE_SONG = 11,
    SONG_JOB_CLEAR_ALL_SONGS = 12,
    SONG_JOB_EXPORT_SONGS = 13,
    SONG_JOB_IMPORT_SONGS = 14
};

/** Runs one song or set-list job on its own thread, each request awaited through the
    device manager thread's blocking requests, with a status text for the dialog. The
    songs dialog creates it for one job, starts it, polls it and takes the results once
    it has ended (message thread); the job's records are touched by nobody else while it
    runs. The destructor stops and joins the thread before the records go. */
class SongSetListThread : public DeviceManagerThread
{
public:
    explicit SongSetListThread (const DEVICE_INFO& info, const DEVICE_THREAD_SERVICES& services = {});
    ~SongSetListThread() override;

    // Start operations (message thread): false, and nothing done, while a job runs.
    bool StartDeleteSetListSong (int setList, int slot);
    bool StartClearSetList (int setList);
    /** -1 reads all four. */
    bool StartExportSetlists (int setList);
    /** -1 writes the records to set lists 0 to 3 in order; their own ids play no part. */
    bool StartImportSetlists (int target, const std::vector<SETLIST>& setLists);
    bool StartClearSection (int song, int section);
    bool StartCopySection (int song, int fromSection, int toSection);
    bool StartSwapSections (int song, int section, int otherSection);
    bool StartSetSectionsPreset (int song, int presetValue);
    bool StartClearSong (int song);
    bool StartReadSong (int song);
    bool StartWriteSong (int song, const SONG& record);
    bool StartClearAllSongs();
    bool StartExportSongs();
    bool StartImportSongs (const std::vector<SONG>& songs);

    /** The job last started (a SONG_JOB), 0 before any; message thread, which alone sets it. */
    int32_t GetJob() const { return m_job; }

    // Results (message thread), refused while the job runs.
    bool GetSong (SONG& out) const;
    /** Appends the job's records to `out`. */
    void GetSongs (std::vector<SONG>& out) const;
    void GetSetlists (std::vector<SETLIST>& out) const;

    // The model's hooks have no part in these jobs.
    bool ShouldQueryParam (int, int) override { return false; }
    void ReadCabNameLists (bool, bool) override {}
    void ReadCabBankNames (int) override {}

private:
    void run() override;
    bool Start (int32_t job);

    void DeleteSetListSong();
    void ClearSetList();
    void ExportSetlists();
    void ImportSetlists();
    void ClearSection (int song, int section);
    void CopySection();
    void SwapSections();
    void SetSectionsPreset();
    void ClearSong (int song);
    void ReadSong (int song, SONG& record);
    void WriteSong (int song, const SONG& record);
    void ClearAllSongs();
    void ExportSongs();
    void ImportSongs();

    void ClearName (uint16_t firstParam);
    bool Set (uint16_t param, int value);
    bool Read (uint16_t param, int32_t& value);
    bool ReadText (uint16_t param, juce::String& text);
    /** The set lists a job that takes -1 for all of them works on. */
    static std::vector<int> SetListsOf (int setList);
    /** A file's value the device may take, else 0. */
    int CheckedSlot (int value) const;
    int CheckedPreset (int value) const;
    static int CheckedScene (int value);

    int32_t m_job = 0;
    int32_t m_setList = 0;
    int32_t m_slot = 0;
    int32_t m_song = 0;
    int32_t m_section = 0;
    int32_t m_otherSection = 0;
    int32_t m_presetValue = 0;
    SONG m_songRecord;
    std::vector<SONG> m_songs;
    std::vector<SETLIST> m_setLists;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListThread)
};
