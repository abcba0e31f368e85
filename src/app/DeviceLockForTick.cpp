/*
 * Passes the tick's acquire and release calls on to a lock it only references.
 */
#include "app/DeviceLockForTick.h"

#include "device/link/DeviceInUseLock.h"

bool DeviceLockForTick::Acquire (int model, const juce::String& input, const juce::String& output, bool showAlert)
{
    return m_lock.Acquire (model, input, output, showAlert);
}

void DeviceLockForTick::Release() { m_lock.Release(); }
