/*
 * Doubles for the four roles a command target works with: device, transport, window and panels. A
 * test sets the public fields that serve as answers, runs a command, and compares the text lines
 * that the operations left in `calls`. The device, the window and the panels each keep their own
 * list, so the order between two of them is not recorded. Completions handed to the device are
 * stored and not run; the test runs them when the operation is meant to finish. Recording does not
 * change the answers: after MoveBlock the grid is as it was until the test changes it.
 */
#pragma once

#include "app/commands/CommandTargetRoles.h"
#include "device/family/BlockIds.h"

#include "model/library/BlockLibraryEntry.h"
#include "support/TellDeviceEvent.h"

#include <juce_events/juce_events.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

/** The command target's device role with answers a test sets and every operation
    recorded as one line of text ("BypassBlock -1 1 0"). */
class RecordingCommandDevice final : public CommandDevice
{
public:
    // Answers
    bool nam = false;
    // GetDeviceVersion puts this over info.model, so a test changes the model here and not in
    // `info`.
    uint8_t model = 0x10;
    // While false, GetPresetStatus refuses and GetGridBlocks adds nothing. Place() sets it.
    bool statusValid = false;
    PRESET_STATUS status;
    // Cell states, block states and the grid words in `status` are three separate stores. Place()
    // fills them together; a test that writes to one directly has to keep the others in step.
    std::map<int, BLOCK_STATE> cells;  // by cell index
    std::map<int, BLOCK_STATE> blocks; // by block id
    int blockClipboard = 0, channelClipboard = 0;
    // Empty at first, so FindFreeInstance finds nothing until a test adds ids.
    std::set<int> available;           // block ids the device offers
    // The answer for effect type 59 alone; SupportsEffectType accepts all other types.
    bool dynamicDistortion = true;
    bool bundles = true;
    bool setLists = true;
    // Reported by GetPresetCount and, cut to 16 bits, as word 4 of GetDeviceLimits.
    int presetCount = 512;
    // The current channel by block id, for GetBlockChannel. Place() does not fill it, so after
    // placing a block with channel 2 GetBlockChannel still fails until the test sets an entry
    // here.
    std::map<int, uint32_t> channels;
    // Changes just the return value of GetDeviceLimits; the record is filled either way.
    bool capsValid = true;
    juce::StringArray presetNames;
    std::map<int, juce::StringArray> cabNames;  // by bank
    std::map<int, juce::Array<bool>> cabMarks;  // by bank
    juce::Array<int> userCabBanks;
    juce::Array<NAM_SLOT_INFO> namSlots;
    int namSlotCount = 0;
    juce::String presetSceneList;
    juce::String updateProgress;
    // When false the call is still recorded, so a test can tell a refused request from one that
    // was not made. insertQueued and presetChangeStarts work the same way.
    bool updateQueued = true;                    // UpdateAllPresets' answer
    bool insertQueued = true;                    // InsertBlock's answer
    // False makes FindInstanceForCell fail even with an instance free; FindFreeInstance does not
    // look at it.
    bool roomInCell = true;                      // FindInstanceForCell finds one
    // Whole dumps, because the line in `calls` has room for their size alone.
    juce::Array<juce::MemoryBlock> pastedPresets;
    // -1 until a block is pasted, and again after a paste without an entry. PasteChannel leaves it
    // alone.
    int pastedEntryRecords = -1; // the modifier records of the last entry pasted
    // Held until the test invokes it with a result of its choice; a second request replaces it.
    OpCompletion presetDataDone;                 // the last RequestPresetData's completion
    OpCompletion presetChangeDone;               // the last ChangePreset's completion
    bool presetChangeStarts = true;              // ChangePreset's answer
    DeviceEvents events;
    DEVICE_INFO info = [] { DEVICE_INFO i; i.model = 0x10; i.major = 9; return i; }();
    bool versionValid = true;
    // GetDeviceVersion hands these out as extra2 and extra3, whatever `info` holds there.
    uint32_t usbMajor = 0, usbMinor = 0;  // the identity's USB firmware words
    // The return value of GetRequiredUsbFirmware, which fills in both numbers even when this is
    // false.
    bool usbRequired = false;             // the capture tool names a USB firmware
    int requiredUsbMajor = 0, requiredUsbMinor = 0;

