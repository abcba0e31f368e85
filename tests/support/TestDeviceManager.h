/*
 * Puts a scriptable model under the real Era3 device manager. Model questions are answered from
 * plain public fields, which a test sets before it runs the code that asks. Service hooks note
 * what they were told, and most then pass the call on to the base class, so the real behaviour
 * still runs. The polling pause and the poll intervals are the exception: they come either from
 * the fields here or from the base class, as m_useServices decides at construction. The
 * using-declarations at the end open the base's operations and state, so that a test can queue,
 * inspect and step them directly.
 */
#pragma once

#include "device/manager/Era3DeviceManager.h"

#include "support/PolledRecords.h"

#include <functional>
#include <vector>

/** The device manager with the model's answers reduced to what a test sets, the
    service hooks recorded, and its inner state open to the test. */
class TestDeviceManager final : public Era3DeviceManager
{
public:
    explicit TestDeviceManager (DeviceTransport* transport) : TestDeviceManager (Services (transport)) {}

    /** With services given, the settings and the catalogue take the calls instead of
        the recorders below. */
    explicit TestDeviceManager (const DEVICE_MANAGER_SERVICES& services)
        : Era3DeviceManager (services), m_useServices (services.config != nullptr)
    {
        AddDeviceDescriptor ({ 16, 3, 2, 0 });
    }

    // Static, because it builds the argument of the base constructor before there is an object.
    // Services other than the transport keep the struct's defaults.
    static DEVICE_MANAGER_SERVICES Services (DeviceTransport* transport)
    {
        DEVICE_MANAGER_SERVICES services;
        services.transport = transport;
        return services;
    }

    // Threads are stopped here and not left to the base destructor: by then the overrides and
    // fields of this class are gone, and a running thread could still call or read them.
    ~TestDeviceManager() override { StopAllThreads(); }

    // Model answers
    void RequestBlockRefresh (uint16_t) override {}
    void SoftResetAmpChannel (uint16_t) override {}
    bool SupportsDeviceName() override { return m_supportsDeviceName; }
    bool SupportsNamPlayer() override { return m_supportsNamPlayer; }
    bool IsNamSupported() override { return m_namSupported; }
    bool SupportsDynamicDistortion() override { return m_supportsDynamicDistortion; }
    bool SupportsMetronome() override { return m_supportsMetronome; }
    bool SupportsAmpSoftReset() override { return m_supportsAmpSoftReset; }
    // The two ids are written only when the answer is true; otherwise the caller's variables keep
    // what they held.
    bool GetEditorRefreshParam (uint16_t& effectId, uint16_t& paramId) override
    {
        if (! m_editorRefresh)
            return false;
        effectId = 1;
        paramId = 14654;
        return true;
    }
    bool HasUserCabNameLists() override { return m_hasUserCabNameLists; }
    // From here to ExportUserCab() the model has no cabs to offer: lookups and conversions fail,
    // the bank count is 0, and the output arguments are left untouched.
    bool GetCabName (int, int, juce::String&, int32_t&) override { return false; }
    int GetCabBankNames (int, juce::StringArray&, juce::Array<int32_t>&, juce::Array<int16_t>&) override { return 0; }
    bool GetCabBankName (int, bool, juce::String&) override { return false; }
    bool IsWritableCabBank (int) override { return false; }
    bool IsUserCabBank (int) override { return false; }
    bool IsScratchpadBank (int) override { return false; }
    void GetWritableCabBanks (bool, bool, bool, juce::Array<int32_t>&) override {}
    void SetCabName (int, int, const juce::String&, int32_t) override {}
    int FindEmptyCabSlot (int, int) override { return -1; }
    int ConvertCabCode (int) override { return 255; }
    bool ConvertCabIr (int, int, const juce::MemoryBlock&, bool, juce::MemoryBlock&) override { return false; }
    bool ExportUserCab (int, int, OpCompletion) override { return false; }
    // Every request is counted, also when the test's factory makes the thread, so m_threadsCreated
    // tells how often the manager asked for one.
    std::unique_ptr<DeviceManagerThread> CreatePollingThread (const DEVICE_INFO& info, const juce::String& name) override
    {
        ++m_threadsCreated;
        if (m_threadFactory)
            return m_threadFactory (info, name);
        return std::make_unique<DeviceManagerThread> (info, name);
    }

