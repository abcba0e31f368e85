#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

class Era3DeviceManager;

/** What the librarian's worker asks of the device manager while a job runs: preset
    dumps fitted to the device, cab images built, and the name lists kept up to date
    with what was written. Each call takes the manager's own list locks, so the worker
    thread may make them. The real one is RackholdDeviceForManager; tests give a fake. */
class RackholdDevice
{
public:
    virtual ~RackholdDevice() = default;

    /** Fits a dump of another model or firmware to the device in place; false when it cannot. */
    virtual bool TranslatePresetForDevice (juce::MemoryBlock& dump) = 0;
    virtual bool SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump) = 0;
    virtual void SetPresetNameInList (int preset, const juce::String& name) = 0;
    /** Whether function 27 empties a user cab slot on the connected firmware. */
    virtual bool CanClearCabSlots() = 0;
    virtual bool IsPlenixBank (int bank) = 0;
    /** Cab data to the image addressed to the bank and slot; with updateName its name
        and kind go into the cab-name list. */
    virtual bool ConvertCabIr (int bank, int slot, const juce::MemoryBlock& cabData, bool updateName,
                               juce::MemoryBlock& image) = 0;
    /** The cab kind (0, 1, 2 or 255) of a cab-name reply's value. */
    virtual int ConvertCabCode (int rawValue) = 0;
    virtual void SetCabName (int bank, int slot, const juce::String& name, int32_t kind) = 0;
    virtual bool SetNamSlotInfo (int slot, const NAM_SLOT_INFO& record) = 0;
};

/** The device manager in the worker's role. The librarian owns it beside the thread;
    the manager outlives both. */
class RackholdDeviceForManager final : public RackholdDevice
{
public:
    explicit RackholdDeviceForManager (Era3DeviceManager& manager) : m_manager (manager) {}

    bool TranslatePresetForDevice (juce::MemoryBlock& dump) override;
    bool SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump) override;
    void SetPresetNameInList (int preset, const juce::String& name) override;
    bool CanClearCabSlots() override;
    bool IsPlenixBank (int bank) override;
    bool ConvertCabIr (int bank, int slot, const juce::MemoryBlock& cabData, bool updateName,
                       juce::MemoryBlock& image) override;
    int ConvertCabCode (int rawValue) override;
    void SetCabName (int bank, int slot, const juce::String& name, int32_t kind) override;
    bool SetNamSlotInfo (int slot, const NAM_SLOT_INFO& record) override;

private:
    Era3DeviceManager& m_manager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdDeviceForManager)
};
