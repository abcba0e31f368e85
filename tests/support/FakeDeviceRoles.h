/*
 * Stands in for two sides of the device manager, so a panel can be tested without a device.
 * FakeGridOps turns each grid operation into a text line and holds its completion, so an operation
 * stays pending until the test calls that completion. FakeDeviceStatus answers reads straight from
 * public fields. Both are passive: recording an operation does not change the grid, and setting a
 * field notifies nobody, so a test changes the fields first and then posts the event or change
 * message itself.
 */
#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/roles/DefinitionsRead.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "device/family/BlockIds.h"

#include <juce_events/juce_events.h>

#include <cstring>

/** The device manager's grid role as a panel sees it: each starter is recorded as one
    line ("MoveBlock 14 1 3") and accepted unless `refuse`; the completion is kept for
    the test to call. The cells come from `status`. */
struct FakeGridOps final : GridOps
{
    /* False with the output left untouched: cell details are not simulated here, nor are the
       cables in GetCellCables. */
    bool GetCellState (int, BLOCK_STATE&) const override { return false; }
    void GetGridBlocks (juce::Array<int32_t>& out) const override
    {
        /* The output is replaced, not appended to, and its index is the cell number, which is the
           order FindGridCell searches in. */
        out.clearQuick();
        for (auto cell : status.cells)
            out.add ((int32_t) cell);
    }
    int FindGridCell (int blockId) const override
    {
        /* The block id is the low 16 bits of a cell's word, so a cell of 0x0002003A is found as
           block 58 whatever its upper half holds. If several cells carry the same id, the lowest
           cell number wins. */
        for (int cell = 0; cell < kGridCells; ++cell)
            if ((int) (status.cells[cell] & 0xFFFF) == blockId)
                return cell;
        return -1;
    }
    bool GetCellCables (int, juce::Array<int>&, juce::Array<int>&) const override { return false; }
    bool DeleteBlocks (const juce::Array<int32_t>& cells, OpCompletion done) override
    {
        return Record ("DeleteBlocks " + juce::String (cells.size()), std::move (done));
    }
    bool DeleteBlock (int cell, OpCompletion done) override { return Record ("DeleteBlock " + juce::String (cell), std::move (done)); }
    bool InsertBlock (int cell, int blockId, OpCompletion done) override
    {
        return Record ("InsertBlock " + juce::String (cell) + " " + juce::String (blockId), std::move (done));
    }
    bool InsertBlocks (const juce::Array<BLOCK_INSERTION>& insertions, OpCompletion done) override
    {
        return Record ("InsertBlocks " + juce::String (insertions.size()), std::move (done));
    }
    /* InsertBlock and InsertBlocks leave this value alone; a test sets `insertResult` before it
       calls the completion that makes the panel read it. */
    int32_t GetInsertResult() const override { return insertResult; }
    bool BypassBlock (int blockId, int state, bool allScenes, OpCompletion done) override
    {
        return Record ("BypassBlock " + juce::String (blockId) + " " + juce::String (state) + (allScenes ? " all" : ""),
                       std::move (done));
    }
    bool SetChannel (int blockId, int channel, bool allScenes, OpCompletion done) override
    {
        return Record ("SetChannel " + juce::String (blockId) + " " + juce::String (channel) + (allScenes ? " all" : ""),
                       std::move (done));
    }
    bool ResetBlock (int blockId, OpCompletion done) override { return Record ("ResetBlock " + juce::String (blockId), std::move (done)); }
    bool ConnectBlocks (const juce::Array<GRID_CONNECTION>& connections, OpCompletion done) override
    {
        return Record ("ConnectBlocks " + juce::String (connections.size()), std::move (done));
    }
    bool SwapBlocks (int blockId, int first, int second, int flag, OpCompletion done) override
    {
        return Record ("SwapBlocks " + juce::String (blockId) + " " + juce::String (first) + " " + juce::String (second) + " "
                           + juce::String (flag),
                       std::move (done));
    }
    bool MoveBlock (int cell, int code, int count, OpCompletion done) override
    {
        return Record ("MoveBlock " + juce::String (cell) + " " + juce::String (code) + " " + juce::String (count),
                       std::move (done));
    }

    /* Every starter ends here, so refusal and logging work alike for all of them. Lines are
       compared as text by the tests, so changing a starter's wording or argument order changes
       what they must expect. The list operations log only the number of entries, not the entries
       themselves. */
    bool Record (const juce::String& call, OpCompletion done)
    {
        /* A refused call leaves no trace: it is not logged, and its completion is dropped without
           being called. */
        if (refuse)
            return false;
        calls.add (call);
        /* Added together with the line above, so completions[i] belongs to calls[i] as long as a
           test removes entries from both or from neither. An empty completion is stored too, which
           keeps the indices in step. */
        completions.push_back (std::move (done));
        return true;
    }

    PRESET_STATUS status {};
    int32_t insertResult = 0;
    bool refuse = false;
    juce::StringArray calls;
    std::vector<OpCompletion> completions;
};

/** The device status role with records the test sets; its events are the test's to
    post, and `changes` stands for the manager's change messages. */
struct FakeDeviceStatus final : DeviceStatus, DefinitionsRead
{
    uint8_t GetModel() const override { return model; }
    bool GetDeviceVersion (DEVICE_INFO& out, bool) const override
    {
        /* The record is copied out even while disconnected, and only the return value tells the
           caller whether to use it. The other getters that return `connected` work the same way. */
        out = info;
        return connected;
    }
    bool GetDeviceLimits (DEVICE_CAPS& out) const override
    {
        out = caps;
        return connected;
    }
    void GetDeviceName (juce::String& out) const override { out = name; }
    bool GetPresetStatus (PRESET_STATUS& out) const override
    {
        out = status;
        return connected;
    }
    bool GetCurrentPreset (int32_t& out) const override
    {
        out = (int32_t) status.preset;
        return connected;
    }
    bool GetCurrentPresetName (juce::String& out) const override
    {
        /* strnlen stops at the end of the field, so a name that fills it without a terminating
           zero is still read within bounds. */
        out = juce::String (status.name, strnlen (status.name, sizeof (status.name)));
        return connected;
    }
    bool GetCurrentScene (uint32_t& out) const override
    {
        out = status.scene;
        return connected;
    }
    bool GetBlockState (int, BLOCK_STATE&) const override { return false; }
    bool GetBlockChannel (int, uint32_t&) const override { return false; }
    bool IsBlockAvailable (uint16_t) const override { return true; }
    bool IsCommunicationEnabled() const override { return connected; }
    bool IsGlobalOptionSet() const override { return false; }
    bool GetDefinitionsProgress (int& done, int& total) const override
    {
        done = definitionsRead;
        total = definitionsTotal;
        /* Progress depends on the total alone, not on `connected`: 0 of 0 reports no read running,
           while 0 of 12 reports one that has just begun. */
        return total > 0;
    }
    uint32_t GetPolledGeneration() const override { return generation; }
    DeviceEvents& GetEvents() override { return events; }

    /** The definition read's progress; 0 of 0 while none runs. */
    int definitionsRead = 0, definitionsTotal = 0;

    uint8_t model = 0x10;
    bool connected = true;
    DEVICE_INFO info {};
    DEVICE_CAPS caps {};
    juce::String name;
    PRESET_STATUS status {};
    /* Stays at 1 until the test raises it; changing `status` does not count as a new poll by
       itself. */
    uint32_t generation = 1;
    DeviceEvents events;
    juce::ChangeBroadcaster changes;
};
