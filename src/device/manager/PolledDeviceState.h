#pragma once

#include "device/family/BlockIds.h"
#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <mutex>

/** The device manager's copy of what polling last read: the current preset's status
    with its grid, and the state of each block in it and of the three fixed blocks.
    The grid questions are answered from it, never from the device. The device manager
    owns it; the message thread writes it, job threads ask for the current preset,
    so every call copies in or out under its own lock. */
class PolledDeviceState
{
public:
    PolledDeviceState() = default;

    // Status ------------------------------------------------------------------------
    /** Stores the status and marks it valid. */
    void SetStatus (const PRESET_STATUS& status);
    /** Copies the status only when it is valid; its validity. */
    bool GetStatus (PRESET_STATUS& out) const;
    /** The record as it is, valid or not (after Forget: zero). */
    PRESET_STATUS GetStatusRecord() const;
    bool IsStatusValid() const;
    /** The status no longer counts; the record keeps what it held. */
    void InvalidateStatus();
    /** Communication is off: status invalid and zeroed, every block state cleared. */
    void Forget();
    bool GetCurrentPreset (int32_t& out) const;
    bool GetCurrentScene (uint32_t& out) const;
    /** The name up to its first zero; the device fills the whole field. */
    bool GetCurrentPresetName (juce::String& out) const;
    /** A valid status whose preset has unsaved changes. */
    bool IsPresetEdited() const;

    // Block states --------------------------------------------------------------------
    void ClearBlockStates();
    /** Stores the state at its block's record (word 0 the block id); a block that is
        neither fixed nor in the grid has none and the state is dropped. */
    void StoreBlockState (const BLOCK_STATE& state);
    /** Clears every record, then stores each state. */
    void ReplaceBlockStates (const juce::Array<BLOCK_STATE>& states);
    /** Block 0 gives a zero record; other ids need their record. */
    bool GetBlockState (int blockId, BLOCK_STATE& out) const;
    bool GetCellState (int cell, BLOCK_STATE& out) const;
    /** Needs a valid status; shunts and the global block are on channel 0. */
    bool GetBlockChannel (int blockId, uint32_t& channel) const;
    /** The channel a reported parameter value belongs to: 0 without a status, for the
        global block, shunts and blocks without a record. */
    int GetParamChannel (int effectId) const;

    // Grid ------------------------------------------------------------------------------
    /** The 84 grid words with their connection bits; out untouched without a status. */
    void GetGridBlocks (juce::Array<int32_t>& out) const;
    /** Copies the grid words when the status is valid; its validity. */
    bool GetGridCells (uint32_t (&cells)[kGridCells]) const;
    /** The cell holding the block; -1 when none does or there is no status. */
    int FindGridCell (int blockId) const;
    /** Appends the cells feeding `cell` and those it feeds; true when any was found. */
    bool GetCellCables (int cell, juce::Array<int>& inputs, juce::Array<int>& outputs) const;

    /** Moves on with every store, so a reader that polls on each tick can tell an
        unchanged state without taking the lock or comparing records. Any thread. */
    uint32_t GetGeneration() const { return m_generation.load (std::memory_order_acquire); }

private:
    // Under m_lock: the record of a block id, null when none.
    const BLOCK_STATE* FindRecord (uint16_t blockId) const;
    BLOCK_STATE* FindRecord (uint16_t blockId);
    int FindCell (uint16_t blockId) const;
    void ClearRecords();
    // Under m_lock, after a store.
    void Advance() { m_generation.fetch_add (1, std::memory_order_acq_rel); }

    mutable std::mutex m_lock;
    std::atomic<uint32_t> m_generation { 0 };
    PRESET_STATUS m_status;
    bool m_statusValid = false;
    struct RECORDS
    {
        BLOCK_STATE cells[kGridCells];
        BLOCK_STATE control, footController, performance;
    };
    RECORDS m_records;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolledDeviceState)
};
