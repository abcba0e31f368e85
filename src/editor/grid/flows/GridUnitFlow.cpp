/*
 * Stands between the routing grid's tiles and the device. Polled statuses pass through TakeStatus,
 * which keeps the last one shown and tells the grid how much to redraw. Device events pass through
 * StepsOf, which turns them into steps for the grid to carry out. User edits go out through
 * m_grid, and a connection is first planned by GridEditPlan on a fresh reading of the cells.
 * Forget makes the next status count as the first again.
 */
#include "editor/grid/flows/GridUnitFlow.h"

#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/manager/DeviceEvents.h"
#include "device/manager/roles/GridOps.h"

#include <cstring>

namespace
{
constexpr int kConnectionBitsShift = 16;

/** The operations that change the grid (CHANGES_GRID in DeviceOps.inc) and the
    definitions' read disable it at their begin and enable it at their end; a connection
    does its own at its begin. */
bool DisablesGridAtBegin (DeviceOp op) { return TraitsOf (op).changesGrid || op == DeviceOp::QueryAllParamDefinitions; }
bool EnablesGridAtEnd (DeviceOp op) { return DisablesGridAtBegin (op) || op == DeviceOp::BlockConnect; }
} // namespace

// The status shown -----------------------------------------------------------------------

GridUnitFlow::REFRESH GridUnitFlow::TakeStatus (const PRESET_STATUS& latest)
{
    REFRESH step;
    if (! m_statusKnown)
    {
        m_statusKnown = true;
        m_shown = latest;
        step.rebuild = step.showSelected = true;
        return step;
    }
    // The whole cell words are compared, so a changed cable causes a rebuild just as a changed
    // block does.
    const bool changed = latest.preset != m_shown.preset || std::memcmp (latest.cells, m_shown.cells, sizeof (latest.cells)) != 0;
    // The scene is compared by its low 16 bits alone; a difference in the upper bits does not
    // count as a new scene.
    const bool sameScene = (latest.scene & 0xFFFFu) == (m_shown.scene & 0xFFFFu);
    // Here the new status is dropped and m_shown stays as it was, so its other fields may be older
    // than the latest poll.
    if (sameScene && ! changed)
        return step;
    m_shown = latest;
    step.rebuild = changed;
    // A change of scene alone keeps the tiles and asks for the waiting selection instead; a
    // rebuild leaves this flag off.
    step.applySelection = ! changed;
    step.showSelected = true;
    return step;
}

void GridUnitFlow::Forget()
{
    m_statusKnown = false;
    m_shown = PRESET_STATUS();
}

uint16_t GridUnitFlow::GetShownBlock (int cell) const
{
    // The cell is used as an index without a check, so callers pass one within the grid.
    return m_statusKnown ? (uint16_t) (m_shown.cells[cell] & 0xFFFFu) : 0;
}

uint32_t GridUnitFlow::GetShownConnections (int cell) const
{
    return m_statusKnown ? m_shown.cells[cell] >> kConnectionBitsShift : 0;
}

void GridUnitFlow::ReadGrid (PresetGrid& grid) const
{
    juce::Array<int32_t> words;
    if (m_grid != nullptr)
        m_grid->GetGridBlocks (words);
    // A list of any other length is not a full grid, so the cells last shown stand in for it. This
    // also covers a null role, which leaves the list empty.
    if (words.size() != kGridCells)
    {
        words.clearQuick();
        for (const auto word : m_shown.cells)
            words.add ((int32_t) word);
    }
    GridEditPlan::ReadCells (words, grid);
}

// Rules -----------------------------------------------------------------------------------

GridUnitFlow::EVENT_STEPS GridUnitFlow::StepsOf (const DeviceEvent& event)
{
    EVENT_STEPS steps;
    const bool begin = event.op.has_value() && event.phase == DevicePhase::Begin;
    const bool end = event.op.has_value() && event.phase == DevicePhase::End;
    // The fallback op only fills the variable: begin and end are both false for an event without
    // an op, so it sets no step.
    const auto op = event.op.value_or (DeviceOp::ListPresetSceneNamesQuiet);
    const bool moveOrSwap = op == DeviceOp::MoveBlock || op == DeviceOp::SwapBlocks;
    steps.clearSelection = (begin && op == DeviceOp::QueryAllParamDefinitions) || (end && (moveOrSwap || op == DeviceOp::BlockConnect));
    // This is set at the end of each insert, successful or not; ShowInsertRefusal then reads the
    // result and stays silent unless it is one of its two refusal codes.
    steps.showInsertRefusal = end && op == DeviceOp::InsertBlock;
    // A connection disables the grid and asks for the selection back at its begin, then clears the
    // selection and enables the grid at its end.
    if (begin && op == DeviceOp::BlockConnect)
    {
        steps.enable = false;
        steps.reselect = true;
    }
    else if (begin && DisablesGridAtBegin (op))
        steps.enable = false;
    else if (end && EnablesGridAtEnd (op))
        steps.enable = true;
    // Focus depends on the status values alone, so an event without an op can ask for it too.
    steps.takeFocus = event.status[0] != 0 && event.status[1] == 0;
    return steps;
}

