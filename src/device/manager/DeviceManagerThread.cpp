/*
 * Starts device jobs on a worker thread, one per start, and passes inputs and results between them
 * and the message thread. The job data has no lock: the setters and getters check that the thread
 * is not running, so inputs must be set before StartJob and results fetched after the job has
 * ended. What is needed during a job has locks of its own: the status text with the step counts,
 * the published polling records with the polling settings, and the working status. Changing a
 * polling setting also wakes the thread, so that it need not sleep out its old interval.
 */
#include "device/manager/DeviceManagerThread.h"

#include "device/link/SysExTransaction.h"
#include "model/library/BlockLibraryEntry.h"

#include <utility>

namespace
{
/** Whether the argument is the record the job reads; the other jobs take a number. */
bool IsArgumentOfJob (int32_t kind, const DM_JOB_ARGUMENT& argument)
{
    switch (kind)
    {
        case DM_JOB_READ_PARAM_DEFINITION:
            return std::holds_alternative<PARAM_REF_ARGS> (argument);
        case DM_JOB_SET_CHANNEL_ALL_SCENES:
        case DM_JOB_PASTE_CHANNEL:
        case DM_JOB_COPY_CHANNEL_TO_ALL:
            return std::holds_alternative<BLOCK_CHANNEL_ARGS> (argument);
        case DM_JOB_SET_BYPASS_ALL_SCENES:
            return std::holds_alternative<BLOCK_BYPASS_ARGS> (argument);
        case DM_JOB_COPY_SCENE:
            return std::holds_alternative<SCENE_COPY_ARGS> (argument);
        case DM_JOB_SWAP_SCENES:
            return std::holds_alternative<SCENE_SWAP_ARGS> (argument);
        case DM_JOB_COPY_SWITCH:
        case DM_JOB_PASTE_SWITCH:
        case DM_JOB_CLEAR_SWITCH:
            return std::holds_alternative<SWITCH_REF_ARGS> (argument);
        case DM_JOB_MOVE_SWITCH:
            return std::holds_alternative<SWITCH_MOVE_ARGS> (argument);
        default:
            // A kind not listed above, even an unknown one, passes with a plain number. A
            // default-made argument holds the number 0, so it fits these jobs and is refused for
            // the ones above.
            return std::holds_alternative<int32_t> (argument);
    }
}
} // namespace

DeviceManagerThread::DeviceManagerThread (const DEVICE_INFO& info, const juce::String& name,
                                          const DEVICE_THREAD_SERVICES& services)
    : WakeableThread (name.isEmpty() ? juce::String ("DeviceManagerThread") : name),
      m_services (services),
      m_deviceInfo (info)
{
    // The info is copied, so a later change to the caller's record does not reach this thread.
    m_codec.SetModel (info.model);
    addListener (this);
}

DeviceManagerThread::~DeviceManagerThread()
{
    // The owner stops the thread first; this only catches an owner that did not.
    stopThread (4000);
    // Comes after the stop on purpose: the exit signal stopThread sends reaches exitSignalSent
    // only while the listener is registered, and without it a wait on a transaction would hold up
    // the stop.
    removeListener (this);
}

void DeviceManagerThread::exitSignalSent()
{
    // The thread's own sleep ends by itself on the exit signal; a wait on a transaction does not.
    const std::lock_guard<std::mutex> lock (m_waitLock);
    if (m_waitingOn != nullptr)
        m_waitingOn->WakeWaiter();
}

bool DeviceManagerThread::StartJob (int32_t kind, const DM_JOB_ARGUMENT& argument)
{
    // Both checks come before anything is stored, so a refused start leaves the previous kind and
    // argument as they were. DM_JOB_COPY_SCENE with a plain number, for example, is refused here,
    // since it needs SCENE_COPY_ARGS.
    if (isThreadRunning() || ! IsArgumentOfJob (kind, argument))
        return false;
    m_jobKind = kind;
    m_jobArgument = argument;
    // A cancel raised against the previous job would otherwise still stand and reach this one. The
    // reset, like the stored argument, must precede startThread, because the job may read them at
    // once.
    m_cancelRequested = false;
    SetStepProgress (0, 0);
    return startThread();
}

void DeviceManagerThread::SetStatusText (const juce::String& text)
{
    const juce::ScopedLock lock (m_statusTextLock);
    m_statusText = text;
}

void DeviceManagerThread::GetStatusText (juce::String& out) const
{
    if (! isThreadRunning())
    {
        out = {};
        return;
    }
    const juce::ScopedLock lock (m_statusTextLock);
    out = m_statusText;
}

void DeviceManagerThread::SetStepProgress (int done, int total)
{
    // Both counts change under one lock, so a reader cannot pair a new step with an old total.
    const juce::ScopedLock lock (m_statusTextLock);
    m_stepsDone = done;
    m_stepsTotal = total;
}

void DeviceManagerThread::GetStepProgress (int& done, int& total) const
{
    done = total = 0;
    if (! isThreadRunning())
        return;
    const juce::ScopedLock lock (m_statusTextLock);
    done = m_stepsDone;
    total = m_stepsTotal;
}

// ---- Published polling results ----------------------------------------------------------

bool DeviceManagerThread::TakePublishedStatus (PRESET_STATUS& out)
{
    // Only tries the lock, so the message thread never waits for a job that holds it. False
    // therefore means either that the lock was busy, with out untouched, or that the published
    // status is invalid, with out overwritten all the same.
    std::unique_lock<std::recursive_mutex> lock (m_pollDataLock, std::try_to_lock);
    if (! lock.owns_lock())
        return false;
    out = m_publishedStatus;
    return m_publishedStatusValid;
}

