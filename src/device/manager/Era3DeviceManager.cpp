/*
 * Sets up and tears down the device manager and holds its small shared pieces: calls into optional
 * services, default answers for model features, block placement and availability, and access to
 * identity and polled state. Most queries pass straight on to the member that holds the record.
 * Events are posted by SetNotification and PostOperationEvent, then leave one at a time through
 * TakeNotificationPending. Teardown depends on its order: threads stop first, then transactions
 * are released, then the definition cache is written.
 */
#include "device/manager/Era3DeviceManager.h"

#include "device/manager/ops/DeviceEventOfCode.h"

#include "device/link/DeviceInUseLock.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/OrphanedTransactions.h"
#include "device/link/SysExTransaction.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"
#include "model/library/BlockLibraryManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
// The NAM Player's model list lives under the first NAM Player block.
constexpr uint16_t kNamModelListBlock = 206;
} // namespace

namespace
{
// Ids run from 0 to 209; anything higher is reported as unavailable without a table lookup.
constexpr int kBlockAvailabilityCount = 210;
constexpr uint16_t kAmp1 = 58, kAmp2 = 59, kNamPlayer1 = 206, kNamPlayer2 = 207;
constexpr int kMultiDelayType = 14;

// Block ids every model of the family has, as inclusive ranges.
constexpr int kAvailableRanges[][2] = {
    { 0, 59 }, { 62, 63 }, { 66, 67 }, { 70, 73 }, { 78, 79 }, { 82, 83 }, { 86, 87 }, { 90, 91 },
    { 94, 95 }, { 98, 99 }, { 102, 107 }, { 110, 111 }, { 114, 123 }, { 126, 131 }, { 134, 134 },
    { 138, 139 }, { 142, 143 }, { 146, 150 }, { 154, 155 }, { 158, 159 }, { 162, 163 }, { 166, 166 },
    { 170, 170 }, { 174, 174 }, { 178, 179 }, { 182, 183 }, { 186, 187 }, { 190, 192 },
};
} // namespace

Era3DeviceManager::Era3DeviceManager (const DEVICE_MANAGER_SERVICES& services)
    : m_midiProcessing (services.transport),
      m_blockLibrary (services.blockLibrary),
      m_effectManager (services.effectManager),
      m_config (services.config),
      m_deviceLock (services.deviceLock),
      m_busyIndicator (services.busyIndicator)
{
    m_codec.SetModel (16);
    BuildOperationTable();
}

Era3DeviceManager::~Era3DeviceManager()
{
    // The threads end before anything is released, so they cannot go on using transactions or
    // members that are being taken apart.
    StopAllThreads();

    // A transaction the transport still holds is freed once it lets go of it.
    auto release = [this] (SysExTransaction* t)
    {
        if (t == nullptr)
            return;
        // A transaction that is no longer pending is deleted at once, a pending one only if the
        // transport hands it back. If the transport refuses, or there is none,
        // OrphanedTransactions takes it over, since deleting it here could leave the transport
        // with a dangling pointer.
        if (t->GetStatus() != TRANSACTION_PENDING
            || (m_midiProcessing != nullptr && m_midiProcessing->RemoveTransaction (t)))
            delete t;
        else
            OrphanedTransactions::Adopt (t);
    };
    // The current step's transaction may be in this queue as well. It is skipped here and released
    // once below, which avoids a double delete.
    for (auto* t : m_replyQueue)
        if (t != m_stepTransaction)
            release (t);
    m_replyQueue.clear();
    release (m_stepTransaction);
    m_stepTransaction = nullptr;

    SaveEffectDefinitionCache();
}

bool Era3DeviceManager::AcquireDeviceLock (int modelId, const juce::String& inputPort, const juce::String& outputPort)
{
    // Without a lock service the device counts as acquired, so a missing service does not stop the
    // caller.
    return m_deviceLock == nullptr || m_deviceLock->Acquire (modelId, inputPort, outputPort, false);
}

void Era3DeviceManager::AdjustPollingPause (bool resume)
{
    if (m_config != nullptr)
        m_config->AdjustPollingPause (resume);
}

void Era3DeviceManager::ShowProgress (double value, const juce::String& text)
{
    if (m_progressBar != nullptr)
        m_progressBar->ShowProgress (value, text);
}

