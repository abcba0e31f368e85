/*
 * Scans files and folders on a background thread and collects the entries found until another
 * thread takes them. The setters store settings under separate locks, and a run reads them when it
 * starts. From there each path goes through ProcessPath and ProcessFile to AddEntry, which appends
 * to the shared results and updates the progress text.
 */
#include "librarian/BrowserWorkerThread.h"

BrowserWorkerThread::BrowserWorkerThread() : juce::Thread ("BrowserWorkerThread") {}

BrowserWorkerThread::~BrowserWorkerThread()
{
    // stopThread would kill a worker that outlives its time-out, perhaps inside a lock.
    signalThreadShouldExit();
    // -1 waits without a time limit, so destruction lasts until the worker next checks the exit
    // flag and returns.
    waitForThreadToExit (-1);
    ClearResults();
}

void BrowserWorkerThread::SetDeviceInfo (const DEVICE_INFO& info)
{
    std::lock_guard<std::mutex> lock (m_deviceLock);
    m_device = info;
}

void BrowserWorkerThread::SetMode (int mode)
{
    std::lock_guard<std::mutex> lock (m_modeLock);
    m_mode = mode;
}

void BrowserWorkerThread::SetFolders (const juce::StringArray& paths, bool recursive, bool includeBanks)
{
    // A running scan holds this lock to its end, so a call made meanwhile blocks until then.
    std::lock_guard<std::mutex> lock (m_foldersLock);
    m_paths = paths;
    m_recursive = recursive;
    m_includeBanks = includeBanks;
}

void BrowserWorkerThread::SetWavChannels (int channels)
{
    std::lock_guard<std::mutex> lock (m_wavLock);
    m_wavChannels = channels;
}

int BrowserWorkerThread::GetResultCount() const
{
    std::lock_guard<std::mutex> lock (m_resultsLock);
    return (int) m_results.size();
}

void BrowserWorkerThread::GetProgressText (juce::String& out) const
{
    std::lock_guard<std::mutex> lock (m_progressLock);
    out = m_progressText;
}

void BrowserWorkerThread::TakeResults (BrowserEntries& destination)
{
    {
        std::lock_guard<std::mutex> lock (m_resultsLock);
        // Appends, so entries already in `destination` stay; ownership moves with the pointers.
        for (auto& entry : m_results)
            destination.push_back (std::move (entry));
        // Swapping with a temporary drops the moved-from pointers and gives back the list's memory
        // too.
        BrowserEntries().swap (m_results);
    }
    std::lock_guard<std::mutex> lock (m_progressLock);
    m_progressText = {};
}

void BrowserWorkerThread::ClearResults()
{
    // Leaves the progress text and the id counter as they are.
    std::lock_guard<std::mutex> lock (m_resultsLock);
    m_results.clear();
}

void BrowserWorkerThread::run()
{
    // Held for the whole scan, so the paths and both flags can be read below without copying them.
    std::lock_guard<std::mutex> folders (m_foldersLock);
    BROWSER_SCAN_SETTINGS settings;
    {
        // Device, mode and channels are copied under short locks; changing them during a scan
        // affects only the next run.
        std::lock_guard<std::mutex> lock (m_deviceLock);
        settings.deviceModel = m_device.model;
    }
    {
        std::lock_guard<std::mutex> lock (m_modeLock);
        settings.mode = m_mode;
    }
    {
        std::lock_guard<std::mutex> lock (m_wavLock);
        settings.wavChannels = m_wavChannels;
    }
    settings.includeBanks = m_includeBanks;
    const auto patterns = GetBrowserFilePatterns (settings.mode);

    for (const auto& path : m_paths)
    {
        if (threadShouldExit())
            return;
        ProcessPath (juce::File (path), patterns, m_recursive, settings);
    }
}

void BrowserWorkerThread::ProcessPath (const juce::File& path, const juce::String& patterns, bool recursive,
                                       const BROWSER_SCAN_SETTINGS& settings)
{
    if (path.existsAsFile())
    {
        // Files given directly are read whatever their pattern.
        ProcessFile (path, settings);
        return;
    }
    // A path that does not exist, or a mode without file patterns, adds nothing.
    if (! path.isDirectory() || patterns.isEmpty())
        return;
    for (const auto& entry : juce::RangedDirectoryIterator (path, recursive, patterns, juce::File::findFiles,
                                                            juce::File::FollowSymlinks::noCycles))
    {
        if (threadShouldExit())
            return;
        ProcessFile (entry.getFile(), settings);
    }
}

void BrowserWorkerThread::ProcessFile (const juce::File& file, const BROWSER_SCAN_SETTINGS& settings)
{
    // Called on the worker thread with the folders lock held, so the hook must not call
    // SetFolders.
    if (m_beforeFile)
        m_beforeFile (file);
    ReadBrowserFile (file, settings,
                     [this] (const juce::File& f, const juce::String& name, int kind, const juce::MemoryBlock* data,
                             bool fromBank) { AddEntry (f, name, kind, data, fromBank); });
}

void BrowserWorkerThread::AddEntry (const juce::File& file, const juce::String& name, int kind,
                                    const juce::MemoryBlock* data, bool fromBank)
{
    // The entry is filled before locking, so copying a large block does not hold up readers of the
    // results.
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->path = file.getFullPathName();
    entry->name = name;
    if (data != nullptr)
        entry->data = *data;
    entry->kind = kind;
    entry->fromBank = fromBank;

    std::lock_guard<std::mutex> results (m_resultsLock);
    // Drawn under the results lock, so ids rise in list order. Taking or clearing results does not
    // restart the counter, so a later scan does not reuse earlier ids.
    entry->id = m_counter++;
    m_results.push_back (std::move (entry));
    // Taken while the results lock is held; code needing both must keep this order to avoid a
    // deadlock.
    std::lock_guard<std::mutex> progress (m_progressLock);
    m_progressText = file.getFileName();
}
