/*
 * Answers a job's questions about the device from the `info` and `caps` records, using the family
 * helpers to derive bank counts, slots and firmware features. Clearing `valid` acts as a device
 * not yet identified: limits fail, counts become 0 and features are denied. `linkViews` and the
 * current preset have their own switches and ignore `valid`.
 */
#pragma once

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/CabSlots.h"
#include "device/manager/DeviceManagerThread.h"

/** The device manager's answers to the jobs, from an identity the test sets (by
    default the emulator's). Tests of the jobs use it where the real manager would sit. */
struct FakeJobQueries final : public DeviceJobQueries
{
    FakeJobQueries() = default;
    explicit FakeJobQueries (const VORT3_EMULATOR_STATE& s) { From (s); }

    void From (const VORT3_EMULATOR_STATE& s)
    {
        info = Vort3EmulatorDeviceInfo (s);
        caps = Vort3EmulatorDeviceCaps (s);
    }

    bool GetDeviceLimits (DEVICE_CAPS& out) const override
    {
        if (! valid)
            return false;
        out = caps;
        return true;
    }
    int ConvertCabCode (int raw) override
    {
        if (! valid)
            return 255;
        /* Up to major 16 the bank is told by bits 4 and 5: 0x10 and 0x12 both give 1, 0 gives 0,
           and 2 gives 255 for no bank. Later firmware uses the codes 0 to 2 directly, so there 2
           stays 2 and 0x10 gives 255. */
        if (FirmwareMajor (info) <= 16)
            return (raw & 0x30) != 0 ? 1 : raw == 0 ? 0 : 255;
        return raw >= 0 && raw <= 2 ? raw : 255;
    }
    bool HasTwoUserCabBanks() override { return valid && GetUserCabBankCount (info, caps) >= 2; }
    bool HasThirdUserCabBank() override { return valid && IsRevision2Hardware (info, caps) && AtLeast (17, 0); }
    bool HasExtendedLegacyBank() override { return valid && AtLeast (17, 1); }
    int GetNamSlotCount() override { return valid ? GetPlenixCabSlots (info, caps) : 0; }
    bool CanInstallNamModels() override { return valid && IsFirmwareAbove32 (info); }
    bool LinkViewsSupported() override { return linkViews; }
    bool GetCurrentPreset (int32_t& preset) const override
    {
        if (! currentPresetKnown)
            return false;
        preset = currentPreset;
        return true;
    }

    bool AtLeast (uint32_t major, uint32_t minor) const
    {
        const auto m = FirmwareMajor (info);
        /* The minor number counts only when the majors are equal: for 17.1, firmware 18.0 passes
           and 17.0 does not. */
        return m > major || (m == major && info.minor >= minor);
    }

    DEVICE_INFO info;
    DEVICE_CAPS caps;
    bool valid = true;
    bool linkViews = false;
    bool currentPresetKnown = true;
    int32_t currentPreset = 0;
};
