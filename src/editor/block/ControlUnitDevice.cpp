/*
 * Passes each question and each order from the control strip straight to one of the roles the
 * device manager supplies. The polled records, versions, names and events come from the status
 * role; changes go to the model, preset and scene roles; the grid role finds a block's cell. The
 * only state here is the copied set of role pointers, so nothing is cached and two calls in a row
 * can give different answers.
 */
#include "editor/block/ControlUnitDevice.h"

#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "device/manager/roles/PresetOps.h"
#include "device/manager/roles/SceneOps.h"
#include "model/settings/MostRecentPresetList.h"

ControlUnitDeviceManager::ControlUnitDeviceManager (const DeviceRoles& roles) : m_roles (roles)
{
    // The methods below use the roles without a null check, so the caller must set all five.
    // jassert tests this in debug builds only.
    jassert (roles.status != nullptr && roles.model != nullptr && roles.presets != nullptr && roles.scenes != nullptr
             && roles.grid != nullptr);
}

bool ControlUnitDeviceManager::GetPresetStatus (PRESET_STATUS& out) const { return m_roles.status->GetPresetStatus (out); }
uint32_t ControlUnitDeviceManager::GetPolledGeneration() const { return m_roles.status->GetPolledGeneration(); }
bool ControlUnitDeviceManager::GetDeviceVersion (DEVICE_INFO& out) const { return m_roles.status->GetDeviceVersion (out, false); }
bool ControlUnitDeviceManager::GetDeviceLimits (DEVICE_CAPS& out) const { return m_roles.status->GetDeviceLimits (out); }

juce::String ControlUnitDeviceManager::GetDeviceName() const
{
    // The role fills the string by reference; if it writes nothing, the caller gets an empty name.
    juce::String name;
    m_roles.status->GetDeviceName (name);
    return name;
}

bool ControlUnitDeviceManager::GetBlockChannel (int blockId, uint32_t& channel) const
{
    return m_roles.status->GetBlockChannel (blockId, channel);
}

int ControlUnitDeviceManager::FindGridCell (int blockId) const { return m_roles.grid->FindGridCell (blockId); }

bool ControlUnitDeviceManager::GetBlockState (int blockId, BLOCK_STATE& out) const
{
    return m_roles.status->GetBlockState (blockId, out);
}

bool ControlUnitDeviceManager::IsBlockAvailable (int blockId) const
{
    // The sign is tested before the cast: -1 would turn into 65535 and ask about another block.
    return blockId >= 0 && m_roles.status->IsBlockAvailable ((uint16_t) blockId);
}

// The cast keeps the low 16 bits, so callers must pass an id from 0 to 65535.
void ControlUnitDeviceManager::RequestBlockRefresh (int blockId) { m_roles.model->RequestBlockRefresh ((uint16_t) blockId); }
void ControlUnitDeviceManager::ChangePreset (int preset, bool askIfEdited) { m_roles.presets->ChangePreset (preset, askIfEdited); }
void ControlUnitDeviceManager::ChangeScene (int scene) { m_roles.scenes->ChangeScene (scene); }
void ControlUnitDeviceManager::SetPresetName (const juce::String& name) { m_roles.presets->SetPresetName (name); }
void ControlUnitDeviceManager::SetSceneName (int scene, const juce::String& name) { m_roles.scenes->SetSceneName (scene, name); }
void ControlUnitDeviceManager::SetTempo (int bpm) { m_roles.scenes->SetTempo (bpm); }

juce::Array<MENU_ENTRY> ControlUnitDeviceManager::GetRecentPresetEntries() const
{
    // Returned by value: a menu made from the array keeps its entries when ClearRecentPresets runs
    // later.
    return m_roles.presets->GetRecentPresets().GetMenuEntries();
}

void ControlUnitDeviceManager::ClearRecentPresets() { m_roles.presets->ClearRecentPresets(); }
// The role gives a reference, so this implementation never returns the null that the interface
// allows.
DeviceEvents* ControlUnitDeviceManager::GetEvents() { return &m_roles.status->GetEvents(); }
