// The operation step executor: the per-tick driver and the action of every step code.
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

void Era3DeviceManager::QueueOperation (PresetStateMachine* operation)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (operation == nullptr)
        return;
    if (operation->PausesPolling())
        AdjustPollingPause (false);
    operation->Start();
    m_operationQueue.Append (operation);
}

void Era3DeviceManager::ProcessOperations (bool cancelAll)
{
    JUCE_ASSERT_MESSAGE_THREAD
    // A modal report runs a message loop of its own in which the tick goes on.
    if (m_processing)
        return;
    m_processing = true;
    ProcessOperationsOnce (cancelAll);
    m_processing = false;
}

void Era3DeviceManager::ProcessOperationsOnce (bool cancelAll)
{
    if (cancelAll)
    {
        bool cancelledOne = false;
        for (PresetStateMachine* op : m_operationQueue.GetNewestFirst())
        {
            if (! op->IsActive())
                continue;
            const bool started = op->GetCurrentStep() != 0;
            bool cancel = true;

            if (started && m_jobThread != nullptr)
            {
                if (m_jobThread->isThreadRunning())
                {
                    m_jobThread->signalThreadShouldExit();
                    m_jobThread->stopThread (3000);
                }
                m_jobThread.reset();
                if (! cancelledOne)
                {
                    RunOperationStep (*op);
                    cancel = false;
                }
            }
            else if (started && m_stepTransaction != nullptr)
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
                    m_operationQueue.Remove (op);
                    if (op->PausesPolling())
                        AdjustPollingPause (true);
                    CompleteOperation (*op);
                }
                continue;
            }

            op->Finish (OPERATION_CANCELLED);
            m_operationQueue.Remove (op);
            if (op->PausesPolling())
                AdjustPollingPause (true);
            if (op->ShowsProgress())
                HideProgress();
            if (op->ShowsBusyCursor())
                SetBusy (false);
            SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0);
            CompleteOperation (*op);
            cancelledOne = true;
        }
        DispatchReply();
        return;
    }

    if (PresetStateMachine* op = m_operationQueue.GetFront())
    {
        const bool paused = m_midiProcessing != nullptr && m_midiProcessing->IsCommunicationPaused();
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
                AdjustPollingPause (true);
            m_operationQueue.RemoveFront();

            if (op == &m_opQueryDeviceVersion && m_requery)
            {
                m_requery = false;
                QueueOperation (op);
                InvalidateIdentity();
                m_polledState.ClearBlockStates();
            }
            else
            {
                CompleteOperation (*op);
                if (result == OPERATION_FAILED && report)
                    ShowTimeoutReport (name, endStep);
            }
        }
    }

    const uint32_t copyInterval = GetPollInterval (2);
    if (m_pollingThread != nullptr && copyInterval != 0 && Clock::ElapsedSince (m_lastStatusCopyMs) > copyInterval)
    {
        m_lastStatusCopyMs = Clock::Get().Now();
        CopyPollingResults();
    }

    DispatchReply();
}

void Era3DeviceManager::CompleteOperation (PresetStateMachine& op)
{
    auto done = std::exchange (op.m_completion, {});
    if (! done)
        return;
    OpResult result;
    result.outcome = op.GetResult();
    if (result.outcome == OPERATION_COMPLETED)
    {
        // Taken now: the next read may empty the shared buffer before the call is made.
        if (IsPresetDataOperation (op))
            result.dump = m_presetDump;
        else if (&op == &m_opExportUserCab)
            result.dump = m_cabDump;
        else if (&op == &m_opListPresetSceneNames)
            result.text = m_presetSceneList;
    }
    m_events.PostCall ([done = std::move (done), result = std::move (result)] { done (result); });
}

void Era3DeviceManager::ShowTimeoutReport (const juce::String& operationName, int endStep)
{
    const juce::String text = juce::String ("Communication time-out:") + "\n\n"
                            + "Unable to complete the following communication request: "
                            + (operationName.isEmpty() ? juce::String ("<no user-readable name>") : operationName)
                            + " : " + StepName (endStep) + "\n\n"
                            + "Please check the selected ports in the Settings / Preferences dialog and try again.";
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppName, text,
                                [this] { SetNotification (DEVICE_NOTIFICATION_TIMEOUT, 0, 0); });
}

void Era3DeviceManager::SetBusy (bool busy)
{
    if (m_busyIndicator)
        m_busyIndicator (busy);
}

bool Era3DeviceManager::FinishedAndDispatched (const SysExTransaction& t) const
{
    return t.GetStatus() != TRANSACTION_PENDING && (t.m_ownerFlags & TRANSACTION_DISPATCHED) != 0;
}

void Era3DeviceManager::FreeStepTransaction()
{
    delete m_stepTransaction;
    m_stepTransaction = nullptr;
}

void Era3DeviceManager::SendStepRequest (const juce::MidiMessage& message, int timeoutMs)
{
    m_stepTransaction = SendRequest (message, TRANSACTION_HELD_BY_STEP, timeoutMs);
}

void Era3DeviceManager::RunStepsOnce (PresetStateMachine& op)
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
        const uint32_t notices = m_events.GetNoticeCount();
        RunOperationStep (op);
        if (! op.IsActive() || m_stepTransaction != nullptr || op.GetStepIndex() == index
            || m_events.GetNoticeCount() != notices)
            return;
    }
}

void Era3DeviceManager::RunOperationStep (PresetStateMachine& op)
{
    juce::String statusText;
    op.GetStatusText (statusText);
    if (! op.IsActive())
        return;

    if (op.ShowsProgress() && op.IsProgressDue())
    {
        const double value = op.m_fullProgress || m_midiProcessing == nullptr ? 1.0
                                                                              : m_midiProcessing->GetMultiMsgProgress();
        ShowProgress (value, statusText);
    }
    if (op.ShowsBusyCursor())
        SetBusy (true);

    const bool linked = m_midiProcessing != nullptr && m_midiProcessing->ArePortsOpen();
    if (! linked)
    {
        if (m_stepTransaction == nullptr)
            op.Finish (OPERATION_NO_LINK);
        else if (FinishedAndDispatched (*m_stepTransaction))
        {
            FreeStepTransaction();
            op.Finish (OPERATION_NO_LINK);
        }
    }
    else
    {
        if (&op == &m_opQueryDeviceVersion && m_requery && m_stepTransaction == nullptr)
        {
            m_requery = false;
            op.Start();
            InvalidateIdentity();
            m_polledState.ClearBlockStates();
        }

        const int code = op.GetCurrentStep();
        bool endsCall = false;
        if (m_stepTransaction == nullptr)
            endsCall = RunStepAction (op, code);

        if (! endsCall)
        {
            if (m_stepTransaction == nullptr)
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
            HideProgress();
        if (op.ShowsBusyCursor())
            SetBusy (false);
    }
}

void Era3DeviceManager::CheckStepRequest (PresetStateMachine& op, int code)
{
    const int status = m_stepTransaction->GetStatus();
    if (! FinishedAndDispatched (*m_stepTransaction))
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

    if (code == 6 && status == TRANSACTION_COMPLETE && ! m_identity.IsVersionValid())
        op.Finish (OPERATION_FAILED);
    else
        op.Advance();
}
