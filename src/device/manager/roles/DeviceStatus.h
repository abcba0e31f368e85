#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceEvents.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/** What a panel reads of the connected device: identity and the polled status (copies;
    false while a record is not valid) and the events of the operations. The device
    manager implements it; message thread. */
class DeviceStatus
{
public:
    virtual ~DeviceStatus() = default;

    virtual uint8_t GetModel() const = 0;
    virtual bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const = 0;
    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    virtual void GetDeviceName (juce::String& out) const = 0;
    virtual bool GetPresetStatus (PRESET_STATUS& out) const = 0;
    virtual bool GetCurrentPreset (int32_t& out) const = 0;
    virtual bool GetCurrentPresetName (juce::String& out) const = 0;
    virtual bool GetCurrentScene (uint32_t& out) const = 0;
    /** Block 0 gives a zero record; other ids need the status and a grid cell. */
    virtual bool GetBlockState (int blockId, BLOCK_STATE& out) const = 0;
    virtual bool GetBlockChannel (int blockId, uint32_t& channel) const = 0;
    virtual bool IsBlockAvailable (uint16_t blockId) const = 0;
    virtual bool IsCommunicationEnabled() const = 0;
    virtual bool IsGlobalOptionSet() const = 0;
    /** Moves on whenever the polled status or block states are stored. */
    virtual uint32_t GetPolledGeneration() const = 0;
    /** The events in order; listeners add themselves here, and a reader of the change
        message takes GetCurrent(). */
    virtual DeviceEvents& GetEvents() = 0;
};
