// The per-tick driver of the operation queue: the front operation's steps, their
// requests' outcomes, cancels, completions and the time-out report.
#include "device/manager/steps/OperationSteps.h"

#include "device/manager/DeviceEvents.h"
#include "device/manager/DeviceIdentity.h"
#include "device/manager/DeviceManagerThread.h"
#include "device/manager/DeviceTransport.h"
#include "device/manager/OperationQueue.h"
#include "device/manager/PolledDeviceState.h"
#include "device/manager/PresetStateMachine.h"
#include "device/manager/steps/StepActions.h"
#include "device/manager/DeviceManagerCodes.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/link/DeviceMessages.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "device/family/BlockIds.h"
#include "core/GeneralHelpers.h"

#include <utility>

namespace
{
// Drives the operation queue, one tick per ProcessOnce call. A tick runs steps of the front
// operation, removes it once it has ended, posts its completion, copies polled results when due
// and dispatches a reply. A step either finishes at once or leaves a request in the shared
// stepTransaction, and later ticks watch that request until it has both ended and been dispatched.
// With cancelAll set, the tick winds down the whole queue instead, newest operation first.
constexpr const char* kAppName = "Rigwright III";

// A code without text still has to be identifiable in the report: such a code 999 gives "999 <no
// user-readable text>".
juce::String StepName (int code)
{
    const juce::String name (StepText (code));
    if (name.isNotEmpty())
        return name;
    return juce::String::formatted ("%d <no user-readable text>", code);
}
} // namespace

void OperationSteps::ProcessOnce (bool cancelAll)
{
    if (cancelAll)
    {
        bool cancelledOne = false;
        for (PresetStateMachine* op : m_state.queue.GetNewestFirst())
        {
            if (! op->IsActive())
                continue;
            // Step 0 means not begun. Such an operation owns neither the job thread nor the
            // request, so it can be cancelled outright.
            const bool started = op->GetCurrentStep() != 0;
            bool cancel = true;

            if (started && m_state.jobs.jobThread != nullptr)
            {
                if (m_state.jobs.jobThread->isThreadRunning())
                {
                    // The thread is asked to exit and given up to 3 seconds before its object is
                    // destroyed.
                    m_state.jobs.jobThread->signalThreadShouldExit();
                    m_state.jobs.jobThread->stopThread (3000);
                }
                m_state.jobs.jobThread.reset();
                if (! cancelledOne)
                {
                    // The job is gone, so the operation gets one more pass through its step. With
                    // the ports closed and no request out, that pass ends it with
                    // OPERATION_NO_LINK.
                    RunOperationStep (*op);
                    cancel = false;
                }
            }
            else if (started && m_state.jobs.stepTransaction != nullptr)
            {
                // A request that is still out cannot be freed yet, because the reply queue holds
                // it too. If it has not been dispatched, the operation stays queued and the next
                // tick tries again.
                RunOperationStep (*op);
                cancelledOne = false;
                cancel = false;
            }

            if (! cancel)
            {
                // An operation that ended here leaves the queue now: left inactive in
                // it, a starter could queue it a second time.
                if (! op->IsActive())
                {
                    m_state.queue.Remove (op);
                    if (op->PausesPolling())
                        m_hooks.AdjustPollingPause (true);
                    CompleteOperation (*op);
                }
                continue;
            }

            op->Finish (OPERATION_CANCELLED);
            m_state.queue.Remove (op);
            if (op->PausesPolling())
                m_hooks.AdjustPollingPause (true);
            // RunOperationStep did not run for this operation, so the progress and busy displays
            // it would have taken down are cleared here.
            if (op->ShowsProgress())
                m_hooks.HideProgress();
            if (op->ShowsBusyCursor())
                m_hooks.SetBusy (false);
            // Sent before CompleteOperation, so that the caller's completion comes after the end
            // code.
            m_hooks.SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0);
            CompleteOperation (*op);
            cancelledOne = true;
        }
        // Replies are dispatched while cancelling too. Without this a step's request would never
        // be marked as dispatched, and its operation could not leave the queue.
        m_hooks.DispatchReply();
        return;
    }

    if (PresetStateMachine* op = m_state.queue.GetFront())
    {
        const bool paused = m_state.transport != nullptr && m_state.transport->IsCommunicationPaused();
        // While paused only a started operation goes on.
        if (! paused || op->GetCurrentStep() != 0)
            RunStepsOnce (*op);

        if (! op->IsActive())
        {
            // Taken before the operation is requeued or completed, so the report describes the run
            // that has just ended.
            const int result = op->GetResult();
            const int endStep = op->GetEndStep();
            const bool report = op->ReportsTimeout() && ! op->WasFailureShown();
            const juce::String name = op->GetName();

            if (op->PausesPolling())
                m_hooks.AdjustPollingPause (true);
            m_state.queue.RemoveFront();

            // A version query that was asked for again while it ran goes back into the queue
            // instead of completing. Its completion is not posted for this run, and the old
            // identity and block states are dropped.
            if (op == &Op (DeviceOp::QueryDeviceVersion) && m_state.search.requery)
            {
                m_state.search.requery = false;
                m_hooks.QueueOperation (op);
                m_hooks.InvalidateIdentity();
                m_state.polledState.ClearBlockStates();
            }
            else
            {
                CompleteOperation (*op);
                // Only a failed operation is reported. One that was cancelled or lost its link
                // ends without this dialog.
                if (result == OPERATION_FAILED && report)
                    ShowTimeoutReport (name, endStep);
            }
        }
    }

    // An interval of 0 turns the copy off. The comparison is strict: with an interval of 200, a
    // copy is due at 201 ms, not at 200.
    const uint32_t copyInterval = m_hooks.GetPollInterval (2);
    if (m_state.pollingThread != nullptr && copyInterval != 0 && Clock::ElapsedSince (m_state.lastStatusCopyMs) > copyInterval)
    {
        m_state.lastStatusCopyMs = Clock::Get().Now();
        m_hooks.CopyPollingResults();
    }

    // This comes after the steps, so a request whose reply is dispatched here is picked up by its
    // step on the next tick.
    m_hooks.DispatchReply();
}

