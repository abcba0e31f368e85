#include "device/manager/DeviceManagerThread.h"

DeviceManagerThread::DeviceManagerThread (const DEVICE_INFO& info, const juce::String& name)
    : juce::Thread (name.isEmpty() ? juce::String ("DeviceManagerThread") : name),
      m_deviceInfo (info)
{
}

DeviceManagerThread::~DeviceManagerThread()
{
    stopThread (4000);
}

bool DeviceManagerThread::StartJob (int32_t kind, int32_t argument)
{
    if (isThreadRunning())
        return false;
    m_jobKind = kind;
    m_jobArg = argument;
    m_cancelRequested = false;
    startThread();
    return true;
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

bool DeviceManagerThread::TakePublishedStatus (PRESET_STATUS& out)
{
    const juce::ScopedTryLock lock (m_pollDataLock);
    if (! lock.isLocked())
        return false;
    out = m_publishedStatus;
    return m_publishedStatusValid;
}

bool DeviceManagerThread::TakePublishedBlockStates (juce::Array<BLOCK_STATE>& out)
{
    const juce::ScopedTryLock lock (m_pollDataLock);
    if (! lock.isLocked())
        return false;
    out.addArray (m_publishedBlockStates);
    return true;
}

void DeviceManagerThread::SuspendStatusPolling (bool suspend)
{
    const juce::ScopedLock lock (m_pollDataLock);
    m_statusSuspended = suspend;
}

void DeviceManagerThread::SuspendBlockStatePolling (bool suspend)
{
    const juce::ScopedLock lock (m_pollDataLock);
    m_blockSuspended = suspend;
}

bool DeviceManagerThread::IsStatusPollingSuspended() const
{
    const juce::ScopedLock lock (m_pollDataLock);
    return m_statusSuspended;
}

bool DeviceManagerThread::IsBlockStatePollingSuspended() const
{
    const juce::ScopedLock lock (m_pollDataLock);
    return m_blockSuspended;
}

void DeviceManagerThread::PublishStatus (const PRESET_STATUS& status, bool valid)
{
    const juce::ScopedLock lock (m_pollDataLock);
    m_publishedStatus = status;
    m_publishedStatusValid = valid;
}

void DeviceManagerThread::PublishBlockStates (const juce::Array<BLOCK_STATE>& states)
{
    const juce::ScopedLock lock (m_pollDataLock);
    m_publishedBlockStates = states;
}

void DeviceManagerThread::SetConnections (const juce::Array<GRID_CONNECTION>& connections)
{
    if (! isThreadRunning())
        m_connections = connections;
}

void DeviceManagerThread::SetBatchParams (const juce::Array<int32_t>& presets, int32_t value, const PARAM_SET& param)
{
    if (isThreadRunning())
        return;
    m_batchPresets = presets;
    m_batchValue = value;
    m_batchParam = param;
}

void DeviceManagerThread::GetNames (juce::Array<NAME_ENTRY>& out, int first, int count) const
{
    if (isThreadRunning() || count < 1 || first < 0 || first + count > m_names.size())
        return;
    for (int i = first; i < first + count; ++i)
        out.add (m_names.getReference (i));
}

void DeviceManagerThread::GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const
{
    if (! isThreadRunning())
        out = m_namSlots;
}

void DeviceManagerThread::GetListingText (juce::String& out) const
{
    if (! isThreadRunning())
        out = m_listingText;
}
