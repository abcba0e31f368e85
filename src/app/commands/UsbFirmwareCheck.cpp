/*
 * Reads a version from the device's identity record, compares it with a required one and words the
 * warning, where an empty result means there is nothing to warn about.
 */
#include "app/commands/UsbFirmwareCheck.h"

USB_FIRMWARE_VERSION USB_FIRMWARE_VERSION::Of (const DEVICE_INFO& info)
{
    // With extra2 = 0x61 and extra3 = 20, clearing 0x60 leaves major 1, giving 1.20.
    return { (int) (info.extra2 & ~0x60u), (int) info.extra3 };
}

bool USB_FIRMWARE_VERSION::IsAtLeast (const USB_FIRMWARE_VERSION& required) const
{
    // Minor counts only when the majors are equal: 2.00 satisfies 1.20, but 1.07 does not.
    return major > required.major || (major == required.major && minor >= required.minor);
}

juce::String USB_FIRMWARE_VERSION::ToText() const
{
    return juce::String::formatted ("%d.%02d", major, minor);
}

juce::String UsbFirmwareDeviceName (uint8_t model)
{
    switch (model)
    {
        case 16: return "Vortane III";
        case 17: return "Kova3";
        case 18: return "Kova9";
        case 20: return "Plek4";
        case 21: return "Tarn4";
        default: return "device";
    }
}

juce::String DescribeOutdatedUsbFirmware (const DEVICE_INFO& info, const USB_FIRMWARE_VERSION& required)
{
    const auto actual = USB_FIRMWARE_VERSION::Of (info);
    if (actual.IsAtLeast (required))
        return {};
    return "NAM Capture requires " + UsbFirmwareDeviceName (info.model) + " USB firmware " + required.ToText()
           + " or later. You have " + actual.ToText() + ".";
}
