#pragma once

#include "app/MainWindowTick.h"

class DeviceInUseLock;

/** The device lock holder behind the main window tick. Message thread. */
class DeviceLockForTick final : public MainWindowTick::DeviceLock
{
public:
    explicit DeviceLockForTick (DeviceInUseLock& lock) : m_lock (lock) {}

    bool Acquire (int model, const juce::String& input, const juce::String& output, bool showAlert) override;
    void Release() override;

private:
    DeviceInUseLock& m_lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceLockForTick)
};
