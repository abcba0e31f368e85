// The NAM side of the device manager: the slot list the NAM-name job fills, the
// edit buffer's model record, installs through the Download operation and the
// capture mode.
#include "device/manager/Era3DeviceManager.h"

#include "content/NamDumpCodec.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "model/catalogue/EffectManager.h"

#include <cstring>

namespace
{
constexpr uint16_t kNamPlayerEffect = 206, kNamNameParam = 0;
constexpr int kNamInstallBank = kNamScratchBank, kNamInstallSlot = kNamScratchSlot;
constexpr int kCaptureModeParam = 114;

juce::String NameText (const NAM_SLOT_INFO& record)
{
    // The device's names are Latin-1.
    return Latin1OfField (record.name, sizeof (record.name)).trim();
}
} // namespace

// Leaves a record alone if its name has text after trimming; a name that is blank or only spaces
// becomes the placeholder.
void NormaliseNamSlotName (NAM_SLOT_INFO& record)
{
    if (NameText (record).isNotEmpty())
        return;
    // The whole field is zeroed first because the copy below writes 7 characters and no
    // terminator. Without this, leftovers of the old name could follow the placeholder.
    std::memset (record.name, 0, sizeof (record.name));
    std::memcpy (record.name, "<EMPTY>", 7);
}

bool Era3DeviceManager::GetNamSlot (int n, NAM_SLOT_INFO& out) const { return m_namSlots.Get (n, out); }
void Era3DeviceManager::GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const { m_namSlots.GetAll (out); }

// Stores the record in the slot list, then writes its trimmed name to the catalogue list at the
// same index, so both agree. A negative index from SetCurrent means the record was not taken, and
// the catalogue stays untouched.
bool Era3DeviceManager::SetNamSlot (const NAM_SLOT_INFO& record)
{
    const int n = m_namSlots.SetCurrent (record);
    if (n < 0)
        return false;
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (kNamPlayerEffect, kNamNameParam))
            list->SetString (n, NameText (record));
    return true;
}

// Unlike SetNamSlot this addresses the slot by number and leaves the catalogue's name list alone.
// The blank-name placeholder is applied to a local copy, since the caller's record is const.
bool Era3DeviceManager::SetNamSlotInfo (int n, const NAM_SLOT_INFO& record)
{
    NAM_SLOT_INFO copy = record;
    NormaliseNamSlotName (copy);
    return m_namSlots.SetSlot (n, copy);
}

// Empties the slot list and the catalogue names together, so no name outlives its record.
void Era3DeviceManager::ClearNamSlots()
{
    m_namSlots.Clear();
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (kNamPlayerEffect, kNamNameParam))
            list->ClearStrings();
}

void Era3DeviceManager::TakeNamSlotsFromJob()
{
    const int count = GetNamSlotCount();
    if (m_jobThread == nullptr)
        return;
    juce::Array<NAM_SLOT_INFO> records;
    m_jobThread->GetNamSlots (records);
    m_namSlots.TakeRecords (records, count, CanInstallNamModels());
}

// True means the refresh was queued, not that it has finished. It is refused while one is already
// active or before the device version is known.
bool Era3DeviceManager::RefreshNamModels()
{
    if (m_opRefreshNamModels.IsActive() || ! m_identity.IsVersionValid())
        return false;
    QueueOperation (&m_opRefreshNamModels);
    return true;
}

// Accepts one download at a time; null or empty data is refused as well. The block's contents are
// assigned to the operation and the pointer is not kept, which matters because the install methods
// pass the address of a local.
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
    // Clamped so that callers can rely on a fraction from 0 to 1.
    return juce::jlimit (0.0, 1.0, m_midiProcessing->GetMultiMsgProgress());
}

void Era3DeviceManager::SetNamCaptureMode (bool on)
{
    DEVICE_INFO info;
    if (! m_identity.GetVersion (info))
        return;
    const uint32_t major = FirmwareMajor (info);
    // Model 16 needs firmware above 1.13: 1.13 fails, 1.14 and 2.0 pass. Model 18 is accepted with
    // any firmware. For other models, or with no known version, the call returns without sending
    // anything.
    const bool firmwareHasIt = major > 1 || (major == 1 && info.minor > 13);
    if (! ((info.model == 16 && firmwareHasIt) || info.model == 18))
        return;
    juce::MidiMessage m;
    if (m_codec.BuildParamAction (m, 1, kCaptureModeParam, ACTION_SET_PARAM, on ? 1.0f : 0.0f))
        SendRequest (m, 0, 3000);
}

bool Era3DeviceManager::InstallNamModel (const NAM_MODEL_RECORD& model)
{
    if (! CanInstallNamModels())
        return false;
    juce::MemoryBlock sysex;
    // The && keeps a failed build from queueing a download. True therefore means built and queued;
    // the transfer itself comes later.
    return BuildNamUpload (model, kNamInstallBank, kNamInstallSlot, GetModel(), sysex) && DownloadNamData (&sysex);
}

bool Era3DeviceManager::InstallNamFile (const juce::File& file, NAM_FILE_INFO* info)
{
    if (! CanInstallNamModels())
        return false;
    juce::MemoryBlock sysex;
    // A false result does not always mean a bad file: the conversion may succeed and
    // DownloadNamData still refuse because a download is active. The info record's status comes
    // from the conversion alone.
    return ConvertNamFile (file, kNamInstallBank, kNamInstallSlot, GetModel(), sysex, info) && DownloadNamData (&sysex);
}

bool Era3DeviceManager::InstallNamDump (const juce::MemoryBlock* dump)
{
    if (! CanInstallNamModels() || dump == nullptr)
        return false;
    juce::MemoryBlock sysex;
    return RetargetNamDump (*dump, kNamInstallBank, kNamInstallSlot, GetModel(), sysex) && DownloadNamData (&sysex);
}

bool Era3DeviceManager::BuildNamUpload (const NAM_MODEL_RECORD& model, int bank, int slot, uint8_t deviceModel,
                                        juce::MemoryBlock& out)
{
    // Reset first because the dump is appended to the block. Bank is then narrowed to 8 bits and
    // slot to 16, so callers must stay in range: bank 256 would turn into 0.
    out.reset();
    AppendNamDump (model, (uint8_t) bank, (uint16_t) slot, deviceModel, out);
    return true;
}

bool Era3DeviceManager::ConvertNamFile (const juce::File& file, int bank, int slot, uint8_t deviceModel,
                                        juce::MemoryBlock& out, NAM_FILE_INFO* info)
{
    out.reset();
    return ConvertNamFileToSysEx (file, (uint8_t) bank, (uint16_t) slot, deviceModel, out,
                                  info != nullptr ? &info->status : nullptr);
}

bool Era3DeviceManager::RetargetNamDump (const juce::MemoryBlock& dump, int bank, int slot, uint8_t deviceModel,
                                         juce::MemoryBlock& out)
{
    // The leading :: picks the free function. Without it the name would resolve to this member,
    // which accepts the same arguments, and the call would recurse without end.
    return ::RetargetNamDump (dump, (uint8_t) bank, (uint16_t) slot, deviceModel, out);
}
