// The per-tick driver of the operation queue: the front operation's steps, their
// requests' outcomes, cancels, completions and the time-out report.
#include "device/manager/steps/OperationSteps.h"

#include "device/manager/Era3DeviceManager.h"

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
constexpr const char* kAppName = "Rigwright III";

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
        for (PresetStateMachine* op : m_dm.m_operationQueue.GetNewestFirst())
        {
            if (! op->IsActive())
                continue;
            const bool started = op->GetCurrentStep() != 0;
            bool cancel = true;

            if (started && m_dm.m_jobThread != nullptr)
            {
                if (m_dm.m_jobThread->isThreadRunning())
                {
                    m_dm.m_jobThread->signalThreadShouldExit();
                    m_dm.m_jobThread->stopThread (3000);
                }
                m_dm.m_jobThread.reset();
                if (! cancelledOne)
                {
                    RunOperationStep (*op);
                    cancel = false;
                }
            }
            else if (started && m_dm.m_stepTransaction != nullptr)
            {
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
                    m_dm.m_operationQueue.Remove (op);
                    if (op->PausesPolling())
                        m_dm.AdjustPollingPause (true);
                    CompleteOperation (*op);
                }
                continue;
            }

            op->Finish (OPERATION_CANCELLED);
            m_dm.m_operationQueue.Remove (op);
            if (op->PausesPolling())
                m_dm.AdjustPollingPause (true);
            if (op->ShowsProgress())
                m_dm.HideProgress();
            if (op->ShowsBusyCursor())
                m_dm.SetBusy (false);
            m_dm.SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0);
            CompleteOperation (*op);
            cancelledOne = true;
        }
        m_dm.DispatchReply();
        return;
    }

    if (PresetStateMachine* op = m_dm.m_operationQueue.GetFront())
    {
        const bool paused = m_dm.m_midiProcessing != nullptr && m_dm.m_midiProcessing->IsCommunicationPaused();
        // While paused only a started operation goes on.
        if (! paused || op->GetCurrentStep() != 0)
            RunStepsOnce (*op);

        if (! op->IsActive())
        {
            const int result = op->GetResult();
            const int endStep = op->GetEndStep();
            const bool report = op->ReportsTimeout() && ! op->WasFailureShown();
            const juce::String name = op->GetName();

            if (op->PausesPolling())
                m_dm.AdjustPollingPause (true);
            m_dm.m_operationQueue.RemoveFront();

            if (op == &m_dm.m_opQueryDeviceVersion && m_dm.m_requery)
            {
                m_dm.m_requery = false;
                m_dm.QueueOperation (op);
                m_dm.InvalidateIdentity();
                m_dm.m_polledState.ClearBlockStates();
            }
            else
            {
                CompleteOperation (*op);
                if (result == OPERATION_FAILED && report)
                    ShowTimeoutReport (name, endStep);
            }
        }
    }

    const uint32_t copyInterval = m_dm.GetPollInterval (2);
    if (m_dm.m_pollingThread != nullptr && copyInterval != 0 && Clock::ElapsedSince (m_dm.m_lastStatusCopyMs) > copyInterval)
    {
        m_dm.m_lastStatusCopyMs = Clock::Get().Now();
        m_dm.CopyPollingResults();
    }

    m_dm.DispatchReply();
}

void OperationSteps::CompleteOperation (PresetStateMachine& op)
{
    auto done = std::exchange (op.m_completion, {});
    if (! done)
        return;
    OpResult result;
    result.outcome = op.GetResult();
    if (result.outcome == OPERATION_COMPLETED)
    {
        // Taken now: the next read may empty the shared buffer before the call is made.
        if (m_dm.IsPresetDataOperation (op))
            result.dump = m_dm.m_presetDump;
        else if (&op == &m_dm.m_opExportUserCab)
            result.dump = m_dm.m_cabDump;
        else if (&op == &m_dm.m_opListPresetSceneNames)
            result.text = m_dm.m_presetSceneList;
    }
    m_dm.m_events.PostCall ([done = std::move (done), result = std::move (result)] { done (result); });
}