bool DeviceManagerThread::TakePublishedBlockStates (juce::Array<BLOCK_STATE>& out)
{
    std::unique_lock<std::recursive_mutex> lock (m_pollDataLock, std::try_to_lock);
    if (! lock.owns_lock())
        return false;
    // Appends to what out already holds; a caller that wants just the current states passes an
    // empty array. True with nothing added means that no states are published.
    out.addArray (m_publishedBlockStates);
    return true;
}

void DeviceManagerThread::SuspendStatusPolling (bool suspend)
{
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    // The exchange stores the new value and gives the old one, so repeating the same setting does
    // not wake the thread.
    if (std::exchange (m_statusSuspended, suspend) != suspend)
        Wake();
}

void DeviceManagerThread::SuspendBlockStatePolling (bool suspend)
{
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    if (std::exchange (m_blockSuspended, suspend) != suspend)
        Wake();
}

bool DeviceManagerThread::IsStatusPollingSuspended() const
{
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    return m_statusSuspended;
}

bool DeviceManagerThread::IsBlockStatePollingSuspended() const
{
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    return m_blockSuspended;
}

void DeviceManagerThread::SetPollIntervals (uint32_t statusMs, uint32_t blockMs)
{
    // The device manager sets them on every step; only a change wakes the job.
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    if (statusMs == m_statusIntervalMs && blockMs == m_blockIntervalMs)
        return;
    m_statusIntervalMs = statusMs;
    m_blockIntervalMs = blockMs;
    Wake();
}

void DeviceManagerThread::PublishStatus (const PRESET_STATUS& status, bool valid)
{
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    m_publishedStatus = status;
    m_publishedStatusValid = valid;
    // Counted after the record is replaced and still under the lock, so whoever sees the new count
    // finds the new record. The lock may still be held at that moment, so a take can fail just
    // after the count changed and has to be tried again.
    m_publications.fetch_add (1, std::memory_order_acq_rel);
}

void DeviceManagerThread::PublishBlockStates (const juce::Array<BLOCK_STATE>& states)
{
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    m_publishedBlockStates = states;
    m_publications.fetch_add (1, std::memory_order_acq_rel);
}

bool DeviceManagerThread::GetWorkingStatus (PRESET_STATUS& out) const
{
    const std::lock_guard<std::recursive_mutex> lock (m_statusLock);
    // Copied even when invalid, so the caller must go by the returned flag and not by the contents
    // of out.
    out = m_status;
    return m_statusValid;
}

void DeviceManagerThread::InvalidateWorkingStatus()
{
    const std::lock_guard<std::recursive_mutex> lock (m_statusLock);
    // Clears just the flag; the old fields stay in m_status until the next read replaces them.
    m_statusValid = false;
}

bool DeviceManagerThread::ShouldQueryParam (int, int) { return true; }
void DeviceManagerThread::ReadCabNameLists (bool, bool) {}
void DeviceManagerThread::ReadCabBankNames (int) {}

// ---- Job inputs and results -------------------------------------------------------------

void DeviceManagerThread::SetConnections (const juce::Array<GRID_CONNECTION>& connections)
{
    if (! isThreadRunning())
        m_jobData.connections = connections;
}

void DeviceManagerThread::SetBatchParams (const juce::Array<int32_t>& presets, int32_t value, const PARAM_SET& param)
{
    // Gives no sign that the call was ignored, so a caller must make sure the thread has ended
    // before it sets the inputs of the next job.
    if (isThreadRunning())
        return;
    m_jobData.batchPresets = presets;
    m_jobData.batchValue = value;
    m_jobData.batchParam = param;
}

void DeviceManagerThread::GetNames (juce::Array<NAME_ENTRY>& out, int first, int count) const
{
    // All or nothing: with 10 names, first 8 and count 2 gives the last two, while first 8 and
    // count 3 reaches 11 and appends none.
    if (isThreadRunning() || count < 1 || first < 0 || first + count > m_jobData.names.size())
        return;
    for (int i = first; i < first + count; ++i)
        out.add (m_jobData.names.getReference (i));
}

void DeviceManagerThread::SetPasteEntry (const BlockLibraryEntry* entry)
{
    if (isThreadRunning())
        return;
    // The paste input shares its list with the entries that GetFirstBlockEntry and
    // AppendBlockEntries hand out, so setting it, even to null, drops those entries.
    m_jobData.blockEntries.clear();
    if (entry != nullptr)
    {
        auto* copy = m_jobData.blockEntries.add (new BlockLibraryEntry (0));
        *copy = *entry;
    }
}

void DeviceManagerThread::GetFirstBlockEntry (BlockLibraryEntry& out) const
{
    if (! isThreadRunning() && ! m_jobData.blockEntries.isEmpty())
        out = *m_jobData.blockEntries.getFirst();
}

void DeviceManagerThread::AppendBlockEntries (juce::OwnedArray<BlockLibraryEntry>& out) const
{
    if (isThreadRunning())
        return;
    for (const auto* entry : m_jobData.blockEntries)
    {
        // The caller's array owns the new copies, so they outlive this thread and its job data.
        auto* copy = out.add (new BlockLibraryEntry (0));
        *copy = *entry;
    }
}

void DeviceManagerThread::GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const
{
    // While the thread runs, out keeps what the caller had in it, unlike GetStatusText, which
    // empties it once the thread has ended.
    if (! isThreadRunning())
        out = m_jobData.namSlots;
}

void DeviceManagerThread::GetPresetNames (juce::StringArray& out) const
{
    if (! isThreadRunning())
        out = m_jobData.presetNames;
}

void DeviceManagerThread::GetListingText (juce::String& out) const
{
    if (! isThreadRunning())
        out = m_jobData.listingText;
}
