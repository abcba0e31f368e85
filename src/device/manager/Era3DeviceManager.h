#pragma once

#include "device/presets/BUNDLE_MAP.h"
#include "device/manager/DeviceManagerThread.h"
#include "device/family/DeviceRecords.h"
#include "device/manager/ContentService.h"
#include "device/manager/DeviceEvents.h"
#include "device/manager/DeviceIdentity.h"
#include "device/manager/DeviceManagerCodes.h"
#include "device/manager/DeviceTransport.h"
#include "device/manager/NamDevice.h"
#include "device/manager/NamSlotList.h"
#include "device/manager/OperationQueue.h"
#include "device/manager/OperationStarter.h"
#include "device/manager/PedlService.h"
#include "device/manager/PresetBundleDevice.h"
#include "device/manager/PresetCabBundleThread.h"
#include "device/manager/PolledDeviceState.h"
#include "device/manager/PollingResultsCopy.h"
#include "device/family/PedlRecords.h"
#include "device/family/PedlSwitchFunctions.h"
#include "device/manager/PresetStateMachine.h"
#include "device/manager/SceneService.h"
#include "device/manager/starters/GridStarters.h"
#include "device/manager/starters/PresetStarters.h"
#include "device/manager/steps/JobHandover.h"
#include "device/manager/steps/OperationSteps.h"
#include "device/manager/steps/ReplyDispatcher.h"
#include "device/manager/steps/StepActions.h"
#include "device/manager/ProgressDisplay.h"
#include "device/manager/ops/DeviceOps.h"
#include "device/manager/ops/OpResult.h"
#include "device/manager/roles/CabOps.h"
#include "device/manager/roles/DefinitionsRead.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "device/manager/roles/PresetOps.h"
#include "device/link/ParamMessageCodec.h"
#include "model/library/BlockLibraryEntry.h"
#include "model/settings/MostRecentPresetList.h"

#include <juce_events/juce_events.h>

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class BlockLibraryManager;
class DeviceInUseLock;
class EffectManager;
class Era3GlobalConfiguration;
class PresetTranslator;
class SysExTransaction;

namespace juce
{
class PopupMenu;
}

/** The services the device manager uses; none is owned and any may be null, in which
    case what needs it does nothing (no transport: nothing is sent). */
struct DEVICE_MANAGER_SERVICES
{
    DeviceTransport* transport = nullptr;
    DeviceInUseLock* deviceLock = nullptr;
    EffectManager* effectManager = nullptr;
    Era3GlobalConfiguration* config = nullptr;
    BlockLibraryManager* blockLibrary = nullptr;
    /** Shows or hides the application's wait cursor; the manager knows no UI. */
    std::function<void (bool busy)> busyIndicator;
};

/** The application's model of the connected third-generation device: the table of
    named operations with their queue, and the roles it hands out. The work of the
    operations sits in classes of their own that it owns: the step executor and each
    step's action (steps/), the reply dispatcher, the preset and grid starters
    (starters/) and the jobs' clipboard hand-over. None of them sees the manager whole:
    each gets the hooks interface it names (implemented here, privately) and references
    to the records it reads or changes. What it knows of the device lives in
    members with one job each (identity, polled state, NAM slots, notification); the
    methods here pass on to them. The roles whose state is their own are services it
    owns and hands out (Scenes, Pedl, Content).
    Abstract: the model class answers the model-specific queries. One per process;
    everything runs on the message thread except where a method says otherwise. */
