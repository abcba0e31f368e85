#pragma once

#include "device/manager/DeviceJobArguments.h"

#include <juce_core/juce_core.h>

class Era3DeviceManager;
class PresetStateMachine;

/** What each step code of the operation table does: sends one request (held as the
    manager's step transaction), starts or watches a job thread or the bundle thread,
    waits for the multi-message sender, or does its bookkeeping. It holds nothing of its
    own: the job and bundle threads, the codec and the read dumps are the manager's, as
    are the model's hooks it asks (job inputs and results, preset translation). Owned by
    the manager; message thread only. */
class StepActions
{
public:
    explicit StepActions (Era3DeviceManager& manager) : m_dm (manager) {}

    /** The step's action; true ends this call of the step (the index stays). */
    bool RunStepAction (PresetStateMachine& op, int code);

private:
    bool RunJobStep (PresetStateMachine& op, int code, int32_t kind, const DM_JOB_ARGUMENT& argument);
    /** The bundle steps (28 import, 29 export): true while their thread still runs. */
    bool RunBundleStep (int step, PresetStateMachine& op);
    bool RunMultiMsgStep (PresetStateMachine& op, int code);

    Era3DeviceManager& m_dm;

    JUCE_DECLARE_NON_COPYABLE (StepActions)
};
