// The polling thread, the copy of its results and the restart of identification.
#include "device/manager/Era3DeviceManager.h"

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
        m_pollingThread->signalThreadShouldExit();
        m_pollingThread->stopThread (4000);
    }
    m_pollingThread = CreatePollingThread (m_identity.Get().info, "PollingThread");
    m_lastCopy.reset();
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
    if (! IsCommunicationEnabled() || m_pollingThread == nullptr)
        return;

    // Copying the same publication again over the state it made changes nothing; most
    // copies at idle are such. Anything that changed the state here since, or the list of
    // recent presets, lets the copy put it back as before.
    const uint32_t publication = m_pollingThread->GetPublicationCount();
    if (m_lastCopy.has_value() && m_lastCopy->publication == publication
        && m_lastCopy->generation == m_polledState.GetGeneration() && m_lastCopy->recentPresets == m_recentPresetsChanges)
        return;

    // The status first: the block states find their records through its grid.
    PRESET_STATUS status;
    bool tookAll = true;
    if (m_pollingThread->TakePublishedStatus (status))
    {
        m_polledState.SetStatus (status);
        m_recentPresets.Add (status.preset);
    }
    else
        tookAll = false; // not valid or the lock busy: asked again on the next copy

    juce::Array<BLOCK_STATE> states;
    if (m_pollingThread->TakePublishedBlockStates (states))
        m_polledState.ReplaceBlockStates (states);
    else
        tookAll = false;

    if (tookAll)
        m_lastCopy = LastCopy { publication, m_polledState.GetGeneration(), m_recentPresetsChanges };
    else
        m_lastCopy.reset();
}

bool Era3DeviceManager::Resync()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_opQueryDeviceVersion.IsActive())
    {
        m_search.requery = true;
        return true;
    }
    m_search.requery = false;
    QueueOperation (&m_opQueryDeviceVersion);
    InvalidateIdentity();
    return true;
}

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