    // Operations in the order they were made, with flags as 1 or 0: SetChannel (58, 2, true) adds
    // "SetChannel 58 2 1".
    juce::StringArray calls;

    /** Posts the code and tells it, as the window's tick does. */
    void Tell (int code) { TellDeviceCode (events, code); }

    /** Puts the block in the cell of the grid words and of the cell states. */
    void Place (int cell, int blockId, int channel = 0, int channelCount = 1)
    {
        // The cell must be a valid index of status.cells. Placing a block a second time does not
        // empty its first cell, and the block's own state is then the one of the later call.
        statusValid = true;
        status.cells[cell] = (uint32_t) blockId;
        BLOCK_STATE state;
        state.words[0] = (uint32_t) blockId;
        state.words[4] = (uint32_t) channel;
        // GetCellState and GetBlockState hand out this record, with the channel in word 4 and the
        // number of channels in word 6.
        state.words[6] = (uint32_t) channelCount;
        cells[cell] = state;
        blocks[blockId] = state;
    }

    bool IsNamSupported() override { return nam; }
    uint8_t GetModel() const override { return model; }
    bool GetPresetStatus (PRESET_STATUS& out) const override
    {
        // On failure `out` keeps what the caller had in it.
        if (statusValid)
            out = status;
        return statusValid;
    }
    bool GetCellState (int cell, BLOCK_STATE& out) const override { return Find (cells, cell, out); }
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override { return Find (blocks, blockId, out); }
    int GetBlockClipboardType() const override { return blockClipboard; }
    int GetChannelClipboardType() const override { return channelClipboard; }
    void GetGridBlocks (juce::Array<int32_t>& out) const override
    {
        if (! statusValid)
            return;
        // One entry for each grid word, in cell order and with empty cells included, so in an
        // array passed in empty the index is the cell.
        for (auto word : status.cells)
            out.add ((int32_t) word);
    }
    bool IsBlockAvailable (uint16_t blockId) const override { return available.count (blockId) != 0; }
    // The grid never refuses a block here; a test that needs a refusal uses roomInCell or
    // insertQueued.
    bool CanPlaceBlock (uint16_t, const juce::Array<int32_t>&) override { return true; }
    bool FindFreeInstance (int effectType, uint16_t& blockId) const override
    {
        // Takes the first id of the type that is both available and not yet in the grid. With ids
        // 10 and 11 available and 10 placed, the answer is 11. When none is left, blockId stays
        // untouched.
        juce::Array<uint16_t> ids;
        GetEffectIdsOfType (effectType, ids);
        for (auto id : ids)
            if (available.count (id) != 0 && ! InGrid (id))
                return blockId = id, true;
        return false;
    }
    bool FindInstanceForCell (int effectType, uint16_t& blockId) override
    {
        // The flag is asked first, so a refusal leaves blockId as it was.
        return roomInCell && FindFreeInstance (effectType, blockId);
    }
    bool SupportsEffectType (int effectType) override { return effectType != 59 || dynamicDistortion; }
    bool SupportsPresetBundles (juce::String& reason) override
    {
        // The reason is written on refusal only; otherwise the caller's text stays.
        if (! bundles)
            reason = "Preset Bundle is not supported by this firmware.";
        return bundles;
    }

    bool SupportsSetLists (juce::String& reason) override
    {
        if (! setLists)
            reason = "Setlists/Songs is not supported by this firmware.";
        return setLists;
    }
    bool GetDeviceVersion (DEVICE_INFO& out) const override
    {
        // The copy comes first, because the three fields after it replace parts of it.
        out = info;
        out.model = model;
        out.extra2 = usbMajor;
        out.extra3 = usbMinor;
        return versionValid;
    }
    bool GetRequiredUsbFirmware (int& major, int& minor) override
    {
        major = requiredUsbMajor;
        minor = requiredUsbMinor;
        return usbRequired;
    }

