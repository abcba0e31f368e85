/*
 * Answers a librarian window from plain fields and writes most of its commands as short text lines
 * into one list, so a test can check both what was asked and in which order. Cab imports, preset
 * pastes and NAM installs go through Queue, which can turn down a set number of them. Nothing is
 * carried out: after a logged paste or preset change, the names and the current preset stay as the
 * test set them.
 */
#pragma once

#include "device/manager/DeviceEvents.h"
#include "librarian/flows/RackholdDialogDevice.h"

/** The librarian window's side of the device manager as a table: names per list,
    capabilities, and every request the window makes recorded. Message thread. */
struct FakeRackholdDialogDevice final : RackholdDialogDevice
{
    bool GetDeviceInfo (DEVICE_INFO& i, DEVICE_CAPS& c) override { i = info; c = caps; return true; }
    bool ArePortsOpen() override { return portsOpen; }
    void GetPresetNames (juce::StringArray& names) override { names = presets; }
    /* Only the preset field is written; the rest of the caller's status keeps its values. */
    bool GetPresetStatus (PRESET_STATUS& status) override { status.preset = currentPreset; return true; }
    void GetUserCabBanks (bool plenix, juce::Array<int32_t>& banks) override
    {
        /* With userBanks at 2 the user banks are 2 and 3; the plenix query gives 6 alone, whatever
           plenixBank says. */
        banks.clearQuick();
        if (plenix)
            banks.add (6);
        else
            for (int b = 0; b < userBanks; ++b)
                banks.add (2 + b);
    }
    int GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& kinds, juce::Array<int16_t>& ids) override
    {
        /* Every bank but 6 shares the same list, so banks 2 and 3 show equal names. The three
           arrays are appended to, not cleared. */
        const auto& list = bank == 6 ? plenixCabs : cabs;
        for (int i = 0; i < list.size(); ++i)
        {
            names.add (list[i]);
            kinds.add (0);
            ids.add ((int16_t) i);
        }
        return list.size();
    }
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) override { out = nam; }
    /* A negative namCount follows the list. Setting it lets count and records differ: with 8
       reported and 3 held, GetNamSlot (5) still returns false. */
    int GetNamSlotCount() override { return namCount < 0 ? nam.size() : namCount; }
    bool GetNamSlot (int n, NAM_SLOT_INFO& out) override
    {
        if (n < 0 || n >= nam.size())
            return false;
        out = nam[n];
        return true;
    }
    bool HasPlenixCabBank() override { return plenixBank; }
    bool IsNamSupported() override { return namSupported; }
    bool CanInstallNamModels() override { return namSupported; }
    void EnablePolling (bool on) override { polling = on; }
    void ChangePreset (int preset) override { requests.add ("preset " + juce::String (preset)); }
    void RefreshPresetNames() override { requests.add ("refresh presets"); }
    void RefreshNamModels() override { requests.add ("refresh nam"); }
    void SetTransferMode (bool on) override { requests.add (on ? "p114 1" : "p114 0"); }
    bool GetScratchpadCabBank (int32_t& bank) override
    {
        /* Written even when scratchpadBank is false; the result says whether it counts. */
        bank = 5;
        return scratchpadBank;
    }
    bool ImportUserCab (int bank, int slot, const juce::MemoryBlock& data) override
    {
        /* Only the size of the data is kept: bank 2, slot 7 and 8192 bytes become "cab 2 7 8192". */
        return Queue ("cab " + juce::String (bank) + " " + juce::String (slot) + " " + juce::String ((int) data.getSize()));
    }
    bool PastePreset (int bank, int preset, const juce::MemoryBlock& dump) override
    {
        return Queue ("paste " + juce::String (bank) + " " + juce::String (preset) + " " + juce::String ((int) dump.getSize()));
    }
    bool IsDownloadBusy() override { return downloadBusy; }
    bool InstallNamModel (const NAM_MODEL_RECORD&) override { return Queue ("install nam model"); }
    bool InstallNamDump (const juce::MemoryBlock&) override { return Queue ("install nam dump"); }
    void SetNamSlot (const NAM_SLOT_INFO& slot) override { requests.add ("nam slot " + juce::String (slot.name)); }
    DeviceEvents* GetEvents() override { return &events; }

    /** Records the request; refuses it while `refusals` lasts, as a busy manager does. */
    bool Queue (const juce::String& request)
    {
        /* Logged before the refusal check, so refused attempts show too: with refusals at 2, three
           tries leave three lines and only the third returns true. */
        requests.add (request);
        if (refusals <= 0)
            return true;
        --refusals;
        return false;
    }

    DEVICE_INFO info = [] {
        DEVICE_INFO i;
        i.model = 16;
        i.major = 28;
        i.minor = 6;
        return i;
    }();
    DEVICE_CAPS caps;
    bool portsOpen = true, plenixBank = true, namSupported = true, polling = true, scratchpadBank = true, downloadBusy = false;
    int refusals = 0;
    int userBanks = 1, currentPreset = 0, namCount = -1;
    juce::StringArray presets, cabs, plenixCabs;
    juce::Array<NAM_SLOT_INFO> nam;
    juce::StringArray requests;
    DeviceEvents events;
};

