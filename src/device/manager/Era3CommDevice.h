#pragma once

#include "device/manager/Vort3CommDevice.h"

#include <juce_core/juce_core.h>

class Era3DeviceManager;

/** The panels' view of the device manager: a block's channel from the polled records.
    Message thread. */
class Era3CommDevice final : public Vort3CommDevice
{
public:
    explicit Era3CommDevice (const Era3DeviceManager& deviceManager) : m_deviceManager (deviceManager) {}

    int GetBlockChannel (uint16_t effectId) const override;
    /** The settings keep no MIDI channel of their own yet; 1 is their default. */
    int GetMidiChannel() const override { return 1; }

private:
    const Era3DeviceManager& m_deviceManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3CommDevice)
};
