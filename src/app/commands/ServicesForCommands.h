/*
 * Declares the two adapters that let the command target work against abstract roles while the real
 * device manager and transport do the work. Each adapter holds one reference and is otherwise
 * stateless, so creating one is cheap and several could share a target. A new device operation for
 * the commands needs an entry in the role, an override here and a forwarding body in the source
 * file.
 */
#pragma once

#include "app/commands/CommandTargetRoles.h"

/* Forward declarations are enough for the references below and keep the heavy device headers out
   of files that include this one. */
class Era3DeviceManager;
class MidiProcessing;

/** The command target's device role on the real device manager. */
class DeviceManagerForCommands final : public CommandDevice
{
public:
    /* Takes a reference without owning it: the manager must outlive the adapter. */
    explicit DeviceManagerForCommands (Era3DeviceManager& deviceManager) : m_dm (deviceManager) {}

    /* Some queries are not const because the manager's own methods behind them are not; the
       missing const does not mean that the call changes the device. */
    bool IsNamSupported() override;
    uint8_t GetModel() const override;
    bool GetPresetStatus (PRESET_STATUS& out) const override;
    bool GetCellState (int cell, BLOCK_STATE& out) const override;
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override;
    int GetBlockClipboardType() const override;
    int GetChannelClipboardType() const override;
    void GetGridBlocks (juce::Array<int32_t>& out) const override;
    bool IsBlockAvailable (uint16_t blockId) const override;
    /* Reads at most kGridCells entries of cells; a shorter list is filled up with zeros. */
    bool CanPlaceBlock (uint16_t blockId, const juce::Array<int32_t>& cells) override;
    bool FindFreeInstance (int effectType, uint16_t& blockId) const override;
    bool FindInstanceForCell (int effectType, uint16_t& blockId) override;
    bool SupportsEffectType (int effectType) override;
    bool SupportsPresetBundles (juce::String& reason) override;
    bool SupportsSetLists (juce::String& reason) override;
    bool GetDeviceVersion (DEVICE_INFO& out) const override;
    bool GetRequiredUsbFirmware (int& major, int& minor) override;

    /* The completion is taken by value and moved on, so a caller that still needs its own copy
       must pass one. */
    bool RequestPresetData (int bank, int preset, int kind, OpCompletion done) override;
    bool ChangePreset (int preset, OpCompletion done) override;
    /* Not negative: 0 stands for a count that is not known yet as well as for none. */
    int GetPresetCount() const override;
    void ClearPreset() override;
    void RevertPreset() override;
    void SavePreset (int preset) override;
    bool QueryLibrary (int blockId) override;
    bool UnlinkAllGlobalBlocks() override;
    void ChangeScene (int scene) override;
    bool BypassBlock (int blockId, int state, bool allScenes) override;
    bool MoveBlock (int cell, int kind, int count) override;
    bool CopyBlockChannel (int blockId, int source, int destination) override;
    bool GetBlockChannel (int blockId, uint32_t& channel) const override;
    bool CopyChannel (int blockId, int channel) override;
    bool CopyChannelToAll (int blockId, int channel) override;
    bool CopyBlock (int blockId) override;
    bool ResetBlock (int blockId) override;
    void SoftResetAmpChannel (uint16_t blockId) override;
    bool LibraryLoad() override;
    bool QueryAllParamDefinitions() override;

    /* Points into the device manager; the caller must not delete it or keep it longer than the
       manager lives. */
    DeviceEvents* GetEvents() override;
    bool GetDeviceLimits (DEVICE_CAPS& out) const override;
    void SaveEffectDefinitionCache() override;
    void GetPresetNames (juce::StringArray& out) const override;
    juce::String GetPresetName (int preset) const override;
    bool RefreshPresetNames() override;
    bool RefreshCabinetNames (bool scratchpadOnly) override;
    bool RefreshNamModels() override;
    /* Returns the number of names and appends that many entries to marks, so pass an empty array. */
    int GetCabNames (int bank, juce::StringArray& names, juce::Array<bool>& marks) override;
    /* Appends to banks without clearing it. */
    void GetUserCabBanks (juce::Array<int>& banks) override;
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const override;
    int GetNamSlotCount() override;
    bool ListPresetAndSceneNames() override;
    juce::String GetPresetSceneList() const override;
    /* The dump is handed on by address, so it has to stay valid at least for the duration of the
       call. */
    bool PastePreset (int bank, int preset, const juce::MemoryBlock& dump) override;
    bool UpdateAllPresets() override;
    void CancelUpdateAllPresets() override;
    juce::String GetUpdateAllPresetsProgress() const override;
    bool PasteBlock (int blockId, const BlockLibraryEntry* entry, bool insertedFirst) override;
    bool PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool insertedFirst) override;
    bool InsertBlock (int cell, int blockId) override;
    bool SetChannel (int blockId, int channel, bool allScenes) override;
    bool CopyScene (int source, int mask) override;
    bool SwapScenes (int a, int b) override;

private:
    Era3DeviceManager& m_dm;
};

/** The command target's transport role on the real transport. */
class TransportForCommands final : public CommandTransport
{
public:
    explicit TransportForCommands (MidiProcessing& transport) : m_transport (transport) {}
    bool ArePortsOpen() const override;
    bool IsCommunicationPaused() const override;

private:
    /* Not owned; the transport must outlive this adapter. */
    MidiProcessing& m_transport;
};
