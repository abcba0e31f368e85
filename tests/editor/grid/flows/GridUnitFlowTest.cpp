/*
 * Drives GridUnitFlow, the logic between the device's reports and the block grid, with a fake
 * device role and scripted dialogs in place of hardware and windows. Preset statuses go in through
 * TakeStatus, which compares them with the one last taken and answers what to redraw. Device
 * events go through the static StepsOf, which turns an operation's begin or end into steps for the
 * grid. Edits travel the other way: the flow turns cells into calls on the role, and the tests
 * compare the fake's log of them in order. A flow built on a null role still answers, which the
 * tests of pure decisions use.
 */
#include "editor/grid/flows/GridUnitFlow.h"

#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "support/FakeDeviceRoles.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
// Takes int where GridCellIndex takes unsigned, so the tests can write plain literals without a
// cast at each call.
int Cell (int row, int column) { return GridCellIndex ((unsigned) row, (unsigned) column); }

// Builds a status from a few cells; the rest stay zero, which reads as no block. A cell word holds
// the block id in its low half and the connections above it: 0x00040064 is block 0x64 with
// connections 4.
PRESET_STATUS Status (uint32_t preset, uint32_t scene, std::initializer_list<std::pair<int, uint32_t>> cells)
{
    PRESET_STATUS s {};
    s.preset = preset;
    s.scene = scene;
    for (const auto& [cell, word] : cells)
        s.cells[cell] = word;
    return s;
}

TEST (GridUnitFlow, RebuildsOnlyForANewPresetOrCellAndShowsTheSelectionOnANewScene)
{
    const auto first = Status (4, 0, { { 20, 0x00040064u } });
    struct Case
    {
        const char* what;
        PRESET_STATUS next;
        bool rebuild, applySelection, showSelected;
    };
    // Each status is compared with `first`. Scene 0x10000 counts as scene 0, since the upper word
    // takes no part in the comparison. A scene change alone keeps the cells and applies the
    // selection; as soon as a cell or the preset differs, a rebuild takes the place of
    // applySelection. A cable more turns connections 4 into 6 with the block unchanged, and that
    // is a rebuild too.
    const Case cases[] = {
        { "the same status", first, false, false, false },
        { "a scene's upper word only", Status (4, 0x10000, { { 20, 0x00040064u } }), false, false, false },
        { "another scene", Status (4, 2, { { 20, 0x00040064u } }), false, true, true },
        { "another scene and cell", Status (4, 2, { { 21, 0x64u } }), true, false, true },
        { "a cable more", Status (4, 0, { { 20, 0x00060064u } }), true, false, true },
        { "another preset", Status (5, 0, { { 20, 0x00040064u } }), true, false, true },
    };
    for (const auto& c : cases)
    {
        // A fresh flow per case, because TakeStatus remembers what it was given and an earlier
        // case would otherwise become the base of the comparison.
        GridUnitFlow flow (nullptr);
        EXPECT_FALSE (flow.IsStatusKnown());
        const auto shown = flow.TakeStatus (first);
        ASSERT_TRUE (shown.rebuild && shown.showSelected) << "the first status is shown whole";
        const auto step = flow.TakeStatus (c.next);
        EXPECT_EQ (step.rebuild, c.rebuild) << c.what;
        EXPECT_EQ (step.applySelection, c.applySelection) << c.what;
        EXPECT_EQ (step.showSelected, c.showSelected) << c.what;
    }

    GridUnitFlow flow (nullptr);
    flow.TakeStatus (first);
    EXPECT_EQ (flow.GetShownBlock (20), 0x64);
    EXPECT_EQ (flow.GetShownConnections (20), 4u);
    // Forget drops the remembered status, so the very same status counts as a first one again.
    flow.Forget();
    EXPECT_EQ (flow.GetShownBlock (20), 0) << "forgotten with the device";
    EXPECT_TRUE (flow.TakeStatus (first).rebuild) << "and shown whole again";
}

