/*
 * Puts a confirmation in front of the one firmware transfer that costs the user a cab bank.
 * BeginFile reads the image, lets NeedsCabBankWarning judge it against the connected device and
 * the set's version, and then either sends it or asks first. MakeMultiFirmwarePanel picks this
 * panel or the plain one.
 */
#include "updater/ui/VortaneIIIMultiFirmwarePanel.h"

#include "device/family/CabSlots.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "updater/device/VortaneIIIDevice.h"
#include "updater/ui/firmletSheet.h"

bool VortaneIIIMultiFirmwarePanel::NeedsCabBankWarning (const juce::MemoryBlock& image, const DEVICE_INFO& info,
                                                        const DEVICE_CAPS& caps, int setMajor)
{
    // An image whose header doesn't parse, or that isn't a firmware header, never asks. The beta
    // bit is masked off first, so a beta of 32 still counts as 32: with set 33 on hardware that
    // isn't revision 2 it asks, while a device already on 33 doesn't.
    uint8_t function = 0;
    return ParseSysExHeaderFunction (image, function) && function == FUNC_FIRMWARE_HEADER
           && (info.major & ~kFirmwareBetaBit) <= 32 && setMajor >= 33 && ! IsRevision2Hardware (info, caps);
}

void VortaneIIIMultiFirmwarePanel::BeginFile (FileComponent& row, int index)
{
    const auto image = ReadArchiveEntry (row.asset.filename);
    if (! NeedsCabBankWarning (image, GetDeviceInfo(), GetDeviceCaps(), GetFirmwareSet().version.major))
    {
        SendFileData (image, index);
        return;
    }
    // Cancel sends nothing for this file and moves the user to the receive page, where a backup
    // can be made.
    if (ShowSheetOkCancel (juce::MessageBoxIconType::WarningIcon, "Vortane III Original/Mark I Detected",
                           "IMPORTANT: On the Vortane III Original/Mark I, firmware 33 replaces 'User Cab Bank 2' with "
                           "storage for NAM models. Any IRs in User Cab Bank 2 will be permanently erased.\n\nIf you want "
                           "to back up User Cab Bank 2 first, click Cancel to return to Firmlet, create your backup, then "
                           "run the update again.",
                           "Send", "Cancel", this))
        SendFileData (image, index);
    else if (GetListener() != nullptr)
        GetListener()->panelShowReceivePage();
}

std::unique_ptr<firmletMultiFirmwarePanel> MakeMultiFirmwarePanel (const firmletDevice* device)
{
    // A null device fails the cast too and gets the plain panel.
    if (dynamic_cast<const VortaneIIIDevice*> (device) != nullptr)
        return std::make_unique<VortaneIIIMultiFirmwarePanel>();
    return std::make_unique<firmletMultiFirmwarePanel>();
}
