#pragma once

#include "device/family/DeviceRecords.h"

#include <cstdint>

class Era3DeviceManager;

/** What the tuner and the sequencer ask of the device manager. The slots give the real
    manager (ToolPanelDeviceOfManager); tests give a fake. Message thread. */
class ToolPanelDevice
{
public:
    virtual ~ToolPanelDevice() = default;

    virtual bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const = 0;
    /** The device's note-name style parameter; false when it has none. */
    virtual bool GetTunerParam (uint16_t& effectId, uint16_t& paramId) = 0;
    /** The manager's own preset-status and block-state polling, both at once. */
    virtual void EnableDevicePolling (bool on) = 0;
    /** The block's current channel, 0 when the manager knows none. */
    virtual int GetBlockChannel (int blockId) const = 0;
};

/** The device manager in the role. */
class ToolPanelDeviceOfManager final : public ToolPanelDevice
{
public:
    explicit ToolPanelDeviceOfManager (Era3DeviceManager& manager) : m_manager (manager) {}

    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const override;
    bool GetTunerParam (uint16_t& effectId, uint16_t& paramId) override;
    void EnableDevicePolling (bool on) override;
    int GetBlockChannel (int blockId) const override;

private:
    Era3DeviceManager& m_manager;
};
