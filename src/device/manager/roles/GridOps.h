#pragma once

#include "device/family/DeviceRecords.h"
#include "device/manager/ops/OpResult.h"
#include "device/manager/roles/GridRecords.h"

#include <juce_core/juce_core.h>

/** The routing grid of the current preset: what the polled records say of its cells
    (never asked of the device) and the operations that change it; the starters' rules
    are PresetOps'. Message thread. */
class GridOps
{
public:
    virtual ~GridOps() = default;

    virtual bool GetCellState (int cell, BLOCK_STATE& out) const = 0;
    /** The 84 grid words with their connection bits; out untouched without a status. */
    virtual void GetGridBlocks (juce::Array<int32_t>& out) const = 0;
    virtual int FindGridCell (int blockId) const = 0;
    /** Appends the cells feeding `cell` and those it feeds; true when any was found. */
    virtual bool GetCellCables (int cell, juce::Array<int>& inputs, juce::Array<int>& outputs) const = 0;
    virtual bool DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done = {}) = 0;
    virtual bool DeleteBlock (int cell, OpCompletion done = {}) = 0;
    virtual bool InsertBlock (int cell, int blockId, OpCompletion done = {}) = 0;
    virtual bool InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done = {}) = 0;
    /** The device's first refusal during the last "Insert Block" (0 none, 2 no room for
        the block type, 7 not enough CPU); read at its end. */
    virtual int32_t GetInsertResult() const = 0;
    /** Block id -1 bypasses every block of the current scene. */
    virtual bool BypassBlock (int blockId, int state, bool allScenes, OpCompletion done = {}) = 0;
    virtual bool SetChannel (int blockId, int channel, bool allScenes, OpCompletion done = {}) = 0;
    virtual bool ResetBlock (int blockId, OpCompletion done = {}) = 0;
    /** Each entry's value: 1 connects the pair, 2 disconnects it. */
    virtual bool ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done = {}) = 0;
    virtual bool SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done = {}) = 0;
    /** Selects the cell and sends the move code `count` times, one step each: 0/1 the
        block left/right, 2/3 up/down, 4/5 the cell's column left/right, 6/7 its row up/down. */
    virtual bool MoveBlock (int cell, int code, int count, OpCompletion done = {}) = 0;
};
