#include "editor/block/ControlUnitDevice.h"

#include "device/manager/Era3DeviceManager.h"

bool ControlUnitDeviceManager::GetPresetStatus (PRESET_STATUS& out) const { return m_manager.GetPresetStatus (out); }
bool ControlUnitDeviceManager::GetDeviceVersion (DEVICE_INFO& out) const { return m_manager.GetDeviceVersion (out, false); }
bool ControlUnitDeviceManager::GetDeviceLimits (DEVICE_CAPS& out) const { return m_manager.GetDeviceLimits (out); }

juce::String ControlUnitDeviceManager::GetDeviceName() const
{
    juce::String name;
    m_manager.GetDeviceName (name);
    return name;
}

bool ControlUnitDeviceManager::GetBlockChannel (int blockId, uint32_t& channel) const
{
    return m_manager.GetBlockChannel (blockId, channel);
}

int ControlUnitDeviceManager::FindGridCell (int blockId) const { return m_manager.FindGridCell (blockId); }

bool ControlUnitDeviceManager::GetBlockState (int blockId, BLOCK_STATE& out) const
{
    return m_manager.GetBlockState (blockId, out);
}

bool ControlUnitDeviceManager::IsBlockAvailable (int blockId) const
{
    return blockId >= 0 && m_manager.IsBlockAvailable ((uint16_t) blockId);
}

void ControlUnitDeviceManager::RequestBlockRefresh (int blockId) { m_manager.RequestBlockRefresh ((uint16_t) blockId); }
void ControlUnitDeviceManager::ChangePreset (int preset, bool askIfEdited) { m_manager.ChangePreset (preset, askIfEdited); }
void ControlUnitDeviceManager::ChangeScene (int scene) { m_manager.ChangeScene (scene); }
void ControlUnitDeviceManager::SetPresetName (const juce::String& name) { m_manager.SetPresetName (name); }
void ControlUnitDeviceManager::SetSceneName (int scene, const juce::String& name) { m_manager.SetSceneName (scene, name); }
void ControlUnitDeviceManager::SetTempo (int bpm) { m_manager.SetTempo (bpm); }
void ControlUnitDeviceManager::GetPresetDump (juce::MemoryBlock& out) const { m_manager.GetPresetDump (out); }

juce::Array<MENU_ENTRY> ControlUnitDeviceManager::GetRecentPresetEntries() const
{
    return m_manager.GetRecentPresets().GetMenuEntries();
}

void ControlUnitDeviceManager::ClearRecentPresets() { m_manager.ClearRecentPresets(); }
DeviceEvent ControlUnitDeviceManager::GetEvent() const { return m_manager.GetEvents().GetCurrent(); }
juce::ChangeBroadcaster* ControlUnitDeviceManager::GetBroadcaster() { return &m_manager; }