    bool RequestPresetData (int bank, int preset, int kind, OpCompletion done) override
    {
        presetDataDone = std::move (done);
        return Call ("RequestPresetData", { bank, preset, kind });
    }
    bool ChangePreset (int preset, OpCompletion done) override
    {
        presetChangeDone = std::move (done);
        // Call() stands on the left of && so that the line is recorded even when the answer is
        // false.
        return Call ("ChangePreset", { preset }) && presetChangeStarts;
    }
    int GetPresetCount() const override { return presetCount; }
    void ClearPreset() override { Call ("ClearPreset", {}); }
    void RevertPreset() override { Call ("RevertPreset", {}); }
    void SavePreset (int preset) override { Call ("SavePreset", { preset }); }
    bool QueryLibrary (int blockId) override { return Call ("QueryLibrary", { blockId }); }
    bool UnlinkAllGlobalBlocks() override { return Call ("UnlinkAllGlobalBlocks", {}); }
    void ChangeScene (int scene) override { Call ("ChangeScene", { scene }); }
    bool BypassBlock (int blockId, int state, bool allScenes) override
    {
        // The state is written as given, so a -1 stays visible in the line, as in "BypassBlock -1
        // 1 0" for a block id.
        return Call ("BypassBlock", { blockId, state, allScenes ? 1 : 0 });
    }
    bool MoveBlock (int cell, int kind, int count) override { return Call ("MoveBlock", { cell, kind, count }); }
    bool CopyBlockChannel (int blockId, int source, int destination) override
    {
        return Call ("CopyBlockChannel", { blockId, source, destination });
    }
    bool GetBlockChannel (int blockId, uint32_t& channel) const override
    {
        // Uses find and not [], which would add an entry and is not allowed on a const map.
        auto it = channels.find (blockId);
        if (it == channels.end())
            return false;
        channel = it->second;
        return true;
    }
    bool CopyChannel (int blockId, int channel) override { return Call ("CopyChannel", { blockId, channel }); }
    bool CopyChannelToAll (int blockId, int channel) override { return Call ("CopyChannelToAll", { blockId, channel }); }
    bool CopyBlock (int blockId) override { return Call ("CopyBlock", { blockId }); }
    bool ResetBlock (int blockId) override { return Call ("ResetBlock", { blockId }); }
    void SoftResetAmpChannel (uint16_t blockId) override { Call ("SoftResetAmpChannel", { blockId }); }
    bool LibraryLoad() override { return Call ("LibraryLoad", {}); }
    bool QueryAllParamDefinitions() override { return Call ("QueryAllParamDefinitions", {}); }

