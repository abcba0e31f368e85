/*
 * Answers the librarian window's questions from the device manager and passes its operations on,
 * mostly one call for one call. The methods that do more pick cab banks out of the manager's wider
 * lists or join two manager calls into one. The transfer mode is the exception in routing: it goes
 * out through the window's comm, and port state comes from the transport. Nothing is cached, so
 * each call asks the manager afresh.
 */
#include "librarian/flows/RackholdDialogDevice.h"

#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "device/manager/Vort3ComponentComm.h"

namespace
{
constexpr int kPlenixBank = 6;
constexpr uint16_t kTransferModeParam = 114;
constexpr int kActionSetParam = 9;
} // namespace

// On model 16 the version must lie above 1.13: 1.13 gives false, 1.14 and 2.0 give true. Model 18
// passes with any version.
bool HasTransferMode (const DEVICE_INFO& info)
{
    const uint32_t major = FirmwareMajor (info);
    return (info.model == 16 && (major > 1 || (major == 1 && info.minor > 13))) || info.model == 18;
}

bool RackholdDialogDeviceForManager::GetDeviceInfo (DEVICE_INFO& info, DEVICE_CAPS& caps)
{
    // Asked for first and kept in a local, so that a false here cannot short-circuit the limits
    // call: both outputs are requested whatever the first answer is.
    const bool version = m_manager.GetDeviceVersion (info, false);
    return m_manager.GetDeviceLimits (caps) && version;
}

bool RackholdDialogDeviceForManager::ArePortsOpen()
{
    // A null transport counts as closed ports.
    return m_transport != nullptr && m_transport->ArePortsOpen();
}

void RackholdDialogDeviceForManager::GetPresetNames (juce::StringArray& names)
{
    m_manager.GetPresetNames (names, false);
}

bool RackholdDialogDeviceForManager::GetPresetStatus (PRESET_STATUS& status)
{
    return m_manager.GetPresetStatus (status);
}

void RackholdDialogDeviceForManager::GetUserCabBanks (bool plenix, juce::Array<int32_t>& banks)
{
    // The result replaces what the caller's array held, so an empty array means no bank of that
    // kind.
    banks.clearQuick();
    if (plenix)
    {
        if (m_manager.HasThirdUserCabBank())
            banks.add (kPlenixBank);
        return;
    }
    juce::Array<int32_t> writable;
    m_manager.GetWritableCabBanks (true, false, false, writable);
    // The writable list may hold banks of other kinds; a Plenix bank is dropped here because it is
    // reported by the branch above.
    for (const auto bank : writable)
        if (m_manager.IsUserCabBank (bank) && ! m_manager.IsPlenixBank (bank))
            banks.add (bank);
}

int RackholdDialogDeviceForManager::GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& kinds,
                                                     juce::Array<int16_t>& ids)
{
    return m_manager.GetCabBankNames (bank, names, kinds, ids);
}

void RackholdDialogDeviceForManager::GetNamSlots (juce::Array<NAM_SLOT_INFO>& slots) { m_manager.GetNamSlots (slots); }
// The NAM slot count is the size of the manager's third user cab bank.
int RackholdDialogDeviceForManager::GetNamSlotCount() { return m_manager.GetUserCabBank3Size(); }
bool RackholdDialogDeviceForManager::GetNamSlot (int slot, NAM_SLOT_INFO& out) { return m_manager.GetNamSlot (slot, out); }
bool RackholdDialogDeviceForManager::HasPlenixCabBank() { return m_manager.HasThirdUserCabBank(); }
bool RackholdDialogDeviceForManager::IsNamSupported() { return m_manager.IsNamSupported(); }
bool RackholdDialogDeviceForManager::CanInstallNamModels() { return m_manager.CanInstallNamModels(); }

void RackholdDialogDeviceForManager::EnablePolling (bool on)
{
    m_manager.EnableStatusPolling (on);
    m_manager.EnableBlockStatePolling (on);
}

void RackholdDialogDeviceForManager::ChangePreset (int preset) { m_manager.ChangePreset (preset, false); }
void RackholdDialogDeviceForManager::RefreshPresetNames() { m_manager.RefreshPresetNames(); }
void RackholdDialogDeviceForManager::RefreshNamModels() { m_manager.RefreshNamModels(); }

void RackholdDialogDeviceForManager::SetTransferMode (bool on)
{
    // The firmware is not checked here, so callers test HasTransferMode first. The switch travels
    // as a float, 1 for on and 0 for off.
    m_comm.SetParamValue (MakeParamSet (1, kTransferModeParam, kActionSetParam, on ? 1.0f : 0.0f), false, nullptr);
}

bool RackholdDialogDeviceForManager::GetScratchpadCabBank (int32_t& bank)
{
    juce::Array<int32_t> banks;
    m_manager.GetWritableCabBanks (false, false, true, banks);
    // Without a scratchpad bank the caller's value stays untouched; with several, the first is
    // taken.
    if (banks.isEmpty())
        return false;
    bank = banks[0];
    return true;
}

bool RackholdDialogDeviceForManager::ImportUserCab (int bank, int slot, const juce::MemoryBlock& cabData)
{
    return m_manager.Content().ImportUserCab (bank, slot, cabData);
}

bool RackholdDialogDeviceForManager::PastePreset (int bank, int preset, const juce::MemoryBlock& dump)
{
    return m_manager.PastePreset (bank, preset, &dump);
}

bool RackholdDialogDeviceForManager::IsDownloadBusy() { return m_manager.IsDownloadBusy(); }
bool RackholdDialogDeviceForManager::InstallNamModel (const NAM_MODEL_RECORD& record) { return m_manager.InstallNamModel (record); }
bool RackholdDialogDeviceForManager::InstallNamDump (const juce::MemoryBlock& dump) { return m_manager.InstallNamDump (&dump); }
void RackholdDialogDeviceForManager::SetNamSlot (const NAM_SLOT_INFO& info) { m_manager.SetNamSlot (info); }

DeviceEvents* RackholdDialogDeviceForManager::GetEvents() { return &m_manager.GetEvents(); }
