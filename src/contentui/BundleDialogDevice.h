#pragma once

#include "device/manager/DeviceEvents.h"

#include <juce_events/juce_events.h>

struct BUNDLE_MAP;
class Era3DeviceManager;

/** What the bundle dialogs ask of the device manager: its notifications, the name lists
    of presets, cab banks and NAM slots, the bank rules, refreshes and the import. Every
    call reads the manager's lists through its own locks; message thread. The real one is
    BundleDialogDeviceForManager; tests give a fake. */
class BundleDialogDevice
{
public:
    virtual ~BundleDialogDevice() = default;

    /** The device manager's events, each told in order. */
    virtual DeviceEvents& GetEvents() = 0;

    /** The connected model byte; 0 while none is known. */
    virtual int GetModel() const = 0;
    /** Cab slots a channel of the Cabinet block has on this model. */
    virtual int GetCabSlotCount() const = 0;
    virtual bool IsNamSupported() = 0;
    virtual int GetNamSlotCount() = 0;

    /** The user banks IRs of the kind go to: the Plenix bank, or User 1 (and User 2). */
    virtual juce::Array<int> GetCabBanks (bool plenix) = 0;
    virtual bool IsUserCabBank (int bank) = 0;
    virtual juce::String GetCabBankName (int bank, bool shortName) = 0;
    /** The slot names of a bank with their resolution kinds, slot by slot. */
    virtual void GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds) = 0;
    virtual juce::String GetCabName (int bank, int slot) = 0;
    /** The first slot from `first` on whose name is empty; -1 when there is none. */
    virtual int FindEmptyCabSlot (int bank, int first) = 0;

    /** Preset names with the live name of the current preset. */
    virtual juce::StringArray GetPresetNames() = 0;
    /** The first 32 characters of each NAM slot record, trimmed. */
    virtual juce::StringArray GetNamSlotNames() = 0;

    /** The block ids in the current preset's grid. */
    virtual juce::Array<int> GetGridBlocks() = 0;

    virtual bool RefreshPresetNames() = 0;
    virtual bool RefreshCabinetNames() = 0;
    virtual bool RefreshNamModels() = 0;
    /** False when the import could not be queued (one is already waiting). */
    virtual bool ImportPresetBundle (const BUNDLE_MAP& map) = 0;
};

/** The device manager in the dialogs' role; the manager outlives the dialogs. */
class BundleDialogDeviceForManager final : public BundleDialogDevice
{
public:
    explicit BundleDialogDeviceForManager (Era3DeviceManager& manager) : m_manager (manager) {}

    DeviceEvents& GetEvents() override;
    int GetModel() const override;
    int GetCabSlotCount() const override;
    bool IsNamSupported() override;
    int GetNamSlotCount() override;
    juce::Array<int> GetCabBanks (bool plenix) override;
    bool IsUserCabBank (int bank) override;
    juce::String GetCabBankName (int bank, bool shortName) override;
    void GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds) override;
    juce::String GetCabName (int bank, int slot) override;
    int FindEmptyCabSlot (int bank, int first) override;
    juce::StringArray GetPresetNames() override;
    juce::StringArray GetNamSlotNames() override;
    juce::Array<int> GetGridBlocks() override;
    bool RefreshPresetNames() override;
    bool RefreshCabinetNames() override;
    bool RefreshNamModels() override;
    bool ImportPresetBundle (const BUNDLE_MAP& map) override;

private:
    Era3DeviceManager& m_manager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleDialogDeviceForManager)
};