    // The object belongs to this device, so the pointer is good for as long as the device lives.
    DeviceEvents* GetEvents() override { return &events; }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override
    {
        out = {};
        out.words[4] = (uint16_t) presetCount;
        return capsValid;
    }
    void SaveEffectDefinitionCache() override { Call ("SaveEffectDefinitionCache", {}); }
    void GetPresetNames (juce::StringArray& out) const override { out.addArray (presetNames); }
    // JUCE gives an empty string for an index outside the list, so an unknown preset has an empty
    // name.
    juce::String GetPresetName (int preset) const override { return presetNames[preset]; }
    bool RefreshPresetNames() override { return Call ("RefreshPresetNames", {}); }
    bool RefreshCabinetNames (bool scratchpadOnly) override { return Call ("RefreshCabinetNames", { scratchpadOnly ? 1 : 0 }); }
    bool RefreshNamModels() override { return Call ("RefreshNamModels", {}); }
    int GetCabNames (int bank, juce::StringArray& names, juce::Array<bool>& marks) override
    {
        // An unknown bank gets an empty entry from the map's [] and so yields no names and a count
        // of 0.
        names.addArray (cabNames[bank]);
        marks.addArray (cabMarks[bank]);
        // A test may list fewer marks than names. Three names with one mark get two more, both
        // false, so that a caller can index both arrays alike.
        while (marks.size() < names.size())
            marks.add (false);
        return cabNames[bank].size();
    }
    void GetUserCabBanks (juce::Array<int>& banks) override { banks.addArray (userCabBanks); }
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const override { out.addArray (namSlots); }
    int GetNamSlotCount() override { return namSlotCount; }
    bool ListPresetAndSceneNames() override { return Call ("ListPresetAndSceneNames", {}); }
    juce::String GetPresetSceneList() const override { return presetSceneList; }
    bool PastePreset (int bank, int preset, const juce::MemoryBlock& dump) override
    {
        // The array keeps its own copy, so the caller's dump may go after the call.
        pastedPresets.add (dump);
        return Call ("PastePreset", { bank, preset, (int) dump.getSize() });
    }
    bool UpdateAllPresets() override { Call ("UpdateAllPresets", {}); return updateQueued; }
    void CancelUpdateAllPresets() override { Call ("CancelUpdateAllPresets", {}); }
    juce::String GetUpdateAllPresetsProgress() const override { return updateProgress; }
    bool PasteBlock (int blockId, const BlockLibraryEntry* entry, bool insertedFirst) override
    {
        // The entry is read during the call and its pointer is not kept. Without an entry both the
        // record count and the id in the line are -1.
        pastedEntryRecords = entry != nullptr ? entry->GetNumRecords() : -1;
        return Call ("PasteBlock", { blockId, entry != nullptr ? (int) entry->GetEntryId() : -1, insertedFirst ? 1 : 0 });
    }
    bool PasteChannel (int blockId, int channel, const BlockLibraryEntry* entry, bool insertedFirst) override
    {
        return Call ("PasteChannel",
                     { blockId, channel, entry != nullptr ? (int) entry->GetEntryId() : -1, insertedFirst ? 1 : 0 });
    }
    // Records the request without placing anything; a test that wants the block in the grid calls
    // Place() itself.
    bool InsertBlock (int cell, int blockId) override { Call ("InsertBlock", { cell, blockId }); return insertQueued; }
    bool SetChannel (int blockId, int channel, bool allScenes) override
    {
        return Call ("SetChannel", { blockId, channel, allScenes ? 1 : 0 });
    }
    bool CopyScene (int source, int mask) override { return Call ("CopyScene", { source, mask }); }
    bool SwapScenes (int a, int b) override { return Call ("SwapScenes", { a, b }); }

private:
    static bool Find (const std::map<int, BLOCK_STATE>& from, int key, BLOCK_STATE& out)
    {
        // A missing key leaves `out` untouched and adds nothing to the map.
        auto it = from.find (key);
        if (it == from.end())
            return false;
        out = it->second;
        return true;
    }
    bool InGrid (int id) const
    {
        // Compares the low 16 bits, so a word of 0x1003A counts as block 0x3A. It does not ask
        // statusValid, so words set by hand count as well.
        for (auto word : status.cells)
            if ((int) (word & 0xFFFF) == id)
                return true;
        return false;
    }
    // Returns true every time, which lets an operation that always succeeds return it directly.
    // Without arguments the line is the bare name.
    bool Call (const char* name, std::initializer_list<int> args)
    {
        juce::String line (name);
        for (auto a : args)
            line << " " << a;
        calls.add (line);
        return true;
    }
};

/** The transport role with settable answers. */
class FixedCommandTransport final : public CommandTransport
{
public:
    // Two independent flags: pausing does not close the ports.
    bool open = true, paused = false;
    bool ArePortsOpen() const override { return open; }
    bool IsCommunicationPaused() const override { return paused; }
};

