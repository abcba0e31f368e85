/*
 * Finds the connected model's row in the table of minimums and compares major, then minor,
 * returning at the first failure with alert text ready to show; a compatible verdict leaves title
 * and message empty.
 */
#include "app/FirmwareCompatibility.h"

#include "core/ProgramVersion.h"
#include "device/link/DeviceModelTables.h"

juce::String FirmwareCompatibility::GetApplicationText()
{
    return "Rigwright III version " + ProgramVersion::Text();
}

FirmwareCompatibility::Verdict FirmwareCompatibility::Check (const DEVICE_INFO* info)
{
    if (info == nullptr)
        return { false, "Unknown device", "The version information could not be queried." };

    const Minimum* minimum = nullptr;
    // A model without a row leaves the pointer null, which is reported below as incompatible
    // whatever its version.
    for (const auto& row : kMinimums)
        if (row.model == (int) info->model)
            minimum = &row;

    const auto appText = GetApplicationText();
    if (minimum == nullptr)
        return { false, "Incompatible Firmware Version", "The connected device is not compatible with " + appText };

    // The beta bit is not part of the version number: a beta 1.00 is still 1.00.
    const int major = (int) FirmwareMajor (*info);
    const int minor = (int) info->minor;
    // Minor counts only when the majors are equal: against 3.2, firmware 2.9 and 3.1 fail while
    // 4.0 passes.
    if (major < minimum->major || (major == minimum->major && minor < minimum->minor))
    {
        // Starting from the device's own record keeps its model for the formatter; only the
        // version numbers become the minimum's.
        DEVICE_INFO required = *info;
        required.major = (uint32_t) minimum->major;
        required.minor = (uint32_t) minimum->minor;
        juce::String modelName, versionText;
        FormatFirmwareVersion (required, modelName, versionText, nullptr);
        return { false, "Incompatible Firmware Version",
                 appText + " requires " + modelName + " firmware version " + versionText
                     + " or later.\nPlease update the connected device." };
    }
    return { true, {}, {} };
}
