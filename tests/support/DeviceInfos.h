#pragma once

#include "device/family/DeviceRecords.h"

/** A device record of a model and firmware, the rest left at its defaults. */
inline DEVICE_INFO MakeDeviceInfo (uint8_t model, uint32_t major, uint32_t minor)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    return info;
}
