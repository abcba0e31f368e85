#pragma once

#include "device/family/DeviceRecords.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/TransferMessages.h"
#include "device/manager/DeviceJobArguments.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** What a device job asks of the thread it runs on: its argument, the blocking device
    requests (each sent and waited for before the call returns), the checks that end
    it early, and the status text and step count the user sees. The job thread
    implements it; every call runs on that thread. A test gives a fake that answers
    from a script, so a job runs without a thread or a device. */
class DeviceJobRequests
{
public:
    virtual ~DeviceJobRequests() = default;

    // The running job ---------------------------------------------------------------------
    virtual const DM_JOB_ARGUMENT& GetJobArgument() const = 0;
    /** The connected device; its model picks the message layouts. */
    virtual const DEVICE_INFO& GetDeviceInfo() const = 0;
    /** The codec of the device's model, for the requests a job builds itself. */
    virtual ParamMessageCodec& Codec() = 0;
    /** The thread was told to exit: a job sends nothing more and returns. */
    virtual bool ShouldExit() const = 0;
    /** The user's soft cancel of a long job, which ends it between two steps. */
    virtual bool IsCancelRequested() const = 0;
    virtual void SetStatusText (const juce::String& text) = 0;
    virtual void SetStepProgress (int done, int total) = 0;

    // Requests, each waited for; false unless the device answered -----------------------
    /** Sends the request, waits and gives the first reply; false unless it completed. */
    virtual bool RequestAndWait (const juce::MidiMessage& request, juce::MidiMessage& reply) = 0;
    /** Sends the request and reads the reply; true when it completed with result 0. */
    virtual bool RequestAccepted (const juce::MidiMessage& request, PARAM_MESSAGE* reply = nullptr) = 0;
    virtual bool SetParamAndWait (int effectId, int paramId, int action, float value) = 0;
    virtual bool SetParamValueAndWait (int effectId, int paramId, float value) = 0;
    virtual bool GetParamAndWait (int effectId, int paramId, int32_t& value) = 0;
    virtual bool GetParamTextAndWait (int effectId, int paramId, float& value, juce::String& text) = 0;
    /** Action 39; true when the device accepted it. */
    virtual bool ChangePresetAndWait (int preset) = 0;
    virtual bool StorePresetAndWait (int preset) = 0;
    virtual bool SetSceneNameAndWait (int scene, const juce::String& name) = 0;
    virtual bool SetBlockChannelAndWait (int blockId, int channel) = 0;
    virtual bool GetBlockChannelAndWait (int blockId, int& channel) = 0;
    /** Action 1; the record is untouched unless a read succeeded. */
    virtual bool ReadBlockState (int blockId, BLOCK_STATE& state) = 0;
    /** The block's data; its raw image appended to `image` when that is given. */
    virtual bool ReadBlockDataAndWait (int blockId, BLOCK_DATA& reply, juce::MemoryBlock* image) = 0;
    virtual bool GetModifierAndWait (int blockId, int paramId, int32_t& modifier) = 0;
    virtual bool AssignModifierAndWait (int blockId, int paramId, int32_t& modifier) = 0;
    /** Sends a multi-message image (block data) and waits until all of it was sent. */
    virtual bool SendMessagesAndWait (const juce::MemoryBlock& image) = 0;

    // The preset status the jobs work from ------------------------------------------------
    /** The working status: a fresh read unless `force` is false and it is valid. */
    virtual bool ReadPresetStatus (bool force) = 0;
    /** Copies the working status; its validity. */
    virtual bool GetWorkingStatus (PRESET_STATUS& out) const = 0;
    /** The next ReadPresetStatus reads afresh (after a job changed the presets). */
    virtual void InvalidateWorkingStatus() = 0;

    /** The job's record; T's default when the job was given another. */
    template <typename T>
    T JobArgument() const { return JobArgumentAs<T> (GetJobArgument()); }
    /** The argument of the jobs that take one number. */
    int32_t JobNumber() const { return JobArgument<int32_t>(); }
};

/** The model's part of the definition and name jobs: which parameters are read and how
    the cab banks are read. The model's job thread supplies it (the base reads every
    parameter and no cab bank); it runs on that thread. */
class DeviceJobModelHooks
{
public:
    virtual ~DeviceJobModelHooks() = default;

    /** Whether the definition jobs read parameter p of effect type t. */
    virtual bool ShouldQueryParam (int effectType, int paramIndex) = 0;
    virtual void ReadCabNameLists (bool withUserBanks, bool withScratchpad) = 0;
    /** Appends one entry per slot of the bank to the job data's names. */
    virtual void ReadCabBankNames (int bank) = 0;
};
