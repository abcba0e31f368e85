// The NAM side of the device manager: the slot list the NAM-name job fills, the
// edit buffer's model record, installs through the Download operation and the
// capture mode.
#include "device/manager/Era3DeviceManager.h"

#include "model/catalogue/EffectManager.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr uint16_t kNamPlayerEffect = 206, kNamNameParam = 0;
constexpr int kNamInstallBank = 127, kNamInstallSlot = 0;
constexpr int kCaptureModeParam = 114, kSetAction = 9;

void EmptyNamRecord (NAM_SLOT_INFO& slot)
{
    slot = {};
    for (auto& v : slot.values)
        v = std::nanf ("");
}

juce::String NameText (const NAM_SLOT_INFO& record)
{
    // The device's names are Latin-1.
    return Latin1ToString (reinterpret_cast<const uint8_t*> (record.name), (int) ::strnlen (record.name, sizeof (record.name))).trim();
}
} // namespace

void NormaliseNamSlotName (NAM_SLOT_INFO& record)
{
    if (NameText (record).isNotEmpty())
        return;
    std::memset (record.name, 0, sizeof (record.name));
    std::memcpy (record.name, "<EMPTY>", 7);
}

bool Era3DeviceManager::GetNamSlot (int n, NAM_SLOT_INFO& out) const
{
    const std::lock_guard<std::mutex> lock (m_namLock);
    if (juce::isPositiveAndBelow (n, m_namSlots.size()))
    {
        out = m_namSlots.getReference (n);
        return true;
    }
    if (n == m_namSlots.size() && m_currentNamSlotValid)
    {
        out = m_currentNamSlot;
        return true;
    }
    return false;
}

void Era3DeviceManager::GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const
{
    const std::lock_guard<std::mutex> lock (m_namLock);
    if (&out != &m_namSlots)
        out = m_namSlots;
}

bool Era3DeviceManager::SetNamSlot (const NAM_SLOT_INFO& record)
{
    int n = 0;
    {
        const std::lock_guard<std::mutex> lock (m_namLock);
        if (! m_currentNamSlotValid)
            return false;
        m_currentNamSlot = record;
        n = m_namSlots.size();
    }
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (kNamPlayerEffect, kNamNameParam))
            list->SetString (n, NameText (record));
    return true;
}

bool Era3DeviceManager::SetNamSlotInfo (int n, const NAM_SLOT_INFO& record)
{
    NAM_SLOT_INFO copy = record;
    NormaliseNamSlotName (copy);
    const std::lock_guard<std::mutex> lock (m_namLock);
    if (! juce::isPositiveAndBelow (n, m_namSlots.size()))
        return false;
    m_namSlots.getReference (n) = copy;
    return true;
}

void Era3DeviceManager::ClearNamSlots()
{
    {
        const std::lock_guard<std::mutex> lock (m_namLock);
        m_namSlots.clear();
        m_namSlots.minimiseStorageOverheads();
        EmptyNamRecord (m_currentNamSlot);
        m_currentNamSlotValid = false;
    }
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (kNamPlayerEffect, kNamNameParam))
            list->ClearStrings();
}

void Era3DeviceManager::TakeNamSlotsFromJob()
{
    const int count = GetNamSlotCount();
    if (m_jobThread == nullptr)
        return;

    const std::lock_guard<std::mutex> lock (m_namLock);
    m_namSlots.clearQuick();
    EmptyNamRecord (m_currentNamSlot);
    m_currentNamSlotValid = false;
    m_jobThread->GetNamSlots (m_namSlots);

    // The device lists one record more than it has slots: the model in its edit buffer.
    const int d = m_namSlots.size();
    if (CanInstallNamModels() && count < d)
    {
        m_currentNamSlot = m_namSlots.getReference (d - 1);
        m_currentNamSlotValid = true;
        m_namSlots.removeLast(); // juce::Array shrinks its storage when less than half is used
    }
}

bool Era3DeviceManager::RefreshNamModels()
{
    if (m_opRefreshNamModels.IsActive() || ! m_deviceInfoValid)
        return false;
    QueueOperation (&m_opRefreshNamModels);
    return true;
}

bool Era3DeviceManager::DownloadNamData (const juce::MemoryBlock* data)
{
    if (data == nullptr || data->getSize() == 0 || m_opDownload.IsActive())
        return false;
    QueueOperation (&m_opDownload);
    m_opDownload.m_data = *data;
    m_opDownload.m_fullProgress = false;
    return true;
}

double Era3DeviceManager::GetDownloadProgress() const
{
    if (m_midiProcessing == nullptr)
        return 0.0;
    return juce::jlimit (0.0, 1.0, m_midiProcessing->GetMultiMsgProgress());
}

void Era3DeviceManager::SetNamCaptureMode (bool on)
{
    if (! m_deviceInfoValid)
        return;
    const uint32_t major = FirmwareMajor (m_deviceInfo);
    const bool firmwareHasIt = major > 1 || (major == 1 && m_deviceInfo.minor > 13);
    if (! ((m_deviceInfo.model == 16 && firmwareHasIt) || m_deviceInfo.model == 18))
        return;
    juce::MidiMessage m;
    if (m_codec.BuildParamAction (m, 1, kCaptureModeParam, kSetAction, on ? 1.0f : 0.0f))
        SendRequest (m, 0, 3000);
}

bool Era3DeviceManager::InstallNamModel (const NAM_MODEL_RECORD& model)
{
    if (! CanInstallNamModels())
        return false;
    juce::MemoryBlock sysex;
    return BuildNamUpload (model, kNamInstallBank, kNamInstallSlot, GetModel(), sysex) && DownloadNamData (&sysex);
}

bool Era3DeviceManager::InstallNamFile (const juce::File& file, NAM_FILE_INFO* info)
{
    if (! CanInstallNamModels())
        return false;
    juce::MemoryBlock sysex;
    return ConvertNamFile (file, kNamInstallBank, kNamInstallSlot, GetModel(), sysex, info) && DownloadNamData (&sysex);
}

bool Era3DeviceManager::InstallNamDump (const juce::MemoryBlock* dump)
{
    if (! CanInstallNamModels() || dump == nullptr)
        return false;
    juce::MemoryBlock sysex;
    return RetargetNamDump (*dump, kNamInstallBank, kNamInstallSlot, GetModel(), sysex) && DownloadNamData (&sysex);
}
