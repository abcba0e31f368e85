#pragma once

#include "contentui/IrCaptureDevice.h"
#include "support/TellDeviceEvent.h"

#include <map>
#include <tuple>
#include <vector>

/** The IR capture's device manager: a device of the test's info, user banks 2 and 3 (6
    alone for Plenix) with the test's names, and a record of the cab-name stores and
    refreshes asked for. */
struct FakeCaptureDevice final : IrCaptureDevice
{
    DeviceEvents events;
    DEVICE_INFO info;
    uint32_t interval = 100;
    std::map<int, juce::StringArray> names;
    std::vector<bool> refreshes;
    std::vector<std::tuple<int, int, juce::String, int>> stored;

    DeviceEvents* GetEvents() override { return &events; }
    /** Posts the code and tells it, as the window's tick does. */
    void Tell (int code) { TellDeviceCode (events, code); }
    bool GetDeviceInfo (DEVICE_INFO& out) override
    {
        out = info;
        return true;
    }
    juce::Array<int> GetCabBanks (bool plenix) override { return plenix ? juce::Array<int> { 6 } : juce::Array<int> { 2, 3 }; }
    void GetCabNames (int bank, juce::StringArray& out, juce::Array<int>& kinds) override
    {
        out = names[bank];
        for (int i = 0; i < out.size(); ++i)
            kinds.add (1);
    }
    int ConvertCabCode (int raw) override { return raw + 100; }
    void SetCabName (int bank, int slot, const juce::String& name, int kind) override { stored.emplace_back (bank, slot, name, kind); }
    bool RefreshCabinetNames (bool scratchpadOnly) override
    {
        refreshes.push_back (scratchpadOnly);
        return true;
    }
    uint32_t GetPollIntervalMs() override { return interval; }
};
