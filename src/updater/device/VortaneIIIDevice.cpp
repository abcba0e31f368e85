#include "updater/device/VortaneIIIDevice.h"

#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "device/family/CabSlots.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/link/DeviceMessages.h"
#include "updater/device/SendPlan.h"

#include <cstring>

namespace
{
constexpr uint8_t kVortaneIII = 0x10;
constexpr int kGlobalBlock = 1, kNumberOffsetParam = 72, kTransferModeParam = 114;
constexpr int kMaxCabBank = 1024, kMaxPlenixBank = 64, kPresetsPerBank = 128;

// Headers of the update images only the updater sends.
constexpr uint8_t kDataImage = 0x6D, kFootControllerFirmware = 0x04;
// Counted in every file to classify, in this order.
const uint8_t kWatched[] = { FUNC_PRESET_HEADER,  FUNC_CAB_HEADER, FUNC_HIGHRES_CAB_HEADER, FUNC_FIRMWARE_HEADER,
                             FUNC_TRANSFER_COUNT, kDataImage,      kFootControllerFirmware, FUNC_BUNDLE_MARKER,
                             FUNC_SPHEROVA_CAB,   FUNC_NAM_HEADER };

juce::String BankName (int i)
{
    return juce::String::formatted ("Bank %c (Presets %03d - %03d)", 'A' + i, i * kPresetsPerBank,
                                    i * kPresetsPerBank + kPresetsPerBank - 1);
}

/** Bytes from `at` up to and including the next F7; 0 when the message is cut short. */
int WholeMessageSize (const uint8_t* data, int size, int at)
{
    for (int i = at + 1; i < size; ++i)
        if (data[i] == kSysExEnd)
            return i - at + 1;
    return 0;
}
} // namespace

VortaneIIIDevice::VortaneIIIDevice()
{
    m_usesInput = m_usesOutput = true;
    m_queriesVersion = m_queriesLimits = true;
    m_serialPort = false;
    m_offersFeedFirmware = true;
    m_followUpDelayMs = 0;
    m_codec.SetModel (kVortaneIII);

    MODEL_ENTRY entry;
    entry.model = kVortaneIII;
    entry.displayName = entry.inputPortName = entry.outputPortName = "Vortane III";
    AddModelEntry (entry);

    for (const auto function : kWatched)
        WatchFunction (function);

    for (int i = 0; i < 8; ++i)
    {
        if (i < 4)
            m_presetBanks4.add (BankName (i));
        m_presetBanks8.add (BankName (i));
    }
    m_namBanks.add ("NAM Bank");
}

bool VortaneIIIDevice::BuildTransferModeMessage (bool on, juce::MidiMessage& out) const
{
    return m_codec.BuildParamAction (out, kGlobalBlock, kTransferModeParam, ACTION_SET_PARAM, on ? 1.0f : 0.0f);
}

bool VortaneIIIDevice::BuildPresetOffsetQuery (juce::MidiMessage& out) const
{
    return m_codec.BuildGetParamValueEx (out, kGlobalBlock, kNumberOffsetParam);
}

void VortaneIIIDevice::HandleReply (const SysExTransaction& finished)
{
    juce::MidiMessage reply;
    if (GetSysExFunction (finished) != FUNC_PARAM_MESSAGE || ! finished.GetResponse (0, reply))
        return;
    int32_t action = 0;
    int effectId = 0, paramId = 0, value = 0;
    if (ParamMessageCodec::ReadParamMessageAction (reply, action) && action == ACTION_GET_PARAM_VALUE_EX
        && m_codec.ReadParamValueExReply (&reply, effectId, paramId, value) == 0 && effectId == kGlobalBlock
        && paramId == kNumberOffsetParam)
        StorePresetOffset (value);
}