void Era3DeviceManager::HideProgress()
{
    if (m_progressBar != nullptr)
        m_progressBar->HideProgress();
}

uint32_t Era3DeviceManager::GetPollInterval (int index) const
{
    // Zero means no polling and also covers missing settings and an index out of range. A negative
    // setting is raised to 0 before the cast: -1 would otherwise become an interval of 4294967295.
    if (m_config == nullptr || m_config->IsPollingPaused() || index < 0
        || index >= Era3GlobalConfiguration::kNumPollIntervals)
        return 0;
    return (uint32_t) juce::jmax (0, m_config->m_pollIntervals[(size_t) index]);
}

// The unnamed action argument has no effect here. The text is kept twice, once as UTF-8 cut to fit
// the fixed buffer and once as the full string.
void Era3DeviceManager::SetParamDefinition (int channel, int effectId, int paramId, int, float value,
                                            int position, const juce::String& text)
{
    if (m_effectManager == nullptr)
        return;
    PARAM_VALUE record;
    record.effectId = (uint16_t) effectId;
    record.paramId = (uint16_t) paramId;
    text.copyToUTF8 (record.rawText, sizeof (record.rawText));
    record.text = text;
    record.floatValue = value;
    record.intValue = position;
    m_effectManager->StoreParamValue (channel, record);
}

void Era3DeviceManager::RemoveBlockRefs (int blockId)
{
    if (m_blockLibrary != nullptr)
        m_blockLibrary->RemoveBlockRefs ((int16_t) blockId);
}

void Era3DeviceManager::SaveEffectDefinitionCache()
{
    // The cache is written only when a value list has changed, so an ordinary shutdown causes no
    // file write. Model and firmware version go to the writer along with the directory.
    if (m_effectManager == nullptr || m_config == nullptr || ! m_effectManager->AreValueListsModified())
        return;
    DEVICE_INFO info;
    m_identity.GetVersion (info);
    m_effectManager->WriteEffectCache (m_config->m_effectDefsDir, info.model, (int) info.major, (int) info.minor);
}

void Era3DeviceManager::ResetStatusCache()
{
    m_polledState.Forget();
    if (m_effectManager == nullptr)
        return;
    // The list itself stays in the catalogue. Its strings and numbers are emptied together so that
    // neither refers to entries the other has lost.
    if (auto list = m_effectManager->GetValueList (kNamModelListBlock, 0))
    {
        list->ClearStrings();
        list->ClearNumbers();
    }
}

// Bank n has its names in the value list of block 62, parameter 85 + n, so bank 2 reads parameter
// 87. True means that the bank is valid and the model has slot names; the text can still be empty
// when the catalogue or the list is missing.
bool Era3DeviceManager::GetCabSlotName (int bank, int slot, juce::String& out)
{
    out = {};
    if (bank < 0 || bank > 3 || ! SupportsCabSlotNames())
        return false;
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (62, (uint16_t) (85 + bank)))
            list->GetString (slot, out);
    return true;
}

// Base answers of the model-specific queries: not supported.
bool Era3DeviceManager::GetTunerParam (uint16_t&, uint16_t&) { return false; }
// These base answers leave the output references untouched, so a caller has to check the result
// before reading them.
bool Era3DeviceManager::GetPedlSwitchParams (uint16_t&, uint16_t&, uint16_t&, uint16_t&) { return false; }
bool Era3DeviceManager::GetPedlValueName (int, int, int, juce::String&) { return false; }
const PEDL_CATEGORY* Era3DeviceManager::GetPedlCategory (int) { return nullptr; }
bool Era3DeviceManager::GetMinUsbFirmwareForNamCapture (int&, int&) { return false; }
bool Era3DeviceManager::GetEditorRefreshParam (uint16_t&, uint16_t&) { return false; }
bool Era3DeviceManager::GetNamCaptureParam (uint16_t&) { return false; }
bool Era3DeviceManager::GetPedlExtraParam (uint16_t&) { return false; }

// This refusal and the similar ones below fill in the message as well, so the caller has a reason
// to show. A model class that supports the feature overrides the method.
bool Era3DeviceManager::SupportsLayoutLinkView (juce::String& message)
{
    message = "Layout View Links are not supported by this firmware.";
    return false;
}

