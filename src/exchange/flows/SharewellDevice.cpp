/*
 * Forwards each question and transfer to the device manager, after a null check that gives a
 * harmless answer when there is none. Questions with a bool result then say false, lists are left
 * as the caller passed them, and commands do nothing. The adapter holds only the plain pointer, so
 * the manager must outlive it.
 */
#include "exchange/flows/SharewellDevice.h"

#include "device/manager/Era3DeviceManager.h"

bool SharewellManagerDevice::GetCurrentPreset (int32_t& out) const
{
    return m_manager != nullptr && m_manager->GetCurrentPreset (out);
}

void SharewellManagerDevice::GetPresetNames (juce::StringArray& out) const
{
    if (m_manager != nullptr)
        m_manager->GetPresetNames (out, true);
}

bool SharewellManagerDevice::PastePreset (int bank, int program, const juce::MemoryBlock& dump, OpCompletion done)
{
    // The null check comes first, so without a manager `done` is neither moved from nor called,
    // and false is the caller's only notice.
    return m_manager != nullptr && m_manager->PastePreset (bank, program, &dump, std::move (done));
}

void SharewellManagerDevice::ChangePreset (int preset)
{
    if (m_manager != nullptr)
        m_manager->ChangePreset (preset, true);
}

bool SharewellManagerDevice::RefreshPresetNames()
{
    return m_manager != nullptr && m_manager->RefreshPresetNames();
}

bool SharewellManagerDevice::ImportUserCab (int kind, int slot, const juce::MemoryBlock& cab, OpCompletion done)
{
    return m_manager != nullptr && m_manager->Content().ImportUserCab (kind, slot, cab, std::move (done));
}

void SharewellManagerDevice::GetUserCabBanks (juce::Array<int32_t>& kinds)
{
    if (m_manager != nullptr)
        m_manager->GetWritableCabBanks (true, false, false, kinds);
}

int SharewellManagerDevice::GetCabSlots (int kind, juce::StringArray& names, juce::Array<int32_t>& resolutions)
{
    juce::Array<int16_t> managerIds; // the manager's own numbering, not the picker's
    // Without a manager the count is 0 and both arrays stay untouched, so the count agrees with
    // nothing having been appended.
    return m_manager != nullptr ? m_manager->GetCabBankNames (kind, names, resolutions, managerIds) : 0;
}

bool SharewellManagerDevice::IsWritableCabBank (int kind)
{
    return m_manager != nullptr && m_manager->IsWritableCabBank (kind);
}

DeviceEvents* SharewellManagerDevice::GetEvents()
{
    // Callers must test for null before they subscribe, since the events belong to the manager.
    return m_manager != nullptr ? &m_manager->GetEvents() : nullptr;
}
