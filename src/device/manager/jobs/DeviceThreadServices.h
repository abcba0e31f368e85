#pragma once

#include "device/family/DeviceRecords.h"

#include <cstdint>

class MidiProcessing;
class EffectManager;
class GlobalConfiguration;
class EffectLayoutManager;
class BlockLibraryManager;

/** What the jobs ask the device manager while they run. These read only the device's
    identity and limits, so a worker thread may call them. The model's device manager
    implements it; tests give a fake. */
class DeviceJobQueries
{
public:
    virtual ~DeviceJobQueries() = default;

    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    /** The cab code (0, 1, 2 or 255) of the value field of a cab-name reply. */
    virtual int ConvertCabCode (int rawValue) = 0;
    virtual bool HasTwoUserCabBanks() = 0;
    virtual bool HasThirdUserCabBank() = 0;
    virtual bool HasExtendedLegacyBank() = 0;
    virtual int GetNamSlotCount() = 0;
    virtual bool CanInstallNamModels() = 0;
    /** The current preset as the device manager last polled it; false when unknown. */
    virtual bool GetCurrentPreset (int32_t& preset) const = 0;
    /** Whether the firmware has view links on foot-controller layouts. */
    virtual bool LinkViewsSupported() { return false; }
};

/** The shared services a job thread and its jobs use; none is owned, any may be null. */
struct DEVICE_THREAD_SERVICES
{
    MidiProcessing* midiProcessing = nullptr;
    EffectManager* effectManager = nullptr;
    BlockLibraryManager* blockLibrary = nullptr;
    DeviceJobQueries* deviceManager = nullptr;
    GlobalConfiguration* config = nullptr;
    EffectLayoutManager* layoutManager = nullptr;
};
