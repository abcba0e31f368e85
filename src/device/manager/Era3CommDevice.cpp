#include "device/manager/Era3CommDevice.h"

#include "device/manager/Era3DeviceManager.h"

int Era3CommDevice::GetBlockChannel (uint16_t effectId) const
{
    uint32_t channel = 0;
    if (! m_deviceManager.GetBlockChannel (effectId, channel))
        return 0;
    // The record word comes from the device; a panel only knows channels A to D.
    return channel <= 3 ? (int) channel : 0;
}