/** The window role, recording. */
class RecordingCommandWindow final : public CommandWindow
{
public:
    juce::StringArray calls;
    // Kept apart from `calls` and without repeats: queueing 5, 7 and 5 leaves 5, 7.
    juce::Array<int> actions;
    void ShowFullScreen() override { calls.add ("ShowFullScreen"); }
    void ShowNormalSize() override { calls.add ("ShowNormalSize"); }
    void RequestPauseToggle() override { calls.add ("RequestPauseToggle"); }
    void QueueAction (int action) override { actions.addIfNotAlreadyThere (action); }
    // Reopening either port reports success every time.
    bool ReopenMidiInput() override { calls.add ("ReopenMidiInput"); return true; }
    bool ReopenMidiOutput() override { calls.add ("ReopenMidiOutput"); return true; }
    void ShowAboutBox() override { calls.add ("ShowAboutBox"); }
    void ApplyTooltipSetting (bool on) override { calls.add ("ApplyTooltipSetting " + juce::String ((int) on)); }
    void SetEnumeratorOpen (bool open) override { calls.add ("SetEnumeratorOpen " + juce::String ((int) open)); }
};

/** Panels with settable answers; requests recorded. */
class FakeCommandPanels final : public CommandPanels
{
public:
    bool dialog = false, librarian = false, sequencer = false, perform = false;
    // The block shown in the editor, independent of selectedBlock, the one selected on the grid.
    int editorBlock = 0;
    bool selected = false;
    int row = 0, column = 0;
    bool cables = false;
    // Indexed by channel from 0 to 3, the same names for all blocks.
    juce::String channelNames[4];
    bool librarySelection = false, undo = false, redo = false, nameEditing = false;
    LIBRARIAN_STATE librarianState;
    juce::StringArray calls;
    int selectedBlock = 0;
    // Not owned, like `picker` and `deviceList` below; null stands for one that is absent.
    juce::Component* content = nullptr; // the main content, when a test has one
    std::vector<std::pair<int, juce::MemoryBlock>> presetFilesWritten; // kind, dump

