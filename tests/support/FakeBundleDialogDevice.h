/*
 * Stands in for the device behind the bundle dialogs, answering their queries from plain public
 * members that a test may change at any time. Nothing is cached, so a changed flag or list shows
 * in the next query. Refreshes and imports alter no name list; they leave an entry in the log, and
 * events go out only through Notify.
 */
#pragma once

#include "contentui/BundleDialogDevice.h"
#include "device/presets/BUNDLE_MAP.h"
#include "support/TellDeviceEvent.h"

#include <map>

/** A Vortane III for the bundle dialogs: name lists the test fills, the events it
    tells, and a log of the refreshes and imports asked of it. */
class FakeBundleDialogDevice final : public BundleDialogDevice
{
public:
    /* All lists start full with eight names, so a test that needs a free cab slot must first blank
       one. */
    FakeBundleDialogDevice()
    {
        for (int i = 0; i < 8; ++i)
            presets.add ("Preset " + juce::String (i));
        for (const int bank : { 2, 3, 6 })
            for (int i = 0; i < 8; ++i)
                cabNames[bank].add ("Cab " + juce::String (bank) + "." + juce::String (i));
        for (int i = 0; i < 8; ++i)
            namNames.add ("Model " + juce::String (i));
    }

    /** Posts the code and tells it, as the window's tick does. */
    void Notify (int code) { TellDeviceCode (events, code); }

    DeviceEvents& GetEvents() override { return events; }
    int GetModel() const override { return model; }
    int GetCabSlotCount() const override { return slotCount; }
    bool IsNamSupported() override { return namSupported; }
    int GetNamSlotCount() override { return namSupported ? namNames.size() : 0; }
    juce::Array<int> GetCabBanks (bool plenix) override
    {
        /* A single argument makes a one-element array holding bank 6, not six elements. */
        if (plenix)
            return hasPlenixBank ? juce::Array<int> (6) : juce::Array<int>();
        return twoUserBanks ? juce::Array<int> (2, 3) : juce::Array<int> (2);
    }
    bool IsUserCabBank (int bank) override { return bank == 2 || bank == 3 || (bank == 6 && hasPlenixBank); }
    juce::String GetCabBankName (int bank, bool shortName) override
    {
        /* Banks 2, 3 and 6 are numbered 1, 2 and 3: bank 6 reads "U3" or "User 3 (PX)". */
        const juce::String number (bank == 6 ? 3 : bank - 1);
        return shortName ? "U" + number : "User " + number + (bank == 6 ? " (PX)" : "");
    }
    void GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds) override
    {
        names = cabNames[bank];
        /* Kinds are appended while names are replaced, so the two line up only if the caller
           passes kinds empty. */
        for (int i = 0; i < names.size(); ++i)
            kinds.add (bank == 6 ? 2 : 0);
    }
    juce::String GetCabName (int bank, int slot) override { return cabNames[bank][slot]; }
    int FindEmptyCabSlot (int bank, int first) override
    {
        /* The search doesn't wrap: with only slot 5 empty, first = 2 gives 5 and first = 6 gives
           -1. */
        const auto& names = cabNames[bank];
        for (int i = juce::jmax (0, first); i < names.size(); ++i)
            if (names[i].isEmpty() || names[i] == "<EMPTY>")
                return i;
        return -1;
    }
    juce::StringArray GetPresetNames() override { return presets; }
    /* With namListed off, the slot count stays while the names are missing. */
    juce::StringArray GetNamSlotNames() override { return namListed ? namNames : juce::StringArray(); }
    juce::Array<int> GetGridBlocks() override { return grid; }
    bool RefreshPresetNames() override { log.add ("refresh presets"); return true; }
    bool RefreshCabinetNames() override { log.add ("refresh cabs"); return true; }
    bool RefreshNamModels() override { log.add ("refresh nam"); return true; }
    bool ImportPresetBundle (const BUNDLE_MAP& map) override
    {
        /* Logged and copied before the answer, so a refused import can be inspected too. */
        log.add ("import");
        imported.Clear();
        imported.CopyFrom (map);
        return acceptImport;
    }

    DeviceEvents events;
    int model = 16;
    int slotCount = 4;
    bool namSupported = true, namListed = true, hasPlenixBank = true, twoUserBanks = true, acceptImport = true;
    juce::StringArray presets, namNames;
    std::map<int, juce::StringArray> cabNames;
    juce::Array<int> grid;
    juce::StringArray log;
    BUNDLE_MAP imported;
};
