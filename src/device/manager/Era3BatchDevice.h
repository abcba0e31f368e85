/*
 * Narrows the device manager to the few calls a batch parameter change needs, so the batch code
 * can work against ParamBatchDevice alone.
 */
#pragma once

#include "device/manager/ParamBatchServices.h"

/* A forward declaration is enough for the reference; the forwarding bodies need the full type. */
class Era3DeviceManager;

/** The batch setter's view of the device manager. Message thread. */
class Era3BatchDevice final : public ParamBatchDevice
{
public:
    explicit Era3BatchDevice (Era3DeviceManager& deviceManager) : m_deviceManager (deviceManager) {}

    DeviceEvents& GetEvents() override;
    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const override;
    bool GetDeviceLimits (DEVICE_CAPS& out) const override;
    void GetPresetNames (juce::StringArray& names) const override;
    bool RefreshPresetNames() override;
    bool GetCurrentPreset (int32_t& out) const override;
    bool BatchSetParameter (const juce::Array<int32_t>& presets, int32_t channel, const PARAM_SET& param) override;

private:
    /* Not owned; the manager has to outlive this object. */
    Era3DeviceManager& m_deviceManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3BatchDevice)
};
