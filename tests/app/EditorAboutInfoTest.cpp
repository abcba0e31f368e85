/*
 * Builds the about-box data with EditorAboutInfo::Make and checks the fields directly, with no
 * window involved. One test passes no device manager and expects the device fields empty; the
 * other gives a manager a version and expects the device's name and firmware text.
 */
#include "app/EditorAboutInfo.h"

#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

TEST (EditorAboutInfo, NamesTheEditorAndLeavesTheDeviceOutWithoutOne)
{
    const auto logo = juce::Image (juce::Image::ARGB, 8, 4, true);
    const auto info = EditorAboutInfo::Make (nullptr, logo);
    EXPECT_EQ (info.name, "Rigwright III");
    EXPECT_EQ (info.versionText, "Version 1.15.07");
    EXPECT_TRUE (info.secondText.isEmpty());
    EXPECT_TRUE (info.footerText.endsWith (juce::String (juce::Time::getCurrentTime().getYear())
                                           + " Korrin Audio. All rights reserved."));
    EXPECT_EQ (info.linkText, "For updates please visit korrinaudio.example/rigwright") << "no scheme";
    EXPECT_EQ (info.linkUrl, EditorAboutInfo::kWebPage);
    EXPECT_EQ (info.logo.getWidth(), 8);
    EXPECT_EQ (info.invertLogo, 1);
    EXPECT_FLOAT_EQ (info.logoScale, 1.0f);
    EXPECT_TRUE (info.showUsbFirmware && info.showFpga);
    EXPECT_FALSE (info.devicePresent);
    EXPECT_TRUE (info.deviceName.isEmpty() && info.firmwareText.isEmpty());
}

TEST (EditorAboutInfo, TakesTheDevicesVersionWithItsBetaBit)
{
    // A manager that exists but holds no version counts as no device, the same as a null pointer.
    TestDeviceManager dm (nullptr);
    EXPECT_FALSE (EditorAboutInfo::Make (&dm, {}).devicePresent) << "no version read yet";

    DEVICE_INFO device;
    device.model = 0x10;
    // 0x5c is 0x40 plus 0x1c, so the raw major keeps the extra bit while the firmware text shows
    // 28; minor 7 is padded to give "28.07".
    device.major = 0x5c;
    device.minor = 7;
    device.extra2 = 0x21;
    device.extra3 = 20;
    dm.m_identity.SetVersion (device, true);
    const auto info = EditorAboutInfo::Make (&dm, {});
    ASSERT_TRUE (info.devicePresent);
    EXPECT_EQ (info.device.major, 0x5cu) << "beta bit kept";
    EXPECT_EQ (info.deviceName, "Vortane III");
    EXPECT_TRUE (info.firmwareText.startsWith ("28.07")) << info.firmwareText;
}
