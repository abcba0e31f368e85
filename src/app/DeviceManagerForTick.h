#pragma once

#include "app/MainWindowTick.h"

class Era3DeviceManager;

/** The device manager behind the main window tick. Its change broadcast reaches the
    tick through whoever listens to the device manager (the main window). Message
    thread. */
class DeviceManagerForTick final : public MainWindowTick::DeviceManager
{
public:
    explicit DeviceManagerForTick (Era3DeviceManager& deviceManager) : m_deviceManager (deviceManager) {}

    bool TakeNotificationPending() override;
    void BroadcastChangeNow() override;
    void SetCommunicationEnabled (bool enabled) override;
    void Resync() override;
    void DriveOperations (bool notConnected) override;
    bool IsOperationActive() override;
    bool GetDeviceVersion (DEVICE_INFO& info, bool clearBeta) override;
    void StartPollingThread() override;
    bool QueryAllParamDefinitions() override;
    bool IsIdle() override;

private:
    Era3DeviceManager& m_deviceManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceManagerForTick)
};