    int GetNamSlotCount() override { return m_namSlotCount; }
    bool CanInstallNamModels() override { return m_canInstallNam; }
    // The dump is copied out unchanged and only its target is noted, so a test checks the bank,
    // slot and model in m_namTargets and not in the bytes. An empty dump is noted too, but gives
    // false.
    bool RetargetNamDump (const juce::MemoryBlock& dump, int bank, int slot, uint8_t model,
                          juce::MemoryBlock& out) override
    {
        m_namTargets.add ({ bank, slot, model });
        out = dump;
        return dump.getSize() > 0;
    }

    int m_namSlotCount = 0;
    bool m_canInstallNam = false;
    struct NAM_TARGET { int bank, slot; uint8_t model; };
    juce::Array<NAM_TARGET> m_namTargets;
    // Out of the box only the device name is supported; the other features are off until a test
    // turns them on.
    bool m_supportsDeviceName = true;
    bool m_supportsNamPlayer = false;
    bool m_namSupported = false;
    bool m_supportsDynamicDistortion = false;
    bool m_supportsMetronome = false;
    bool m_supportsAmpSoftReset = false;
    bool m_hasUserCabNameLists = false;
    bool m_editorRefresh = false;
    // May stay empty: CreatePollingThread() then makes a plain DeviceManagerThread.
    std::function<std::unique_ptr<DeviceManagerThread> (const DEVICE_INFO&, const juce::String&)> m_threadFactory;
    int m_threadsCreated = 0;

    // Service hooks, recorded
    void AdjustPollingPause (bool resume) override
    {
        if (m_useServices)
            return Era3DeviceManager::AdjustPollingPause (resume);
        // Pauses nest: after two pauses and one resume the count is 1 and polling is still off. A
        // resume too many leaves it at 0, so the next pause still works.
        m_pollingPause = resume ? juce::jmax (0, m_pollingPause - 1) : m_pollingPause + 1;
    }
    uint32_t GetPollInterval (int index) const override
    {
        if (m_useServices)
            return Era3DeviceManager::GetPollInterval (index);
        // An interval of 0 is the answer while paused or stopped, and also for an index outside 0
        // to 2.
        if (m_pollingPause > 0 || m_pollingStopped)
            return 0;
        // Only the third interval follows the refresh rate: a rate of 3 gives 300, while the first
        // two stay at 750 and 500.
        const uint32_t intervals[] = { 750, 500, 100u * (uint32_t) m_refreshRate };
        return index >= 0 && index < 3 ? intervals[index] : 0;
    }
    void ShowProgress (double value, const juce::String& text) override
    {
        m_progressShown = true;
        m_progressValue = value;
        m_progressText = text;
        Era3DeviceManager::ShowProgress (value, text);
    }
    void HideProgress() override
    {
        // Only the flag is cleared, so the last value and text can still be checked after the
        // progress has gone.
        m_progressShown = false;
        Era3DeviceManager::HideProgress();
    }
    void SetBusy (bool busy) override
    {
        m_busy = busy;
        Era3DeviceManager::SetBusy (busy);
    }
    void SetParamDefinition (int channel, int effectId, int paramId, int action, float value, int position,
                             const juce::String& text) override
    {
        // The base stores the value first, then the call is noted. The action and the position are
        // passed on but not kept in the record.
        Era3DeviceManager::SetParamDefinition (channel, effectId, paramId, action, value, position, text);
        m_storedParams.push_back ({ channel, effectId, paramId, value, text });
    }
    bool AcquireDeviceLock (int modelId, const juce::String& in, const juce::String& out) override
    {
        // Noted before the answer, so refused requests show up as well. Model 16 with ports A and
        // B is kept as "16:A:B". With m_lockFree off, the base is not asked at all.
        m_lockRequests.add (juce::String (modelId) + ":" + in + ":" + out);
        return m_lockFree && Era3DeviceManager::AcquireDeviceLock (modelId, in, out);
    }
    // This and the next override share one flag and leave the dump as it was, so a test can make
    // both fail together.
    bool TranslatePresetForDevice (juce::MemoryBlock&) override { return m_translates; }
    bool SetPresetDumpDestination (int, int, juce::MemoryBlock&) override { return m_translates; }