TEST (GridUnitFlow, AnOperationsBeginAndEndMoveTheGridByItsTraits)
{
    struct Case
    {
        const char* what;
        std::optional<DeviceOp> op;
        DevicePhase phase;
        bool clear, refusal, reselect;
        // Three answers: false disables the grid, true enables it, and no value leaves it as it
        // is. Begin and end must pair up, or the grid would stay disabled after the operation.
        std::optional<bool> enable;
    };
    // The traits differ by operation. A move or swap clears the selection at its end, reading the
    // definitions clears it at the beginning, and a connection reselects at its beginning and
    // clears at its end. An insert keeps the selection and asks for the refusal message once it
    // has ended.
    const Case cases[] = {
        { "a move begins", DeviceOp::MoveBlock, DevicePhase::Begin, false, false, false, false },
        { "a move ends", DeviceOp::MoveBlock, DevicePhase::End, true, false, false, true },
        { "a swap ends", DeviceOp::SwapBlocks, DevicePhase::End, true, false, false, true },
        { "an insert ends", DeviceOp::InsertBlock, DevicePhase::End, false, true, false, true },
        { "a connection begins", DeviceOp::BlockConnect, DevicePhase::Begin, false, false, true, false },
        { "a connection ends", DeviceOp::BlockConnect, DevicePhase::End, true, false, false, true },
        { "the definitions' read begins", DeviceOp::QueryAllParamDefinitions, DevicePhase::Begin, true, false, false, false },
        { "the definitions' read ends", DeviceOp::QueryAllParamDefinitions, DevicePhase::End, false, false, false, true },
        { "a notice", std::nullopt, DevicePhase::Notice, false, false, false, std::nullopt },
    };
    for (const auto& c : cases)
    {
        DeviceEvent event;
        event.op = c.op;
        event.phase = c.phase;
        const auto steps = GridUnitFlow::StepsOf (event);
        EXPECT_EQ (steps.clearSelection, c.clear) << c.what;
        EXPECT_EQ (steps.showInsertRefusal, c.refusal) << c.what;
        EXPECT_EQ (steps.reselect, c.reselect) << c.what;
        EXPECT_EQ (steps.enable, c.enable) << c.what;
        EXPECT_FALSE (steps.takeFocus) << c.what;
    }
    // An event without an operation can still carry a step: here status[0] alone asks for the
    // focus, which none of the events in the table do.
    DeviceEvent lockTaken;
    lockTaken.status[0] = 1;
    EXPECT_TRUE (GridUnitFlow::StepsOf (lockTaken).takeFocus);
}

TEST (GridUnitFlow, AConnectionSendsItsShuntsThenItsStepsOrWarnsOfTheShortage)
{
    const auto amp = GetEffectIdOfType (10), cab = GetEffectIdOfType (11);
    FakeGridOps grid;
    grid.status.cells[Cell (2, 3)] = (uint32_t) amp;
    grid.status.cells[Cell (2, 7)] = (uint32_t) cab;
    GridUnitFlow flow (&grid);
    ScriptedDialogs dialogs;
    flow.Connect ({ 2, 3 }, { 2, 7 });
    // Columns 4, 5 and 6 lie between the blocks at 3 and 7, so three shunts fill the gap and four
    // links join the five cells. The shunts go first because the links run through them.
    EXPECT_EQ (grid.calls, juce::StringArray ({ "InsertBlocks 3", "ConnectBlocks 4" }));
    EXPECT_TRUE (dialogs.GetShown().empty());

    // An empty start and end along a row take three shunts, and only two are free.
    grid.calls.clear();
    grid.status = {};
    // Fills 62 cells with distinct shunt ids from 1024 to 1085 and keeps the three cells of the
    // path empty. `used` grows only when a cell is filled, so skipping the path does not lower the
    // number of shunts.
    for (int cell = 0, used = 0; cell < kGridCells && used < 62; ++cell)
        if (cell != Cell (1, 1) && cell != Cell (1, 2) && cell != Cell (1, 3))
            grid.status.cells[cell] = (uint32_t) (1024 + used++);
    flow.Connect ({ 1, 1 }, { 1, 3 });
    // The shortage is found before the first call goes out, so the grid is not left with half a
    // connection.
    EXPECT_TRUE (grid.calls.isEmpty()) << "nothing sent";
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (dialogs.GetShown()[0].title.contains ("Exceeded the number of shunts available"));
}

