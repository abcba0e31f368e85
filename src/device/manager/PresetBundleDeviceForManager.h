#pragma once

#include "device/manager/DeviceContentThread.h"
#include "device/manager/PresetBundleDevice.h"

class Era3DeviceManager;
class MidiProcessing;
class GlobalConfiguration;

/** The bundle thread's device: the manager's name lists, capabilities and preset and IR
    conversions, and exchanges made one at a time over the manager's transport. Every
    call runs on the bundle thread, which waits for its exchange; the manager makes one
    per export or import and outlives it. */
class PresetBundleDeviceForManager final : public PresetBundleDevice
{
public:
    /** The settings (may be null) give the IR processing mode and output format. */
    PresetBundleDeviceForManager (Era3DeviceManager& manager, MidiProcessing* transport, GlobalConfiguration* config);
    ~PresetBundleDeviceForManager() override;

    uint8_t GetModel() const override;
    void GetFirmware (int& major, int& minor) const override;

    bool ReadCurrentPreset (juce::MemoryBlock& dump, int& location, juce::String& name) override;
    bool ReadGridBlocks (juce::Array<int>& blockIds) override;
    bool ReadBlockValues (int blockId, int& channels, int& perChannel, juce::Array<int>& values) override;
    bool HasCabSlotMode() const override;
    int GetCabSlotCount() const override;
    bool IsUserCabBank (int bank) const override;
    bool GetCabName (bool usesBanks, int bankOrSlot, int number, juce::String& name) const override;
    bool ReadCabDump (int bank, int number, juce::MemoryBlock& dump) override;
    int GetNamSlotCount() const override;
    juce::String GetNamSlotName (int slot) const override;
    bool ReadNamDump (int slot, juce::MemoryBlock& dump, juce::String& modelName) override;

    bool WriteNamModel (int slot, const juce::MemoryBlock& dump) override;
    bool WritePreset (int location, const juce::MemoryBlock& dump) override;
    bool GetBlockChannel (int blockId, int& channel) override;
    bool SetBlockChannel (int blockId, int channel) override;
    bool SetParam (int blockId, int paramId, int value) override;
    bool StorePreset (int location) override;
    bool WriteIr (int bank, int number, const juce::MemoryBlock& dump) override;

private:
    static DEVICE_INFO InfoOf (const Era3DeviceManager& manager);

    Era3DeviceManager& m_manager;
    GlobalConfiguration* m_config;
    DEVICE_INFO m_info;
    // Never started: its requests wait on the bundle thread; a stop of that thread waits
    // for the request in flight (10 s at most, within the owner's 11 s).
    DeviceContentThread m_requests;
    PRESET_STATUS m_status;
    bool m_statusValid = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBundleDeviceForManager)
};