class Era3DeviceManager : public juce::ChangeBroadcaster,
                          public VEXL_NAM::NamDevice,
                          public DeviceStatus,
                          public DefinitionsRead,
                          public DeviceModel,
                          public PresetOps,
                          public GridOps,
                          public CabOps,
                          private OperationStepHooks,
                          private StepActionHooks,
                          private ReplyHooks
{
public:
    explicit Era3DeviceManager (const DEVICE_MANAGER_SERVICES& services);
    ~Era3DeviceManager() override;

    // Model-specific operations ----------------------------------------------------
    void RequestBlockRefresh (uint16_t blockId) override = 0;
    virtual void SoftResetAmpChannel (uint16_t blockId) = 0;
    virtual bool SupportsBlockSets() { return false; }
    virtual bool SupportsPatchSets() { return false; }
    virtual bool GetTunerParam (uint16_t& effectId, uint16_t& paramId);
    virtual bool GetPedlSwitchParams (uint16_t& effectA, uint16_t& paramA, uint16_t& effectB, uint16_t& paramB);
    virtual bool SupportsLayoutLinkView (juce::String& message);
    virtual bool GetPedlValueName (int category, int function, int valueIndex, juce::String& text);
    virtual const PEDL_CATEGORY* GetPedlCategory (int category);
    virtual bool SupportsSceneManager (juce::String& message);
    virtual bool SupportsSceneSwap (juce::String& message);
    bool SupportsPerformanceView (juce::String& message) override;
    bool HasThirdUserCabBank() override { return false; }
    bool SupportsPlenixScratchpad() override { return false; }
    bool HasExtendedLegacyBank() override { return false; }
    virtual bool SupportsDeviceName() { return false; }
    virtual bool SupportsCabRenameOnWrite() { return false; }
    virtual bool SupportsPresetBundles (juce::String& message);
    virtual bool SupportsSetLists (juce::String& message);
    virtual bool SupportsDynamicDistortion() { return false; }
    virtual bool SupportsCabSlotNames() { return false; }
    bool SupportsNamPlayer() override { return false; }
    int GetNamSlotCount() override { return 0; }
    /** The NAM slot number that stands for the scratch slot; 0 without NAM models. */
    int GetNamScratchSlot() override { return 0; }
    virtual bool GetMinUsbFirmwareForNamCapture (int& major, int& minor);
    bool SupportsAmpSoftReset() override { return false; }
    bool GetEditorRefreshParam (uint16_t& effectId, uint16_t& paramId) override;
    bool IsFirmwareAbove30() override { return false; }
    bool SupportsMetronome() override { return false; }
    virtual bool GetNamCaptureParam (uint16_t& paramId);
    bool IsNamSupported() override { return false; }
    int GetUserCabBank3Size() override { return 0; }
    bool CanInstallNamModels() override { return false; }
    virtual bool GetPedlExtraParam (uint16_t& paramId);
    /** At most two amplifiers and two NAM players, never two amplifiers with a NAM
        player, once the model has NAM players; `cells` are the grid's 84 words. */
    virtual bool CanPlaceBlock (uint16_t blockId, const uint32_t* cells, int cell);
    bool KnowsCabBanks() override { return false; }
    bool HasTwoUserCabBanks() override { return false; }
    bool HasUserCabNameLists() override = 0;
    bool GetCabName (int bank, int index, juce::String& name, int32_t& code) override = 0;
    int GetCabBankNames (int bank, juce::StringArray& names, juce::Array<int32_t>& codes,
                         juce::Array<int16_t>& slotIds) override = 0;
    bool GetCabBankName (int bank, bool shortName, juce::String& text) override = 0;
    bool IsWritableCabBank (int bank) override = 0;
    bool IsUserCabBank (int bank) override = 0;
    bool IsScratchpadBank (int bank) override = 0;
    bool IsPlenixBank (int) override { return false; }
    /** Whether function 27 empties a user cab slot on the connected firmware. */
    virtual bool CanClearCabSlots() { return false; }
    void GetWritableCabBanks (bool withUserBanks, bool withThirdBank, bool withScratchpad,
                              juce::Array<int32_t>& banks) override = 0;
    virtual void SetCabName (int bank, int index, const juce::String& name, int32_t code) = 0;
    virtual int FindEmptyCabSlot (int bank, int firstIndex) = 0;
    virtual int ConvertCabCode (int rawValue) = 0;
    virtual bool ConvertCabIr (int bank, int slot, const juce::MemoryBlock& ir, bool updateName,
                               juce::MemoryBlock& sysex) = 0;
    bool ExportUserCab (int bank, int slot, OpCompletion done = {}) override = 0;
    /** A new polling or job thread of the model (not started). */
    std::unique_ptr<DeviceManagerThread> CreatePollingThread (const DEVICE_INFO& info,
                                                              const juce::String& name) override = 0;
    void DispatchReply() override { m_replies.Dispatch(); }
    void UpdateBlockAvailability() override;
    bool OnDeviceLimitsReply (SysExTransaction* transaction) override { return m_replies.ReadDeviceLimits (transaction); }
    bool OnParameterReply (SysExTransaction* transaction) override { return m_replies.ReadParameterReply (transaction); }

    // Lifecycle and notification ---------------------------------------------------
    /** Asks the polling and job threads to exit and waits 4000 ms for each. */
    void StopAllThreads();
    void AddDeviceDescriptor (const DEVICE_DESCRIPTOR& descriptor);
    /** Posts the code: a notice, or for an operation's begin or end code (as a test
        posts them) that operation's event. Any thread. */
    void SetNotification (int32_t code, uint8_t status1, uint8_t status2) override;
    /** The events in order; listeners add themselves here (message thread). */
    DeviceEvents& GetEvents() override { return m_events; }
    /** The tick's turn: delivers the oldest event to the event listeners; when there was
        one, the tick sends the change message next, and calls again until false. */
    bool TakeNotificationPending();
    bool IsNotificationPending() const;
    bool IsCommunicationEnabled() const override;
    void SetCommunicationEnabled (bool enabled);
    bool IsBlockAvailable (uint16_t blockId) const override;
    /** The front operation has run its first step. */
    bool IsOperationActive() const;
    /** An operation waits or runs. */
    bool IsOperationQueued() const;
    /** Writes the effect catalogue's definition cache for the connected firmware when
        any value list changed. */
    void SaveEffectDefinitionCache();

    // Device identity and status (copies; false while a record is not valid) --------
    uint8_t GetModel() const override { return m_identity.GetModel(); }
    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const override;
    bool GetDeviceLimits (DEVICE_CAPS& out) const override;
    void GetDeviceName (juce::String& out) const override { out = m_identity.GetName(); }
    bool IsGlobalOptionSet() const override;
    bool GetPresetStatus (PRESET_STATUS& out) const override;
    bool GetCurrentPreset (int32_t& out) const override;
    bool GetCurrentPresetName (juce::String& out) const override;
    bool GetCurrentScene (uint32_t& out) const override;
    /** Block 0 gives a zero record; other ids need the status and a grid cell. */
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override;

    // Grid queries (answers from the polled records, never from the device) ----------
    bool GetCellState (int cell, BLOCK_STATE& out) const override;
    /** Moves on whenever the polled status or block states are stored. */
    uint32_t GetPolledGeneration() const override { return m_polledState.GetGeneration(); }
    bool GetDefinitionsProgress (int& done, int& total) const override;
    bool GetBlockChannel (int blockId, uint32_t& channel) const override;
    /** The 84 grid words with their connection bits; out untouched without a status. */
    void GetGridBlocks (juce::Array<int32_t>& out) const override;
    int FindGridCell (int blockId) const override;
    /** Appends the cells feeding `cell` and those it feeds; true when any was found. */
    bool GetCellCables (int cell, juce::Array<int>& inputs, juce::Array<int>& outputs) const override;
    bool FindFreeInstance (int effectType, uint16_t& blockId) const;
    bool FindInstanceForCell (int effectType, uint16_t& blockId, int cell);

    // Names ----------------------------------------------------------------------------
    void GetPresetName (int preset, juce::String& out) const;
    void GetPresetNames (juce::StringArray& out, bool withLiveName) const;
    void SetPresetNameInList (int preset, const juce::String& name);
    void ClearPresetNameList() override;
    void ClearCabNameLists() override;
    /** Forgets the polled status and block states and empties the NAM model names (block
        206), so nothing read from the previous device or preset is shown again. */
    void ResetStatusCache() override;

    // NAM model slots and installs -------------------------------------------------------
    /** Slot n, or for n = the slot count the model in the edit buffer when known. */
    bool GetNamSlot (int n, NAM_SLOT_INFO& out) const override;
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const override;
    /** Replaces the edit buffer's record when there is one, and its name in the list. */
    bool SetNamSlot (const NAM_SLOT_INFO& record) override;
    bool SetNamSlotInfo (int n, const NAM_SLOT_INFO& record);
    bool RefreshNamModels() override;
    bool DownloadNamData (const juce::MemoryBlock* data) override;
    bool IsDownloadBusy() const override { return m_opDownload.IsActive(); }
    bool DidLastDownloadComplete() const override { return m_opDownload.GetResult() == OPERATION_COMPLETED; }
    double GetDownloadProgress() const override;
    void SetNamCaptureMode (bool on) override;
    bool InstallNamModel (const NAM_MODEL_RECORD& model) override;
    bool InstallNamFile (const juce::File& file, NAM_FILE_INFO* info) override;
    bool InstallNamDump (const juce::MemoryBlock* dump) override;
    int32_t GetCabChannelCount() const;
    void GetPresetSceneList (juce::String& out) const { out = m_reads.presetSceneList; }
    /** Bank 0-3 slot names, when the model has them; out is emptied first. */
    bool GetCabSlotName (int bank, int slot, juce::String& out);
    const MostRecentPresetList& GetRecentPresets() const override { return m_recentPresets; }
    void SaveRecentPresets (juce::String& out) const { out = m_recentPresets.ToString(); }
    void LoadRecentPresets (const juce::String& text)
    {
        m_recentPresets.FromString (text);
        m_resultsCopy.Forget();
    }
    void ClearRecentPresets() override
    {
        m_recentPresets.Clear();
        m_resultsCopy.Forget();
    }

    // Roles held apart: each service owns what its role holds ----------------------------
    /** The scene and tempo starters. */
    SceneOps& Scenes() { return m_scenes; }
    /** The foot controller's layout and switch starters and their clipboards. */
    PedlOps& Pedl() { return m_pedl; }
    /** The block library, block and channel clipboards, cab names and imports, downloads. */
    ContentService& Content() { return m_content; }

    // Operations --------------------------------------------------------------------
    /** Pauses polling, starts the operation and appends it; starters refuse an
        operation that is active, so none is queued twice. */
    void QueueOperation (PresetStateMachine* operation) override;
    int GetNumQueuedOperations() const { return m_operationQueue.GetSize(); }
    /** The named operations in the order of their table. */
    int GetNumOperations() const { return kNumDeviceOps; }
    const PresetStateMachine& GetOperation (int index) const { return m_ops.at ((size_t) index); }
    const PresetStateMachine& GetOperation (DeviceOp op) const { return m_ops[(size_t) op]; }
    /** The per-tick entry; cancelAll while communication is regarded as off. */
    void ProcessOperations (bool cancelAll);

    // Starters (message thread): each refuses its operation while it is active, queues
    // it and writes its arguments; false (or nothing done) is a refusal, never shown.
    // The completion, when given, hears once how the operation ended (OpResult.h); a
    // refused start never calls it.
    bool QueryDeviceName (OpCompletion done = {}) override;
    bool QueryAllParamDefinitions (OpCompletion done = {});
    bool RefreshPresetNames (OpCompletion done = {}) override;
    /** With askIfEdited, an edited preset is only left when the user says OK. */
    bool ChangePreset (int preset, bool askIfEdited, OpCompletion done = {}) override
    {
        return m_presetStarters.ChangePreset (preset, askIfEdited, std::move (done));
    }
    void RevertPreset (OpCompletion done = {}) override { m_presetStarters.RevertPreset (std::move (done)); }
    void ClearPreset (OpCompletion done = {}) override;
    void SetPresetName (const juce::String& name, OpCompletion done = {}) override
    {
        m_presetStarters.SetPresetName (name, std::move (done));
    }
    void SavePreset (int preset, OpCompletion done = {}) override { m_presetStarters.SavePreset (preset, std::move (done)); }
    /** kind 0 export to SysEx, 2 preset data, 3 snapshot, 4 template, 5 bundle. */
    bool RequestPresetData (int bank, int preset, int kind, OpCompletion done = {}) override
    {
        return m_presetStarters.RequestPresetData (bank, preset, kind, std::move (done));
    }
    bool PastePreset (int bank, int preset, const juce::MemoryBlock* dump, OpCompletion done = {}) override
    {
        return m_presetStarters.PastePreset (bank, preset, dump, std::move (done));
    }
    bool ImportPresetBundle (const BUNDLE_MAP* map, OpCompletion done = {}) override
    {
        return m_presetStarters.ImportPresetBundle (map, std::move (done));
    }
    /** Makes the device as a bundle export or import talks to it, one exchange at a time on
        the bundle thread; without one (or when it makes none) those operations fail. */
    using BundleDeviceFactory = std::function<std::unique_ptr<PresetBundleDevice>()>;
    void SetBundleDeviceFactory (BundleDeviceFactory factory) { m_bundle.deviceFactory = std::move (factory); }
    /** The bundle the last Export Preset Bundle read (or the one to import). Message thread. */
    const BUNDLE_MAP& GetBundleMap() const { return m_bundle.map; }
    bool DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done = {}) override
    {
        return m_gridStarters.DeleteBlocks (cells, std::move (done));
    }
    bool DeleteBlock (int cell, OpCompletion done = {}) override { return m_gridStarters.DeleteBlock (cell, std::move (done)); }
    bool InsertBlock (int cell, int blockId, OpCompletion done = {}) override
    {
        return m_gridStarters.InsertBlock (cell, blockId, std::move (done));
    }
    bool InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done = {}) override
    {
        return m_gridStarters.InsertBlocks (insertions, std::move (done));
    }
    /** Block id -1 bypasses every block of the current scene. */
    bool BypassBlock (int blockId, int state, bool allScenes, OpCompletion done = {}) override
    {
        return m_gridStarters.BypassBlock (blockId, state, allScenes, std::move (done));
    }
    bool SetChannel (int blockId, int channel, bool allScenes, OpCompletion done = {}) override
    {
        return m_gridStarters.SetChannel (blockId, channel, allScenes, std::move (done));
    }
    bool ResetBlock (int blockId, OpCompletion done = {}) override { return m_gridStarters.ResetBlock (blockId, std::move (done)); }
    /** Each entry's value: 1 connects the pair, 2 disconnects it. */
    bool ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done = {}) override
    {
        return m_gridStarters.ConnectBlocks (connections, std::move (done));
    }
    bool SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done = {}) override
    {
        return m_gridStarters.SwapBlocks (blockId, first, second, flag, std::move (done));
    }
    /** Selects the cell and sends the move code `count` times, one step each: 0/1 the
        block left/right, 2/3 up/down, 4/5 the cell's column left/right, 6/7 its row up/down. */
    bool MoveBlock (int cell, int code, int count, OpCompletion done = {}) override
    {
        return m_gridStarters.MoveBlock (cell, code, count, std::move (done));
    }
    bool UnlinkAllGlobalBlocks (OpCompletion done = {}) { return m_gridStarters.UnlinkAllGlobalBlocks (std::move (done)); }
    bool BatchSetParameter (const juce::Array<int32_t>& presets, int value, const PARAM_SET& param, OpCompletion done = {}) override
    {
        return m_gridStarters.BatchSetParameter (presets, value, param, std::move (done));
    }
    bool UpdateAllPresets (OpCompletion done = {}) override { return m_presetStarters.UpdateAllPresets (std::move (done)); }
    void GetUpdateAllPresetsProgress (juce::String& out) const { m_presetStarters.GetUpdateAllPresetsProgress (out); }
    void CancelUpdateAllPresets() { m_presetStarters.CancelUpdateAllPresets(); }
    bool ListPresetAndSceneNames (OpCompletion done = {}) override;

    // Preset import helpers (message thread and the librarian's worker, one at a time).
    /** Readdresses the dump's header in place to bank and preset. */
    virtual bool SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump)
    {
        return m_presetStarters.RetargetDump (bank, preset, dump);
    }
    /** Fits a dump of another model to the connected one; true leaves it usable. */
    virtual bool TranslatePresetForDevice (juce::MemoryBlock& dump) { return m_presetStarters.TranslateDump (dump); }
    /** The shared translator; not owned, may be null (dumps are then left as they are). */
    void SetPresetTranslator (PresetTranslator* translator) { m_presetStarters.SetTranslator (translator); }

    // Requests and replies ------------------------------------------------------------
    SysExTransaction* SendRequest (const juce::MidiMessage& message, int flags, int timeoutMs)
    {
        return m_replies.Send (message, flags, timeoutMs);
    }
    SysExTransaction* SendPresetDumpRequest (int bank, int preset, int flags)
    {
        return m_replies.SendPresetDump (bank, preset, flags);
    }
    SysExTransaction* SendCabDumpRequest (int cab, int flags) { return m_replies.SendCabDump (cab, flags); }
    bool OnFirmwareVersionReply (SysExTransaction* transaction) override { return m_replies.ReadFirmwareVersion (transaction); }
    int GetNumQueuedReplies() const { return (int) m_replyQueue.size(); }

    // Polling ---------------------------------------------------------------------------
    /** Queues Initialization (true only then) and replaces the polling thread. */
    bool StartPollingThread();
    void EnableStatusPolling (bool on);
    void EnableBlockStatePolling (bool on);
    void CopyPollingResults() override;
    /** Starts identification again; marks a requery while it runs. */
    bool Resync();
    void TakeCabNamesFromJob() override;
    void TakeNamSlotsFromJob() override;
    void ClearNamSlots() override;
    void GetCabNames (juce::Array<NAME_ENTRY>& out) const { out = m_cabNames; }
    bool IsInsertFailedBlock (int blockId) override;
    /** The device's first refusal during the last "Insert Block" (0 none, 2 no room for
        the block type, 7 not enough CPU), reset when one is queued; read at its end code. */
    int32_t GetInsertResult() const override { return m_inserts.failure; }

    /** The bar the long operations show, fill and hide; null for none. Not owned: its
        owner clears it before the bar goes. Message thread. */
    void SetProgressBar (ProgressDisplay* bar) { m_progressBar = bar; }
    ProgressDisplay* GetProgressBar() const { return m_progressBar; }

