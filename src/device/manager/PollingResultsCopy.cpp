#include "device/manager/PollingResultsCopy.h"

#include "device/manager/DeviceManagerThread.h"

void PollingResultsCopy::CopyFrom (DeviceManagerThread& thread)
{
    const uint32_t publication = thread.GetPublicationCount();
    if (m_last.has_value() && m_last->publication == publication
        && m_last->generation == m_state.GetGeneration())
        return;

    // The status first: the block states find their records through its grid.
    PRESET_STATUS status;
    bool tookAll = true;
    if (thread.TakePublishedStatus (status))
    {
        m_state.SetStatus (status);
        m_recentPresets.Add (status.preset);
    }
    else
        tookAll = false; // not valid or the lock busy: taken again on the next copy

    juce::Array<BLOCK_STATE> states;
    if (thread.TakePublishedBlockStates (states))
        m_state.ReplaceBlockStates (states);
    else
        tookAll = false;

    if (tookAll)
        m_last = LastCopy { publication, m_state.GetGeneration() };
    else
        m_last.reset();
}
