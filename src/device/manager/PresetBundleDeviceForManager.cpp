/*
 * Answers the bundle thread from two sources: exchanges made through m_requests, whose replies are
 * waited for, and the manager's name lists, capabilities and conversions. The device's model and
 * firmware are taken once, at construction. ReadCurrentPreset has to come before ReadGridBlocks,
 * which answers from the status that call kept. WritePreset and WriteIr chain their steps, so the
 * first one to fail ends the call and nothing after it is sent.
 */
#include "device/manager/PresetBundleDeviceForManager.h"
#include "device/link/SysExUtils.h"

#include "content/IrConverter.h"
#include "content/NamDumpCodec.h"
#include "device/link/DeviceProtocol.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
// Bank and number 127 address the edit buffer: the current preset as it is now.
constexpr int kEditBuffer = 127;
constexpr int kNamBank = 0;

DEVICE_THREAD_SERVICES ServicesOf (MidiProcessing* transport, GlobalConfiguration* config)
{
    DEVICE_THREAD_SERVICES services;
    services.midiProcessing = transport;
    services.config = config;
    return services;
}

// The array is taken by reference so that sizeof gives the field's 32 bytes and not a pointer's
// size. Spaces at both ends are dropped.
juce::String NameOf (const char (&field)[32])
{
    return Latin1OfField (field, sizeof (field)).trim();
}
} // namespace

// Members are initialised in the order the header declares them, so m_info is filled before
// m_requests is built from it. Keep that order when adding members.
PresetBundleDeviceForManager::PresetBundleDeviceForManager (Era3DeviceManager& manager, MidiProcessing* transport,
                                                            GlobalConfiguration* config)
    : m_manager (manager),
      m_config (config),
      m_info (InfoOf (manager)),
      m_requests (m_info, "PresetCabBundleThread", ServicesOf (transport, config))
{
}

PresetBundleDeviceForManager::~PresetBundleDeviceForManager() = default;

// Static, as it runs before the object is complete. The model is set after the version call, so
// the manager's model is the one that stays.
DEVICE_INFO PresetBundleDeviceForManager::InfoOf (const Era3DeviceManager& manager)
{
    DEVICE_INFO info;
    manager.GetDeviceVersion (info, false);
    info.model = manager.GetModel();
    return info;
}

uint8_t PresetBundleDeviceForManager::GetModel() const { return m_info.model; }

void PresetBundleDeviceForManager::GetFirmware (int& major, int& minor) const
{
    major = (int) FirmwareMajor (m_info);
    minor = (int) m_info.minor;
}

bool PresetBundleDeviceForManager::ReadCurrentPreset (juce::MemoryBlock& dump, int& location, juce::String& name)
{
    // The status comes first, for the number, the name and the grid. A failed read also clears the
    // flag, so ReadGridBlocks can't answer from an earlier preset's grid.
    m_statusValid = m_requests.ReadPresetStatus (true) && m_requests.GetWorkingStatus (m_status);
    if (! m_statusValid || ! m_requests.ReadPresetDumpBytes (kEditBuffer, kEditBuffer, dump))
        return false;
    location = m_status.preset;
    name = NameOf (m_status.name);
    return true;
}

bool PresetBundleDeviceForManager::ReadGridBlocks (juce::Array<int>& blockIds)
{
    blockIds.clear();
    if (! m_statusValid)
        return false;
    // The low 16 bits of a grid word are the block id, the rest is masked off: 0x0002003A adds 58.
    // A word whose low half is zero adds nothing, so positions in the list are not cell numbers.
    for (const auto cell : m_status.cells)
        if ((cell & 0xFFFF) != 0)
            blockIds.add ((int) (cell & 0xFFFF));
    return true;
}

bool PresetBundleDeviceForManager::ReadBlockValues (int blockId, int& channels, int& perChannel, juce::Array<int>& values)
{
    BLOCK_STATE state;
    BLOCK_DATA data;
    if (! m_requests.ReadBlockState (blockId, state) || ! m_requests.ReadBlockValues (blockId, data))
        return false;
    // At least one channel, which also keeps the division below from dividing by zero. With 4
    // channels and 400 values, perChannel is 100.
    channels = juce::jmax (1, (int) state.words[6]);
    // The block data holds every channel's values one channel after the other.
    perChannel = (int) data.values.size() / channels;
    values.clearQuick();
    for (const auto v : data.values)
        values.add ((int) v);
    // False when there are fewer values than channels, as the division then gives 0.
    return perChannel > 0;
}

bool PresetBundleDeviceForManager::HasCabSlotMode() const { return m_manager.SupportsCabSlotNames(); }
int PresetBundleDeviceForManager::GetCabSlotCount() const { return (int) m_manager.GetCabChannelCount(); }
bool PresetBundleDeviceForManager::IsUserCabBank (int bank) const { return m_manager.IsUserCabBank (bank); }