protected:
    // Calls into other subsystems, virtual so that a test can watch them. Those whose
    // owners are not part of the device manager yet (progress bar, preset
    // translation, bundle thread, clipboard jobs) do the least here.
    /** Settings' polling pause counter: false pauses, true resumes. */
    void AdjustPollingPause (bool resume) override;
    /** Settings' polling interval `index` (0 status, 1 block states, 2 the results
        copy); 0 while polling is stopped or paused. */
    uint32_t GetPollInterval (int index) const override;
    void ShowProgress (double value, const juce::String& text) override;
    void HideProgress() override;
    /** The wait cursor, through the services' busy indicator. */
    void SetBusy (bool busy) override;
    /** Effect catalogue: a value the device reported, for the block's channel. */
    void SetParamDefinition (int channel, int effectId, int paramId, int action, float value,
                             int position, const juce::String& text) override;
    virtual void RemoveBlockRefs (int blockId);
    /** Device lock, without an alert; true when this application now holds it. */
    bool AcquireDeviceLock (int modelId, const juce::String& inputPort, const juce::String& outputPort) override;
    /** Inputs and results of the job steps that carry block-library entries, foot-
        controller layouts and switches. */
    void GiveJobInputs (int step, PresetStateMachine& op, DeviceManagerThread& thread) override
    {
        m_jobHandover.GiveInputs (step, op, thread);
    }
    void TakeJobResults (int step, PresetStateMachine& op, DeviceManagerThread& thread) override
    {
        m_jobHandover.TakeResults (step, op, thread);
    }
    /** The NAM dump codec of the content files, for the installs (bank 127 slot 0 and
        the device's model); a test puts its own in their place. */
    virtual bool BuildNamUpload (const NAM_MODEL_RECORD& model, int bank, int slot, uint8_t deviceModel,
                                 juce::MemoryBlock& out);
    virtual bool ConvertNamFile (const juce::File& file, int bank, int slot, uint8_t deviceModel,
                                 juce::MemoryBlock& out, NAM_FILE_INFO* info);
    virtual bool RetargetNamDump (const juce::MemoryBlock& dump, int bank, int slot, uint8_t deviceModel,
                                  juce::MemoryBlock& out);

    // For the step executor and the step actions (steps/)
    void InvalidateIdentity() override;
    /** The operation's begin or end, with its codes as they have always been. */
    void PostOperationEvent (const PresetStateMachine& op, DevicePhase phase, int32_t code, uint8_t status1,
                             uint8_t status2) override;
    void BuildOperationTable();

    DeviceTransport* m_midiProcessing = nullptr;
    BlockLibraryManager* m_blockLibrary = nullptr;
    EffectManager* m_effectManager = nullptr;
    Era3GlobalConfiguration* m_config = nullptr;
    DeviceInUseLock* m_deviceLock = nullptr;
    std::function<void (bool busy)> m_busyIndicator;

    // What the manager knows, each with one job and its own lock; none calls another,
    // so no two of these locks are ever held together.
    DeviceEvents m_events;
    DeviceIdentity m_identity;
    PolledDeviceState m_polledState;
    NamSlotList m_namSlots;
    std::atomic<bool> m_commEnabled { false };

    // Identification in progress: which described model is being tried (message thread).
    IDENTIFICATION_SEARCH m_search;

    // Message thread only.
    BlockAvailability m_blockAvailable {};
    SysExTransaction* m_stepTransaction = nullptr;
    std::deque<SysExTransaction*> m_replyQueue;
    ParamMessageCodec m_codec;
    juce::Array<NAME_ENTRY> m_cabNames;
    READ_RESULTS m_reads;
    MostRecentPresetList m_recentPresets;
    PollingResultsCopy m_resultsCopy { m_polledState, m_recentPresets };
    INSERT_RECORD m_inserts;
    uint32_t m_lastStatusCopyMs = 0;
    bool m_processing = false;
    std::unique_ptr<DeviceManagerThread> m_pollingThread;
    std::unique_ptr<DeviceManagerThread> m_jobThread;
    bool m_cancelUpdateAll = false;
    BUNDLE_TRANSFER m_bundle;

    OperationQueue m_operationQueue;
    /** The named operations, indexed by DeviceOp; DeviceOps.inc lists them. */
    std::array<PresetStateMachine, kNumDeviceOps> m_ops;
    // m_opChangePreset and so on: a name for each operation of the array.
