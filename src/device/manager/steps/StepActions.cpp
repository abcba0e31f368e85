// The action of each step code. An action either sends one request (it is then in
// the step transaction), starts or watches a job thread, waits for the multi-message
// sender, or does its bookkeeping and lets the operation move on.
#include "device/manager/steps/StepActions.h"

#include "device/manager/DeviceIdentity.h"
#include "device/manager/DeviceManagerCodes.h"
#include "device/manager/DeviceManagerThread.h"
#include "device/manager/DeviceTransport.h"
#include "device/manager/PolledDeviceState.h"
#include "device/manager/PresetStateMachine.h"
#include "device/manager/steps/ReplyDispatcher.h"
#include "device/link/ParamMessageCodec.h"

#include "core/Dialogs.h"
#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
// RunMultiMsgStep compares these by equality, not as bits. Running and paused both mean a transfer
// is still in flight; any other value counts as ended, and of those only kMultiMsgAllSent is a
// success.
constexpr int kMultiMsgRunning = 1, kMultiMsgPaused = 2, kMultiMsgAllSent = 4;

// Only shows the message and does not touch the operation, so a caller has to end it with
// FinishFailedAndShown itself.
void ShowImportError (const char* text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", text);
}

/** The operation's job record of type T; T's default when its starter wrote none. */
template <typename T>
DM_JOB_ARGUMENT ArgumentOf (const PresetStateMachine& op)
{
    // T has to be the record type that the operation's starter wrote for this job; each case in
    // RunStepAction picks it to match the job kind it starts.
    return JobArgumentAs<T> (op.m_jobArgument);
}
} // namespace

// Called again and again for the same step: the first call creates and starts the thread, later
// calls poll it, and the call that finds it ended takes the results and drops it. The return value
// is false on every path; the wait is signalled through op.m_hold instead, which stays true while
// the job runs.
bool StepActions::RunJobStep (PresetStateMachine& op, int code, int32_t kind, const DM_JOB_ARGUMENT& argument)
{
    // A null jobThread means that this step's job has not been started yet. The reset at the end
    // restores that state, so the next job step creates its own thread.
    if (m_state.jobs.jobThread == nullptr)
    {
        m_state.jobs.jobThread = m_hooks.CreatePollingThread (m_state.identity.Get().info, {});
        if (m_state.jobs.jobThread == nullptr)
            return false;
        // The batch list and the connections do not travel in the job argument (steps 30 and 54
        // pass 0 there), so they are set on the thread itself. That has to happen before StartJob,
        // because the job may read them as soon as it runs.
        if (code == 30)
            m_state.jobs.jobThread->SetBatchParams (op.m_presetList, op.m_value, op.m_batchParam);
        else if (code == 54)
            m_state.jobs.jobThread->SetConnections (op.m_connections);
        // Called for every job step, after the inputs above and still before the start, so an
        // implementation can add to what was set or replace it.
        m_hooks.GiveJobInputs (code, op, *m_state.jobs.jobThread);
        m_state.jobs.jobThread->StartJob (kind, argument);
    }

    // Also reached in the call that started the job. Normally that call already sets the hold; a
    // job that ends at once has its results taken in the same call.
    if (m_state.jobs.jobThread->isThreadRunning())
    {
        juce::String text;
        m_state.jobs.jobThread->GetStatusText (text);
        op.SetStatusText (text);
        op.m_hold = true;
        return false;
    }

    // The thread has ended: its results need no lock now.
    switch (code)
    {
        // Both steps run the cab name job and differ only in its argument: step 13 passes the
        // starter's value, step 14 a fixed -2. The names are therefore taken the same way.
        case 13:
        case 14:
            m_hooks.TakeCabNamesFromJob();
            break;
        case 15:
            m_hooks.TakeNamSlotsFromJob();
            break;
        case 32:
            m_state.jobs.jobThread->GetListingText (m_state.results.presetSceneList);
            break;
        default:
            break;
    }
    // Runs for every step code, including those without a case above, and needs the live thread
    // object, so it must stay before the reset.
    m_hooks.TakeJobResults (code, op, *m_state.jobs.jobThread);
    op.m_hold = false;
    // Destroys the thread and makes the pointer null again. Steps 31, 57 and 59 also test that
    // null to tell whether their job has been started.
    m_state.jobs.jobThread.reset();
    return false;
}

