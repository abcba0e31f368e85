/*
 * Forwards the panels' device questions to the device manager, turning its success flags and
 * output values into the role's simpler answers where the two differ.
 */
#include "tools/panels/ToolPanelDevice.h"

#include "device/manager/Era3DeviceManager.h"

bool ToolPanelDeviceOfManager::GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const
{
    return m_manager.GetDeviceVersion (out, clearBeta);
}

bool ToolPanelDeviceOfManager::GetTunerParam (uint16_t& effectId, uint16_t& paramId)
{
    return m_manager.GetTunerParam (effectId, paramId);
}

void ToolPanelDeviceOfManager::EnableDevicePolling (bool on)
{
    m_manager.EnableStatusPolling (on);
    m_manager.EnableBlockStatePolling (on);
}

int ToolPanelDeviceOfManager::GetBlockChannel (int blockId) const
{
    // The manager's success flag is folded into the result, so an unknown channel and channel 0
    // look the same to callers.
    uint32_t channel = 0;
    return m_manager.GetBlockChannel (blockId, channel) ? (int) channel : 0;
}
