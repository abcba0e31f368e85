/*
 * Answers the bundle dialogs' questions by forwarding each one to the device manager, and holds no
 * state but the reference to it. Where the manager fills output arrays, the methods here reshape
 * them into plain lists and drop what the dialogs do not use. Nothing is cached, so each call asks
 * the manager anew.
 */
#include "contentui/BundleDialogDevice.h"

#include "device/link/SysExUtils.h"
#include "device/manager/Era3DeviceManager.h"

DeviceEvents& BundleDialogDeviceForManager::GetEvents() { return m_manager.GetEvents(); }
int BundleDialogDeviceForManager::GetModel() const { return m_manager.GetModel(); }
int BundleDialogDeviceForManager::GetCabSlotCount() const { return m_manager.GetCabChannelCount(); }
bool BundleDialogDeviceForManager::IsNamSupported() { return m_manager.IsNamSupported(); }
// The NAM slot count is the size the manager reports for user cab bank 3, not a number of its own.
int BundleDialogDeviceForManager::GetNamSlotCount() { return m_manager.GetUserCabBank3Size(); }

juce::Array<int> BundleDialogDeviceForManager::GetCabBanks (bool plenix)
{
    juce::Array<int32_t> banks;
    // The third-bank flag is set only for Plenix IRs on a device that has that bank; without it,
    // both of the first two flags are false for Plenix.
    m_manager.GetWritableCabBanks (! plenix, plenix && m_manager.HasThirdUserCabBank(), false, banks);
    juce::Array<int> out;
    for (auto b : banks)
        out.add ((int) b);
    return out;
}

bool BundleDialogDeviceForManager::IsUserCabBank (int bank) { return m_manager.IsUserCabBank (bank); }

juce::String BundleDialogDeviceForManager::GetCabBankName (int bank, bool shortName)
{
    juce::String text;
    m_manager.GetCabBankName (bank, shortName, text);
    return text;
}

void BundleDialogDeviceForManager::GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds)
{
    juce::Array<int32_t> codes;
    juce::Array<int16_t> slotIds;
    m_manager.GetCabBankNames (bank, names, codes, slotIds);
    // Kinds are appended, not replaced: the caller passes an empty array if entry i is to belong
    // to name i. The slot ids are dropped.
    for (auto c : codes)
        kinds.add ((int) c);
}

juce::String BundleDialogDeviceForManager::GetCabName (int bank, int slot)
{
    juce::String name;
    int32_t code = 0;
    m_manager.GetCabName (bank, slot, name, code);
    return name;
}

int BundleDialogDeviceForManager::FindEmptyCabSlot (int bank, int first) { return m_manager.FindEmptyCabSlot (bank, first); }

juce::StringArray BundleDialogDeviceForManager::GetPresetNames()
{
    juce::StringArray names;
    m_manager.GetPresetNames (names, true);
    return names;
}

juce::StringArray BundleDialogDeviceForManager::GetNamSlotNames()
{
    juce::Array<NAM_SLOT_INFO> slots;
    m_manager.GetNamSlots (slots);
    juce::StringArray names;
    // Empty names are kept, so an index in the result is still the index in the manager's slot
    // list.
    for (const auto& s : slots)
        names.add (Latin1OfField (s.name, sizeof (s.name)).trim());
    return names;
}

juce::Array<int> BundleDialogDeviceForManager::GetGridBlocks()
{
    juce::Array<int32_t> cells;
    m_manager.GetGridBlocks (cells);
    // Each cell word carries its inputs above the block id: a connected block is still its id.
    juce::Array<int> out;
    // Cells whose low 16 bits are zero are skipped, and a repeated id keeps its first place: 0,
    // 0x0001003A and 0x0000003A give the single entry 58.
    for (const auto word : cells)
        if (const int id = (int) (word & 0xFFFF); id != 0)
            out.addIfNotAlreadyThere (id);
    return out;
}

bool BundleDialogDeviceForManager::RefreshPresetNames() { return m_manager.RefreshPresetNames(); }
bool BundleDialogDeviceForManager::RefreshCabinetNames() { return m_manager.Content().RefreshCabinetNames (false); }
bool BundleDialogDeviceForManager::RefreshNamModels() { return m_manager.RefreshNamModels(); }
// The manager receives the address of the caller's own map; no copy is made here.
bool BundleDialogDeviceForManager::ImportPresetBundle (const BUNDLE_MAP& map) { return m_manager.ImportPresetBundle (&map); }