// Follows the same start, poll and collect pattern as RunJobStep, but leaves m_hold alone: the
// caller copies the return value into it. A failure also returns false, after the operation has
// been finished as failed.
bool StepActions::RunBundleStep (int step, PresetStateMachine& op)
{
    const bool import = step == 28;
    // Shows the reason, ends the operation as failed and returns false so that the hold drops.
    // With a reason the text reads "Import Preset Bundle failed: no device to talk to"; with an
    // empty one it is "Export Preset Bundle failed."
    auto fail = [&op, import] (const juce::String& why) {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III",
                                    juce::String (import ? "Import Preset Bundle" : "Export Preset Bundle") + " failed"
                                        + (why.isNotEmpty() ? ": " + why : juce::String (".")));
        op.FinishFailedAndShown();
        return false;
    };
    if (m_state.bundle.thread == nullptr)
    {
        // The factory may be unset; then a device already in the record is used, and if there is
        // none the step fails just below.
        if (m_state.bundle.deviceFactory)
            m_state.bundle.device = m_state.bundle.deviceFactory();
        if (m_state.bundle.device == nullptr)
            return fail ("no device to talk to");
        // The thread is handed the device object itself, so wherever both are released the thread
        // goes first and the device after it.
        m_state.bundle.thread = std::make_unique<PresetCabBundleThread> (*m_state.bundle.device, Era3PresetFamilyInfo::Get());
        if (m_state.config != nullptr)
            m_state.bundle.thread->SetPresetNumberOffset (m_state.config->m_presetNumberOffset);
        if (! (import ? m_state.bundle.thread->StartImport (m_state.bundle.map) : m_state.bundle.thread->StartExport()))
        {
            // A refused start has to clear both again. A thread left here would make the next
            // bundle step take it for its own transfer and skip the start.
            m_state.bundle.thread.reset();
            m_state.bundle.device.reset();
            return fail ({});
        }
    }
    if (m_state.bundle.thread->isThreadRunning())
    {
        op.SetStatusText (m_state.bundle.thread->GetStatusText());
        return true;
    }

    // The thread has ended: its map needs no lock now.
    const bool ok = m_state.bundle.thread->Succeeded();
    // Copied before the thread is destroyed, because the failure message below still needs it.
    const auto status = m_state.bundle.thread->GetStatusText();
    // Only an export produces a map. An import was given this map at its start, so it is not read
    // back.
    if (ok && ! import)
        m_state.bundle.thread->GetBundleMap (m_state.bundle.map);
    m_state.bundle.thread.reset();
    m_state.bundle.device.reset();
    // Keeps only what follows "failed: ", since the dialog text already says which transfer
    // failed: "Export failed: no reply" becomes "no reply". A status without that marker gives an
    // empty string, and the message then ends with a plain full stop.
    if (! ok)
        return fail (status.fromFirstOccurrenceOf ("failed: ", false, false));
    return false;
}

// Steps 33 to 35 wait for any earlier transfer to end and then start sending op.m_data; step 36
// only waits and judges the outcome. True means the sender is still busy, so the same step runs
// again on the next call.
bool StepActions::RunMultiMsgStep (PresetStateMachine& op, int code)
{
    const int state = m_state.transport->GetMultiMsgState();
    if (state == kMultiMsgRunning || state == kMultiMsgPaused)
        return true;

    if (code == 33)
    {
        // Both hooks change op.m_data in place, and the order matters: the destination is written
        // into the already converted dump. If either refuses, the operation ends before this step
        // has sent anything.
        if (! m_hooks.TranslatePresetForDevice (op.m_data))
        {
            ShowImportError ("Import Preset Error: Unable to convert preset data.");
            op.FinishFailedAndShown();
            return false;
        }
        if (! m_hooks.SetPresetDumpDestination (op.m_locationBank, op.m_locationPreset, op.m_data))
        {
            ShowImportError ("Import Preset Error: Unable to set destination preset number.");
            op.FinishFailedAndShown();
            return false;
        }
    }
    // The transfer has ended: unless every message went out and was taken, the data did
    // not reach the device, and the operation must not end as a success.
    if (code == 36 && op.m_data.getSize() > 0 && state != kMultiMsgAllSent)
    {
        // Not reached with empty data: no transfer was started for it, so the sender's state says
        // nothing about this operation.
        op.Finish (OPERATION_FAILED);
        return false;
    }
    // Starts the transfer and returns without waiting for it. The wait falls to the next
    // multi-message step, which is why step 36 has to follow the last one that sends.
    if (code != 36 && op.m_data.getSize() > 0)
        m_state.transport->StartMultiMsg (op.m_data.getData(), (int) op.m_data.getSize(), m_state.identity.GetModel(), 1);
    return false;
}

