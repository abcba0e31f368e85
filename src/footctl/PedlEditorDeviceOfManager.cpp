/*
 * Answers the switch editor's questions from the device manager, and those about a parameter's
 * drop-down list from the control manager. Most bodies are one call whose result goes back
 * unchanged, so ranges and failures follow the manager's rules. What this code adds is a fixed
 * second argument in two calls, a channel lookup by model and a null check on the control manager.
 */
#include "footctl/PedlEditorDeviceOfManager.h"

#include "device/manager/Era3DeviceManager.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "editor/controls/Era3ControlManager.h"

// ReadIdentity takes the major version from this record, and the base class promises it without
// the beta bit; the fixed true has to stay in step with that promise.
bool PedlEditorDeviceOfManager::GetDeviceVersion (DEVICE_INFO& out) const { return m_manager.GetDeviceVersion (out, true); }
bool PedlEditorDeviceOfManager::GetDeviceLimits (DEVICE_CAPS& out) const { return m_manager.GetDeviceLimits (out); }
bool PedlEditorDeviceOfManager::GetPresetStatus (PRESET_STATUS& out) const { return m_manager.GetPresetStatus (out); }
void PedlEditorDeviceOfManager::GetPresetNames (juce::StringArray& out) const { m_manager.GetPresetNames (out, true); }
void PedlEditorDeviceOfManager::RefreshPresetNames() { m_manager.RefreshPresetNames(); }
void PedlEditorDeviceOfManager::RequestBlockRefresh (uint16_t blockId) { m_manager.RequestBlockRefresh (blockId); }
void PedlEditorDeviceOfManager::EnableBlockStatePolling (bool on) { m_manager.EnableBlockStatePolling (on); }

bool PedlEditorDeviceOfManager::GetPedlSwitchParams (uint16_t& modeBlock, uint16_t& modeParam, uint16_t& ezBlock,
                                                     uint16_t& ezParam)
{
    return m_manager.GetPedlSwitchParams (modeBlock, modeParam, ezBlock, ezParam);
}

const PEDL_CATEGORY* PedlEditorDeviceOfManager::GetPedlCategory (int category) { return m_manager.GetPedlCategory (category); }

bool PedlEditorDeviceOfManager::GetPedlValueName (int category, int function, int valueIndex, juce::String& text)
{
    return m_manager.GetPedlValueName (category, function, valueIndex, text);
}

int PedlEditorDeviceOfManager::GetChannelCount (int blockId)
{
    // The count depends on the model as well as the block. The model is asked for at each call and
    // not kept here, so there is nothing to reset when it changes.
    return GetChannelCountForModel (m_manager.GetModel(), blockId);
}

bool PedlEditorDeviceOfManager::GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions,
                                                  juce::StringArray& texts, juce::Array<int>& ids, juce::Array<int>& extras)
{
    // Without a control manager the answer is false and the four lists stay as the caller passed
    // them; FillCategoryList then leaves its drop-down as it is.
    return m_controls != nullptr && m_controls->GetDropDownItems (blockId, paramId, captions, texts, ids, extras);
}

void PedlEditorDeviceOfManager::GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const { m_manager.Pedl().GetSwitchClipboard (out); }
// An address taken from the manager, as in GetPedlOps, so this class never gives the null that the
// interface allows. The caller does not own it.
DeviceEvents* PedlEditorDeviceOfManager::GetEvents() { return &m_manager.GetEvents(); }
PedlOps* PedlEditorDeviceOfManager::GetPedlOps() { return &m_manager.Pedl(); }
bool PedlEditorDeviceOfManager::GetPedlViewParamBase (uint16_t& paramId) { return m_manager.GetPedlExtraParam (paramId); }
