#pragma once

#include "app/commands/CommandRules.h"
#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceEvents.h"
#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

#include <cstdint>

struct BUNDLE_MAP;
class BlockLibraryEntry;
class DeviceEnumerator;
class PickerSlot;

namespace juce
{
class ChangeBroadcaster;
class Component;
} // namespace juce

/*  What the command target uses of the services, the main window and the main
    content, as narrow roles, so that its rules and dispatch run in tests on
    recording fakes. The application wires thin adapters to the real objects.
    Message thread. */

/** The device manager as the commands use it. */
class CommandDevice
{
public:
    virtual ~CommandDevice() = default;

    // Questions (answers from the polled records).
    virtual bool IsNamSupported() = 0;
    virtual uint8_t GetModel() const = 0;
    virtual bool GetPresetStatus (PRESET_STATUS& out) const = 0;
    virtual bool GetCellState (int cell, BLOCK_STATE& out) const = 0;
    virtual bool GetBlockState (int blockId, BLOCK_STATE& out) const = 0;
    virtual int GetBlockClipboardType() const = 0;
    virtual int GetChannelClipboardType() const = 0;
    /** The 84 grid words; empty without a preset status. */
    virtual void GetGridBlocks (juce::Array<int32_t>& out) const = 0;
    virtual bool IsBlockAvailable (uint16_t blockId) const = 0;
    virtual bool CanPlaceBlock (uint16_t blockId, const juce::Array<int32_t>& cells) = 0;
    virtual bool FindFreeInstance (int effectType, uint16_t& blockId) const = 0;
    virtual bool FindInstanceForCell (int effectType, uint16_t& blockId) = 0;
    /** Whether library entries of this effect type may be recalled on the device. */
    virtual bool SupportsEffectType (int effectType) = 0;
    virtual bool SupportsPresetBundles (juce::String& reason) = 0;
    virtual bool SupportsSetLists (juce::String& reason) = 0;
    /** The identity record with the beta bit cleared; false while not valid. */
    virtual bool GetDeviceVersion (DEVICE_INFO& out) const = 0;
    /** The USB firmware the capture tool needs; false when the device names none. */
    virtual bool GetRequiredUsbFirmware (int& major, int& minor)
    {
        juce::ignoreUnused (major, minor);
        return false;
    }

    // Operations (queued; a refusal is silent).
    /** The read's dump reaches `done`. */
    virtual bool RequestPresetData (int bank, int preset, int kind, OpCompletion done = {}) = 0;
    /** Asks first when the current preset is edited and the settings say so; `done` hears
        how the load ended (OPERATION_CANCELLED when the user kept the edited preset).
        False when refused (a load runs), and `done` is never called then. */
    virtual bool ChangePreset (int preset, OpCompletion done = {}) = 0;
    /** From the device's limits; 0 before they are read. */
    virtual int GetPresetCount() const = 0;
    virtual void ClearPreset() = 0;
    virtual void RevertPreset() = 0;
    virtual void SavePreset (int preset) = 0;
    virtual bool QueryLibrary (int blockId) = 0;
    virtual bool UnlinkAllGlobalBlocks() = 0;
    virtual void ChangeScene (int scene) = 0;
    virtual bool BypassBlock (int blockId, int state, bool allScenes) = 0;
    virtual bool MoveBlock (int cell, int kind, int count) = 0;
    virtual bool CopyBlockChannel (int blockId, int source, int destination) = 0;
    virtual bool GetBlockChannel (int blockId, uint32_t& channel) const = 0;
    virtual bool CopyChannel (int blockId, int channel) = 0;
    virtual bool CopyChannelToAll (int blockId, int channel) = 0;
    virtual bool CopyBlock (int blockId) = 0;
    virtual bool ResetBlock (int blockId) = 0;
    virtual void SoftResetAmpChannel (uint16_t blockId) = 0;
    virtual bool LibraryLoad() = 0;
    virtual bool QueryAllParamDefinitions() = 0;

    /** The device manager's events, each told in order; null without a device. */
    virtual DeviceEvents* GetEvents() = 0;
    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    virtual void SaveEffectDefinitionCache() = 0;

