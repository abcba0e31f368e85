/*
 * Fills the about box's record: fixed texts and logo first, then the device's facts if its version
 * can be read.
 */
#include "app/EditorAboutInfo.h"

#include "core/ProgramVersion.h"
#include "device/link/DeviceModelTables.h"
#include "device/manager/Era3DeviceManager.h"

namespace EditorAboutInfo
{
juce::String RightsNotice()
{
    return juce::String (juce::CharPointer_UTF8 ("Copyright \xc2\xa9 2019-"))
           + juce::String (juce::Time::getCurrentTime().getYear()) + " Korrin Audio. All rights reserved.";
}

ABOUT_INFO Make (const Era3DeviceManager* deviceManager, const juce::Image& logo)
{
    ABOUT_INFO info;
    info.name = "Rigwright III";
    info.versionText = "Version " + ProgramVersion::Text();
    info.footerText = RightsNotice();
    const juce::URL page (kWebPage);
    // Built from domain and path, so the shown text leaves out the scheme that linkUrl keeps.
    info.linkText = "For updates please visit " + page.getDomain() + "/" + page.getSubPath();
    info.linkUrl = kWebPage;
    info.logo = logo;
    info.invertLogo = 1;
    info.logoScale = 1.0f;
    info.showUsbFirmware = info.showFpga = true;

    DEVICE_INFO device;
    if (deviceManager != nullptr && deviceManager->GetDeviceVersion (device, false))
    {
        DEVICE_CAPS caps;
        const bool capsValid = deviceManager->GetDeviceLimits (caps);
        info.devicePresent = true;
        info.device = device;
        // Unreadable limits do not hide the version: the formatter then gets null for them.
        FormatFirmwareVersion (device, info.deviceName, info.firmwareText, capsValid ? &caps : nullptr);
    }
    return info;
}
} // namespace EditorAboutInfo
