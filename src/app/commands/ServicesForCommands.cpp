/*
 * Adapts the device manager and the MIDI transport to the narrow roles the commands work with. A
 * call goes through to the manager itself or to its Content() or Scenes() part, and the answer
 * comes back as it is. The exceptions convert argument types, fix an argument the commands have no
 * say in, or join several calls into one answer. The adapters keep no state besides the reference
 * to their target, so nothing here is cached or can go out of date.
 */
#include "app/commands/ServicesForCommands.h"

#include "device/family/BlockIds.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"

namespace
{
// The one effect type SupportsEffectType asks the device about.
constexpr int kDynamicDistortionType = 59;
}

bool DeviceManagerForCommands::IsNamSupported() { return m_dm.IsNamSupported(); }
uint8_t DeviceManagerForCommands::GetModel() const { return m_dm.GetModel(); }
bool DeviceManagerForCommands::GetPresetStatus (PRESET_STATUS& out) const { return m_dm.GetPresetStatus (out); }
bool DeviceManagerForCommands::GetCellState (int cell, BLOCK_STATE& out) const { return m_dm.GetCellState (cell, out); }
bool DeviceManagerForCommands::GetBlockState (int blockId, BLOCK_STATE& out) const
{
    return m_dm.GetBlockState (blockId, out);
}
// Both clipboard types come from the Content() part, the same part that carries out the copying
// and pasting of blocks and channels further down.
int DeviceManagerForCommands::GetBlockClipboardType() const { return m_dm.Content().GetBlockClipboardType(); }
int DeviceManagerForCommands::GetChannelClipboardType() const { return m_dm.Content().GetChannelClipboardType(); }
void DeviceManagerForCommands::GetGridBlocks (juce::Array<int32_t>& out) const { m_dm.GetGridBlocks (out); }
bool DeviceManagerForCommands::IsBlockAvailable (uint16_t blockId) const { return m_dm.IsBlockAvailable (blockId); }

// Copies the grid into the fixed-size array of unsigned words the manager takes. A shorter list
// leaves the remaining cells at zero, and entries beyond kGridCells are dropped, so the manager
// can read a full grid whatever the caller passed. The conversion to unsigned keeps the bits of
// each cell word.
bool DeviceManagerForCommands::CanPlaceBlock (uint16_t blockId, const juce::Array<int32_t>& cells)
{
    uint32_t words[kGridCells] = {};
    for (int i = 0; i < juce::jmin (cells.size(), kGridCells); ++i)
        words[i] = (uint32_t) cells[i];
    return m_dm.CanPlaceBlock (blockId, words, -1);
}

bool DeviceManagerForCommands::FindFreeInstance (int effectType, uint16_t& blockId) const
{
    return m_dm.FindFreeInstance (effectType, blockId);
}

// Unlike FindFreeInstance, this is not const, because the manager is reached through another call
// with a cell argument, fixed here at -1.
bool DeviceManagerForCommands::FindInstanceForCell (int effectType, uint16_t& blockId)
{
    return m_dm.FindInstanceForCell (effectType, blockId, -1);
}

// Other types are reported as supported without asking the manager. A true result therefore does
// not say that a block of this type can be placed now; CanPlaceBlock and IsBlockAvailable ask
// about single blocks.
bool DeviceManagerForCommands::SupportsEffectType (int effectType)
{
    return effectType != kDynamicDistortionType || m_dm.SupportsDynamicDistortion();
}

// A refusal comes with its explanation in reason, which ToolsCommands shows to the user for set
// lists.
bool DeviceManagerForCommands::SupportsPresetBundles (juce::String& reason) { return m_dm.SupportsPresetBundles (reason); }
bool DeviceManagerForCommands::SupportsSetLists (juce::String& reason) { return m_dm.SupportsSetLists (reason); }
// The manager's second argument is fixed at true, here and in GetPresetCount, so both work from
// the same version data.
bool DeviceManagerForCommands::GetDeviceVersion (DEVICE_INFO& out) const { return m_dm.GetDeviceVersion (out, true); }
// The figures are the minimum for NAM capture, not a general requirement of the device. On false,
// the caller must not use major and minor.
bool DeviceManagerForCommands::GetRequiredUsbFirmware (int& major, int& minor)
{
    return m_dm.GetMinUsbFirmwareForNamCapture (major, minor);
}
// The completion is moved on to the manager, so this adapter keeps no copy and has no part in
// calling it. The bool is the manager's immediate answer, separate from the completion.
bool DeviceManagerForCommands::ChangePreset (int preset, OpCompletion done)
{
    return m_dm.ChangePreset (preset, true, std::move (done));
}

