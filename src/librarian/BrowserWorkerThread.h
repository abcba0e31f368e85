#pragma once

#include "device/family/DeviceRecords.h"
#include "librarian/BrowserFileReader.h"

#include <functional>
#include <mutex>

/** Scans the folders and files handed to it for one browse mode and turns what it
    recognises into browser entries. Owned by the folder-scan dialog, which sets it up
    and starts it on the message thread while it is idle, polls its count and progress
    text on a timer and takes the entries when it has ended. The run never touches a
    component. The destructor asks it to stop and waits for the file in hand to be
    finished: it is never killed, since it may hold one of its locks. */
class BrowserWorkerThread : public juce::Thread
{
public:
    BrowserWorkerThread();
    ~BrowserWorkerThread() override;

    // Set while the worker is idle; each takes its group's lock.
    void SetDeviceInfo (const DEVICE_INFO& info);
    void SetMode (int mode);
    void SetFolders (const juce::StringArray& paths, bool recursive, bool includeBanks);
    void SetWavChannels (int channels);

    // Any time, from the message thread.
    int GetResultCount() const;
    void GetProgressText (juce::String& out) const;
    /** Appends every entry found so far, in order, and empties the worker's list;
        the progress text is cleared. */
    void TakeResults (BrowserEntries& destination);

    /** For tests: runs on the worker before each file it reads. */
    void SetBeforeFileHook (std::function<void (const juce::File&)> hook) { m_beforeFile = std::move (hook); }

    void run() override;

private:
    void ProcessPath (const juce::File& path, const juce::String& patterns, bool recursive,
                      const BROWSER_SCAN_SETTINGS& settings);
    void ProcessFile (const juce::File& file, const BROWSER_SCAN_SETTINGS& settings);
    void AddEntry (const juce::File& file, const juce::String& name, int kind, const juce::MemoryBlock* data,
                   bool fromBank);
    void ClearResults();

    // Lock order where two are held: results before progress.
    mutable std::mutex m_resultsLock;
    BrowserEntries m_results;
    int32_t m_counter = 0; // never reset: ids grow over every scan

    mutable std::mutex m_progressLock;
    juce::String m_progressText;

    mutable std::mutex m_deviceLock;
    DEVICE_INFO m_device;

    mutable std::mutex m_modeLock;
    int m_mode = BROWSE_PRESETS;

    // Held by the worker for a whole run.
    std::mutex m_foldersLock;
    juce::StringArray m_paths;
    bool m_recursive = true, m_includeBanks = true;

    mutable std::mutex m_wavLock;
    int m_wavChannels = 3;

    std::function<void (const juce::File&)> m_beforeFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserWorkerThread)
};
