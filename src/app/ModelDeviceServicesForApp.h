#pragma once

#include "model/ModelDeviceServices.h"

class Era3DeviceManager;
class GlobalConfiguration;

/** The device manager's and the settings' answers to the model's questions. The
    service container installs one while its device manager lives; message thread. */
class ModelDeviceServicesForApp final : public ModelDeviceServices
{
public:
    ModelDeviceServicesForApp (Era3DeviceManager& deviceManager, GlobalConfiguration* settings)
        : m_deviceManager (deviceManager), m_settings (settings)
    {
    }

    bool IsDeviceIdentified() const override;
    bool ReportsBlockStates() const override;
    bool ReportsPresetStates() const override;
    int GetDevicePresetCount() const override;
    /** From the device manager's preset name list, or the device's current preset name for
        the current preset; the name stays as it was when neither has one. */
    void GetPresetName (int preset, juce::String& name) const override;
    int GetPresetNumberOffset() const override;
    void ChangePreset (int preset, bool prompt) override;

private:
    Era3DeviceManager& m_deviceManager;
    GlobalConfiguration* m_settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelDeviceServicesForApp)
};
