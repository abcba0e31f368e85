#pragma once

#include "device/manager/OperationStarter.h"
#include "device/manager/steps/StepRecords.h"

#include <juce_core/juce_core.h>

class DeviceEvents;
class DeviceIdentity;
class DeviceTransport;
class OperationQueue;
class PolledDeviceState;
class PresetStateMachine;
class StepActions;
class SysExTransaction;

/** What the step executor asks of the device manager: the hooks a test watches
    (polling pause and interval, progress, busy cursor), the notices, and the calls that
    reach the rest of the manager (the reply dispatch, the copy of the polled results,
    the identity's reset, queueing anew). The manager implements it; message thread. */
class OperationStepHooks
{
public:
    virtual ~OperationStepHooks() = default;

    virtual void AdjustPollingPause (bool resume) = 0;
    virtual uint32_t GetPollInterval (int index) const = 0;
    virtual void ShowProgress (double value, const juce::String& text) = 0;
    virtual void HideProgress() = 0;
    virtual void SetBusy (bool busy) = 0;
    virtual void SetNotification (int32_t code, uint8_t status1, uint8_t status2) = 0;
    virtual void DispatchReply() = 0;
    virtual void CopyPollingResults() = 0;
    virtual void InvalidateIdentity() = 0;
    virtual void QueueOperation (PresetStateMachine* operation) = 0;
};

/** What the step executor reads and changes of the manager's state: the queue and the
    table it runs, the job hand-over, the link, what it clears on a requery, the events
    it posts completions to, the reads it hands on, and the polling copy's clock. */
struct OPERATION_STEPS_STATE
{
    OperationQueue& queue;
    const OperationStarter::Operations& ops;
    STEP_JOBS jobs;
    DeviceTransport* transport;
    const DeviceIdentity& identity;
    PolledDeviceState& polledState;
    DeviceEvents& events;
    IDENTIFICATION_SEARCH& search;
    const READ_RESULTS& results;
    const std::unique_ptr<DeviceManagerThread>& pollingThread;
    uint32_t& lastStatusCopyMs;
};

/** The device manager's step executor: on each tick it runs the front operation's steps
    (their actions are StepActions'), watches the step's request, retries or fails it,
    cancels the queue when communication is off, hands each ended operation's outcome to
    its completion and reports a time-out. It holds nothing of its own: what it works on
    is the manager's, handed in as OPERATION_STEPS_STATE, and the hooks it calls stay
    the manager's so a test can watch them. Owned by the manager; message thread only. */
class OperationSteps
{
public:
    OperationSteps (OperationStepHooks& hooks, StepActions& actions, const OPERATION_STEPS_STATE& state)
        : m_hooks (hooks), m_actions (actions), m_state (state)
    {
    }

    /** One tick of the queue; cancelAll while communication is regarded as off. */
    void ProcessOnce (bool cancelAll);
    /** Queues the ended operation's completion, if it has one, behind its end code. */
    void CompleteOperation (PresetStateMachine& op);

private:
    void RunOperationStep (PresetStateMachine& op);
    /** The front operation's steps of one tick. */
    void RunStepsOnce (PresetStateMachine& op);
    void CheckStepRequest (PresetStateMachine& op, int code);
    void ShowTimeoutReport (const juce::String& operationName, int endStep);
    void FreeStepTransaction();
    bool FinishedAndDispatched (const SysExTransaction& transaction) const;
    const PresetStateMachine& Op (DeviceOp op) const { return m_state.ops[(size_t) op]; }

    OperationStepHooks& m_hooks;
    StepActions& m_actions;
    OPERATION_STEPS_STATE m_state;

    JUCE_DECLARE_NON_COPYABLE (OperationSteps)
};
