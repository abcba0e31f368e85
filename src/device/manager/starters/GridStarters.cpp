// The grid starters: each checks its arguments, refuses an operation that is already
// queued or running, queues it and writes its arguments after the queueing (which
// reset them). The work happens later on the tick. Message thread only.
#include "device/manager/starters/GridStarters.h"

#include "device/manager/Era3DeviceManager.h"

#include "core/Dialogs.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"
#include "device/family/BlockIds.h"
#include "device/presets/PresetTranslator.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"

#include <cstring>

bool GridStarters::DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done)
{
    if (cells.isEmpty() || ! m_dm.Start (m_dm.m_opDeleteBlock, std::move (done)))
        return false;
    m_dm.m_opDeleteBlock.m_cells = cells;
    m_dm.m_opDeleteBlock.m_loopLimit = (uint32_t) cells.size();
    m_dm.m_opDeleteBlock.m_cell = cells.getFirst();
    return true;
}

bool GridStarters::DeleteBlock (int cell, OpCompletion done) { return DeleteBlocks (juce::Array<int32_t> { cell }, std::move (done)); }

bool GridStarters::InsertBlock (int cell, int blockId, OpCompletion done)
{
    return InsertBlocks ({ BLOCK_INSERTION { (uint8_t) (cell & 0xFF), (uint16_t) blockId } }, std::move (done));
}

bool GridStarters::InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done)
{
    if (insertions.isEmpty())
    {
        // Nothing to insert has ended at once; the caller still hears so, on the tick.
        if (done)
            m_dm.m_events.PostCall ([done = std::move (done)] { done (OpResult { OPERATION_COMPLETED, {}, {} }); });
        return true;
    }
    if (! m_dm.Start (m_dm.m_opInsertBlock, std::move (done)))
        return false;
    m_dm.m_opInsertBlock.m_insertions = insertions;
    m_dm.m_opInsertBlock.m_loopLimit = (uint32_t) insertions.size();
    m_dm.m_opInsertBlock.m_cell = insertions.getFirst().cell;
    m_dm.m_opInsertBlock.m_blockId = insertions.getFirst().blockId;
    m_dm.m_insertFailure = 0;
    m_dm.m_notInsertedBlocks.clearQuick();
    return true;
}

bool GridStarters::BypassBlock (int blockId, int state, bool allScenes, OpCompletion done)
{
    if ((blockId & 0xFFFF) == 0xFFFF)
    {
        if (! m_dm.Start (m_dm.m_opBypassAllBlocks, std::move (done)))
            return false;
        m_dm.m_opBypassAllBlocks.m_jobArgument = state;
        return true;
    }
    if (! IsBlockArgument (blockId))
        return false;
    if (allScenes)
    {
        if (! m_dm.Start (m_dm.m_opBypassAllScenes, std::move (done)))
            return false;
        m_dm.m_opBypassAllScenes.m_jobArgument = BLOCK_BYPASS_ARGS { (uint16_t) blockId, (uint16_t) state };
        return true;
    }
    if (! m_dm.Start (m_dm.m_opBypassBlock, std::move (done)))
        return false;
    m_dm.m_opBypassBlock.m_blockId = (uint16_t) blockId;
    m_dm.m_opBypassBlock.m_value = state;
    return true;
}

bool GridStarters::SetChannel (int blockId, int channel, bool allScenes, OpCompletion done)
{
    if (! IsBlockArgument (blockId))
        return false;
    if (allScenes)
    {
        if (! m_dm.Start (m_dm.m_opSetChannelAllScenes, std::move (done)))
            return false;
        m_dm.m_opSetChannelAllScenes.m_jobArgument = BLOCK_CHANNEL_ARGS { (uint16_t) blockId, (uint16_t) channel };
        return true;
    }
    if (! m_dm.Start (m_dm.m_opSetChannel, std::move (done)))
        return false;
    m_dm.m_opSetChannel.m_channelSets.add ({ (uint16_t) blockId, channel });
    return true;
}

bool GridStarters::ResetBlock (int blockId, OpCompletion done)
{
    if (! IsBlockArgument (blockId) || ! m_dm.Start (m_dm.m_opResetBlock, std::move (done)))
        return false;
    m_dm.m_opResetBlock.m_blockId = (uint16_t) blockId;
    return true;
}

bool GridStarters::ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done)
{
    if (! m_dm.Start (m_dm.m_opBlockConnect, std::move (done)))
        return false;
    if (&connections != &m_dm.m_opBlockConnect.m_connections)
        m_dm.m_opBlockConnect.m_connections = connections;
    return true;
}

bool GridStarters::SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done)
{
    if (! m_dm.Start (m_dm.m_opSwapBlocks, std::move (done)))
        return false;
    m_dm.m_opSwapBlocks.m_blockId = (uint16_t) blockId;
    m_dm.m_opSwapBlocks.m_cells = { first, second };
    m_dm.m_opSwapBlocks.m_swapFlag = (uint8_t) (flag & 0xFF);
    return true;
}

bool GridStarters::MoveBlock (int cell, int code, int count, OpCompletion done)
{
    if (! m_dm.Start (m_dm.m_opMoveBlock, std::move (done)))
        return false;
    m_dm.m_opMoveBlock.m_cell = cell;
    m_dm.m_opMoveBlock.m_value = code;
    m_dm.m_opMoveBlock.m_loopLimit = (uint32_t) juce::jmax (0, count);
    return true;
}

bool GridStarters::UnlinkAllGlobalBlocks (OpCompletion done) { return m_dm.Start (m_dm.m_opUnlinkGlobalBlocks, std::move (done)); }

bool GridStarters::BatchSetParameter (const juce::Array<int32_t>& presets, int value, const PARAM_SET& param, OpCompletion done)
{
    if (! m_dm.Start (m_dm.m_opBatchSetParam, std::move (done)))
        return false;
    if (&presets != &m_dm.m_opBatchSetParam.m_presetList)
        m_dm.m_opBatchSetParam.m_presetList = presets;
    m_dm.m_opBatchSetParam.m_value = value;
    m_dm.m_opBatchSetParam.m_batchParam = param;
    return true;
}

// ---- Preset import helpers -------------------------------------------------------------

