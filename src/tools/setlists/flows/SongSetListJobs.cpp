/*
 * Runs one device job at a time and connects it with the file dialogs. `Start` creates the job,
 * and repeated calls to `Monitor` report on it, collect its result once its thread has ended and
 * free the slot. An export is a job that fills the record lists, followed by `Export` writing them
 * to a file. An import goes the other way: `Import` reads the file into the same lists, asks the
 * user and then starts the job.
 */
#include "tools/setlists/flows/SongSetListJobs.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/SaveFileChoice.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "tools/setlists/flows/SongImportChecks.h"
#include "tools/setlists/flows/SongSetListFiles.h"

SongSetListJobs::SongSetListJobs (MakeThread makeThread) : m_makeThread (std::move (makeThread)) {}

SongSetListJobs::~SongSetListJobs() { Stop(); }

bool SongSetListJobs::Start (const JobStart& start)
{
    if (HasJob())
        return false;
    // Without a thread factory there is no job, and the start fails like any other.
    m_job = m_makeThread ? m_makeThread() : nullptr;
    // A job that refuses to start is dropped at once, so the slot is free for the next attempt.
    if (m_job == nullptr || ! start (*m_job))
    {
        m_job.reset();
        return false;
    }
    return true;
}

// Has to be called until it returns nothing. The call that finds the thread ended gives one last
// progress with `running` false and releases the job; the next call returns `nullopt`.
std::optional<SongSetListJobs::PROGRESS> SongSetListJobs::Monitor()
{
    if (m_job == nullptr)
        return std::nullopt;
    PROGRESS progress;
    const int job = m_job->GetJob();
    m_job->GetStatusText (progress.status);
    progress.running = m_job->isThreadRunning();
    if (progress.running)
        progress.controlsEnabled = job != SONG_JOB_DELETE_SETLIST_SONG && job != SONG_JOB_CLEAR_ALL_SONGS;
    else
    {
        if (job == SONG_JOB_READ_SONG)
            m_songClipboardValid = m_job->GetSong (m_songClipboard);
        else if (job == SONG_JOB_EXPORT_SONGS)
        {
            // Empties the list before the job fills it, so records of an earlier export or import
            // do not mix with these. The flag tells the caller that the list is ready for
            // `Export`.
            m_songs.clear();
            m_job->GetSongs (m_songs);
            progress.exportSongs = true;
        }
        else if (job == SONG_JOB_EXPORT_SETLISTS)
        {
            m_setLists.clear();
            m_job->GetSetlists (m_setLists);
            progress.exportSetLists = true;
        }
        // Comes after the results are fetched, because they belong to the job and go with it.
        m_job.reset();
    }
    return progress;
}

// Files ---------------------------------------------------------------------------------

void SongSetListJobs::Export (bool songs, const DEVICE_INFO& info, Era3GlobalConfiguration* config)
{
    const auto folder = FolderOr (config != nullptr ? config->m_mruDirectory : juce::String());
    const juce::String extension = songs ? kSongsExtension : kSetListsExtension;
    // The name depends on how many set lists are held, so the lists have to be in place before
    // this call.
    const juce::String base = songs ? "all-songs" : (m_setLists.size() > 1 ? "setlist-all" : "setlist");
    juce::String proposed;
    MakeUniqueFile (folder.getFullPathName(), base, extension, true, proposed);
    // The answer comes through a callback that may run after this object is gone; the weak
    // reference then reads as null. `config` is captured as a plain pointer, so it has to outlive
    // the open dialog.
    juce::WeakReference<SongSetListJobs> self (this);
    ChooseFileToSave (songs ? "Export Songs" : "Export Setlists", juce::File (proposed), "*" + extension,
                      [self, songs, extension, info, config] (juce::File chosen) {
                          // An empty file means the user cancelled.
                          if (self == nullptr || chosen == juce::File())
                              return;
                          // The folder is remembered before writing, so it is kept even when the
                          // write fails.
                          if (config != nullptr)
                              config->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
                          const auto file = WithExtension (chosen, extension);
                          // Writes the records held at the time of the answer, not a copy from
                          // when the dialog opened.
                          const auto result = songs ? WriteSongsFile (info, self->m_songs, file)
                                                    : WriteSetlistsFile (info, self->m_setLists, file);
                          if (result.failed())
                          {
                              Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, result.getErrorMessage());
                              return;
                          }
                          const int count = songs ? (int) self->m_songs.size() : (int) self->m_setLists.size();
                          const auto what = songs ? (count == 1 ? "song" : "songs")
                                                  : (count == 1 ? "set list" : "set lists");
                          Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle,
                                                      "Saved " + juce::String (count) + " " + what + " to\n"
                                                          + file.getFullPathName());
                      });
}