    struct STORED_PARAM
    {
        int channel, effectId, paramId;
        float value;
        juce::String text;
    };

    int m_pollingPause = 0;
    // Kept apart from the pause count, so a resume does not lift it.
    bool m_pollingStopped = false;
    int m_refreshRate = 1;
    bool m_progressShown = false;
    double m_progressValue = 0.0;
    juce::String m_progressText;
    bool m_busy = false;
    std::vector<STORED_PARAM> m_storedParams;
    // Fixed at construction. It chooses only who answers AdjustPollingPause() and
    // GetPollInterval(); the other hooks record in both cases.
    const bool m_useServices;
    juce::StringArray m_lockRequests;
    bool m_lockFree = true;
    bool m_translates = true;

    /** Changes the polled status as a poll would bring it; valid afterwards. */
    void EditStatus (const std::function<void (PRESET_STATUS&)>& edit)
    {
        // The edit works on a copy, and the polled state changes only when the whole record is
        // handed back.
        auto status = m_polledState.GetStatusRecord();
        edit (status);
        m_polledState.SetStatus (status);
    }

    /** Takes a queued operation out again unrun, so a test can queue it anew. */
    void Unqueue (PresetStateMachine& op)
    {
        // Taken off the queue before the reset, so the queue does not hold an operation that has
        // been set back.
        m_operationQueue.Remove (&op);
        op.Reset();
    }

    /** Delivers every event, as the main window's tick does before the step. */
    juce::Array<int32_t> TakeNotifications()
    {
        juce::Array<int32_t> codes;
        // Each successful take makes one event the current one, so its code is read before the
        // next take. An empty array means nothing was pending.
        while (TakeNotificationPending())
            codes.add (GetEvents().GetCurrent().code);
        return codes;
    }

    using Era3DeviceManager::m_cabNames;
    using Era3DeviceManager::m_identity;
    using Era3DeviceManager::m_inserts;
    using Era3DeviceManager::m_lastStatusCopyMs;
    using Era3DeviceManager::m_opBypassBlock;
    using Era3DeviceManager::m_opRefreshCabinetNames;
    using Era3DeviceManager::m_opRefreshPresetNames;
    using Era3DeviceManager::m_opDeleteBlock;
    using Era3DeviceManager::m_opInitialization;
    using Era3DeviceManager::m_opInsertBlock;
    using Era3DeviceManager::m_opListPresetSceneNamesQuiet;
    using Era3DeviceManager::m_opPastePreset;
    using Era3DeviceManager::m_opQueryDeviceName;
    using Era3DeviceManager::m_opQueryDeviceVersion;
    using Era3DeviceManager::m_opSetChannel;
    using Era3DeviceManager::m_opSetTempo;
    using Era3DeviceManager::m_opSetPresetName;
    using Era3DeviceManager::m_opSetSceneName;
    using Era3DeviceManager::m_opGetPresetData;
    using Era3DeviceManager::m_opFileSnapshot;
    using Era3DeviceManager::m_opSwapBlocks;
    using Era3DeviceManager::m_opChangePreset;
    using Era3DeviceManager::m_opChangeScene;
    using Era3DeviceManager::m_opCopyLayout;
    using Era3DeviceManager::m_opCopySwitch;
    using Era3DeviceManager::m_opCopyPresetSwitch;
    using Era3DeviceManager::m_opClearLayout;
    using Era3DeviceManager::m_pollingThread;
    using Era3DeviceManager::m_polledState;
    using Era3DeviceManager::m_search;
    using Era3DeviceManager::m_recentPresets;
    using Era3DeviceManager::m_stepTransaction;
    using Era3DeviceManager::BuildOperationTable;
    using Era3DeviceManager::m_blockAvailable;
    using Era3DeviceManager::m_jobThread;
    using Era3DeviceManager::m_namSlots;
    using Era3DeviceManager::m_opDownload;
    using Era3DeviceManager::m_opBlockPaste;
    using Era3DeviceManager::m_opRefreshNamModels;
    using Era3DeviceManager::m_opMoveBlock;
    using Era3DeviceManager::m_opResetBlock;
    using Era3DeviceManager::m_opBlockConnect;
    using Era3DeviceManager::m_operationQueue;
    using Era3DeviceManager::GiveJobInputs;
    using Era3DeviceManager::TakeJobResults;
};
