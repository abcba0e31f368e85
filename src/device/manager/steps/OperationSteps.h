#pragma once

#include <juce_core/juce_core.h>

class Era3DeviceManager;
class PresetStateMachine;
class SysExTransaction;

/** The device manager's step executor: on each tick it runs the front operation's steps
    (their actions are StepActions'), watches the step's request, retries or fails it,
    cancels the queue when communication is off, hands each ended operation's outcome to
    its completion and reports a time-out. It holds nothing of its own: the queue, the
    operation table and the step's transaction are the manager's, and the hooks it calls
    (progress, busy cursor, polling pause) stay the manager's so a test can watch them.
    Owned by the manager; message thread only. */
class OperationSteps
{
public:
    explicit OperationSteps (Era3DeviceManager& manager) : m_dm (manager) {}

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

    Era3DeviceManager& m_dm;

    JUCE_DECLARE_NON_COPYABLE (OperationSteps)
};
