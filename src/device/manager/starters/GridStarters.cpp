// The grid starters: each checks its arguments, refuses an operation that is already
// queued or running, queues it and writes its arguments after the queueing (which
// reset them). The work happens later on the tick. Message thread only.
#include "device/manager/starters/GridStarters.h"

#include "device/manager/DeviceEvents.h"
#include "device/manager/OperationStarter.h"
#include "device/manager/steps/StepRecords.h"
#include "device/family/BlockIds.h"

// The operation gets the whole list, its length as loop limit and the first cell to begin with:
// cells 5 and 17 give a limit of 2 and m_cell 5.
bool GridStarters::DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done)
{
    // An empty list never reaches Start, so nothing is queued and the completion isn't called; the
    // caller only sees false.
    PresetStateMachine* op = cells.isEmpty() ? nullptr : m_starter.Start (DeviceOp::DeleteBlock, std::move (done));
    if (op == nullptr)
        return false;
    op->m_cells = cells;
    op->m_loopLimit = (uint32_t) cells.size();
    op->m_cell = cells.getFirst();
    return true;
}

bool GridStarters::DeleteBlock (int cell, OpCompletion done) { return DeleteBlocks (juce::Array<int32_t> { cell }, std::move (done)); }

bool GridStarters::InsertBlock (int cell, int blockId, OpCompletion done)
{
    // The cell is cut to its low byte to fit the record, so 260 would arrive as 4; callers must
    // pass a cell that fits.
    return InsertBlocks ({ BLOCK_INSERTION { (uint8_t) (cell & 0xFF), (uint16_t) blockId } }, std::move (done));
}

// Unlike DeleteBlocks, an empty list counts as success here: it returns true without starting an
// operation and leaves the record of refused inserts as it was.
bool GridStarters::InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done)
{
    if (insertions.isEmpty())
    {
        // Nothing to insert has ended at once; the caller still hears so, on the tick.
        if (done)
            m_events.PostCall ([done = std::move (done)] { done (OpResult { OPERATION_COMPLETED, {}, {} }); });
        return true;
    }
    PresetStateMachine* op = m_starter.Start (DeviceOp::InsertBlock, std::move (done));
    if (op == nullptr)
        return false;
    op->m_insertions = insertions;
    op->m_loopLimit = (uint32_t) insertions.size();
    op->m_cell = insertions.getFirst().cell;
    op->m_blockId = insertions.getFirst().blockId;
    // Cleared only once the start was accepted, so a refused call can't wipe the results of an
    // insert still under way.
    m_inserts.failure = 0;
    m_inserts.notInserted.clearQuick();
    return true;
}

bool GridStarters::BypassBlock (int blockId, int state, bool allScenes, OpCompletion done)
{
    // Only the low 16 bits are compared, so both -1 and 65535 mean every block. This must come
    // before the block id check, and allScenes plays no part in this branch.
    if ((blockId & 0xFFFF) == 0xFFFF)
    {
        PresetStateMachine* op = m_starter.Start (DeviceOp::BypassAllBlocks, std::move (done));
        if (op == nullptr)
            return false;
        op->m_jobArgument = state;
        return true;
    }
    if (! IsBlockArgument (blockId))
        return false;
    if (allScenes)
    {
        PresetStateMachine* op = m_starter.Start (DeviceOp::BypassAllScenes, std::move (done));
        if (op == nullptr)
            return false;
        // The scene-wide form carries block and state together as one job argument, while the
        // single form below fills m_blockId and m_value.
        op->m_jobArgument = BLOCK_BYPASS_ARGS { (uint16_t) blockId, (uint16_t) state };
        return true;
    }
    PresetStateMachine* op = m_starter.Start (DeviceOp::BypassBlock, std::move (done));
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    op->m_value = state;
    return true;
}

bool GridStarters::SetChannel (int blockId, int channel, bool allScenes, OpCompletion done)
{
    if (! IsBlockArgument (blockId))
        return false;
    if (allScenes)
    {
        PresetStateMachine* op = m_starter.Start (DeviceOp::SetChannelAllScenes, std::move (done));
        if (op == nullptr)
            return false;
        op->m_jobArgument = BLOCK_CHANNEL_ARGS { (uint16_t) blockId, (uint16_t) channel };
        return true;
    }
    PresetStateMachine* op = m_starter.Start (DeviceOp::SetChannel, std::move (done));
    if (op == nullptr)
        return false;
    // This appends rather than assigns, so the list holds this change alone only because queueing
    // has reset the arguments.
    op->m_channelSets.add ({ (uint16_t) blockId, channel });
    return true;
}

bool GridStarters::ResetBlock (int blockId, OpCompletion done)
{
    // The id is checked before Start, so a bad one queues nothing and leaves the completion
    // uncalled.
    PresetStateMachine* op = IsBlockArgument (blockId) ? m_starter.Start (DeviceOp::ResetBlock, std::move (done)) : nullptr;
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    return true;
}

// The list isn't checked: an empty one still starts the operation, and the completion then follows
// that operation's end.
bool GridStarters::ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done)
{
    PresetStateMachine* op = m_starter.Start (DeviceOp::BlockConnect, std::move (done));
    if (op == nullptr)
        return false;
    if (&connections != &op->m_connections)
        op->m_connections = connections;
    return true;
}

bool GridStarters::SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done)
{
    PresetStateMachine* op = m_starter.Start (DeviceOp::SwapBlocks, std::move (done));
    if (op == nullptr)
        return false;
    op->m_blockId = (uint16_t) blockId;
    // The same field that holds the deletion list holds a pair here, and the order is kept: first
    // at index 0, second at index 1.
    op->m_cells = { first, second };
    op->m_swapFlag = (uint8_t) (flag & 0xFF);
    return true;
}

bool GridStarters::MoveBlock (int cell, int code, int count, OpCompletion done)
{
    PresetStateMachine* op = m_starter.Start (DeviceOp::MoveBlock, std::move (done));
    if (op == nullptr)
        return false;
    op->m_cell = cell;
    op->m_value = code;
    // A negative count becomes 0 before the cast; without that, -1 would turn into a limit of
    // 4294967295 steps.
    op->m_loopLimit = (uint32_t) juce::jmax (0, count);
    return true;
}

bool GridStarters::UnlinkAllGlobalBlocks (OpCompletion done)
{
    // There are no arguments to write, so the returned operation serves only to tell an accepted
    // start from a refusal.
    return m_starter.Start (DeviceOp::UnlinkGlobalBlocks, std::move (done)) != nullptr;
}

bool GridStarters::BatchSetParameter (const juce::Array<int32_t>& presets, int value, const PARAM_SET& param, OpCompletion done)
{
    PresetStateMachine* op = m_starter.Start (DeviceOp::BatchSetParam, std::move (done));
    if (op == nullptr)
        return false;
    // The addresses are compared, not the contents, so only the operation's own list skips the
    // copy.
    if (&presets != &op->m_presetList)
        op->m_presetList = presets;
    op->m_value = value;
    op->m_batchParam = param;
    return true;
}
