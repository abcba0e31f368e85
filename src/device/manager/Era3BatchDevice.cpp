/*
 * Forwards each call of the batch setter straight to the device manager and keeps nothing itself,
 * so an answer reflects the manager at the moment of the call.
 */
#include "device/manager/Era3BatchDevice.h"

#include "device/manager/Era3DeviceManager.h"

DeviceEvents& Era3BatchDevice::GetEvents() { return m_deviceManager.GetEvents(); }

bool Era3BatchDevice::GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const
{
    return m_deviceManager.GetDeviceVersion (out, clearBeta);
}

bool Era3BatchDevice::GetDeviceLimits (DEVICE_CAPS& out) const { return m_deviceManager.GetDeviceLimits (out); }

// The true asks for the list with the live name in it.
void Era3BatchDevice::GetPresetNames (juce::StringArray& names) const { m_deviceManager.GetPresetNames (names, true); }

bool Era3BatchDevice::RefreshPresetNames() { return m_deviceManager.RefreshPresetNames(); }

bool Era3BatchDevice::GetCurrentPreset (int32_t& out) const { return m_deviceManager.GetCurrentPreset (out); }

// No completion is passed, so a true result says nothing about how the operation later ends.
bool Era3BatchDevice::BatchSetParameter (const juce::Array<int32_t>& presets, int32_t channel, const PARAM_SET& param)
{
    return m_deviceManager.BatchSetParameter (presets, channel, param);
}