void VortaneIIIDevice::UpdateDeviceInfo (uint8_t model, const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    firmletDevice::UpdateDeviceInfo (model, info, caps);
    m_revision2 = IsRevision2Hardware (info, caps);
    m_supportsSpherova = IsFirmwareAbove21 (info);
    m_supportsNam = IsFirmwareAbove32 (info);
    m_secondCabBank = GetUserCabBankCount (info, caps) > 1;
    m_namSlots = GetNamModelSlotCount (info, caps);
    GetCabBankFlags (info, caps, m_hasPlenixBank, m_supportsPlenix);

    m_userCabBanks = { "User 1" };
    m_cabBankTargets = { "User Bank 1 (1-1024)" };
    if (m_secondCabBank)
    {
        m_userCabBanks.add ("User 2");
        m_cabBankTargets.add ("User Bank 2 (1-1024)");
    }
    m_plenixCabBanks = { "User PX" };
    m_plenixBankTargets = { "User Bank PX (1-" + juce::String (kMaxPlenixBank) + ")" };
}

juce::String VortaneIIIDevice::GetDeviceName() const
{
    return GetDeviceModelName (m_model) + (m_revision2 ? " Mark II" : " Mark I");
}

firmletDevice::FILE_TYPE VortaneIIIDevice::ClassifyFile (const juce::MemoryBlock& image, juce::String& message)
{
    message = {};
    const auto result = [this] (FILE_TYPE type) {
        m_fileType = type;
        return type;
    };

    uint8_t fileModel = 0;
    if (! ParseSysExHeaderModel (image, fileModel))
        return result (FT_UNSUPPORTED);

    CountMessages (image);
    const auto name = GetDeviceName();
    if (GetMessageCount (FUNC_BUNDLE_MARKER) > 0)
    {
        message = "The selected file is not supported by Firmlet. Please use Rigwright to transfer this file.";
        return result (FT_REFUSED);
    }

    // A cab file is taken from any model: the send re-encodes it for the device.
    const int z = GetMessageCount (FUNC_CAB_HEADER), Z = GetMessageCount (FUNC_HIGHRES_CAB_HEADER);
    if (z > 0 && Z > 0)
    {
        message = "The seleted Cab Bank file contains both standard and Plenix IRs. This file can not be imported.";
        return result (FT_REFUSED);
    }
    if (z > 0)
    {
        if (z == 1)
            return result (FT_CAB);
        if (z <= kMaxCabBank)
            return result (FT_CAB_BANK);
        message = "The " + name + " does not support Cab bank files with more than " + juce::String (kMaxCabBank) + " IRs.";
        return result (FT_REFUSED);
    }
    if (Z == 1)
    {
        if (m_hasPlenixBank || m_supportsPlenix)
            return result (FT_CAB);
        message = "The " + name + " does not support Plenix(tm) IR files. Please install firmware 17.00 or greater.";
        return result (FT_REFUSED);
    }
    if (Z > 1)
    {
        if (Z > kMaxPlenixBank)
            message = "The " + name + " does not support Plenix(tm) IR bank files with more than "
                      + juce::String (kMaxPlenixBank) + " IRs.";
        else if (m_hasPlenixBank)
            return result (FT_CAB_BANK);
        else
            message = "The " + name + " does not support Plenix(tm) Bank files.";
        return result (FT_REFUSED);
    }

    bool refused = false;
    const auto type = ClassifyContent (name, message, refused);
    if (refused)
        return result (FT_REFUSED);
    if (! HasModel (fileModel))
    {
        message = "The selected file is for the " + GetDeviceModelName (fileModel) + " and is not valid for the " + name + ".";
        return result (FT_WRONG_MODEL);
    }
    return result (type);
}