#define RW_DEVICE_OP(id, name, begin, end, steps, flags) PresetStateMachine& m_op##id = m_ops[(size_t) DeviceOp::id];
#include "device/manager/ops/DeviceOps.inc"
#undef RW_DEVICE_OP
    /** How the role services start operations of the table (through Start). */
    OperationStarter m_starter { m_ops, [this] (PresetStateMachine& op, OpCompletion done) { return Start (op, std::move (done)); } };
    SceneService m_scenes { m_starter };
    PedlService m_pedl { m_starter };
    ContentService m_content { m_starter,
                               { [this] { return m_identity.IsVersionValid(); },
                                 [this] (int bank, int slot, const juce::MemoryBlock& ir, juce::MemoryBlock& sysex) {
                                     return ConvertCabIr (bank, slot, ir, true, sysex);
                                 } } };
    /** Starts the operation unless it is active; `done` hears its end. */
    bool Start (PresetStateMachine& op, OpCompletion done = {});
    ProgressDisplay* m_progressBar = nullptr;

    // The work of the table's operations, each in a class of its own that sees only
    // its hooks interface and the state handed to it here (message thread).
    STEP_JOBS m_stepJobs { m_jobThread, m_stepTransaction, m_cancelUpdateAll };
    ReplyDispatcher m_replies { *this,
                                { m_midiProcessing, m_replyQueue, m_identity, m_search, m_polledState, m_codec, m_reads,
                                  m_inserts, m_lastStatusCopyMs } };
    StepActions m_stepActions { *this,
                                m_replies,
                                { m_stepJobs, m_bundle, m_reads, m_search, m_inserts, m_codec, m_midiProcessing,
                                  m_identity, m_polledState, m_blockAvailable, m_config } };
    OperationSteps m_steps { *this,
                             m_stepActions,
                             { m_operationQueue, m_ops, m_stepJobs, m_midiProcessing, m_identity, m_polledState, m_events,
                               m_search, m_reads, m_pollingThread, m_lastStatusCopyMs } };
    GridStarters m_gridStarters { m_starter, m_inserts, m_events };
    PresetStarters m_presetStarters { { m_starter, m_polledState, m_identity, m_config, m_effectManager, m_bundle.map,
                                        m_cancelUpdateAll, m_jobThread } };
    JobHandover m_jobHandover { m_content.Clipboards(), m_pedl };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3DeviceManager)
};
