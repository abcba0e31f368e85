#pragma once

#include "tools/setlists/flows/SongRecords.h"
#include "tools/setlists/flows/SongSetListThread.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/** The songs dialog's long work, one SongSetListThread at a time: starts a job, follows
    it on the dialog's tick and, once it has ended, takes what it read (the song clipboard,
    the songs and set lists to export) and drops the thread. It also reads and writes the
    songs and set-lists files those records go through. Owned by the songs dialog;
    message thread. */
class Era3GlobalConfiguration;

class SongSetListJobs
{
public:
    static constexpr const char* kTitle = "Rigwright III";
    static constexpr const char* kSongsExtension = ".vexl-songs";
    static constexpr const char* kSetListsExtension = ".vexl-setlist";

    using MakeThread = std::function<std::unique_ptr<SongSetListThread>()>;
    using JobStart = std::function<bool (SongSetListThread&)>;

    /** What the dialog shows of the job on one tick. */
    struct PROGRESS
    {
        bool running = false;
        /** False while a job runs that moves the rows under the pointer. */
        bool controlsEnabled = true;
        juce::String status;
        /** The job that just ended read records to export: the songs or the set lists. */
        bool exportSongs = false, exportSetLists = false;
    };

    explicit SongSetListJobs (MakeThread makeThread);
    /** Stops and joins the job: a request it has sent may wait its whole time-out first,
        and a thread killed meanwhile would leave its locks taken. */
    ~SongSetListJobs();

    /** Starts a job on a new thread when none exists; false (nothing done) otherwise. */
    bool Start (const JobStart& start);
    bool HasJob() const { return m_job != nullptr; }
    /** Stops and joins a running job; what it read is lost. */
    void Stop() { m_job.reset(); }
    const SongSetListThread* GetJob() const { return m_job.get(); }
    /** One tick: nothing without a job; an ended job's records taken and the thread gone. */
    std::optional<PROGRESS> Monitor();

    bool HasSongClipboard() const { return m_songClipboardValid; }
    const SONG& GetSongClipboard() const { return m_songClipboard; }

    /** The records the last export read, or the last import file held. */
    const std::vector<SONG>& GetSongs() const { return m_songs; }
    const std::vector<SETLIST>& GetSetLists() const { return m_setLists; }

    /** Through the dialogs seam: proposes a new file in the export folder of the settings
        (null: the documents), writes the records the last export read to the file chosen
        and says where it saved them, or that it failed. */
    void Export (bool songs, const DEVICE_INFO& info, Era3GlobalConfiguration* config);
    /** Through the dialogs seam: chooses a file, reads it (an unreadable one is said so and
        starts nothing), asks to overwrite, saying what of the file the unit of `presets`
        presets cannot take as it stands, and, on OK, starts the import; one set list goes
        to the one active when the file is chosen, more to the first ones in order. */
    void Import (bool songs, std::function<int()> activeSetList, Era3GlobalConfiguration* config, int presets);

    /** The file with the extension (".vexl-songs") appended unless its name already ends in
        it, in any letter case. */
    static juce::File WithExtension (const juce::File& file, const juce::String& extension);
    /** The overwrite question of a set-lists import of `count` records and the set list it
        writes to (-1 all from 0 on). */
    static juce::String SetListsImportQuestion (int count, int currentSetList, int& target);
    static juce::String SongsImportQuestion (int count);
    /** The folder a chooser opens in: the setting's folder, else the documents. */
    static juce::File FolderOr (const juce::String& path);

private:
    MakeThread m_makeThread;
    std::unique_ptr<SongSetListThread> m_job;
    bool m_songClipboardValid = false;
    SONG m_songClipboard;
    std::vector<SONG> m_songs;
    std::vector<SETLIST> m_setLists;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SongSetListJobs)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListJobs)
};