// Replaces the held step transaction, so an action may send at most one request per call. When a
// case's builder returns false this is not called, and the transaction stays as it was.
void StepActions::SendStepRequest (const juce::MidiMessage& message, int timeoutMs)
{
    m_state.jobs.stepTransaction = m_replies.Send (message, TRANSACTION_HELD_BY_STEP, timeoutMs);
}

// A step can wait in three ways: the multi-message steps return true, the job and bundle steps set
// op.m_hold, and a request leaves its transaction in stepTransaction. All other paths return
// false, also when there was nothing to do.
bool StepActions::RunStepAction (PresetStateMachine& op, int code)
{
    juce::MidiMessage m;
    switch (code)
    {
        case 0:
        case 1:
        {
            // An id of 0 means that the operation has no event of that kind, and none is posted.
            int begin = 0, end = 0;
            op.GetNotificationIds (begin, end);
            if (code == 0 && begin != 0)
                m_hooks.PostOperationEvent (op, DevicePhase::Begin, begin, 1, 1);
            // A read that fails later must not leave the previous preset's dump behind,
            // or it would be saved under this preset's name (issue 39).
            if (code == 0 && op.ReadsPresetDump())
                m_state.results.presetDump.setSize (0);
            if (code == 1)
            {
                // Finished before the End event is posted, so whoever handles that event already
                // finds the operation completed.
                op.Finish (OPERATION_COMPLETED);
                if (end != 0)
                    m_hooks.PostOperationEvent (op, DevicePhase::End, end, 1, 0);
            }
            return false;
        }
        case 3:
            ++op.m_loopCount;
            return false;
        case 4:
            // The lock is asked for only when the search has exactly one descriptor; with none or
            // several it is unclear which model to lock. A refused lock is reported as a
            // notification and does not end the operation here.
            if (m_state.search.descriptors.size() == 1)
            {
                juce::String in, out;
                m_state.transport->GetInputPortName (true, in);
                m_state.transport->GetOutputPortName (true, out);
                // Only the low 16 bits of the model value identify it for the lock: 0x10012 is
                // locked as 0x0012.
                if (! m_hooks.AcquireDeviceLock (m_state.search.descriptors[0]->model & 0xFFFF, in, out))
                    m_hooks.SetNotification (DEVICE_NOTIFICATION_DEVICE_IN_USE, 1, 0);
            }
            return false;
        case 5:
            // Waits up to 10000 ms for the reply instead of the default 3000.
            if (BuildDeviceQuery (m))
                SendStepRequest (m, 10000);
            return false;
        case 6:
        {
            uint8_t model = m_state.search.detectedModel;
            // Until a model is detected, each call asks the current candidate for its firmware
            // version. Once one is known, the search is skipped and that model is queried
            // directly.
            if (! m_state.search.modelDetected)
            {
                if (op.GetRetries() != 0)
                {
                    // The operation's own count is cleared each time, so its retries do not add up
                    // over the whole search; candidateTries does the counting per candidate.
                    op.ClearRetries();
                    // Each candidate is asked three times. The first call sends without counting,
                    // two retries raise the count to 1 and 2 and ask again, and the third makes it
                    // 3, which resets it and moves to the next descriptor.
                    if (++m_state.search.candidateTries > 2)
                    {
                        m_state.search.candidateTries = 0;
                        ++m_state.search.candidateIndex;
                    }
                }
                // No candidate is left. An empty descriptor list ends here on the first call,
                // since 0 >= 0.
                if (m_state.search.candidateIndex >= m_state.search.descriptors.size())
                {
                    op.Finish (OPERATION_FAILED);
                    return false;
                }
                model = (uint8_t) m_state.search.descriptors[m_state.search.candidateIndex]->model;
            }
            // The codec follows the candidate being queried, so it is set again on each call and
            // not only once a model has been found.
            m_state.codec.SetModel (model);
            if (BuildQueryFirmwareVersion (m, model))
                SendStepRequest (m);
            return false;
        }
        case 7:
            // A model without a device name sends nothing, and the step passes without a
            // transaction.
            if (m_hooks.SupportsDeviceName() && m_state.codec.BuildGetParamValue (m, 1, 1334))
                SendStepRequest (m);
            return false;
        case 8:
            // Step 6 only lets the operation on once the version reply told the model.
            if (BuildQueryDeviceCaps (m, m_state.identity.GetModel()))
                SendStepRequest (m);
            return false;
        case 9: return RunJobStep (op, code, DM_JOB_LOAD_LIBRARY, 0);
        case 10: return RunJobStep (op, code, DM_JOB_READ_BLOCK_DEFINITIONS, 0);
        case 11: return RunJobStep (op, code, DM_JOB_READ_PARAM_DEFINITION, ArgumentOf<PARAM_REF_ARGS> (op));
        case 12: return RunJobStep (op, code, DM_JOB_READ_PRESET_NAMES, 0);
        case 13: return RunJobStep (op, code, DM_JOB_READ_CAB_NAMES, ArgumentOf<int32_t> (op));
        case 14: return RunJobStep (op, code, DM_JOB_READ_CAB_NAMES, -2);
        case 15:
            if (m_hooks.SupportsNamPlayer())
                return RunJobStep (op, code, DM_JOB_READ_NAM_MODEL_NAMES, ArgumentOf<int32_t> (op));
            // Without a NAM player no job runs, so the slots are emptied here rather than keeping
            // names from earlier.
            m_hooks.ClearNamSlots();
            return false;
        case 16:
            // Every flag is dropped first, so that the update starts from a blank table and no
            // block stays available from before.
            for (auto& flag : m_state.blockAvailable)
                flag = false;
            m_hooks.UpdateBlockAvailability();
            return false;
        case 17:
            if (m_state.codec.BuildStorePreset (m, op.m_value))
                SendStepRequest (m, 10000);
            return false;
        case 18:
            if (m_state.codec.BuildChangePreset (m, op.m_value))
                SendStepRequest (m);
            return false;
        case 19:
        {
            // The last status's preset, valid or not.
            const int32_t preset = m_state.polledState.GetStatusRecord().preset;
            return RunJobStep (op, code, DM_JOB_REVERT_PRESET, preset);
        }
        case 20: return RunJobStep (op, code, DM_JOB_CLEAR_PRESET, 0);
        case 21:
            if (m_state.codec.BuildSetPresetName (m, op.m_text))
                SendStepRequest (m);
            return false;
        case 22:
            if (m_state.codec.BuildChangeScene (m, 1, op.m_value))
                SendStepRequest (m);
            return false;
        case 23:
            if (m_state.codec.BuildSetSceneName (m, op.m_value, op.m_text))
                SendStepRequest (m);
            return false;
        case 24: return RunJobStep (op, code, DM_JOB_COPY_SCENE, ArgumentOf<SCENE_COPY_ARGS> (op));
        case 25: return RunJobStep (op, code, DM_JOB_SWAP_SCENES, ArgumentOf<SCENE_SWAP_ARGS> (op));
        case 26:
            // The dispatcher builds the dump request itself, so SendStepRequest is not used here
            // or in step 27. The held flag and the assignment are still needed for the step to
            // wait on the reply.
            m_state.jobs.stepTransaction = m_replies.SendPresetDump (op.m_locationBank, op.m_locationPreset, TRANSACTION_HELD_BY_STEP);
            return false;
        case 27:
            m_state.jobs.stepTransaction = m_replies.SendCabDump (op.m_value, TRANSACTION_HELD_BY_STEP);
            return false;
        case 28:
        case 29:
            op.m_hold = RunBundleStep (code, op);
            return false;
        case 30: return RunJobStep (op, code, DM_JOB_BATCH_SET_PARAM, 0);
        case 31:
            // The cancel flag is looked at only before the job starts. Once the thread exists it
            // must go on being polled, or its results would not be taken and jobThread would stay
            // set for the next step.
            if (m_state.jobs.jobThread == nullptr && m_state.jobs.cancelUpdateAll)
            {
                op.m_hold = false;
                return false;
            }
            return RunJobStep (op, code, DM_JOB_RESAVE_ALL_PRESETS, 0);
        case 32: return RunJobStep (op, code, DM_JOB_LIST_PRESET_SCENE_NAMES, 0);
        case 33:
        case 34:
        case 35:
        case 36:
            return RunMultiMsgStep (op, code);
        case 37:
            if (m_state.codec.BuildParamAction (m, 2, 32, ACTION_SET_PARAM, op.m_tempo))
                SendStepRequest (m);
            return false;
        case 38:
            if (m_state.codec.BuildSelectBlock (m, op.m_cell))
                SendStepRequest (m);
            return false;
        case 39:
            // Takes no cell: it acts on the block currently selected, so a selection such as the
            // one step 38 sends has to come first.
            if (m_state.codec.BuildDeleteSelectedBlock (m))
                SendStepRequest (m);
            return false;
        case 40:
            // Drops the cell just handled and loads the next one. With cells 5 and 9, the first
            // call leaves 9 in the list and in m_cell; the second empties the list but leaves
            // m_cell at 9, so only the list tells that the work is done.
            if (! op.m_cells.isEmpty())
                op.m_cells.remove (0);
            if (! op.m_cells.isEmpty())
                op.m_cell = op.m_cells.getFirst();
            return false;
        case 42:
            // Assumes a refusal before asking. Unless typeAvailable is set by the time step 43
            // runs, that step sends no insert and records the block with result 2.
            m_state.inserts.typeAvailable = false;
            m_state.inserts.typeResult = 2;
            // The builder sends the effect type of the block id it is given.
            if (m_state.codec.BuildInsertBlockType (m, op.m_blockId))
                SendStepRequest (m);
            return false;
        case 43:
            if (m_state.inserts.typeAvailable)
            {
                if (m_state.codec.BuildInsertBlock (m, op.m_blockId))
                    SendStepRequest (m);
                return false;
            }
            // Keeps the first failure only: results 2 and then 5 leave 2. The list below still
            // gathers every block that was not inserted, each id once.
            if (m_state.inserts.failure == 0)
                m_state.inserts.failure = m_state.inserts.typeResult;
            m_state.inserts.notInserted.addIfNotAlreadyThere ((int16_t) op.m_blockId);
            return false;
        case 44:
            // Advances like step 40, but block id and cell come from the same entry, so they
            // always change together.
            if (! op.m_insertions.isEmpty())
                op.m_insertions.remove (0);
            if (! op.m_insertions.isEmpty())
            {
                op.m_blockId = op.m_insertions.getFirst().blockId;
                op.m_cell = op.m_insertions.getFirst().cell;
            }
            return false;
        case 45:
            // 0 and 1 set the bypass state outright; any other value asks for a toggle.
            if ((op.m_value == 0 || op.m_value == 1) ? m_state.codec.BuildSetBlockBypass (m, op.m_blockId, op.m_value)
                                                     : m_state.codec.BuildToggleBlockBypass (m, op.m_blockId))
                SendStepRequest (m);
            return false;
        case 46: return RunJobStep (op, code, DM_JOB_SET_BYPASS_ALL_SCENES, ArgumentOf<BLOCK_BYPASS_ARGS> (op));
        case 47: return RunJobStep (op, code, DM_JOB_BYPASS_ALL_BLOCKS, ArgumentOf<int32_t> (op));
        case 48:
            if (! op.m_channelSets.isEmpty())
            {
                // Takes one entry per call, so the step has to run once for each channel to set.
                // The entry is removed before its message is built, so it is not tried again if
                // the builder declines.
                const CHANNEL_SET set = op.m_channelSets.removeAndReturn (0);
                if (m_state.codec.BuildSetBlockChannel (m, set.blockId, set.channel))
                    SendStepRequest (m);
            }
            return false;
        case 49: return RunJobStep (op, code, DM_JOB_SET_CHANNEL_ALL_SCENES, ArgumentOf<BLOCK_CHANNEL_ARGS> (op));
        case 50:
            if (m_state.codec.BuildCopyChannel (m, op.m_copyBlockId, op.m_copyChannelB, op.m_copyChannelA))
                SendStepRequest (m);
            return false;
        case 51:
            if (m_state.codec.BuildResetBlock (m, op.m_blockId))
                SendStepRequest (m);
            return false;
        case 52:
            // Like the delete in step 39, this moves whatever block is selected and relies on an
            // earlier selection.
            if (m_state.codec.BuildMoveSelectedBlock (m, op.m_value))
                SendStepRequest (m);
            return false;
        case 53:
        {
            // A missing cell becomes 0 and only the low byte is kept: a list holding just 300
            // gives 44 for the first and 0 for the second.
            const int a = op.m_cells.size() > 0 ? (op.m_cells[0] & 0xFF) : 0;
            const int b = op.m_cells.size() > 1 ? (op.m_cells[1] & 0xFF) : 0;
            if (m_state.codec.BuildSwapBlocks (m, op.m_blockId, a, b, op.m_swapFlag))
                SendStepRequest (m);
            return false;
        }
        case 54: return RunJobStep (op, code, DM_JOB_CONNECT_BLOCKS, 0);
        case 55:
        case 56:
        case 58:
            return RunJobStep (op, code, DM_JOB_COPY_BLOCKS, op.m_blockId);
        case 57:
            // A paste into a block that could not be inserted is passed over when the operation
            // asks for it. The test applies only before the job starts; a running job has to be
            // polled to its end.
            if (m_state.jobs.jobThread == nullptr && op.m_skipFailedInserts != 0 && m_hooks.IsInsertFailedBlock (op.m_blockId))
            {
                op.m_hold = false;
                return false;
            }
            return RunJobStep (op, code, DM_JOB_PASTE_BLOCKS, op.m_blockId);
        case 59:
            // Same rule as step 57, but the block id comes from the job argument, the one the
            // paste job itself will use, and not from op.m_blockId.
            if (m_state.jobs.jobThread == nullptr && op.m_skipFailedInserts != 0
                && m_hooks.IsInsertFailedBlock (JobArgumentAs<BLOCK_CHANNEL_ARGS> (op.m_jobArgument).blockId))
            {
                op.m_hold = false;
                return false;
            }
            return RunJobStep (op, code, DM_JOB_PASTE_CHANNEL, ArgumentOf<BLOCK_CHANNEL_ARGS> (op));
        case 60: return RunJobStep (op, code, DM_JOB_COPY_CHANNEL_TO_ALL, ArgumentOf<BLOCK_CHANNEL_ARGS> (op));
        case 61: return RunJobStep (op, code, DM_JOB_CLEAR_LAYOUTS, ArgumentOf<int32_t> (op));
        case 62: return RunJobStep (op, code, DM_JOB_COPY_LAYOUTS, ArgumentOf<int32_t> (op));
        case 63: return RunJobStep (op, code, DM_JOB_PASTE_LAYOUTS, ArgumentOf<int32_t> (op));
        case 64: return RunJobStep (op, code, DM_JOB_CLEAR_SWITCH, ArgumentOf<SWITCH_REF_ARGS> (op));
        case 65: return RunJobStep (op, code, DM_JOB_COPY_SWITCH, ArgumentOf<SWITCH_REF_ARGS> (op));
        case 66: return RunJobStep (op, code, DM_JOB_PASTE_SWITCH, ArgumentOf<SWITCH_REF_ARGS> (op));
        case 67: return RunJobStep (op, code, DM_JOB_MOVE_SWITCH, ArgumentOf<SWITCH_MOVE_ARGS> (op));
        case 68: return RunJobStep (op, code, DM_JOB_CLEAR_PRESET_SWITCHES, ArgumentOf<int32_t> (op));
        case 69: return RunJobStep (op, code, DM_JOB_COPY_PRESET_SWITCHES, ArgumentOf<int32_t> (op));
        case 70: return RunJobStep (op, code, DM_JOB_PASTE_PRESET_SWITCHES, ArgumentOf<int32_t> (op));
        case 71: return RunJobStep (op, code, DM_JOB_UNLINK_GLOBAL_BLOCKS, 0);
        case 72: return RunJobStep (op, code, DM_JOB_IDLE, op.m_blockId);
        case 73:
        case 74:
        {
            uint16_t effectId = 0, paramId = 0;
            // With no parameter to refresh, the step ends without a request and the operation
            // moves on.
            if (! m_hooks.GetEditorRefreshParam (effectId, paramId))
                return false;
            if (code == 73 ? m_state.codec.BuildGetParamValue (m, effectId, paramId)
                           : m_state.codec.BuildParamAction (m, effectId, paramId, ACTION_SET_PARAM, 0.0f))
                SendStepRequest (m);
            return false;
        }
        default:
            return false; // 2, 41 and unknown codes have no action
    }
}
