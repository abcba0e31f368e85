/*
 * Hands the worker's requests straight to the device manager, one call for one call, with
 * arguments and results passed through unchanged. The adapter keeps no state beyond the manager
 * reference, adds no checks and takes no lock of its own. A false, a converted value or a filled
 * buffer is therefore the manager's own answer, and a change to how dumps or cabs are fitted has
 * to be made there.
 */
#include "librarian/flows/RackholdDevice.h"

#include "device/manager/Era3DeviceManager.h"

bool RackholdDeviceForManager::TranslatePresetForDevice (juce::MemoryBlock& dump) { return m_manager.TranslatePresetForDevice (dump); }

bool RackholdDeviceForManager::SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump)
{
    return m_manager.SetPresetDumpDestination (bank, preset, dump);
}

void RackholdDeviceForManager::SetPresetNameInList (int preset, const juce::String& name) { m_manager.SetPresetNameInList (preset, name); }
bool RackholdDeviceForManager::CanClearCabSlots() { return m_manager.CanClearCabSlots(); }
bool RackholdDeviceForManager::IsPlenixBank (int bank) { return m_manager.IsPlenixBank (bank); }

bool RackholdDeviceForManager::ConvertCabIr (int bank, int slot, const juce::MemoryBlock& cabData, bool updateName,
                                             juce::MemoryBlock& image)
{
    return m_manager.ConvertCabIr (bank, slot, cabData, updateName, image);
}

int RackholdDeviceForManager::ConvertCabCode (int rawValue) { return m_manager.ConvertCabCode (rawValue); }

void RackholdDeviceForManager::SetCabName (int bank, int slot, const juce::String& name, int32_t kind)
{
    m_manager.SetCabName (bank, slot, name, kind);
}

bool RackholdDeviceForManager::SetNamSlotInfo (int slot, const NAM_SLOT_INFO& record) { return m_manager.SetNamSlotInfo (slot, record); }
