#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

/** The device's USB firmware as the capture tool reads it: the identity's fourth and
    fifth words. Bits 5 and 6 of the major number are flags, not version. */
struct USB_FIRMWARE_VERSION
{
    int major = 0;
    int minor = 0;

    static USB_FIRMWARE_VERSION Of (const DEVICE_INFO& info);
    bool IsAtLeast (const USB_FIRMWARE_VERSION& required) const;
    /** "1.20", "1.07". */
    juce::String ToText() const;
};

/** "Vortane III" and the other models' names by model byte; "device" for any other. */
juce::String UsbFirmwareDeviceName (uint8_t model);

/** The warning shown before the capture tool opens on a device whose USB firmware is
    older than the required one; empty when it is recent enough. */
juce::String DescribeOutdatedUsbFirmware (const DEVICE_INFO& info, const USB_FIRMWARE_VERSION& required);
