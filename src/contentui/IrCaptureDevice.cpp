/*
 * Answers the capture's questions by handing them to the device manager and copying its
 * fixed-width arrays into plain int ones. Only the bank list and the polling interval are worked
 * out here, the first by filtering and the second from the settings, which may be null.
 */
#include "contentui/IrCaptureDevice.h"

#include "device/manager/Era3DeviceManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

DeviceEvents* IrCaptureDeviceForManager::GetEvents() { return &m_manager.GetEvents(); }
bool IrCaptureDeviceForManager::GetDeviceInfo (DEVICE_INFO& info) { return m_manager.GetDeviceVersion (info, true); }

juce::Array<int> IrCaptureDeviceForManager::GetCabBanks (bool plenix)
{
    juce::Array<int32_t> banks;
    m_manager.GetWritableCabBanks (! plenix, plenix && m_manager.HasThirdUserCabBank(), false, banks);
    juce::Array<int> out;
    // Both tests must agree: from user banks 1, 2 and 6, a Plenix capture keeps 6 and the others
    // keep 1 and 2.
    for (const auto b : banks)
        if (m_manager.IsUserCabBank (b) && (b == 6) == plenix)
            out.add ((int) b);
    return out;
}

void IrCaptureDeviceForManager::GetCabNames (int bank, juce::StringArray& names, juce::Array<int>& kinds)
{
    juce::Array<int32_t> codes;
    juce::Array<int16_t> slotIds;
    m_manager.GetCabBankNames (bank, names, codes, slotIds);
    for (const auto c : codes)
        kinds.add ((int) c);
}

int IrCaptureDeviceForManager::ConvertCabCode (int rawValue) { return m_manager.ConvertCabCode (rawValue); }

void IrCaptureDeviceForManager::SetCabName (int bank, int slot, const juce::String& name, int kind)
{
    m_manager.SetCabName (bank, slot, name, kind);
}

bool IrCaptureDeviceForManager::RefreshCabinetNames (bool scratchpadOnly) { return m_manager.Content().RefreshCabinetNames (scratchpadOnly); }

uint32_t IrCaptureDeviceForManager::GetPollIntervalMs()
{
    if (m_settings == nullptr || m_settings->IsPollingPaused())
        return 0;
    // Clamped before the cast, as -1 would otherwise become 4294967295 ms.
    return (uint32_t) juce::jmax (0, m_settings->m_pollIntervals[2]);
}
