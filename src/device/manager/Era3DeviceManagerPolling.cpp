// The polling thread, the copy of its results and the restart of identification.
#include "device/manager/Era3DeviceManager.h"

// The return value says whether initialization was queued by this call; false means it was already
// active. The polling thread is replaced in both cases.
bool Era3DeviceManager::StartPollingThread()
{
    JUCE_ASSERT_MESSAGE_THREAD
    bool queued = false;
    if (! m_opInitialization.IsActive())
    {
        QueueOperation (&m_opInitialization);
        queued = true;
    }

    if (m_pollingThread != nullptr)
    {
        // The old thread is told to exit and given up to 4000 ms to stop before its pointer is
        // reassigned.
        m_pollingThread->signalThreadShouldExit();
        m_pollingThread->stopThread (4000);
    }
    m_pollingThread = CreatePollingThread (m_identity.Get().info, "PollingThread");
    // Drops the results copied from the previous thread, so they are not taken for the new one's.
    m_resultsCopy.Forget();
    if (m_pollingThread != nullptr)
        m_pollingThread->StartJob (DM_JOB_POLL, 0);
    return queued;
}

void Era3DeviceManager::EnableStatusPolling (bool on)
{
    if (m_pollingThread != nullptr)
        m_pollingThread->SuspendStatusPolling (! on);
}

void Era3DeviceManager::EnableBlockStatePolling (bool on)
{
    if (m_pollingThread != nullptr)
        m_pollingThread->SuspendBlockStatePolling (! on);
}

void Era3DeviceManager::CopyPollingResults()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (IsCommunicationEnabled() && m_pollingThread != nullptr)
        m_resultsCopy.CopyFrom (*m_pollingThread);
}

bool Era3DeviceManager::Resync()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_opQueryDeviceVersion.IsActive())
    {
        // A version query already under way is not queued twice; the request is only noted in the
        // flag. Otherwise the flag is cleared and a new query starts.
        m_search.requery = true;
        return true;
    }
    m_search.requery = false;
    QueueOperation (&m_opQueryDeviceVersion);
    InvalidateIdentity();
    return true;
}

// Puts the search back to its first candidate with no tries counted, and drops the NAM slots along
// with their catalogue names, since they belong to the device identified before.
void Era3DeviceManager::InvalidateIdentity()
{
    m_identity.Invalidate();
    m_search.modelDetected = false;
    m_search.detectedModel = 0;
    m_search.candidateIndex = 0;
    m_search.candidateTries = 0;
    ClearNamSlots();
    m_polledState.InvalidateStatus();
}
