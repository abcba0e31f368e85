#pragma once

#include "device/manager/DeviceRecords.h"
#include "device/manager/PresetStateMachine.h"

#include <juce_core/juce_core.h>

#include <atomic>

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

/** A name read from the device with its number (a cab code, a slot). */
struct NAME_ENTRY
{
    juce::String name;
    int32_t number = 0;
};

/** Worker thread of the device manager: runs one job per start and hands its results
    back through its own fields, which the message thread reads only once the thread
    has ended; the polling job publishes the preset status and block states under the
    poll-data lock, which the message thread only tries. The jobs themselves are
    supplied by the model's subclass; this class runs none. */
class DeviceManagerThread : public juce::Thread
{
public:
    DeviceManagerThread (const DEVICE_INFO& info, const juce::String& name);
    ~DeviceManagerThread() override;

    /** False while the thread runs; else stores kind and argument and starts it. */
    bool StartJob (int32_t kind, int32_t argument);
    bool RequestCancel() { return m_cancelRequested.exchange (true); }
    void SetStatusText (const juce::String& text);
    /** Empty once the thread has ended. */
    void GetStatusText (juce::String& out) const;

    int32_t GetJobKind() const { return m_jobKind; }
    int32_t GetJobArg() const { return m_jobArg; }

    // Published polling results; the message thread only tries the lock.
    bool TakePublishedStatus (PRESET_STATUS& out);
    bool TakePublishedBlockStates (juce::Array<BLOCK_STATE>& out);
    void SuspendStatusPolling (bool suspend);
    void SuspendBlockStatePolling (bool suspend);
    bool IsStatusPollingSuspended() const;
    bool IsBlockStatePollingSuspended() const;

    // Job inputs and results: ignored while the thread runs.
    void SetConnections (const juce::Array<GRID_CONNECTION>& connections);
    void SetBatchParams (const juce::Array<int32_t>& presets, int32_t value, const PARAM_SET& param);
    /** Appends entries first .. first + count - 1 when all of them exist. */
    void GetNames (juce::Array<NAME_ENTRY>& out, int first, int count) const;
    void GetNamSlots (juce::Array<NAM_SLOT_INFO>& out) const;
    void GetListingText (juce::String& out) const;

protected:
    void run() override {}

    /** For the polling job: replaces the published records under the poll-data lock. */
    void PublishStatus (const PRESET_STATUS& status, bool valid);
    void PublishBlockStates (const juce::Array<BLOCK_STATE>& states);

    std::atomic<bool> m_cancelRequested { false };
    int32_t m_jobKind = 0;
    int32_t m_jobArg = 0;
    DEVICE_INFO m_deviceInfo;

    juce::Array<GRID_CONNECTION> m_connections;
    juce::Array<NAME_ENTRY> m_names;
    juce::Array<NAM_SLOT_INFO> m_namSlots;
    juce::String m_listingText;
    juce::Array<int32_t> m_batchPresets;
    int32_t m_batchValue = 0;
    PARAM_SET m_batchParam;

private:
    juce::CriticalSection m_pollDataLock;
    PRESET_STATUS m_publishedStatus;
    bool m_publishedStatusValid = false;
    juce::Array<BLOCK_STATE> m_publishedBlockStates;
    bool m_statusSuspended = false;
    bool m_blockSuspended = false;

    juce::CriticalSection m_statusTextLock;
    juce::String m_statusText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceManagerThread)
};
