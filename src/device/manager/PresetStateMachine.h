#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/DeviceJobArguments.h"
#include "device/manager/VexlStateMachine.h"
#include "device/manager/ops/OpResult.h"
#include "device/manager/roles/GridRecords.h"

/** A device operation with the argument area its starter fills and its steps read.
    Advance knows the loop (steps 2..3), the channel-set repeat (step 48) and the hold
    of a step waiting for its job. Message thread only. */
class PresetStateMachine : public VexlStateMachine
{
public:
    PresetStateMachine() = default;

    void Reset() override;
    void Advance() override;

    void SetPausesPolling (bool pauses) { m_pausesPolling = pauses; }
    bool PausesPolling() const { return m_pausesPolling; }
    void SetReadsPresetDump (bool reads) { m_readsPresetDump = reads; }
    /** The operation reads a preset dump, which its outcome carries. */
    bool ReadsPresetDump() const { return m_readsPresetDump; }

    // Argument area: starters write it after queueing, steps read it.
    bool m_hold = false;
    bool m_fullProgress = true;
    uint32_t m_loopCount = 0;
    uint32_t m_loopLimit = 0;
    uint16_t m_locationBank = 0;   // with m_locationPreset 127/127: the edit buffer
    uint16_t m_locationPreset = 0;
    uint16_t m_blockId = 0;
    int32_t m_channel = 0;
    int32_t m_cell = 0;
    juce::Array<int32_t> m_cells;
    juce::Array<int32_t> m_presetList;
    PARAM_SET m_batchParam;
    juce::Array<BLOCK_INSERTION> m_insertions;
    juce::Array<GRID_CONNECTION> m_connections;
    juce::Array<CHANNEL_SET> m_channelSets;
    // The copy arguments survive Reset: the starter sets them before queueing.
    uint16_t m_copyBlockId = 0;
    int32_t m_copyChannelA = 0;
    int32_t m_copyChannelB = 0;
    juce::MemoryBlock m_data;
    uint8_t m_swapFlag = 0;
    DM_JOB_ARGUMENT m_jobArgument;
    int32_t m_value = 0;
    float m_tempo = 0.0f;
    juce::String m_text;
    uint8_t m_skipFailedInserts = 0;
    /** The starter's completion; not reset by Start, so a restart keeps it, and taken
        when the operation ends. */
    OpCompletion m_completion;

private:
    bool m_pausesPolling = true;
    bool m_readsPresetDump = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetStateMachine)
};