// Goes through two callbacks, the file choice and then the question, and each checks that the
// object still exists. `presets` is the number of presets the section values are checked against.
void SongSetListJobs::Import (bool songs, std::function<int()> activeSetList, Era3GlobalConfiguration* config,
                              int presets)
{
    // Imports remember their folder apart from exports.
    const auto folder = FolderOr (config != nullptr ? config->m_mruDirImport : juce::String());
    const juce::String extension = songs ? kSongsExtension : kSetListsExtension;
    juce::WeakReference<SongSetListJobs> self (this);
    Dialogs::Get().ChooseFile (false, songs ? "Import Songs" : "Import Setlists", folder, "*" + extension,
                               [self, songs, activeSetList, config, presets] (juce::File chosen) {
        if (self == nullptr || chosen == juce::File())
            return;
        if (config != nullptr)
            config->m_mruDirImport = chosen.getParentDirectory().getFullPathName();
        // Filled by the readers but not compared with anything here.
        SONG_FILE_DEVICE device;
        // An unreadable file would ask to overwrite nothing: say so instead.
        const auto result = songs ? ReadSongsFile (chosen, self->m_songs, device)
                                  : ReadSetlistsFile (chosen, self->m_setLists, device);
        if (result.failed())
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, result.getErrorMessage());
            return;
        }
        JobStart start;
        juce::String question;
        if (songs)
        {
            // Copies the records into the start function, so a later change to `m_songs` cannot
            // alter what the user agreed to.
            start = [records = self->m_songs] (SongSetListThread& t) { return t.StartImportSongs (records); };
            question = WithImportChanges (SongsImportQuestion (SongsTheUnitTakes (self->m_songs)),
                                          SongImportChanges (self->m_songs, presets));
        }
        else
        {
            int target = 0;
            // The question has to be built before `start`, because it also sets `target`, which
            // the lambda copies. The count is capped: a file with six lists asks about 4 setlists,
            // and a change line says that two are left out.
            question = WithImportChanges (
                SetListsImportQuestion (juce::jmin ((int) self->m_setLists.size(), kNumSetLists), activeSetList ? activeSetList() : 0, target),
                SetListImportChanges (self->m_setLists));
            start = [target, lists = self->m_setLists] (SongSetListThread& t) { return t.StartImportSetlists (target, lists); };
        }
        // The job slot is looked at again once answered.
        Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle, question, "OK", "Cancel", [self, start] (bool ok) {
            // If another job has taken the slot meanwhile, `Start` returns false and the import
            // does not begin.
            if (ok && self != nullptr)
                self->Start (start);
        });
    });
}

juce::File SongSetListJobs::WithExtension (const juce::File& file, const juce::String& extension)
{
    // Appends instead of replacing, so "tour.v2" keeps its dot and gains the extension, while a
    // name that already ends in it, in upper or lower case, stays as it is.
    if (file.getFileName().endsWithIgnoreCase (extension))
        return file;
    return file.getSiblingFile (file.getFileName() + extension);
}

juce::String SongSetListJobs::SetListsImportQuestion (int count, int currentSetList, int& target)
{
    if (count == 1)
    {
        // A single list goes to the set list in use, whatever id the file gives it.
        target = currentSetList;
        return "You are about to overwrite the current setlist.\nDo you want to continue?";
    }
    // Marks an import of several lists, which has no single target. A count of zero does not get
    // here from `Import`, since the readers fail on a file without records.
    target = -1;
    return "You are about to overwrite " + juce::String (count) + " setlists.\nDo you want to continue?";
}

juce::String SongSetListJobs::SongsImportQuestion (int count)
{
    return "You are about to overwrite " + juce::String (count) + " songs.\nDo you want to continue?";
}

juce::File SongSetListJobs::FolderOr (const juce::String& path)
{
    // The path is tested first because `juce::File` expects an absolute one. An empty or relative
    // path, like a folder that no longer exists, leads to the user's documents folder.
    const juce::File folder = juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
    return folder.isDirectory() ? folder : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}