firmletDevice::FILE_TYPE VortaneIIIDevice::ClassifyContent (const juce::String& name, juce::String& message,
                                                            bool& refused) const
{
    refused = false;
    if (GetMessageCount (FUNC_SPHEROVA_CAB) > 0)
    {
        if (m_supportsSpherova)
            return FT_SPHEROVA;
        message = "The connected " + name
                  + " version does not support Spherova(tm) files. Please install firmware 22.00 or greater.";
        refused = true;
        return FT_REFUSED;
    }
    if (GetMessageCount (FUNC_TRANSFER_COUNT) > 0)
        return FT_SYSTEM;
    if (GetMessageCount (FUNC_FIRMWARE_HEADER) > 0)
        return FT_FIRMWARE;
    if (GetMessageCount (kDataImage) > 0)
        return FT_DATA_IMAGE;
    if (GetMessageCount (kFootControllerFirmware) > 0)
        return FT_FOOT_CONTROLLER_FIRMWARE;

    if (const int p = GetMessageCount (FUNC_PRESET_HEADER); p > 0)
        return p == 1 ? FT_PRESET : p <= kPresetsPerBank ? FT_PRESET_BANK : FT_ALL_PRESET_BANKS;

    if (const int n = GetMessageCount (FUNC_NAM_HEADER); n > 0)
    {
        if (! m_supportsNam)
            message = "The connected " + name + " version does not support NAM files. Please install firmware 33.00 or greater.";
        else if (n == 1)
            return FT_NAM_MODEL;
        else if (n <= m_namSlots)
            return FT_NAM_BANK;
        else
            message = "The " + name + " does not support NAM bank files with more than " + juce::String (m_namSlots)
                      + " models.";
        refused = true;
        return FT_REFUSED;
    }
    return FT_UNSUPPORTED;
}

void VortaneIIIDevice::GetFollowUpText (juce::String& out) const
{
    out = m_fileType == FT_FIRMWARE || m_fileType == FT_SPHEROVA ? MakeInstallNoticeText() : MakeRebootNoticeText();
}

BACKUP_DEVICE VortaneIIIDevice::GetBackupDevice() const
{
    BACKUP_DEVICE device;
    device.model = m_model;
    device.revision2 = PresetCountOf (m_deviceCaps) == 1024;
    device.presetOffset = m_presetNumberOffset;
    device.secondCabBank = m_secondCabBank;
    device.namSlots = m_namSlots;
    return device;
}

void VortaneIIIDevice::BuildBackupPlan (BACKUP_SELECTION selection)
{
    juce::String stamp;
    MakeBackupTimestamp (stamp);
    m_backupPlan.Build (selection, GetBackupDevice(), stamp);
}

std::unique_ptr<SysExTransaction> VortaneIIIDevice::NextBackupTransaction (juce::String& namePrefix, juce::String& fileName,
                                                                           juce::String& progressText, double& progress,
                                                                           bool& fileComplete)
{
    return m_backupPlan.Next (GetBackupDevice(), namePrefix, fileName, progressText, progress, fileComplete);
}

bool VortaneIIIDevice::RenumberPresetBank (const juce::MemoryBlock& image, int32_t firstPreset, juce::MemoryBlock& out) const
{
    out = image;
    auto* data = static_cast<uint8_t*> (out.getData());
    const int size = (int) out.getSize();
    const uint8_t pattern[] = { 0xF0, 0x00, 0x01, 0x74, m_model, FUNC_PRESET_HEADER };

    int n = firstPreset;
    for (int from = 0; data != nullptr && from < size;)
    {
        const int found = FindBytePattern (data + from, size - from, pattern, (int) sizeof (pattern));
        if (found < 0)
            break;
        const int at = from + found;
        const int oldSize = WholeMessageSize (data, size, at);
        // The header's last field is its word count here: it is kept, or the dump would
        // no longer read.
        int bank = 0, number = 0, words = 0;
        juce::MidiMessage header;
        if (oldSize == 0 || ! ReadPresetDumpHeader (MakeSysExMessage (data + at, (size_t) oldSize), bank, number, words)
            || ! BuildPresetDumpHeader (header, m_model, n / kPresetsPerBank, n % kPresetsPerBank, words)
            || header.getRawDataSize() != oldSize)
        {
            out.reset();
            return false;
        }
        std::memcpy (data + at, header.getRawData(), (size_t) oldSize);
        ++n;
        from = at + kSysExHeaderSize;
    }
    return true;
}

