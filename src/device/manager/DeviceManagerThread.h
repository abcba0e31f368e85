#pragma once

#include "core/WakeableThread.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "device/link/TransferMessages.h"
#include "device/family/DeviceRecords.h"
#include "device/family/PedlRecords.h"
#include "device/manager/DeviceJobArguments.h"
#include "device/manager/PresetStateMachine.h"
#include "device/manager/jobs/BlockDataImage.h"
#include "device/manager/jobs/DeviceJobData.h"
#include "device/manager/jobs/DeviceJobRequests.h"
#include "device/manager/jobs/DeviceThreadServices.h"
#include "model/library/BlockLibraryEntry.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <mutex>

class MidiProcessing;
class SysExTransaction;
class EffectManager;
class GlobalConfiguration;
class EffectLayoutManager;
class BlockLibraryManager;
class BlockLibraryEntry;

/** Job kinds a device job thread runs, one per start. */
enum DM_JOB : int32_t
{
    DM_JOB_POLL = 1,
    DM_JOB_READ_BLOCK_DEFINITIONS = 2,
    DM_JOB_READ_PARAM_DEFINITION = 3,
    DM_JOB_READ_PRESET_NAMES = 4,
    DM_JOB_READ_CAB_NAMES = 5,
    DM_JOB_SET_CHANNEL_ALL_SCENES = 7,
    DM_JOB_SET_BYPASS_ALL_SCENES = 8,
    DM_JOB_BYPASS_ALL_BLOCKS = 9,
    DM_JOB_COPY_SCENE = 10,
    DM_JOB_SWAP_SCENES = 11,
    DM_JOB_LOAD_LIBRARY = 12,
    DM_JOB_COPY_BLOCKS = 13,
    DM_JOB_PASTE_BLOCKS = 14,
    DM_JOB_PASTE_CHANNEL = 15,
    DM_JOB_COPY_CHANNEL_TO_ALL = 16,
    DM_JOB_CONNECT_BLOCKS = 17,
    DM_JOB_REVERT_PRESET = 18,
    DM_JOB_CLEAR_PRESET = 19,
    DM_JOB_COPY_SWITCH = 20,
    DM_JOB_PASTE_SWITCH = 21,
    DM_JOB_CLEAR_SWITCH = 22,
    DM_JOB_MOVE_SWITCH = 23,
    DM_JOB_COPY_LAYOUTS = 24,
    DM_JOB_PASTE_LAYOUTS = 25,
    DM_JOB_CLEAR_LAYOUTS = 26,
    DM_JOB_COPY_PRESET_SWITCHES = 27,
    DM_JOB_PASTE_PRESET_SWITCHES = 28,
    DM_JOB_CLEAR_PRESET_SWITCHES = 29,
    DM_JOB_UNLINK_GLOBAL_BLOCKS = 30,
    DM_JOB_BATCH_SET_PARAM = 31,
    DM_JOB_LIST_PRESET_SCENE_NAMES = 32,
    DM_JOB_IDLE = 33,
    DM_JOB_READ_NAM_MODEL_NAMES = 34,
    DM_JOB_RESAVE_ALL_PRESETS = 35
};

/** Worker thread of the device manager: runs one job per start, one device request at
    a time, each waited for on this thread, and hands its results back through its own
    fields, which the message thread reads only once the thread has ended. The polling
    job publishes the preset status and block states under the poll-data lock, which
    the message thread only tries. The message thread creates, starts, cancels and
    deletes it; the model's subclass supplies the filter and the cab readers. Each job
    but the polling runs in the class of its family (jobs/), made for the one job and
    given the requests, the model's hooks, the job data and the services it needs. */
