#pragma once

#include "core/MenuEntry.h"
#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceEvents.h"
#include "device/manager/roles/DeviceRoles.h"

#include <juce_events/juce_events.h>

/** What the control strip and the amp information popup ask of the device manager:
    copies of the polled records and the operations they queue. The app passes the
    real manager's roles through ControlUnitDeviceManager; tests give plain records.
    Message thread. */
class ControlUnitDevice
{
public:
    virtual ~ControlUnitDevice() = default;

    virtual bool GetPresetStatus (PRESET_STATUS& out) const = 0;
    /** Moves on whenever the polled status or a block state changes: a tick that finds
        it where it was has nothing new to read. */
    virtual uint32_t GetPolledGeneration() const = 0;
    /** The record with its beta bit; false while it is not valid. */
    virtual bool GetDeviceVersion (DEVICE_INFO& out) const = 0;
    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    virtual juce::String GetDeviceName() const = 0;
    virtual bool GetBlockChannel (int blockId, uint32_t& channel) const = 0;
    virtual int FindGridCell (int blockId) const = 0;
    virtual bool GetBlockState (int blockId, BLOCK_STATE& out) const = 0;
    virtual bool IsBlockAvailable (int blockId) const = 0;
    virtual void RequestBlockRefresh (int blockId) = 0;
    virtual void ChangePreset (int preset, bool askIfEdited) = 0;
    virtual void ChangeScene (int scene) = 0;
    virtual void SetPresetName (const juce::String& name) = 0;
    virtual void SetSceneName (int scene, const juce::String& name) = 0;
    virtual void SetTempo (int bpm) = 0;
    virtual juce::Array<MENU_ENTRY> GetRecentPresetEntries() const = 0;
    virtual void ClearRecentPresets() = 0;
    /** The device manager's events, each told in order; null without them. */
    virtual DeviceEvents* GetEvents() = 0;
};

/** The strip's device: the device manager's status, model, preset and scene roles, and
    its events. Holds them, never owns them; all must be set. */
class ControlUnitDeviceManager final : public ControlUnitDevice
{
public:
    explicit ControlUnitDeviceManager (const DeviceRoles& roles);

    bool GetPresetStatus (PRESET_STATUS& out) const override;
    uint32_t GetPolledGeneration() const override;
    bool GetDeviceVersion (DEVICE_INFO& out) const override;
    bool GetDeviceLimits (DEVICE_CAPS& out) const override;
    juce::String GetDeviceName() const override;
    bool GetBlockChannel (int blockId, uint32_t& channel) const override;
    int FindGridCell (int blockId) const override;
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override;
    bool IsBlockAvailable (int blockId) const override;
    void RequestBlockRefresh (int blockId) override;
    void ChangePreset (int preset, bool askIfEdited) override;
    void ChangeScene (int scene) override;
    void SetPresetName (const juce::String& name) override;
    void SetSceneName (int scene, const juce::String& name) override;
    void SetTempo (int bpm) override;
    juce::Array<MENU_ENTRY> GetRecentPresetEntries() const override;
    void ClearRecentPresets() override;
    DeviceEvents* GetEvents() override;

private:
    DeviceRoles m_roles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlUnitDeviceManager)
};
