#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/ops/OpResult.h"
#include "device/manager/roles/GridRecords.h"

#include <juce_core/juce_core.h>

class DeviceEvents;
class OperationStarter;
struct INSERT_RECORD;

/** The starters of the grid operations: delete, insert, bypass, channel, reset,
    connect, swap and move of blocks, unlinking global blocks and the batch parameter
    update. Each checks its arguments, starts its operation through the manager's
    operation starter (which refuses an active one) and writes the arguments; the insert
    clears the record of refused inserts, and an insert of nothing tells its caller
    through the device events. It holds nothing but those three; owned by the manager,
    which keeps the GridOps names as calls into it; message thread only. */
class GridStarters
{
public:
    GridStarters (OperationStarter& starter, INSERT_RECORD& inserts, DeviceEvents& events)
        : m_starter (starter), m_inserts (inserts), m_events (events)
    {
    }

    bool DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done);
    bool DeleteBlock (int cell, OpCompletion done);
    bool InsertBlock (int cell, int blockId, OpCompletion done);
    bool InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done);
    bool BypassBlock (int blockId, int state, bool allScenes, OpCompletion done);
    bool SetChannel (int blockId, int channel, bool allScenes, OpCompletion done);
    bool ResetBlock (int blockId, OpCompletion done);
    bool ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done);
    bool SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done);
    bool MoveBlock (int cell, int code, int count, OpCompletion done);
    bool UnlinkAllGlobalBlocks (OpCompletion done);
    bool BatchSetParameter (const juce::Array<int32_t>& presets, int value, const PARAM_SET& param, OpCompletion done);

private:
    OperationStarter& m_starter;
    INSERT_RECORD& m_inserts;
    DeviceEvents& m_events;

    JUCE_DECLARE_NON_COPYABLE (GridStarters)
};
