#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/DeviceJobArguments.h"
#include "device/manager/steps/StepRecords.h"

#include <juce_audio_basics/juce_audio_basics.h>

class DeviceIdentity;
class DeviceTransport;
class Era3GlobalConfiguration;
class ParamMessageCodec;
class PolledDeviceState;
class PresetStateMachine;
class ReplyDispatcher;

/** What a step's action asks of the device manager: the model's answers and its job
    thread, the hooks a model or a test replaces (job inputs and results, the dump's
    fitting, the device lock), and the manager's own bookkeeping a step triggers
    (operation events, the names the jobs read, the block availability). The manager
    implements it; message thread. */
class StepActionHooks
{
public:
    virtual ~StepActionHooks() = default;

    virtual std::unique_ptr<DeviceManagerThread> CreatePollingThread (const DEVICE_INFO& info, const juce::String& name) = 0;
    virtual void GiveJobInputs (int step, PresetStateMachine& op, DeviceManagerThread& thread) = 0;
    virtual void TakeJobResults (int step, PresetStateMachine& op, DeviceManagerThread& thread) = 0;
    virtual void TakeCabNamesFromJob() = 0;
    virtual void TakeNamSlotsFromJob() = 0;
    virtual void ClearNamSlots() = 0;
    virtual bool TranslatePresetForDevice (juce::MemoryBlock& dump) = 0;
    virtual bool SetPresetDumpDestination (int bank, int preset, juce::MemoryBlock& dump) = 0;
    virtual void PostOperationEvent (const PresetStateMachine& op, DevicePhase phase, int32_t code, uint8_t status1,
                                     uint8_t status2) = 0;
    virtual bool AcquireDeviceLock (int modelId, const juce::String& inputPort, const juce::String& outputPort) = 0;
    virtual void SetNotification (int32_t code, uint8_t status1, uint8_t status2) = 0;
    virtual bool SupportsDeviceName() = 0;
    virtual bool SupportsNamPlayer() = 0;
    virtual void UpdateBlockAvailability() = 0;
    virtual bool IsInsertFailedBlock (int blockId) = 0;
    virtual bool GetEditorRefreshParam (uint16_t& effectId, uint16_t& paramId) = 0;
};

/** What the step actions read and change of the manager's state: the job hand-over,
    the bundle transfer, the reads, the model search, the insert record, the codec and
    link the requests go through, and the records a step reads or resets. */
struct STEP_ACTIONS_STATE
{
    STEP_JOBS jobs;
    BUNDLE_TRANSFER& bundle;
    READ_RESULTS& results;
    IDENTIFICATION_SEARCH& search;
    INSERT_RECORD& inserts;
    ParamMessageCodec& codec;
    DeviceTransport* transport;
    const DeviceIdentity& identity;
    const PolledDeviceState& polledState;
    BlockAvailability& blockAvailable;
    Era3GlobalConfiguration* config;
};

/** What each step code of the operation table does: sends one request through the
    reply dispatcher (held as the step's transaction), starts or watches a job thread or
    the bundle thread, waits for the multi-message sender, or does its bookkeeping. It
    holds nothing of its own: what it works on is the manager's, handed in as
    STEP_ACTIONS_STATE, and the hooks it asks stay the manager's. Owned by the manager;
    message thread only. */
class StepActions
{
public:
    StepActions (StepActionHooks& hooks, ReplyDispatcher& replies, const STEP_ACTIONS_STATE& state)
        : m_hooks (hooks), m_replies (replies), m_state (state)
    {
    }

    /** The step's action; true ends this call of the step (the index stays). */
    bool RunStepAction (PresetStateMachine& op, int code);

private:
    bool RunJobStep (PresetStateMachine& op, int code, int32_t kind, const DM_JOB_ARGUMENT& argument);
    /** The bundle steps (28 import, 29 export): true while their thread still runs. */
    bool RunBundleStep (int step, PresetStateMachine& op);
    bool RunMultiMsgStep (PresetStateMachine& op, int code);
    /** Sends the step's request; it is held as the step transaction until dispatched. */
    void SendStepRequest (const juce::MidiMessage& message, int timeoutMs = 3000);

    StepActionHooks& m_hooks;
    ReplyDispatcher& m_replies;
    STEP_ACTIONS_STATE m_state;

    JUCE_DECLARE_NON_COPYABLE (StepActions)
};