int DeviceManagerForCommands::GetPresetCount() const
{
    // The model's count (some models give none in their limits); 0 before the limits.
    DEVICE_CAPS caps;
    DEVICE_INFO info;
    // Both queries must succeed, because the count is worked out from the version and the limits
    // together.
    if (! m_dm.GetDeviceLimits (caps) || ! m_dm.GetDeviceVersion (info, true))
        return 0;
    // A negative count is raised to 0, which PresetStepCount treats as nothing to step through.
    return juce::jmax (GetNumPresets (info, &caps), 0);
}

bool DeviceManagerForCommands::RequestPresetData (int bank, int preset, int kind, OpCompletion done)
{
    return m_dm.RequestPresetData (bank, preset, kind, std::move (done));
}
// Clear, revert and save return nothing, so a caller cannot learn from these calls whether they
// took effect.
void DeviceManagerForCommands::ClearPreset() { m_dm.ClearPreset(); }
void DeviceManagerForCommands::RevertPreset() { m_dm.RevertPreset(); }
void DeviceManagerForCommands::SavePreset (int preset) { m_dm.SavePreset (preset); }
bool DeviceManagerForCommands::QueryLibrary (int blockId) { return m_dm.Content().QueryLibrary (blockId); }
bool DeviceManagerForCommands::UnlinkAllGlobalBlocks() { return m_dm.UnlinkAllGlobalBlocks(); }
// Scene changes, copies and swaps go through the Scenes() part, not through the manager's own
// methods.
void DeviceManagerForCommands::ChangeScene (int scene) { m_dm.Scenes().ChangeScene (scene); }
bool DeviceManagerForCommands::BypassBlock (int blockId, int state, bool allScenes)
{
    return m_dm.BypassBlock (blockId, state, allScenes);
}
bool DeviceManagerForCommands::MoveBlock (int cell, int kind, int count) { return m_dm.MoveBlock (cell, kind, count); }
// Copies between two channels of one block, whereas CopyChannel names only a single channel and
// CopyChannelToAll has no destination to choose.
bool DeviceManagerForCommands::CopyBlockChannel (int blockId, int source, int destination)
{
    return m_dm.Content().CopyBlockChannel (blockId, source, destination);
}
bool DeviceManagerForCommands::GetBlockChannel (int blockId, uint32_t& channel) const
{
    return m_dm.GetBlockChannel (blockId, channel);
}
bool DeviceManagerForCommands::CopyChannel (int blockId, int channel) { return m_dm.Content().CopyChannel (blockId, channel); }
bool DeviceManagerForCommands::CopyChannelToAll (int blockId, int channel)
{
    return m_dm.Content().CopyChannelToAll (blockId, channel);
}
bool DeviceManagerForCommands::CopyBlock (int blockId) { return m_dm.Content().CopyBlock (blockId); }
bool DeviceManagerForCommands::ResetBlock (int blockId) { return m_dm.ResetBlock (blockId); }
void DeviceManagerForCommands::SoftResetAmpChannel (uint16_t blockId) { m_dm.SoftResetAmpChannel (blockId); }
bool DeviceManagerForCommands::LibraryLoad() { return m_dm.Content().LibraryLoad(); }
bool DeviceManagerForCommands::QueryAllParamDefinitions() { return m_dm.QueryAllParamDefinitions(); }

// The address of a reference, so the result is not null although the role returns a pointer.
DeviceEvents* DeviceManagerForCommands::GetEvents() { return &m_dm.GetEvents(); }
bool DeviceManagerForCommands::GetDeviceLimits (DEVICE_CAPS& out) const { return m_dm.GetDeviceLimits (out); }
void DeviceManagerForCommands::SaveEffectDefinitionCache() { m_dm.SaveEffectDefinitionCache(); }
void DeviceManagerForCommands::GetPresetNames (juce::StringArray& out) const { m_dm.GetPresetNames (out, true); }

