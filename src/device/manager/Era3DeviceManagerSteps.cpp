// The queue's entry points; the step executor (steps/) does the work of each tick.
#include "device/manager/Era3DeviceManager.h"

void Era3DeviceManager::QueueOperation (PresetStateMachine* operation)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (operation == nullptr)
        return;
    if (operation->PausesPolling())
        AdjustPollingPause (false);
    operation->Start();
    m_operationQueue.Append (operation);
    m_events.TellWatch();
}

void Era3DeviceManager::ProcessOperations (bool cancelAll)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // A modal report runs a message loop of its own in which the tick goes on.
    if (m_processing)
        return;
    m_processing = true;
    m_steps.ProcessOnce (cancelAll);
    m_processing = false;
}

void Era3DeviceManager::SetBusy (bool busy)
{
    if (m_busyIndicator)
        m_busyIndicator (busy);
}