TEST (GridUnitFlow, SaysWhyAnInsertWasRefused)
{
    struct Case
    {
        int32_t result;
        const char* text;
    };
    for (const auto& c : { Case { RESULT_NO_CPU, "Unable to add block: Insufficient CPU %." },
                           Case { GridUnitFlow::kNoRoomForType, "Unable to add block: The preset has no more room for this block type." },
                           Case { 0, "" } })
    {
        FakeGridOps grid;
        grid.insertResult = c.result;
        ScriptedDialogs dialogs;
        // The reason comes from the role's insert result, so the message has to be asked for after
        // the insert has ended, as the showInsertRefusal step does.
        GridUnitFlow (&grid).ShowInsertRefusal();
        EXPECT_EQ (dialogs.LastText(), juce::String (c.text)) << c.result;
    }
}

TEST (GridUnitFlow, EditsOfTheSelectionReachTheRoleAndAShuntIsNeverReset)
{
    FakeGridOps grid;
    GridUnitFlow flow (&grid);
    flow.DeleteBlock (1, 2);
    flow.InsertBlock (3, 4, 106);
    // The answer says whether the block may be reset. Cell content 0 and a shunt are turned down
    // before reaching the role, so the log below holds a single ResetBlock.
    EXPECT_FALSE (flow.ResetBlock (0));
    EXPECT_FALSE (flow.ResetBlock (1030)) << "a shunt";
    EXPECT_TRUE (flow.ResetBlock (106));
    flow.DisconnectCell (1, 2);
    EXPECT_TRUE (flow.Disconnect ({ 1, 2 }, { 1, 3 }));
    juce::StringArray expected;
    expected.add ("DeleteBlock " + juce::String (Cell (1, 2)));
    expected.add ("InsertBlock " + juce::String (Cell (3, 4)) + " 106");
    // Both ways of disconnecting go out through ConnectBlocks: DisconnectCell logs 0 and the pair
    // of neighbouring cells logs 1.
    expected.addArray ({ "ResetBlock 106", "ConnectBlocks 0", "ConnectBlocks 1" });
    EXPECT_EQ (grid.calls, expected);
    GridUnitFlow none (nullptr);
    // Without a role the two answers differ: Disconnect reports whether it was sent, ResetBlock
    // whether the block allows it.
    EXPECT_FALSE (none.Disconnect ({ 1, 2 }, { 1, 3 }));
    EXPECT_TRUE (none.ResetBlock (106)) << "nothing to send it to, yet a block that may be reset";
}

TEST (GridUnitFlow, ARowOrColumnDragIsTheMoveOfItsDirectionAndDistance)
{
    struct Case
    {
        bool rows;
        int from, to;
        bool moves;
        int start, kind, distance;
    };
    // The move starts at the first cell of the dragged row or column, and its distance has no sign
    // because the kind carries the direction. Dragging row 4 to row 1 gives start (4, 0), kRowUp
    // and 3; a drop on the starting place is no move.
    const Case cases[] = {
        { true, 2, 2, false, 0, 0, 0 },
        { true, 1, 4, true, Cell (1, 0), GridEditPlan::kRowDown, 3 },
        { true, 4, 1, true, Cell (4, 0), GridEditPlan::kRowUp, 3 },
        { false, 3, 9, true, Cell (0, 3), GridEditPlan::kColumnRight, 6 },
        { false, 9, 8, true, Cell (0, 9), GridEditPlan::kColumnLeft, 1 },
    };
    for (const auto& c : cases)
    {
        GridUnitFlow::MOVE move;
        ASSERT_EQ (GridUnitFlow::MoveOfDrag (c.rows, c.from, c.to, move), c.moves) << c.from << " " << c.to;
        if (! c.moves)
            continue;
        EXPECT_EQ (move.start, c.start) << c.from << " " << c.to;
        EXPECT_EQ (move.kind, c.kind) << c.from << " " << c.to;
        EXPECT_EQ (move.distance, c.distance) << c.from << " " << c.to;
    }
}
} // namespace