bool Era3DeviceManager::SupportsSceneManager (juce::String& message)
{
    message = "Scene Manager is not supported.";
    return false;
}

bool Era3DeviceManager::SupportsSceneSwap (juce::String& message)
{
    message = "Scene Swap is not supported by this firmware.";
    return false;
}

bool Era3DeviceManager::SupportsPerformanceView (juce::String& message)
{
    message = "Performance View is not supported by this firmware.";
    return false;
}

bool Era3DeviceManager::SupportsPresetBundles (juce::String& message)
{
    message = "Preset Bundle is not supported by this firmware.";
    return false;
}

bool Era3DeviceManager::SupportsSetLists (juce::String& message)
{
    message = "Setlists/Songs is not supported by this firmware.";
    return false;
}

// Other blocks, models without NAM players and calls without a grid are accepted straight away.
// Otherwise the new block is counted first and the grid's blocks are added to it. The cell
// argument is not used.
bool Era3DeviceManager::CanPlaceBlock (uint16_t blockId, const uint32_t* cells, int)
{
    const bool isAmp = blockId == kAmp1 || blockId == kAmp2;
    const bool isNam = blockId == kNamPlayer1 || blockId == kNamPlayer2;
    if (! (isAmp || isNam) || ! SupportsNamPlayer() || cells == nullptr)
        return true;

    int amps = isAmp ? 1 : 0;
    int nams = isNam ? 1 : 0;
    for (int i = 0; i < kGridCells; ++i)
    {
        // The block id is the low 16 bits of a grid word; the upper bits have to be masked off
        // before the comparison.
        const auto id = (uint16_t) (cells[i] & 0xFFFF);
        amps += (id == kAmp1 || id == kAmp2) ? 1 : 0;
        nams += (id == kNamPlayer1 || id == kNamPlayer2) ? 1 : 0;
    }
    // With one amplifier and one NAM player on the grid, a second NAM player gives amps 1 and nams
    // 2 and is accepted, while a second amplifier gives amps 2 and nams 1 and is refused.
    return amps < 3 && nams < 3 && (amps < 2 || nams == 0);
}

// Flags are only set here, never cleared, so the result matches a model only if the table starts
// out clear.
void Era3DeviceManager::UpdateBlockAvailability()
{
    for (const auto& range : kAvailableRanges)
        for (int id = range[0]; id <= range[1]; ++id)
            m_blockAvailable[id] = true;

    // The delays use ids from 74 up, a gap in the common ranges: four instances enable 74 to 77.
    // The second loop test ends at id 209 however large the count is.
    const int delays = GetMaxInstances (kMultiDelayType);
    for (int id = 74; id < 74 + delays && id < kBlockAvailabilityCount; ++id)
        m_blockAvailable[id] = true;

    if (SupportsDynamicDistortion())
        m_blockAvailable[202] = m_blockAvailable[203] = true;
    if (SupportsNamPlayer())
        m_blockAvailable[206] = m_blockAvailable[207] = true;
}

void Era3DeviceManager::StopAllThreads()
{
    // Both threads are signalled before either is waited for, so the second winds down during the
    // first wait. The timeouts are in milliseconds and add up, so this call can block for about 19
    // seconds at worst.
    if (m_pollingThread != nullptr)
        m_pollingThread->signalThreadShouldExit();
    if (m_jobThread != nullptr)
        m_jobThread->signalThreadShouldExit();
    if (m_pollingThread != nullptr)
        m_pollingThread->stopThread (4000);
    if (m_jobThread != nullptr)
        m_jobThread->stopThread (4000);
    // A bundle write may be in the middle of a long transfer.
    if (m_bundle.thread != nullptr)
        m_bundle.thread->stopThread (11000);
}

void Era3DeviceManager::AddDeviceDescriptor (const DEVICE_DESCRIPTOR& descriptor)
{
    // The list gets its own copy, so the caller's descriptor need not outlive the call.
    m_search.descriptors.add (new DEVICE_DESCRIPTOR (descriptor));
}

void Era3DeviceManager::SetNotification (int32_t code, uint8_t status1, uint8_t status2)
{
    m_events.Post (DeviceEventOfCode (code, status1, status2));
}

