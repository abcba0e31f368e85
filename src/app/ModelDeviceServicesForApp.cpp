/*
 * Answers the model's questions by asking the device manager or reading the settings at each call;
 * no answer is cached here.
 */
#include "app/ModelDeviceServicesForApp.h"

#include "device/manager/Era3DeviceManager.h"
#include "model/settings/GlobalConfiguration.h"

bool ModelDeviceServicesForApp::IsDeviceIdentified() const
{
    DEVICE_INFO info;
    return m_deviceManager.GetDeviceVersion (info, true);
}

bool ModelDeviceServicesForApp::ReportsBlockStates() const { return m_deviceManager.SupportsBlockSets(); }
bool ModelDeviceServicesForApp::ReportsPresetStates() const { return m_deviceManager.SupportsPatchSets(); }

int ModelDeviceServicesForApp::GetDevicePresetCount() const
{
    DEVICE_CAPS caps;
    // The count is read only when the limits were obtained; otherwise it is 0.
    return m_deviceManager.GetDeviceLimits (caps) ? (int) caps.words[4] : 0;
}

void ModelDeviceServicesForApp::GetPresetName (int preset, juce::String& name) const
{
    juce::String listed;
    m_deviceManager.GetPresetName (preset, listed);
    // Before the names are read (or from a cache without them) the device still tells
    // the current preset's.
    PRESET_STATUS status;
    // The current name stands in only for the current preset: with preset 7 active, asking for a
    // blank 5 leaves the caller's name alone.
    if (listed.trim().isEmpty() && m_deviceManager.GetPresetStatus (status) && status.preset == preset)
        m_deviceManager.GetCurrentPresetName (listed);
    // Trimming serves the blank test only; the name is handed over with its spaces.
    if (listed.trim().isNotEmpty())
        name = listed;
}

int ModelDeviceServicesForApp::GetPresetNumberOffset() const
{
    // Settings may be null, which gives an offset of 0.
    return m_settings != nullptr ? (int) m_settings->m_presetNumberOffset : 0;
}

void ModelDeviceServicesForApp::ChangePreset (int preset, bool prompt) { m_deviceManager.ChangePreset (preset, prompt); }
