/*
 * Forwards the main window tick's calls to the device manager, which it references but does not
 * own, so the manager must outlive it. No state is kept here.
 */
#include "app/DeviceManagerForTick.h"

#include "device/manager/Era3DeviceManager.h"

bool DeviceManagerForTick::TakeNotificationPending() { return m_deviceManager.TakeNotificationPending(); }
// Synchronous: the listeners have run by the time this returns.
void DeviceManagerForTick::BroadcastChangeNow() { m_deviceManager.sendSynchronousChangeMessage(); }
void DeviceManagerForTick::SetCommunicationEnabled (bool enabled) { m_deviceManager.SetCommunicationEnabled (enabled); }
void DeviceManagerForTick::Resync() { m_deviceManager.Resync(); }
void DeviceManagerForTick::DriveOperations (bool notConnected) { m_deviceManager.ProcessOperations (notConnected); }
bool DeviceManagerForTick::IsOperationActive() { return m_deviceManager.IsOperationActive(); }

bool DeviceManagerForTick::GetDeviceVersion (DEVICE_INFO& info, bool clearBeta)
{
    return m_deviceManager.GetDeviceVersion (info, clearBeta);
}

void DeviceManagerForTick::StartPollingThread() { m_deviceManager.StartPollingThread(); }
bool DeviceManagerForTick::QueryAllParamDefinitions() { return m_deviceManager.QueryAllParamDefinitions(); }

bool DeviceManagerForTick::IsIdle()
{
    // Both must be clear: a waiting notification or a queued operation alone means not idle.
    return ! m_deviceManager.IsNotificationPending() && ! m_deviceManager.IsOperationQueued();
}