class DeviceManagerThread : public WakeableThread,
                            public DeviceJobRequests,
                            public DeviceJobModelHooks,
                            private juce::Thread::Listener
{
public:
    DeviceManagerThread (const DEVICE_INFO& info, const juce::String& name,
                         const DEVICE_THREAD_SERVICES& services = {});
    ~DeviceManagerThread() override;

    // Control (message thread) ----------------------------------------------------------
    /** False while the thread runs or when the argument is not the record the job
        reads; else stores kind and argument and starts it. */
    bool StartJob (int32_t kind, const DM_JOB_ARGUMENT& argument);
    /** Raises the soft cancel of one job; gives the flag's previous value. */
    bool RequestCancel() { return m_cancelRequested.exchange (true); }
    bool IsCancelRequested() const override { return m_cancelRequested.load(); }
    /** Virtual so that a test can follow the texts a job goes through. */
    void SetStatusText (const juce::String& text) override;
    /** Empty once the thread has ended. */
    void GetStatusText (juce::String& out) const;
    /** How far a job that counts its steps has come; 0 of 0 for one that does not, or
        once the thread has ended. */
    void SetStepProgress (int done, int total) override;
    void GetStepProgress (int& done, int& total) const;

    int32_t GetJobKind() const { return m_jobKind; }
    const DM_JOB_ARGUMENT& GetJobArgument() const override { return m_jobArgument; }
    const DEVICE_INFO& GetDeviceInfo() const override { return m_deviceInfo; }
    ParamMessageCodec& Codec() override { return m_codec; }
    bool ShouldExit() const override { return threadShouldExit(); }

    // Published polling results; the message thread only tries the lock ----------------
    bool TakePublishedStatus (PRESET_STATUS& out);
    bool TakePublishedBlockStates (juce::Array<BLOCK_STATE>& out);
    /** Counts the publications so far: unchanged, the records are what they were. */
    uint32_t GetPublicationCount() const { return m_publications.load (std::memory_order_acquire); }
    void SuspendStatusPolling (bool suspend);
    void SuspendBlockStatePolling (bool suspend);
    bool IsStatusPollingSuspended() const;
    bool IsBlockStatePollingSuspended() const;
    /** Interval 0 is the status, 1 the block states; 0 stops that polling. Any thread;
        a change wakes the polling job, which otherwise sleeps until its next read. */
    void SetPollIntervals (uint32_t statusMs, uint32_t blockMs);

    // Job inputs and results: ignored while the thread runs ------------------------------
    void SetConnections (const juce::Array<GRID_CONNECTION>& connections);
    void SetBatchParams (const juce::Array<int32_t>& presets, int32_t value, const PARAM_SET& param);
    /** Appends entries first .. first + count - 1 when all of them exist. */
    void GetNames (juce::Array<NAME_ENTRY>& out, int first, int count) const;
    /** Replaces the paste input by a copy of the entry (none for null). */
    void SetPasteEntry (const BlockLibraryEntry* entry);
    /** Copies the first block entry into out, when there is one. */
    void GetFirstBlockEntry (BlockLibraryEntry& out) const;
    /** Appends a copy of every block entry. */
    void AppendBlockEntries (juce::OwnedArray<BlockLibraryEntry>& out) const;
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const;
    void GetPresetNames (juce::StringArray& out) const;
    void GetListingText (juce::String& out) const;

    void SetSwitches (const juce::Array<PEDL_SWITCH>& switches);
    void GetSwitches (juce::Array<PEDL_SWITCH>& out) const;
    void SetLayouts (const juce::Array<PEDL_LAYOUT>& layouts);
    void GetLayouts (juce::Array<PEDL_LAYOUT>& out) const;
    int GetNumBlockEntries() const { return m_jobData.blockEntries.size(); }
    /** A job that could not do what it was asked (a paste with nothing to paste). */
    bool HasJobFailed() const { return ! isThreadRunning() && m_jobData.jobFailed; }

    // Blocking requests (worker thread) ---------------------------------------------------
    /** The transaction's final state: 1 complete, 2 timed out, 3 cancelled; 0 for null. */
    int WaitForTransaction (SysExTransaction* transaction);
    /** A new 3000 ms transaction queued on the transport; null without one. The caller
        waits for it and frees it. */
    SysExTransaction* QueueTransaction (const juce::MidiMessage& message, int32_t flags);
    bool SetParamAndWait (int effectId, int paramId, int action, float value) override;
    bool SetParamValueAndWait (int effectId, int paramId, float value) override;
    bool GetParamAndWait (int effectId, int paramId, int32_t& value) override;
    bool GetParamTextAndWait (int effectId, int paramId, float& value, juce::String& text) override;
    /** A text of `size` characters in size / 2 parameters from firstParamId on, set
        (action 9) one after the other, as EncodeTextParams packs it; true when every
        set was answered. */
    bool WriteTextParams (int effectId, int firstParamId, const juce::String& text, int size);
    /** A song, section or set-list name: ten characters in five parameters. */
    bool WriteNameParams (int effectId, int firstParamId, const juce::String& text);
    /** Action 1, at most two attempts; the record is untouched unless one succeeded. */
    bool ReadBlockState (int blockId, BLOCK_STATE& state) override;
    bool SendMessagesAndWait (const juce::MemoryBlock& image) override;
    /** How often the sends so far slept on the multi-message sender; each sleep ends
        when the sender changes state or the thread is told to exit. */
    int GetSenderWaitCount() const { return m_senderWaits.load(); }
    /** Action 39; true when the device accepted it. */
    bool ChangePresetAndWait (int preset) override;

    /** The working status: a fresh read unless `force` is false and it is valid. */
    bool ReadPresetStatus (bool force) override;
    /** Copies the working status under the status lock; its validity. */
    bool GetWorkingStatus (PRESET_STATUS& out) const override;
    void InvalidateWorkingStatus() override;

    // The model's part; the base reads every parameter and no cab bank -----------------
    /** Whether the definition jobs read parameter p of effect type t. */
    bool ShouldQueryParam (int effectType, int paramIndex) override;
    void ReadCabNameLists (bool withUserBanks, bool withScratchpad) override;
    /** Appends one entry per slot of the bank to the name list. */
    void ReadCabBankNames (int bank) override;

protected:
    void run() override;

    std::recursive_mutex& GetPollDataLock() { return m_pollDataLock; }
    /** Replaces the published records under the poll-data lock. */
    void PublishStatus (const PRESET_STATUS& status, bool valid);
    void PublishBlockStates (const juce::Array<BLOCK_STATE>& states);

    /** Sends the request, waits and gives the first reply; false unless it completed. */
    bool RequestAndWait (const juce::MidiMessage& request, juce::MidiMessage& reply) override;

    // The polling job; the other jobs run in the classes of their families (jobs/).
    void Run_PollDevice();
    void ReadBlockStates();

    // Requests the scene, preset and copy jobs share
    /** Sends the request and reads the reply; true when it completed with result 0. */
    bool RequestAccepted (const juce::MidiMessage& request, PARAM_MESSAGE* reply = nullptr) override;
    bool SetSceneNameAndWait (int scene, const juce::String& name) override;
    bool StorePresetAndWait (int preset) override;
    bool SetBlockChannelAndWait (int blockId, int channel) override;
    bool GetBlockChannelAndWait (int blockId, int& channel) override;
    bool ReadBlockDataAndWait (int blockId, BLOCK_DATA& reply, juce::MemoryBlock* image) override;
    bool GetModifierAndWait (int blockId, int paramId, int32_t& modifier) override;
    bool AssignModifierAndWait (int blockId, int paramId, int32_t& modifier) override;
    /** Fills the entry from the block (BlockCopyJobs reads it). */
    void ReadBlockEntry (BlockLibraryEntry& entry, int blockId);
    /** The services the thread was made with, as the jobs take them. */
    const DEVICE_THREAD_SERVICES m_services;

    ParamMessageCodec m_codec;
    int32_t m_jobKind = 0;
    std::atomic<bool> m_cancelRequested { false };
    DM_JOB_ARGUMENT m_jobArgument;
    DEVICE_INFO m_deviceInfo;

    // Lock order: poll data, then block states, then status.
    mutable std::recursive_mutex m_statusLock;
    PRESET_STATUS m_status;
    bool m_statusValid = false;
    std::recursive_mutex m_blockStateLock;
    juce::Array<BLOCK_STATE> m_blockStates;

    /** The job inputs and results; the message thread touches them only while the
        thread does not run. */
    DeviceJobData m_jobData;

private:
    /** Told to exit: the sleeping polling job and the request being waited for wake at once. */
    void exitSignalSent() override;
    /** Waits until the transport lets go of the transaction or this thread is told to exit. */
    void WaitUnlessExiting (SysExTransaction& transaction);

    /** Sleeps until the sender's state changes (or the exit signal); the caller has
        registered m_senderWake first, so a change after its last look still wakes it. */
    void WaitForSenderChange();

    std::mutex m_waitLock;
    SysExTransaction* m_waitingOn = nullptr;

    struct SenderWake final : SysExMultiMsgTimer::StateListener
    {
        explicit SenderWake (const WakeableThread& t) : thread (t) {}
        void MultiMsgStateChanged() override { thread.Wake(); }
        const WakeableThread& thread;
    };
    SenderWake m_senderWake { *this };
    std::atomic<int> m_senderWaits { 0 };

    mutable std::recursive_mutex m_pollDataLock;
    PRESET_STATUS m_publishedStatus;
    bool m_publishedStatusValid = false;
    juce::Array<BLOCK_STATE> m_publishedBlockStates;
    std::atomic<uint32_t> m_publications { 0 };
    bool m_statusSuspended = false;
    bool m_blockSuspended = false;
    uint32_t m_statusIntervalMs = 0;
    uint32_t m_blockIntervalMs = 0;
    uint32_t m_lastStatusRead = 0;
    uint32_t m_lastBlockRead = 0;

    mutable juce::CriticalSection m_statusTextLock;
    juce::String m_statusText;
    int m_stepsDone = 0, m_stepsTotal = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceManagerThread)
};
