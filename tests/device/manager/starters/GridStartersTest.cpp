// The grid starters on a table of operations of their own, started as the device
// manager starts them: refused while active, otherwise begun with the completion kept.
#include "device/manager/starters/GridStarters.h"

#include "device/manager/DeviceEvents.h"
#include "device/manager/OperationStarter.h"
#include "device/manager/steps/StepRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class GridStarter : public ::testing::Test
{
protected:
    PresetStateMachine& Op (DeviceOp op) { return ops[(size_t) op]; }

    OperationStarter::Operations ops;
    int queued = 0;
    OperationStarter starter { ops, [this] (PresetStateMachine& op, OpCompletion done) {
                                  if (op.IsActive())
                                      return false;
                                  op.Start();
                                  op.m_completion = std::move (done);
                                  ++queued;
                                  return true;
                              } };
    INSERT_RECORD inserts;
    DeviceEvents events;
    GridStarters starters { starter, inserts, events };
};

/** Every argument a grid starter writes, to see that a refused one wrote none. */
struct ARGUMENTS
{
    juce::Array<int32_t> cells;
    uint32_t loopLimit;
    int32_t cell, value;
    uint16_t blockId;
    uint8_t swapFlag;
    int insertions, connections, channelSets, presets;

    explicit ARGUMENTS (const PresetStateMachine& op)
        : cells (op.m_cells), loopLimit (op.m_loopLimit), cell (op.m_cell), value (op.m_value), blockId (op.m_blockId),
          swapFlag (op.m_swapFlag), insertions (op.m_insertions.size()), connections (op.m_connections.size()),
          channelSets (op.m_channelSets.size()), presets (op.m_presetList.size())
    {
    }
    bool operator== (const ARGUMENTS& o) const
    {
        return cells == o.cells && loopLimit == o.loopLimit && cell == o.cell && value == o.value && blockId == o.blockId
               && swapFlag == o.swapFlag && insertions == o.insertions && connections == o.connections
               && channelSets == o.channelSets && presets == o.presets;
    }
};
} // namespace

// A second click while an operation runs must not rewrite the arguments its steps are
// still reading (a move would change its count mid-loop, a delete its cells), nor take
// over its completion, nor forget why the running insert failed.
TEST_F (GridStarter, AStarterRefusedWhileItsOperationRunsLeavesThatOperationAsItWas)
{
    using Starter = std::function<bool (GridStarters&, OpCompletion)>;
    struct CASE
    {
        const char* name;
        DeviceOp op;
        Starter first, second;
    };
    const PARAM_SET param {};
    const CASE cases[] = {
        { "delete", DeviceOp::DeleteBlock,
          [] (GridStarters& s, OpCompletion d) { return s.DeleteBlocks ({ 4, 5 }, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.DeleteBlocks ({ 9, 10, 11 }, std::move (d)); } },
        { "insert", DeviceOp::InsertBlock,
          [] (GridStarters& s, OpCompletion d) { return s.InsertBlock (5, 58, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.InsertBlocks ({ BLOCK_INSERTION { 7, 62 }, BLOCK_INSERTION { 8, 66 } }, std::move (d)); } },
        { "bypass", DeviceOp::BypassBlock,
          [] (GridStarters& s, OpCompletion d) { return s.BypassBlock (58, 1, false, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.BypassBlock (106, 0, false, std::move (d)); } },
        { "channel", DeviceOp::SetChannel,
          [] (GridStarters& s, OpCompletion d) { return s.SetChannel (58, 1, false, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.SetChannel (62, 3, false, std::move (d)); } },
        { "reset", DeviceOp::ResetBlock,
          [] (GridStarters& s, OpCompletion d) { return s.ResetBlock (106, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.ResetBlock (58, std::move (d)); } },
        { "connect", DeviceOp::BlockConnect,
          [] (GridStarters& s, OpCompletion d) { return s.ConnectBlocks ({ GRID_CONNECTION {} }, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.ConnectBlocks ({ GRID_CONNECTION {}, GRID_CONNECTION {} }, std::move (d)); } },
        { "swap", DeviceOp::SwapBlocks,
          [] (GridStarters& s, OpCompletion d) { return s.SwapBlocks (58, 1, 2, 0, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.SwapBlocks (62, 3, 4, 1, std::move (d)); } },
        { "move", DeviceOp::MoveBlock,
          [] (GridStarters& s, OpCompletion d) { return s.MoveBlock (4, 0, 3, std::move (d)); },
          [] (GridStarters& s, OpCompletion d) { return s.MoveBlock (6, 1, 1, std::move (d)); } },
        { "batch", DeviceOp::BatchSetParam,
          [param] (GridStarters& s, OpCompletion d) { return s.BatchSetParameter ({ 1 }, 5, param, std::move (d)); },
          [param] (GridStarters& s, OpCompletion d) { return s.BatchSetParameter ({ 2, 3 }, 9, param, std::move (d)); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        int firstHeard = 0, secondHeard = 0;
        ASSERT_TRUE (c.first (starters, [&] (const OpResult&) { ++firstHeard; }));
        inserts.failure = 7;
        inserts.notInserted.add (58);
        const ARGUMENTS before (Op (c.op));
        const int queuedBefore = queued;

        EXPECT_FALSE (c.second (starters, [&] (const OpResult&) { ++secondHeard; }));
        EXPECT_TRUE (ARGUMENTS (Op (c.op)) == before);
        EXPECT_EQ (queued, queuedBefore);
        EXPECT_EQ (inserts.failure, 7);
        EXPECT_EQ (inserts.notInserted.size(), 1);

        // The running operation's caller is still the one to hear its end.
        ASSERT_TRUE (Op (c.op).m_completion);
        Op (c.op).m_completion (OpResult {});
        EXPECT_EQ (firstHeard, 1);
        EXPECT_EQ (secondHeard, 0);
        Op (c.op).Finish (OPERATION_COMPLETED);
        inserts = {};
    }
}

// The record of refused inserts belongs to the last insert begun: a new one starts it
// afresh, and an insert of nothing begins none, so it leaves the record alone.
TEST_F (GridStarter, OnlyAnInsertThatBeginsStartsTheRecordOfRefusedBlocksAfresh)
{
    inserts.failure = 2;
    inserts.notInserted.add (77);

    int heard = 0;
    EXPECT_TRUE (starters.InsertBlocks ({}, [&] (const OpResult& r) { heard += r.outcome == OPERATION_COMPLETED ? 1 : 100; }));
    EXPECT_EQ (queued, 0);
    EXPECT_EQ (inserts.failure, 2);
    EXPECT_EQ (heard, 0); // told on the tick, like every completion
    while (events.DeliverNext()) {}
    EXPECT_EQ (heard, 1);

    ASSERT_TRUE (starters.InsertBlocks ({ BLOCK_INSERTION { 5, 58 }, BLOCK_INSERTION { 9, 62 } }, {}));
    EXPECT_EQ (inserts.failure, 0);
    EXPECT_TRUE (inserts.notInserted.isEmpty());
    EXPECT_EQ (Op (DeviceOp::InsertBlock).m_loopLimit, 2u);
    EXPECT_EQ (Op (DeviceOp::InsertBlock).m_cell, 5);
    EXPECT_EQ (Op (DeviceOp::InsertBlock).m_blockId, 58);
}