void OperationSteps::CompleteOperation (PresetStateMachine& op)
{
    // Emptying the member makes sure a completion is posted once, and leaves none behind for the
    // operation's next run.
    auto done = std::exchange (op.m_completion, {});
    if (! done)
        return;
    OpResult result;
    result.outcome = op.GetResult();
    if (result.outcome == OPERATION_COMPLETED)
    {
        // Taken now: the next read may empty the shared buffer before the call is made.
        if (op.ReadsPresetDump())
            result.dump = m_state.results.presetDump;
        else if (&op == &Op (DeviceOp::ExportUserCab))
            result.dump = m_state.results.cabDump;
        else if (&op == &Op (DeviceOp::ListPresetSceneNames))
            result.text = m_state.results.presetSceneList;
    }
    m_state.events.PostCall ([done = std::move (done), result = std::move (result)] { done (result); });
}

void OperationSteps::ShowTimeoutReport (const juce::String& operationName, int endStep)
{
    const juce::String text = juce::String ("Communication time-out:") + "\n\n"
                            + "Unable to complete the following communication request: "
                            + (operationName.isEmpty() ? juce::String ("<no user-readable name>") : operationName)
                            + " : " + StepName (endStep) + "\n\n"
                            + "Please check the selected ports in the Settings / Preferences dialog and try again.";
    // The notification waits for the dialog's callback; it is not sent when the dialog is opened.
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName, text,
                                [this] { m_hooks.SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0); });
}

bool OperationSteps::FinishedAndDispatched (const SysExTransaction& t) const
{
    // Status alone is not enough. An answered request may still wait behind older ones in the
    // reply queue, where freeing it would leave a dangling pointer and the step would go on before
    // its reply was handled.
    return t.GetStatus() != TRANSACTION_PENDING && (t.m_ownerFlags & TRANSACTION_DISPATCHED) != 0;
}

void OperationSteps::FreeStepTransaction()
{
    delete m_state.jobs.stepTransaction;
    m_state.jobs.stepTransaction = nullptr;
}

