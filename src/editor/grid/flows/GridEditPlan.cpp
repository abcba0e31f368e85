/*
 * Works out routing edits on a PresetGrid as plain values, with nothing sent from here. Cell words
 * become a grid through ReadCells, a clicked pair is ordered into source and destination, and
 * PlanConnection turns that pair into the shunts and cables to send. Signal runs from lower to
 * higher columns, and cells are numbered down each column first.
 */
#include "editor/grid/flows/GridEditPlan.h"

namespace
{
bool Inside (GRID_POSITION p)
{
    return p.row >= 0 && p.row < GridEditPlan::kRows && p.column >= 0 && p.column < GridEditPlan::kColumns;
}

// A free shunt for an empty cell: the lowest id neither in the grid nor chosen before.
bool AddShunt (const PresetGrid& grid, GRID_POSITION cell, juce::Array<uint16_t>& chosen, GridEditPlan::CONNECTION& out)
{
    // An occupied cell needs no shunt and counts as success. False means that no id from 1024 to
    // 1087 is left.
    const int index = GridEditPlan::CellOf (cell);
    if (grid.GetCellEffectId (index) != 0)
        return true;
    const int id = grid.FindUnusedId (GridEditPlan::kShuntCount, GridEditPlan::kFirstShunt, &chosen);
    if (id < 0)
        return false;
    // The grid itself is not changed while planning, so without this list the next empty cell
    // would be given the same id.
    chosen.add ((uint16_t) id);
    out.shunts.add ({ (uint8_t) index, (uint16_t) id });
    return true;
}

// Column by column: row 2, column 3 is 2 + 6 * 3 = 20, the same numbering as CellOf.
int Cell (int row, int column) { return row + GridEditPlan::kRows * column; }
} // namespace

void GridEditPlan::ReadCells (const juce::Array<int32_t>& words, PresetGrid& grid)
{
    std::vector<int16_t> ids, connections;
    for (const auto word : words)
    {
        // The word 0x00050400 splits into block id 0x0400 (1024, the first shunt) and connection
        // bits 5.
        ids.push_back ((int16_t) (word & 0xFFFF));
        connections.push_back ((int16_t) (((uint32_t) word >> 16) & 0xFFFF));
    }
    grid.SetCells (ids, connections);
}

std::vector<GRID_POSITION> GridEditPlan::ConnectCandidates (GRID_POSITION jack, bool input)
{
    std::vector<GRID_POSITION> out;
    if (! Inside (jack))
        return out;
    // An input looks one column back and an output one column on, so an input in column 0 and an
    // output in column 13 get an empty list.
    const int step = input ? -1 : 1;
    const int next = jack.column + step;
    if (next < 0 || next >= kColumns)
        return out;
    for (int j = input ? 0 : next; input ? j < jack.column : j < kColumns; ++j)
        out.push_back ({ jack.row, j });
    for (int k = 0; k < kRows; ++k)
        out.push_back ({ k, next });
    return out;
}

bool GridEditPlan::GetConnectionEnds (GRID_POSITION active, bool activeIsInput, GRID_POSITION other,
                                      GRID_POSITION& source, GRID_POSITION& destination)
{
    if (activeIsInput)
    {
        // An input at row 2, column 5 accepts any row of column 4, but from column 3 only row 2.
        // On false, source and destination keep the values they had.
        if (! ((other.row == active.row && other.column < active.column) || other.column == active.column - 1))
            return false;
        source = other;
        destination = active;
        return true;
    }
    if (! ((other.row == active.row && other.column > active.column) || other.column == active.column + 1))
        return false;
    source = active;
    destination = other;
    return true;
}

bool GridEditPlan::PlanConnection (const PresetGrid& grid, GRID_POSITION source, GRID_POSITION destination, CONNECTION& out)
{
    out = {};
    juce::Array<uint16_t> chosen;
    const int r = source.row, c = source.column, c2 = destination.column;
    // AddShunt reads cells by index, so a grid with fewer than 84 cells is refused before any is
    // read.
    if (grid.GetNumCells() < kRows * kColumns || r < 0 || destination.row < 0 || destination.row >= kRows || c < 0)
        return false;
    if (destination.row == r)
    {
        if (c >= kColumns || c2 >= kColumns || r >= kRows || c2 < c)
            return false;
        // From column 3 to column 6 this visits four cells and adds three cables: 3-4, 4-5 and
        // 5-6. A shortage does not stop the loop or make the result false, so the caller has to
        // test out.shortage before sending the plan.
        for (int i = c; i <= c2; ++i)
        {
            if (! AddShunt (grid, { r, i }, chosen, out))
                out.shortage = true;
            if (i > c)
                out.connects.add (Edit ({ r, i - 1 }, { r, i }, kConnect));
        }
        return true;
    }
    if (c >= kColumns || c2 >= kColumns || r >= kRows || c2 != c + 1)
        return false;
    if (! AddShunt (grid, source, chosen, out))
        out.shortage = true;
    if (! AddShunt (grid, destination, chosen, out))
        out.shortage = true;
    out.connects.add (Edit (source, destination, kConnect));
    return true;
}

GRID_CONNECTION GridEditPlan::Edit (GRID_POSITION source, GRID_POSITION destination, int32_t action)
{
    return { CellOf (source), CellOf (destination), action };
}

void GridEditPlan::PreviewMove (PresetGrid& grid, int a, int kind, int distance)
{
    // The cables go before the checks, so a refused kind or distance still leaves a grid without
    // cables.
    for (int i = 0; i < grid.GetNumCells(); ++i)
        grid.SetCellConnection (i, 0);
    const bool rows = kind == kRowUp || kind == kRowDown;
    const int last = rows ? kRows - 1 : kColumns - 1;
    const bool up = kind == kRowDown || kind == kColumnRight; // towards higher indexes
    if (kind < kColumnLeft || kind > kRowDown)
        return;
    if (up ? ! (a + 1 <= last && a + distance <= last && distance > 0 && a >= 0)
           : ! (a - 1 >= 0 && a - 1 <= last && a - distance >= 0 && a - distance <= last && distance >= 1))
        return;
    const auto moveLine = [&] (int to, int from) {
        const int across = rows ? kColumns : kRows;
        for (int k = 0; k < across; ++k)
            grid.MoveCell (rows ? Cell (to, k) : Cell (k, to), rows ? Cell (from, k) : Cell (k, from));
    };
    // Each step copies from the neighbour not yet overwritten, so the order of the loop matters.
    // Row 1 moved down by 2 takes row 2 into row 1, then row 3 into row 2, and row 3 is the gap.
    if (up)
        for (int b = a; b <= a + distance - 1; ++b)
            moveLine (b, b + 1);
    else
        for (int b = a; b >= a - distance + 1; --b)
            moveLine (b, b - 1);
}