bool VortaneIIIDevice::ConvertCabBank (const juce::MemoryBlock& image, int32_t bankCode, juce::MemoryBlock& out,
                                       juce::String& failureText) const
{
    out.reset();
    failureText = {};
    auto info = m_deviceInfo;
    info.major &= ~kFirmwareBetaBit;
    const int base = bankCode * 1024;

    uint8_t model = 0xFE;
    ParseSysExHeaderModel (image, model);
    bool plenix = false;
    IsCabDumpPlenix (image, plenix);
    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (image, plenix ? FUNC_HIGHRES_CAB_HEADER : FUNC_CAB_HEADER, model, dumps);

    int failed = 0;
    for (size_t i = 0; i < dumps.size(); ++i)
    {
        juce::MemoryBlock converted;
        if (RetargetCabDump (dumps[i], 3, base + (int) i, info, m_deviceCaps, converted))
            out.append (converted.getData(), converted.getSize());
        else
            ++failed;
    }
    if (failed > 0)
        failureText = "An error occurred while processing the cab bank.\n\n" + juce::String (failed) + " of "
                      + juce::String ((int) dumps.size()) + " IRs could not be converted.";
    return failed == 0;
}

bool VortaneIIIDevice::RenumberNamBank (const juce::MemoryBlock& image, int32_t firstSlot, juce::MemoryBlock& out) const
{
    out.reset();
    uint8_t imageModel = 0;
    if (m_namSlots <= 0 || firstSlot < 0 || ! ParseSysExHeaderModel (image, imageModel))
        return false;

    std::vector<juce::MemoryBlock> dumps;
    SplitSysExMessages (image, FUNC_NAM_HEADER, imageModel, dumps);
    int n = firstSlot;
    for (const auto& dump : dumps)
    {
        // Each dump is retargeted whole or the file is refused: a header cut short or
        // a message without its end is not sent.
        juce::MemoryBlock retargeted;
        if (! RetargetNamDump (dump, (uint8_t) (n / m_namSlots), (uint16_t) (n % m_namSlots), m_model, retargeted))
        {
            out.reset();
            return false;
        }
        out.append (retargeted.getData(), retargeted.getSize());
        ++n;
    }
    return ! dumps.empty();
}

juce::String VortaneIIIDevice::MakeOverwriteWarning (int32_t count, const juce::String& unitPhrase) const
{
    return "Warning!\n\nIf you continue, you will permanently overwrite " + juce::String (count) + unitPhrase
           + GetDeviceModelName (m_model) + ".";
}