// The manager's result is not looked at: if it writes no name, the caller gets an empty string.
juce::String DeviceManagerForCommands::GetPresetName (int preset) const
{
    juce::String name;
    m_dm.GetPresetName (preset, name);
    return name;
}

bool DeviceManagerForCommands::RefreshPresetNames() { return m_dm.RefreshPresetNames(); }
bool DeviceManagerForCommands::RefreshCabinetNames (bool scratchpadOnly) { return m_dm.Content().RefreshCabinetNames (scratchpadOnly); }
bool DeviceManagerForCommands::RefreshNamModels() { return m_dm.RefreshNamModels(); }

int DeviceManagerForCommands::GetCabNames (int bank, juce::StringArray& names, juce::Array<bool>& marks)
{
    juce::Array<int32_t> badges;
    juce::Array<int16_t> slots;
    const int count = m_dm.GetCabBankNames (bank, names, badges, slots);
    // A cab's badge (its resolution mark) is the mark the lists show.
    for (int i = 0; i < count; ++i)
        marks.add (i < badges.size() && badges[i] != 0);
    return count;
}

// Asks for the writable banks, telling the manager whether the device has a third user bank, and
// widens the result to plain ints. The banks are appended; what the array already holds stays.
void DeviceManagerForCommands::GetUserCabBanks (juce::Array<int>& banks)
{
    juce::Array<int32_t> writable;
    m_dm.GetWritableCabBanks (true, m_dm.HasThirdUserCabBank(), false, writable);
    for (auto bank : writable)
        banks.add ((int) bank);
}

void DeviceManagerForCommands::GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const { m_dm.GetNamSlots (out); }
int DeviceManagerForCommands::GetNamSlotCount() { return m_dm.GetNamSlotCount(); }
bool DeviceManagerForCommands::ListPresetAndSceneNames() { return m_dm.ListPresetAndSceneNames(); }

// The text is whatever the manager holds at this moment. ListPresetAndSceneNames is the separate
// call that starts the listing, so its result has to be there before this is of use.
juce::String DeviceManagerForCommands::GetPresetSceneList() const
{
    juce::String text;
    m_dm.GetPresetSceneList (text);
    return text;
}

// The manager takes the dump by pointer; passing the address of a reference means it is not null
// here.
bool DeviceManagerForCommands::PastePreset (int bank, int preset, const juce::MemoryBlock& dump)
{
    return m_dm.PastePreset (bank, preset, &dump);
}
bool DeviceManagerForCommands::UpdateAllPresets() { return m_dm.UpdateAllPresets(); }
void DeviceManagerForCommands::CancelUpdateAllPresets() { m_dm.CancelUpdateAllPresets(); }

// Returns the progress as text for display; an empty string means the manager wrote none.
juce::String DeviceManagerForCommands::GetUpdateAllPresetsProgress() const
{
    juce::String text;
    m_dm.GetUpdateAllPresetsProgress (text);
    return text;
}

// The entry is a pointer and is passed on unchecked, null included, so its meaning is settled by
// the Content() part. The same holds for PasteChannel.
bool DeviceManagerForCommands::PasteBlock (int blockId, const BlockLibraryEntry* entry, bool insertedFirst)
{
    return m_dm.Content().PasteBlock (blockId, entry, insertedFirst);
}
bool DeviceManagerForCommands::PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool insertedFirst)
{
    return m_dm.Content().PasteChannel (blockId, channel, entry, insertedFirst);
}
bool DeviceManagerForCommands::InsertBlock (int cell, int blockId) { return m_dm.InsertBlock (cell, blockId); }
bool DeviceManagerForCommands::SetChannel (int blockId, int channel, bool allScenes)
{
    return m_dm.SetChannel (blockId, channel, allScenes);
}
bool DeviceManagerForCommands::CopyScene (int source, int mask) { return m_dm.Scenes().CopyScene (source, mask); }
bool DeviceManagerForCommands::SwapScenes (int a, int b) { return m_dm.Scenes().SwapScenes (a, b); }

// Two separate questions: whether the ports are open, and whether traffic is paused. Neither
// answer is derived from the other here.
bool TransportForCommands::ArePortsOpen() const { return m_transport.ArePortsOpen(); }
bool TransportForCommands::IsCommunicationPaused() const { return m_transport.IsCommunicationPaused(); }