bool GridUnitFlow::MoveOfDrag (bool rows, int from, int to, MOVE& out)
{
    if (from == to)
        return false;
    // A row dragged from 4 to 1 gives kRowUp with distance 3. Equal ends have already returned, so
    // >= here means a move towards higher indexes.
    out.kind = rows ? (to >= from ? GridEditPlan::kRowDown : GridEditPlan::kRowUp)
                    : (to >= from ? GridEditPlan::kColumnRight : GridEditPlan::kColumnLeft);
    // The start is the index of the line's first cell, not the row or column number that
    // PreviewMove takes.
    out.start = rows ? GridCellIndex ((unsigned) from, 0) : GridCellIndex (0, (unsigned) from);
    out.distance = std::abs (to - from);
    return true;
}

// Edits -----------------------------------------------------------------------------------

bool GridUnitFlow::CellHasCables (int row, int column) const
{
    if (row > GridEditPlan::kRows - 1 || m_grid == nullptr)
        return false;
    const int cell = GridCellIndex ((unsigned) row, (unsigned) column);
    juce::Array<int> inputs, outputs;
    return cell >= 0 && m_grid->GetCellCables (cell, inputs, outputs) && (! inputs.isEmpty() || ! outputs.isEmpty());
}

void GridUnitFlow::DeleteBlock (int row, int column)
{
    if (m_grid != nullptr)
        m_grid->DeleteBlock (GridCellIndex ((unsigned) row, (unsigned) column));
}

void GridUnitFlow::InsertBlock (int row, int column, int blockId)
{
    if (m_grid != nullptr)
        m_grid->InsertBlock (GridCellIndex ((unsigned) row, (unsigned) column), blockId);
}

bool GridUnitFlow::ResetBlock (uint16_t blockId)
{
    // The result says whether the block can be reset, not whether anything was sent: with a null
    // role it is still true.
    if (blockId == 0 || IsShunt (blockId))
        return false;
    if (m_grid != nullptr)
        m_grid->ResetBlock (blockId);
    return true;
}

void GridUnitFlow::DisconnectCell (int row, int column)
{
    if (m_grid == nullptr)
        return;
    const int cell = GridCellIndex ((unsigned) row, (unsigned) column);
    juce::Array<int> inputs, outputs;
    m_grid->GetCellCables (cell, inputs, outputs);
    // Incoming cables end at this cell and outgoing ones begin at it, so the cell changes sides in
    // the pair. All cuts go out in a single call.
    juce::Array<GRID_CONNECTION> cuts;
    for (const int source : inputs)
        cuts.add ({ source, cell, GridEditPlan::kDisconnect });
    for (const int target : outputs)
        cuts.add ({ cell, target, GridEditPlan::kDisconnect });
    m_grid->ConnectBlocks (cuts);
}

bool GridUnitFlow::Disconnect (GRID_POSITION from, GRID_POSITION to)
{
    if (m_grid == nullptr)
        return false;
    const int source = GridCellIndex ((unsigned) from.row, (unsigned) from.column);
    const int target = GridCellIndex ((unsigned) to.row, (unsigned) to.column);
    return source >= 0 && target >= 0 && m_grid->ConnectBlocks ({ GRID_CONNECTION { source, target, GridEditPlan::kDisconnect } });
}

void GridUnitFlow::Connect (GRID_POSITION source, GRID_POSITION destination)
{
    PresetGrid grid;
    ReadGrid (grid);
    GridEditPlan::CONNECTION plan;
    if (! GridEditPlan::PlanConnection (grid, source, destination, plan))
        return;
    // A plan that is short of shunts has gaps in its path, so it is dropped whole before the first
    // insert.
    if (plan.shortage)
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning,
                                    "Warning: Exceeded the number of shunts available.\n"
                                    "Please choose a different connection or insert one or more effect blocks.",
                                    {});
        return;
    }
    if (m_grid == nullptr)
        return;
    // The shunts go first because the cables run through the cells they fill.
    m_grid->InsertBlocks (plan.shunts);
    m_grid->ConnectBlocks (plan.connects);
}

void GridUnitFlow::ShowInsertRefusal() const
{
    if (m_grid == nullptr)
        return;
    const int code = m_grid->GetInsertResult();
    if (code == RESULT_NO_CPU)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", "Unable to add block: Insufficient CPU %.");
    else if (code == kNoRoomForType)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III",
                                    "Unable to add block: The preset has no more room for this block type.");
}