void OperationSteps::RunStepsOnce (PresetStateMachine& op)
{
    // The codes wait in the event queue, none hides another, so the steps that end at
    // once run on in this call. It stops at a request or a step that waits (its index
    // stays), and at the operation's end: the next one begins only after the end code
    // is delivered, with the state it speaks of. A notice stops it too: the window
    // gives up the ports on "device in use" before the next step may send.
    constexpr int kMaxStepsPerCall = 8;
    // The limit keeps a tick short: of ten steps that all end at once, eight run now and two on
    // the next tick.
    for (int i = 0; i < kMaxStepsPerCall; ++i)
    {
        const int index = op.GetStepIndex();
        const uint32_t notices = m_state.events.GetNoticeCount();
        RunOperationStep (op);
        if (! op.IsActive() || m_state.jobs.stepTransaction != nullptr || op.GetStepIndex() == index
            || m_state.events.GetNoticeCount() != notices)
            return;
    }
}

void OperationSteps::RunOperationStep (PresetStateMachine& op)
{
    juce::String statusText;
    op.GetStatusText (statusText);
    if (! op.IsActive())
        return;

    if (op.ShowsProgress() && op.IsProgressDue())
    {
        // Without a transport there is no transfer to measure, so the bar stands at 1.0, as it
        // does for operations that ask for full progress.
        const double value = op.m_fullProgress || m_state.transport == nullptr ? 1.0
                                                                              : m_state.transport->GetMultiMsgProgress();
        m_hooks.ShowProgress (value, statusText);
    }
    if (op.ShowsBusyCursor())
        m_hooks.SetBusy (true);

    const bool linked = m_state.transport != nullptr && m_state.transport->ArePortsOpen();
    if (! linked)
    {
        // With the link down, an operation without a request ends at once. Otherwise it waits
        // until the request has ended and been dispatched.
        if (m_state.jobs.stepTransaction == nullptr)
            op.Finish (OPERATION_NO_LINK);
        else if (FinishedAndDispatched (*m_state.jobs.stepTransaction))
        {
            FreeStepTransaction();
            op.Finish (OPERATION_NO_LINK);
        }
    }
    else
    {
        // A requery restarts the query in place, but only between requests, so no reply to the
        // earlier round is still on its way.
        if (&op == &Op (DeviceOp::QueryDeviceVersion) && m_state.search.requery && m_state.jobs.stepTransaction == nullptr)
        {
            m_state.search.requery = false;
            op.Start();
            m_hooks.InvalidateIdentity();
            m_state.polledState.ClearBlockStates();
        }

        // Read before the action runs, so CheckStepRequest judges the request by the step that
        // sent it.
        const int code = op.GetCurrentStep();
        bool endsCall = false;
        // The action runs only when no request is out. That keeps a waiting step from sending
        // twice, and lets a step repeat after a time-out has freed its request.
        if (m_state.jobs.stepTransaction == nullptr)
            endsCall = m_actions.RunStepAction (op, code);

        if (! endsCall)
        {
            // No request after the action means the step is done, unless the action itself ended
            // the operation.
            if (m_state.jobs.stepTransaction == nullptr)
            {
                if (op.IsActive())
                    op.Advance();
            }
            else
            {
                CheckStepRequest (op, code);
            }
        }
    }

    if (! op.IsActive())
    {
        if (op.ShowsProgress())
            m_hooks.HideProgress();
        if (op.ShowsBusyCursor())
            m_hooks.SetBusy (false);
    }
}

void OperationSteps::CheckStepRequest (PresetStateMachine& op, int code)
{
    // Read first, because the transaction is deleted before its status is used.
    const int status = m_state.jobs.stepTransaction->GetStatus();
    if (! FinishedAndDispatched (*m_state.jobs.stepTransaction))
        return;

    FreeStepTransaction();
    if (status == TRANSACTION_TIMED_OUT)
    {
        if (op.IncrementRetries() < 3)
            return; // the action runs again on the next call and sends a new request
        // Once the retries are used up, the step's fail flag decides: a step that has it ends the
        // operation, any other is passed over.
        if (op.GetCurrentStepFailFlag() != 0)
            op.Finish (OPERATION_FAILED);
        else
            op.Advance();
        return;
    }

    // At step 6 an answer alone is not enough; the identity must hold a valid version by now.
    // Other requests that ended without a time-out move the operation on, whatever their status.
    if (code == 6 && status == TRANSACTION_COMPLETE && ! m_state.identity.IsVersionValid())
        op.Finish (OPERATION_FAILED);
    else
        op.Advance();
}
