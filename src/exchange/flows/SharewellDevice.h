#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

#include <cstdint>

class DeviceEvents;
class Era3DeviceManager;

/** What the exchange's device side asks of the connected device: the preset names, the
    writable user cab banks, and the two transfers. The device manager answers it through
    SharewellManagerDevice; tests give a fake. Message thread. */
class SharewellDevice
{
public:
    virtual ~SharewellDevice() = default;

    virtual bool GetCurrentPreset (int32_t& out) const = 0;
    /** The names with the live name of the current preset. */
    virtual void GetPresetNames (juce::StringArray& out) const = 0;
    /** False when refused (busy, empty data): nothing goes out and `done` never runs. */
    virtual bool PastePreset (int bank, int program, const juce::MemoryBlock& dump, OpCompletion done) = 0;
    /** May first ask whether to leave an edited preset. */
    virtual void ChangePreset (int preset) = 0;
    virtual bool RefreshPresetNames() = 0;
    /** `cab` is the raw cab block; the refusals are PastePreset's. */
    virtual bool ImportUserCab (int kind, int slot, const juce::MemoryBlock& cab, OpCompletion done) = 0;
    /** Bank kind 2, then 3 when the device has two user cab banks. */
    virtual void GetUserCabBanks (juce::Array<int32_t>& kinds) = 0;
    /** Appends the bank's slot names ("<EMPTY>" for empty ones) and resolution kinds; gives the count. */
    virtual int GetCabSlots (int kind, juce::StringArray& names, juce::Array<int32_t>& resolutions) = 0;
    virtual bool IsWritableCabBank (int kind) = 0;
    /** The device's events (a time-out notice among them); null without a device. */
    virtual DeviceEvents* GetEvents() = 0;
};

/** The device manager as a SharewellDevice; a null manager refuses everything. */
class SharewellManagerDevice final : public SharewellDevice
{
public:
    explicit SharewellManagerDevice (Era3DeviceManager* manager) : m_manager (manager) {}

    bool GetCurrentPreset (int32_t& out) const override;
    void GetPresetNames (juce::StringArray& out) const override;
    bool PastePreset (int bank, int program, const juce::MemoryBlock& dump, OpCompletion done) override;
    void ChangePreset (int preset) override;
    bool RefreshPresetNames() override;
    bool ImportUserCab (int kind, int slot, const juce::MemoryBlock& cab, OpCompletion done) override;
    void GetUserCabBanks (juce::Array<int32_t>& kinds) override;
    int GetCabSlots (int kind, juce::StringArray& names, juce::Array<int32_t>& resolutions) override;
    bool IsWritableCabBank (int kind) override;
    DeviceEvents* GetEvents() override;

private:
    Era3DeviceManager* m_manager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellManagerDevice)
};