// An empty name counts as not found, even when the manager reports success. The code that comes
// with a bank's name is not passed on.
bool PresetBundleDeviceForManager::GetCabName (bool usesBanks, int bankOrSlot, int number, juce::String& name) const
{
    if (! usesBanks)
        return m_manager.GetCabSlotName (bankOrSlot, number, name) && name.isNotEmpty();
    int32_t code = 0;
    return m_manager.GetCabName (bankOrSlot, number, name, code) && name.isNotEmpty();
}

bool PresetBundleDeviceForManager::ReadCabDump (int bank, int number, juce::MemoryBlock& dump)
{
    return m_requests.ReadCabDumpBytes (bank, number, m_manager.IsPlenixBank (bank), dump);
}

int PresetBundleDeviceForManager::GetNamSlotCount() const { return m_manager.GetNamSlotCount(); }

juce::String PresetBundleDeviceForManager::GetNamSlotName (int slot) const
{
    NAM_SLOT_INFO info;
    return m_manager.GetNamSlot (slot, info) ? NameOf (info.name) : juce::String();
}

// A dump whose model name can't be read counts as a failed read, though the bytes have arrived.
bool PresetBundleDeviceForManager::ReadNamDump (int slot, juce::MemoryBlock& dump, juce::String& modelName)
{
    return m_requests.ReadNamDumpBytes (kNamBank, slot, dump) && GetNamDumpName (dump, modelName);
}

bool PresetBundleDeviceForManager::WriteNamModel (int slot, const juce::MemoryBlock& dump)
{
    NAM_SLOT_INFO written;
    bool readBack = false;
    if (! m_requests.WriteNamDump (dump, kNamBank, slot, nullptr, written, readBack))
        return false;
    // The write has succeeded either way. The manager's list entry is replaced only when the slot
    // was read back, otherwise it keeps what it had.
    if (readBack)
        m_manager.SetNamSlotInfo (slot, written);
    return true;
}

bool PresetBundleDeviceForManager::WritePreset (int location, const juce::MemoryBlock& dump)
{
    // A dump of another model must not reach the device untranslated.
    auto fitted = dump;
    // The preset is selected before the image is sent, since selecting it afterwards would load
    // the stored one over the edit buffer. Nothing is stored here: that takes StorePreset.
    return m_manager.TranslatePresetForDevice (fitted)
           && m_manager.SetPresetDumpDestination (kEditBuffer, kEditBuffer, fitted)
           && m_requests.LoadPreset (location) && m_requests.SendSysExImage (fitted);
}

bool PresetBundleDeviceForManager::GetBlockChannel (int blockId, int& channel)
{
    return m_requests.GetBlockChannel (blockId, channel);
}

bool PresetBundleDeviceForManager::SetBlockChannel (int blockId, int channel)
{
    return m_requests.SetBlockChannel (blockId, channel);
}

bool PresetBundleDeviceForManager::SetParam (int blockId, int paramId, int value)
{
    return m_requests.SetParamAndWait (blockId, paramId, ACTION_SET_PARAM, (float) value);
}

bool PresetBundleDeviceForManager::StorePreset (int location) { return m_requests.SavePreset (location); }

bool PresetBundleDeviceForManager::WriteIr (int bank, int number, const juce::MemoryBlock& dump)
{
    IrConverter converter;
    auto item = std::make_unique<IR_ITEM>();
    // A Brillix block is not loaded but goes through as it is.
    if (! converter.LoadFromSysEx (dump, *item) && item->error != IR_ERROR_BRILLIX_PASS_THROUGH)
        return false;
    // Without settings the IR is left unprocessed and goes out in the standard format.
    int mode = m_config != nullptr ? m_config->m_irProcessingMode : (int) IrConverter::MODE_NONE;
    int type = m_config != nullptr ? m_config->m_irOutputFormat : (int) IrConverter::TYPE_STANDARD;
    if (m_manager.IsPlenixBank (bank))
    {
        // Plenix slots take only their own format, which has no minimum-phase form.
        type = IrConverter::TYPE_PLENIX;
        if (mode == IrConverter::MODE_MIN_PHASE)
            mode = IrConverter::MODE_AUTO_TRIM;
    }
    juce::MemoryBlock cabData, image;
    // The converted data is wrapped into an image for this bank and number, and only that image is
    // sent.
    return converter.ConvertToCabData (item.get(), mode, type, cabData)
           && m_manager.ConvertCabIr (bank, number, cabData, true, image) && m_requests.SendSysExImage (image);
}