    // Names.
    /** Every preset name the manager holds, the current one with its live name. */
    virtual void GetPresetNames (juce::StringArray& out) const = 0;
    virtual juce::String GetPresetName (int preset) const = 0;
    virtual bool RefreshPresetNames() = 0;
    virtual bool RefreshCabinetNames (bool scratchpadOnly) = 0;
    virtual bool RefreshNamModels() = 0;
    /** Appends a bank's cab names and whether each is marked; gives their count. */
    virtual int GetCabNames (int bank, juce::StringArray& names, juce::Array<bool>& marks) = 0;
    /** The user cab banks, in order. */
    virtual void GetUserCabBanks (juce::Array<int>& banks) = 0;
    virtual void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const = 0;
    virtual int GetNamSlotCount() = 0;
    virtual bool ListPresetAndSceneNames() = 0;
    virtual juce::String GetPresetSceneList() const = 0;

    // Presets, blocks, channels and scenes.
    virtual bool PastePreset (int bank, int preset, const juce::MemoryBlock& dump) = 0;
    virtual bool UpdateAllPresets() = 0;
    virtual void CancelUpdateAllPresets() = 0;
    virtual juce::String GetUpdateAllPresetsProgress() const = 0;
    /** A null entry pastes the clipboard. */
    virtual bool PasteBlock (int blockId, const BlockLibraryEntry* entry, bool insertedFirst) = 0;
    virtual bool PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool insertedFirst) = 0;
    virtual bool InsertBlock (int cell, int blockId) = 0;
    virtual bool SetChannel (int blockId, int channel, bool allScenes) = 0;
    virtual bool CopyScene (int source, int mask) = 0;
    virtual bool SwapScenes (int a, int b) = 0;
};

/** The transport's two answers. */
class CommandTransport
{
public:
    virtual ~CommandTransport() = default;
    virtual bool ArePortsOpen() const = 0;
    virtual bool IsCommunicationPaused() const = 0;
};

/** The main window's share of the commands. */
class CommandWindow
{
public:
    virtual ~CommandWindow() = default;
    virtual void ShowFullScreen() = 0;
    virtual void ShowNormalSize() = 0;
    virtual void RequestPauseToggle() = 0;
    /** Queues a window action unless it is queued already. */
    virtual void QueueAction (int action) = 0;
    virtual bool ReopenMidiInput() = 0;
    virtual bool ReopenMidiOutput() = 0;
    virtual void ShowAboutBox() = 0;
    virtual void ApplyTooltipSetting (bool on) = 0;
    /** The device list scans (the tick leaves the ports alone) or is closed. */
    virtual void SetEnumeratorOpen (bool open) { juce::ignoreUnused (open); }
};

/** The main content and the panels it holds, as the rules and handlers see them.
    Every answer defaults to what a placeholder panel gives: nothing showing, nothing
    selected; every request defaults to nothing. */
class CommandPanels
{
public:
    virtual ~CommandPanels() = default;

    virtual bool IsDialogVisible() const { return false; }
    virtual bool IsLibrarianVisible() const { return false; }
    virtual bool IsSequencerVisible() const { return false; }
    virtual bool IsPerformPanelVisible() const { return false; }
    /** The block editor's block id, 0 for none. */
    virtual int GetEditorBlockId() const { return 0; }
    /** The grid's selected tile; false when none is selected. */
    virtual bool GetSelectedCell (int& row, int& column) const { juce::ignoreUnused (row, column); return false; }
    virtual int GetSelectedBlockId() const { return 0; }
    virtual bool CellHasCables (int cell) const { juce::ignoreUnused (cell); return false; }
    /** The block editor's name of a channel of the block; empty when none. */
    virtual juce::String GetChannelName (int blockId, int channel) const { juce::ignoreUnused (blockId, channel); return {}; }
    virtual bool HasLibrarySelection() const { return false; }
    virtual bool CanUndo() const { return false; }
    virtual bool CanRedo() const { return false; }
    /** The strip's preset-name editor is open. */
    virtual bool IsPresetNameBeingEdited() const { return false; }
    /** What saves a preset read of `kind` to its file (the strip's); none without a strip. */
    virtual OpCompletion PresetFileWriter (int kind) { juce::ignoreUnused (kind); return {}; }

    virtual LIBRARIAN_STATE GetLibrarianState() const { return {}; }

    /** The main content itself, for a request that must find out later whether it is
        still there; null without one. */
    virtual juce::Component* GetContentComponent() { return nullptr; }
    /** Carries a command message to the main content on a later turn of the loop. */
    virtual void PostCommandMessage (int commandId) { juce::ignoreUnused (commandId); }
    virtual void InsertBlockAtSelection (int blockId) { juce::ignoreUnused (blockId); }
    virtual void ShowLibrarianAuditionHelp() {}
    /** One of the librarian's Browser-menu commands. */
    virtual void RunLibrarianCommand (int commandId) { juce::ignoreUnused (commandId); }

