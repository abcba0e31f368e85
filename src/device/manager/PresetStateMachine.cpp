/*
 * Extends the step walk with a loop, a step that repeats until its list is empty, and a hold.
 * Reset runs inside Start, so arguments written before Start are lost, except those it leaves
 * alone.
 */
#include "device/manager/PresetStateMachine.h"

namespace
{
constexpr int kStepLoopStart = 2;
constexpr int kStepLoopEnd = 3;
constexpr int kStepSetChannel = 48;
}

void PresetStateMachine::Reset()
{
    VexlStateMachine::Reset();
    m_loopCount = 0;
    m_loopLimit = 0;
    m_locationBank = 0;
    m_locationPreset = 0;
    m_blockId = 0;
    m_channel = 0;
    m_cell = 0;
    m_swapFlag = 0;
    m_jobArgument = 0;
    m_value = 0;
    m_tempo = 0.0f;
    m_batchParam = {};
    m_skipFailedInserts = 0;
    m_text = {};
    m_cells.clearQuick();
    m_cells.minimiseStorageOverheads();
    m_presetList.clearQuick();
    m_presetList.minimiseStorageOverheads();
    m_insertions.clearQuick();
    m_insertions.minimiseStorageOverheads();
    m_connections.clearQuick();
    m_connections.minimiseStorageOverheads();
    m_channelSets.clearQuick();
    m_channelSets.minimiseStorageOverheads();
    m_data.setSize (0);
    m_hold = false;
    m_fullProgress = true;
}

void PresetStateMachine::Advance()
{
    const int code = GetCurrentStep();

    if (code == kStepLoopEnd)
    {
        // The count is only compared here; a step inside the loop has to raise it, or the loop
        // does not end.
        if (m_loopCount < m_loopLimit)
        {
            for (int i = GetStepIndex() - 1; i >= 0; --i)
            {
                if (GetStepCode (i) == kStepLoopStart)
                {
                    // Goes to the step behind the nearest loop start, so the start step itself
                    // runs once per pass through the list.
                    SetStepIndex (i + 1);
                    return;
                }
            }
        }
        VexlStateMachine::Advance();
        return;
    }

    if (code == kStepSetChannel)
    {
        if (! m_channelSets.isEmpty())
            return;
        VexlStateMachine::Advance();
        return;
    }

    // Tested last: the hold does not stop a loop end or a channel-set step.
    if (m_hold)
        return;
    VexlStateMachine::Advance();
}