bool VortaneIIIDevice::PlanSend (const juce::String& itemName, const juce::MemoryBlock& image, SEND_PLAN& plan,
                                 firmletSendSheets& sheets)
{
    plan = {};
    auto info = m_deviceInfo;
    info.major &= ~kFirmwareBetaBit;
    const uint8_t model = m_model;
    int32_t chosen = 0;

    switch (m_fileType)
    {
        case FT_PRESET:
        {
            // Bank 127 is the edit buffer: a single preset is auditioned, not stored. The
            // device takes the edit buffer as 127 in both the bank and the number byte.
            plan.data = image;
            if (plan.data.getSize() > 7)
                static_cast<uint8_t*> (plan.data.getData())[7] = 127;
            return SetSysExValueByte (plan.data, 127);
        }
        case FT_PRESET_BANK:
        case FT_ALL_PRESET_BANKS:
        {
            const auto banks = m_fileType == FT_PRESET_BANK ? (m_revision2 ? m_presetBanks8 : m_presetBanks4)
                                                             : juce::StringArray();
            if (sheets.DisplayDialogBank (model, m_fileType, itemName,
                                          MakeOverwriteWarning (GetMessageCount (FUNC_PRESET_HEADER), " presets in your "),
                                          banks, chosen, {})
                == 0)
                return false;
            RenumberPresetBank (image, m_fileType == FT_PRESET_BANK ? chosen * kPresetsPerBank : 0, plan.data);
            return true;
        }
        case FT_CAB:
        {
            bool plenix = false;
            IsCabDumpPlenix (image, plenix);
            if (plenix && ! m_hasPlenixBank && ! m_supportsPlenix)
                return false;
            const auto banks = plenix ? (m_hasPlenixBank ? m_plenixCabBanks : juce::StringArray()) : m_userCabBanks;
            const int slots = plenix ? (m_hasPlenixBank ? kMaxPlenixBank : 0) : kMaxCabBank;
            if (sheets.DisplayDialogCabFile (model, m_fileType, itemName, 16, banks, slots, m_cabChoice,
                                             plenix ? "Plenix(tm) Cab File" : juce::String())
                == 0)
                return false;
            int kind = 3, number = 0;
            if (plenix)
                number = m_cabChoice.userSlot ? 6143 + m_cabChoice.slot : 5120 + m_cabChoice.slot;
            else if (m_cabChoice.userSlot)
                number = (m_cabChoice.bank + 2) * 1024 + m_cabChoice.slot - 1;
            else
            {
                kind = 1;
                number = m_cabChoice.slot;
            }
            if (! RetargetCabDump (image, kind, number, info, m_deviceCaps, plan.data))
                plan.data.reset();
            return true;
        }
        case FT_CAB_BANK:
        {
            bool plenix = false;
            IsCabDumpPlenix (image, plenix);
            const auto message = plenix ? MakeOverwriteWarning (GetMessageCount (FUNC_HIGHRES_CAB_HEADER), " Plenix(tm) IRs in your ")
                                        : MakeOverwriteWarning (GetMessageCount (FUNC_CAB_HEADER), " IRs in your ");
            if (sheets.DisplayDialogBank (model, m_fileType, itemName, message,
                                          plenix ? m_plenixBankTargets : m_cabBankTargets, chosen,
                                          plenix ? "Plenix(tm) Cab Bank file" : juce::String())
                == 0)
                return false;
            juce::String failures;
            ConvertCabBank (image, plenix ? 6 : chosen + 2, plan.data, failures);
            return true;
        }
        case FT_SYSTEM:
            if (sheets.DisplayDialogSystemFile (model, itemName) == 0)
                return false;
            plan.data = image;
            return true;
        case FT_FIRMWARE:
            plan.data = image;
            plan.functionTimeouts.push_back ({ FUNC_FIRMWARE_END, 60000 });
            return true;
        case FT_DATA_IMAGE:
            plan.data = image;
            plan.functionTimeouts.push_back ({ 0x6F, 60000 });
            return true;
        case FT_FOOT_CONTROLLER_FIRMWARE:
        {
            plan.data = image;
            const uint8_t payload[] = { 0x04, 0x04, 0x00, 0x00 };
            BuildSysExMessage (plan.startMessage, kFootControllerFirmware, payload, (int) sizeof (payload), model);
            plan.hasStartMessage = true;
            plan.startExpectsReply = false;
            plan.startWaitMs = 3000;
            return true;
        }
        case FT_SPHEROVA:
            plan.data = image;
            plan.functionTimeouts.push_back ({ 0x5F, 60000 });
            return true;
        case FT_NAM_MODEL:
        {
            if (sheets.DisplayDialogCabFile (model, m_fileType, itemName, 0, m_namBanks, m_namSlots, m_cabChoice, {}) == 0
                || ! m_cabChoice.userSlot)
                return false;
            if (! RetargetNamDump (image, (uint8_t) m_cabChoice.bank, (uint16_t) (m_cabChoice.slot - 1), model, plan.data))
                plan.data.reset();
            return true;
        }
        case FT_NAM_BANK:
        {
            if (sheets.DisplayDialogBank (model, m_fileType, itemName,
                                          MakeOverwriteWarning (GetMessageCount (FUNC_NAM_HEADER), " NAM models in your "),
                                          {}, chosen, {})
                == 0)
                return false;
            RenumberNamBank (image, 0, plan.data);
            plan.hasPreMessage = BuildTransferModeMessage (true, plan.preMessage);
            return true;
        }
        default:
            return false;
    }
}