void Era3DeviceManager::PostOperationEvent (const PresetStateMachine& op, DevicePhase phase, int32_t code,
                                            uint8_t status1, uint8_t status2)
{
    DeviceEvent event;
    // The operation's position in m_ops is its DeviceOp value, so the pointer distance from the
    // start identifies it: the fourth element gives 3. An operation outside the table leaves
    // event.op at its default.
    const auto index = &op - m_ops.data();
    if (index >= 0 && index < kNumDeviceOps)
        event.op = (DeviceOp) index;
    event.phase = phase;
    // The result is read now, so an end event carries the right outcome only if the operation's
    // result was set before this call.
    event.outcome = op.GetResult();
    event.code = code;
    event.status[0] = status1;
    event.status[1] = status2;
    m_events.Post (event);
}

bool Era3DeviceManager::TakeNotificationPending() { return m_events.DeliverNext(); }
bool Era3DeviceManager::IsNotificationPending() const { return m_events.IsPending(); }

bool Era3DeviceManager::IsCommunicationEnabled() const { return m_commEnabled.load(); }

void Era3DeviceManager::SetCommunicationEnabled (bool enabled)
{
    // The exchange stores the new state and returns the old one in a single atomic step, so
    // repeating the current state does nothing.
    if (m_commEnabled.exchange (enabled) == enabled)
        return;
    if (enabled)
        return;

    // Switching off only signals the polling thread and does not wait for it, so the caller is not
    // held up. Forgetting the polled state keeps old values from being taken for current ones.
    if (m_pollingThread != nullptr)
        m_pollingThread->signalThreadShouldExit();
    m_polledState.Forget();
}

bool Era3DeviceManager::IsBlockAvailable (uint16_t blockId) const
{
    return blockId < kBlockAvailabilityCount && m_blockAvailable[blockId];
}

bool Era3DeviceManager::IsOperationActive() const
{
    return m_operationQueue.IsFrontStarted();
}

bool Era3DeviceManager::IsOperationQueued() const { return ! m_operationQueue.IsEmpty(); }

bool Era3DeviceManager::GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const
{
    const bool valid = m_identity.GetVersion (out);
    // Bit 6 of the major number is removed on request: 0x4C (76) becomes 0x0C (12). This also
    // happens when the record is not valid, so the return value still has to be checked.
    if (clearBeta)
        out.major &= ~0x40u;
    return valid;
}

bool Era3DeviceManager::GetDeviceLimits (DEVICE_CAPS& out) const { return m_identity.GetLimits (out); }
bool Era3DeviceManager::IsGlobalOptionSet() const { return m_identity.IsGlobalOptionSet(); }

bool Era3DeviceManager::GetPresetStatus (PRESET_STATUS& out) const { return m_polledState.GetStatus (out); }
bool Era3DeviceManager::GetCurrentPreset (int32_t& out) const { return m_polledState.GetCurrentPreset (out); }
bool Era3DeviceManager::GetCurrentScene (uint32_t& out) const { return m_polledState.GetCurrentScene (out); }

bool Era3DeviceManager::GetCurrentPresetName (juce::String& out) const
{
    return m_polledState.GetCurrentPresetName (out);
}

bool Era3DeviceManager::GetBlockState (int blockId, BLOCK_STATE& out) const
{
    return m_polledState.GetBlockState (blockId, out);
}

// Zero is also the answer while the firmware version is unknown.
int32_t Era3DeviceManager::GetCabChannelCount() const
{
    DEVICE_INFO info;
    return m_identity.GetVersion (info) ? GetNumCabChannels (info) : 0;
}

void Era3DeviceManager::TakeCabNamesFromJob()
{
    // Cleared first, so without a job thread the list ends up empty instead of keeping earlier
    // names.
    m_cabNames.clear();
    if (m_jobThread != nullptr)
        m_jobThread->GetNames (m_cabNames, 0, 16);
}

// This query has a side effect: when the block is in the not-inserted list, its library references
// are removed too. Only the low 16 bits count, so 65742 is treated as block 206.
bool Era3DeviceManager::IsInsertFailedBlock (int blockId)
{
    const auto id = (int16_t) (blockId & 0xFFFF);
    if (! m_inserts.notInserted.contains (id))
        return false;
    RemoveBlockRefs (blockId & 0xFFFF);
    return true;
}