void OperationSteps::ShowTimeoutReport (const juce::String& operationName, int endStep)
{
    const juce::String text = juce::String ("Communication time-out:") + "\n\n"
                            + "Unable to complete the following communication request: "
                            + (operationName.isEmpty() ? juce::String ("<no user-readable name>") : operationName)
                            + " : " + StepName (endStep) + "\n\n"
                            + "Please check the selected ports in the Settings / Preferences dialog and try again.";
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName, text,
                                [this] { m_dm.SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0); });
}

bool OperationSteps::FinishedAndDispatched (const SysExTransaction& t) const
{
    return t.GetStatus() != TRANSACTION_PENDING && (t.m_ownerFlags & TRANSACTION_DISPATCHED) != 0;
}

void OperationSteps::FreeStepTransaction()
{
    delete m_dm.m_stepTransaction;
    m_dm.m_stepTransaction = nullptr;
}

void OperationSteps::RunStepsOnce (PresetStateMachine& op)
{
    // The codes wait in the event queue, none hides another, so the steps that end at
    // once run on in this call. It stops at a request or a step that waits (its index
    // stays), and at the operation's end: the next one begins only after the end code
    // is delivered, with the state it speaks of. A notice stops it too: the window
    // gives up the ports on "device in use" before the next step may send.
    constexpr int kMaxStepsPerCall = 8;
    for (int i = 0; i < kMaxStepsPerCall; ++i)
    {
        const int index = op.GetStepIndex();
        const uint32_t notices = m_dm.m_events.GetNoticeCount();
        RunOperationStep (op);
        if (! op.IsActive() || m_dm.m_stepTransaction != nullptr || op.GetStepIndex() == index
            || m_dm.m_events.GetNoticeCount() != notices)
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
        const double value = op.m_fullProgress || m_dm.m_midiProcessing == nullptr ? 1.0
                                                                              : m_dm.m_midiProcessing->GetMultiMsgProgress();
        m_dm.ShowProgress (value, statusText);
    }
    if (op.ShowsBusyCursor())
        m_dm.SetBusy (true);

    const bool linked = m_dm.m_midiProcessing != nullptr && m_dm.m_midiProcessing->ArePortsOpen();
    if (! linked)
    {
        if (m_dm.m_stepTransaction == nullptr)
            op.Finish (OPERATION_NO_LINK);
        else if (FinishedAndDispatched (*m_dm.m_stepTransaction))
        {
            FreeStepTransaction();
            op.Finish (OPERATION_NO_LINK);
        }
    }
    else
    {
        if (&op == &m_dm.m_opQueryDeviceVersion && m_dm.m_requery && m_dm.m_stepTransaction == nullptr)
        {
            m_dm.m_requery = false;
            op.Start();
            m_dm.InvalidateIdentity();
            m_dm.m_polledState.ClearBlockStates();
        }

        const int code = op.GetCurrentStep();
        bool endsCall = false;
        if (m_dm.m_stepTransaction == nullptr)
            endsCall = m_dm.m_stepActions.RunStepAction (op, code);

        if (! endsCall)
        {
            if (m_dm.m_stepTransaction == nullptr)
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
            m_dm.HideProgress();
        if (op.ShowsBusyCursor())
            m_dm.SetBusy (false);
    }
}

void OperationSteps::CheckStepRequest (PresetStateMachine& op, int code)
{
    const int status = m_dm.m_stepTransaction->GetStatus();
    if (! FinishedAndDispatched (*m_dm.m_stepTransaction))
        return;

    FreeStepTransaction();
    if (status == TRANSACTION_TIMED_OUT)
    {
        if (op.IncrementRetries() < 3)
            return; // the action runs again on the next call and sends a new request
        if (op.GetCurrentStepFailFlag() != 0)
            op.Finish (OPERATION_FAILED);
        else
            op.Advance();
        return;
    }

    if (code == 6 && status == TRANSACTION_COMPLETE && ! m_dm.m_identity.IsVersionValid())
        op.Finish (OPERATION_FAILED);
    else
        op.Advance();
}
