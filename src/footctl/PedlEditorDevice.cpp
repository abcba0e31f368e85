#include "footctl/PedlEditorDevice.h"

#include "device/link/DeviceModelTables.h"

bool PedlEditorDevice::ReadIdentity (DEVICE_INFO& info, DEVICE_CAPS& caps)
{
    DEVICE_INFO read;
    // Before the identity the model is 0, which no device answers (issue 66).
    if (! GetDeviceVersion (read) || read.model == 0)
        return false;
    info = read;
    info.major = FirmwareMajor (info);
    GetDeviceLimits (caps);
    juce::StringArray names;
    GetPresetNames (names);
    if (names.size() != GetNumPresets (info, &caps))
        RefreshPresetNames();
    return true;
}
