/*
 * Checks the warning shown when the USB firmware is too old for NAM Capture: when it appears, how
 * it writes the version and how it names the device. An empty text means that the firmware is new
 * enough.
 */
#include "app/commands/UsbFirmwareCheck.h"

#include <gtest/gtest.h>

namespace
{
DEVICE_INFO Info (uint8_t model, uint32_t usbMajor, uint32_t usbMinor)
{
    DEVICE_INFO info;
    info.model = model;
    // Main version 33.05 lies far above 1.20, so a check that read these fields by mistake would
    // give no warning and fail the rows that expect one.
    info.major = 33; // the main firmware is not the USB firmware
    info.minor = 5;
    // The USB version is carried in these two extra fields, major first.
    info.extra2 = usbMajor;
    info.extra3 = usbMinor;
    return info;
}
} // namespace

TEST (UsbFirmwareCheck, WarnsOnlyBelowTheRequiredVersion)
{
    const USB_FIRMWARE_VERSION required { 1, 20 };
    struct Case
    {
        uint32_t major, minor;
        const char* warning; // empty: none
    };
    // The major number decides before the minor: 0.99 is too old although 99 is above 20, and 2.0
    // passes although 0 is below it. The minor is written with two digits, so 7 reads "1.07".
    // Clearing the flag bits turns 0x41 into 1, which is also the number shown.
    const Case cases[] = {
        { 1, 19, "NAM Capture requires Vortane III USB firmware 1.20 or later. You have 1.19." },
        { 1, 7, "NAM Capture requires Vortane III USB firmware 1.20 or later. You have 1.07." },
        { 0, 99, "NAM Capture requires Vortane III USB firmware 1.20 or later. You have 0.99." },
        { 1, 20, "" },
        { 1, 21, "" },
        { 2, 0, "" },
        // Bits 5 and 6 of the major number are flags: 0x41 and 0x21 are version 1.
        { 0x41, 19, "NAM Capture requires Vortane III USB firmware 1.20 or later. You have 1.19." },
        { 0x21, 19, "NAM Capture requires Vortane III USB firmware 1.20 or later. You have 1.19." },
        { 0x41, 20, "" },
        { 0x61, 20, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (DescribeOutdatedUsbFirmware (Info (16, c.major, c.minor), required), juce::String (c.warning))
            << c.major << "." << c.minor;
}

TEST (UsbFirmwareCheck, NamesTheDeviceByItsModelByte)
{
    // A model byte that is not in the table gets the plain word "device", so the sentence still
    // reads properly.
    const std::pair<uint8_t, const char*> cases[] = {
        { 16, "Vortane III" }, { 17, "Kova3" }, { 18, "Kova9" }, { 20, "Plek4" },
        { 21, "Tarn4" },       { 19, "device" }, { 0, "device" }, { 0x7F, "device" },
    };
    for (const auto& [model, name] : cases)
    {
        EXPECT_EQ (UsbFirmwareDeviceName (model), juce::String (name)) << (int) model;
        // USB version 1.0 is below 1.20, so each model gives a warning whose name can be checked.
        EXPECT_TRUE (DescribeOutdatedUsbFirmware (Info (model, 1, 0), { 1, 20 })
                         .startsWith ("NAM Capture requires " + juce::String (name) + " USB firmware "));
    }
}