    juce::Component* GetContentComponent() override { return content; }
    OpCompletion PresetFileWriter (int kind) override
    {
        // Nothing is noted until the completion is run, and then whatever the result says of
        // success. It holds `this`, so the panels must outlive a completion the device still
        // keeps.
        return [this, kind] (const OpResult& result) { presetFilesWritten.push_back ({ kind, result.dump }); };
    }
    bool IsDialogVisible() const override { return dialog; }
    bool IsLibrarianVisible() const override { return librarian; }
    bool IsSequencerVisible() const override { return sequencer; }
    bool IsPerformPanelVisible() const override { return perform; }
    int GetEditorBlockId() const override { return editorBlock; }
    bool GetSelectedCell (int& r, int& c) const override
    {
        // The comma puts both assignments under the one condition; without a selection r and c
        // stay as they were.
        if (selected)
            r = row, c = column;
        return selected;
    }
    int GetSelectedBlockId() const override { return selectedBlock; }
    // One answer for every cell.
    bool CellHasCables (int) const override { return cables; }
    juce::String GetChannelName (int, int channel) const override { return channelNames[channel]; }
    bool HasLibrarySelection() const override { return librarySelection; }
    bool CanUndo() const override { return undo; }
    bool CanRedo() const override { return redo; }
    bool IsPresetNameBeingEdited() const override { return nameEditing; }
    LIBRARIAN_STATE GetLibrarianState() const override { return librarianState; }
    void EditPresetName() override { calls.add ("EditPresetName"); }
    void EditPresetNumber() override { calls.add ("EditPresetNumber"); }
    void EditSceneName() override { calls.add ("EditSceneName"); }
    void EditSceneNumber() override { calls.add ("EditSceneNumber"); }
    void CancelEditing() override { calls.add ("CancelEditing"); }
    void DeleteSelectedBlock() override { calls.add ("DeleteSelectedBlock"); }
    void ResetSelectedBlock() override { calls.add ("ResetSelectedBlock"); }
    void DisconnectSelectedBlock() override { calls.add ("DisconnectSelectedBlock"); }
    void SetGridFocus (bool on) override { calls.add ("SetGridFocus " + juce::String ((int) on)); }
    void ChangePage (int direction) override { calls.add ("ChangePage " + juce::String (direction)); }
    void SaveToLibrary (bool saveAs) override { calls.add ("SaveToLibrary " + juce::String ((int) saveAs)); }
    void AddPerformControl (int slot, bool global) override
    {
        calls.add ("AddPerformControl " + juce::String (slot) + " " + juce::String ((int) global));
    }
    void Undo() override { calls.add ("Undo"); }
    void Redo() override { calls.add ("Redo"); }
    void PostCommandMessage (int commandId) override { calls.add ("Post " + juce::String (commandId)); }
    void InsertBlockAtSelection (int blockId) override { calls.add ("InsertBlockAtSelection " + juce::String (blockId)); }
    void ShowLibrarianAuditionHelp() override { calls.add ("ShowAuditionHelp"); }
    void RunLibrarianCommand (int commandId) override { calls.add ("Librarian " + juce::String (commandId)); }
    // Recorded first, then answered with `closes`; setting that to false plays dialogs that do not
    // close.
    bool CloseDialogs() override { calls.add ("CloseDialogs"); return closes; }
    void ShowTuner (int model) override { calls.add ("ShowTuner " + juce::String (model)); }
    void ShowManager (int tab) override { calls.add ("ShowManager " + juce::String (tab)); }
    void OpenDeviceList (const juce::String& in, const juce::String& out) override { calls.add ("OpenDeviceList " + in + " " + out); }
    void ShowSongs (int model) override { calls.add ("ShowSongs " + juce::String (model)); }
    void ShowIrCapture (int model) override { calls.add ("ShowIrCapture " + juce::String (model)); }
    void TogglePanel (int commandId) override { calls.add ("TogglePanel " + juce::String (commandId)); }
    void ToggleLeveling (const DEVICE_INFO& info) override { calls.add ("ToggleLeveling " + juce::String (info.model)); }
    void ShowPreferences() override { calls.add ("ShowPreferences"); }
    void OpenUpdater() override { calls.add ("OpenUpdater"); }
    PickerSlot* GetPicker() override { return picker; }
    DeviceEnumerator* GetDeviceList() override { return deviceList; }
    bool HasBlockEditor() const override { return blockEditor; }
    bool ImportParamScript (const juce::File& file) override
    {
        // The file name alone, so that the expected line does not depend on the folder a test
        // uses.
        calls.add ("ImportParamScript " + file.getFileName());
        return scriptImports;
    }
    void OpenBundle (const BUNDLE_MAP&) override { calls.add ("OpenBundle"); }
    void OpenUpdaterWithFile (const juce::String& path) override
    {
        // juce::File expects an absolute path here.
        calls.add ("OpenUpdaterWithFile " + juce::File (path).getFileName());
    }
    void ShowSharewell (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int base) override
    {
        // Word 4 is where the device above puts its preset count, so the line shows that count
        // between the model and the base.
        calls.add ("ShowSharewell " + juce::String (info.model) + " " + juce::String (caps.words[4]) + " "
                   + juce::String (base));
    }
    void ShowBlock (int blockId) override { calls.add ("ShowBlock " + juce::String (blockId)); }
    void ClosePanels (bool perform) override { calls.add ("ClosePanels " + juce::String ((int) perform)); }
    void ClearGridSelection() override { calls.add ("ClearGridSelection"); }
    void SelectBlock (int blockId) override { calls.add ("SelectBlock " + juce::String (blockId)); }
    void SelectBlockWhenReady (int blockId) override { calls.add ("SelectBlockWhenReady " + juce::String (blockId)); }
    void SelectCellWhenReady (int cell) override { calls.add ("SelectCellWhenReady " + juce::String (cell)); }
    bool closes = true;
    PickerSlot* picker = nullptr;
    DeviceEnumerator* deviceList = nullptr;
    bool blockEditor = false, scriptImports = true;

    /** Selects the tile at the cell. */
    void Select (int cell, int blockId)
    {
        // Cells are numbered down the columns: with 4 rows, cell 9 would be row 1, column 2. This
        // changes the panels alone; the device learns of the block through its own Place().
        selected = true;
        row = cell % kGridRows;
        column = cell / kGridRows;
        selectedBlock = blockId;
    }
};