    // The control strip's editors.
    virtual void EditPresetName() {}
    virtual void EditPresetNumber() {}
    virtual void EditSceneName() {}
    virtual void EditSceneNumber() {}
    virtual void CancelEditing() {}

    // The grid.
    virtual void DeleteSelectedBlock() {}
    virtual void ResetSelectedBlock() {}
    virtual void DisconnectSelectedBlock() {}
    virtual void SetGridFocus (bool on) { juce::ignoreUnused (on); }
    virtual bool GetShowBlockInfo() const { return false; }
    virtual void SetShowBlockInfo (bool on) { juce::ignoreUnused (on); }

    // The block editor. slot 0-9 of a row of performance controls (global or per preset).
    virtual void ChangePage (int direction) { juce::ignoreUnused (direction); }
    virtual void SaveToLibrary (bool saveAs) { juce::ignoreUnused (saveAs); }
    virtual void RenameLibraryEntry() {}
    virtual void DeleteLibraryEntry() {}
    virtual void ShowLibraryFolder() {}
    virtual void AddPerformControl (int slot, bool globalRow) { juce::ignoreUnused (slot, globalRow); }
    /** A NAM model file for a NAM Player block: its page installs it as a drop on its model box. */
    virtual bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file)
    {
        juce::ignoreUnused (blockId, file);
        return false;
    }

    /** Undo or redo on the first showing panel with an undo history. */
    virtual void Undo() {}
    virtual void Redo() {}
    /** Closes the dialogs when one is up, then shows the preferences. */
    virtual void ShowPreferences() {}

    // Tools.
    /** Closes every dialog, the preferences and device list too; false when the
        librarian keeps a running transfer. */
    virtual bool CloseDialogs() { return true; }
    virtual void ShowTuner (int model) { juce::ignoreUnused (model); }
    /** 0 presets, 1 user cabs, 2 Plenix cabs, 3 NAM models. */
    virtual void ShowManager (int tab) { juce::ignoreUnused (tab); }
    virtual void OpenDeviceList (const juce::String& input, const juce::String& output) { juce::ignoreUnused (input, output); }
    virtual void ShowSongs (int model) { juce::ignoreUnused (model); }
    virtual void ShowIrCapture (int model) { juce::ignoreUnused (model); }
    /** Quick build (2405), foot-controller editors (2406, 2513), scene manager (2407),
        performance controls (2514): closes the panel when it shows, else closes the
        dialogs and the other panels and shows it. */
    virtual void TogglePanel (int commandId) { juce::ignoreUnused (commandId); }
    /** The embedded updater with no file. */
    virtual void OpenUpdater() {}
    /** The preset-leveling window: closes it when it shows, else opens it. */
    virtual void ToggleLeveling (const DEVICE_INFO& info) { juce::ignoreUnused (info); }

    // What the file, picker and block handlers reach.
    virtual PickerSlot* GetPicker() { return nullptr; }
    virtual DeviceEnumerator* GetDeviceList() { return nullptr; }
    virtual bool HasBlockEditor() const { return false; }
    /** The block editor reads a parameter import script; false when it failed. */
    virtual bool ImportParamScript (const juce::File& file) { juce::ignoreUnused (file); return false; }
    /** The bundle importer takes the loaded map (nothing without one). */
    virtual void OpenBundle (const BUNDLE_MAP& map) { juce::ignoreUnused (map); }
    /** The embedded updater with the file pre-loaded. */
    virtual void OpenUpdaterWithFile (const juce::String& path) { juce::ignoreUnused (path); }
    virtual void ShowSharewell (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetBase)
    {
        juce::ignoreUnused (info, caps, presetBase);
    }
    /** The block editor shows the block (ids 1 and 2) on its first page. */
    virtual void ShowBlock (int blockId) { juce::ignoreUnused (blockId); }
    virtual void ClosePanels (bool withPerformView) { juce::ignoreUnused (withPerformView); }
    virtual void ClearGridSelection() {}
    virtual void SelectBlock (int blockId) { juce::ignoreUnused (blockId); }
    virtual void SelectBlockWhenReady (int blockId) { juce::ignoreUnused (blockId); }
    virtual void SelectCellWhenReady (int cell) { juce::ignoreUnused (cell); }
};
