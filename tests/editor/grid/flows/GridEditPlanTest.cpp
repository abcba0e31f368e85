/*
 * Tests the planning behind grid edits: which cells a jack may connect to, which end is the
 * source, which shunts and single steps make up a connection, and how a moved row or column looks
 * beforehand. MakeGrid turns a short list of cells into a PresetGrid through
 * GridEditPlan::ReadCells, and the tests then pass that grid to the planning functions. Positions
 * are (row, column), with rows 0 to 5 and columns 0 to 13, while plans name cells by a single
 * index that runs down each column.
 */
#include "device/family/BlockIds.h"
#include "editor/grid/flows/GridEditPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
using Cells = std::map<std::pair<int, int>, int>; // (row, column) -> block id

// Cells that are not listed stay zero, which means empty.
void MakeGrid (const Cells& cells, PresetGrid& grid)
{
    juce::Array<int32_t> words;
    words.insertMultiple (0, 0, kGridCells);
    // The extra bit lies far above the ids used here, so it leaves them intact. It gives each
    // filled cell a cable, without which the preview test could not show that cables are removed.
    for (const auto& [at, id] : cells)
        words.set (GridCellIndex ((unsigned) at.first, (unsigned) at.second), id | (1 << 18)); // some input bit
    GridEditPlan::ReadCells (words, grid);
}

// Cells are numbered down the columns, six to each: (2, 3) is 3 * 6 + 2 = 20, and its right-hand
// neighbour (2, 4) is 26.
int Cell (int row, int column) { return GridCellIndex ((unsigned) row, (unsigned) column); }

std::vector<std::pair<int, int>> Pairs (const std::vector<GRID_POSITION>& positions)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& p : positions)
        out.push_back ({ p.row, p.column });
    return out;
}
} // namespace

TEST (GridEditPlan, JacksOfferTheirRowAndTheWholeNeighbouringColumn)
{
    using P = std::vector<std::pair<int, int>>;
    struct Case { const char* what; GRID_POSITION jack; bool input; P offered; };
    // The order is part of the result: first the jack's own row, then the whole neighbouring
    // column from row 0 to 5. The neighbour in the same row therefore appears twice, as (2, 13)
    // does in the first case. A jack at the outer edge has no column beyond it and gets an empty
    // list.
    const Case cases[] = {
        { "output in column 12", { 2, 12 }, false, { { 2, 13 }, { 0, 13 }, { 1, 13 }, { 2, 13 }, { 3, 13 }, { 4, 13 }, { 5, 13 } } },
        { "input in column 1", { 4, 1 }, true, { { 4, 0 }, { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 } } },
        { "input in column 3: its row left of it first", { 0, 3 }, true,
          { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 2 }, { 1, 2 }, { 2, 2 }, { 3, 2 }, { 4, 2 }, { 5, 2 } } },
        { "no input in column 0", { 1, 0 }, true, {} },
        { "no output in column 13", { 1, 13 }, false, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ (Pairs (GridEditPlan::ConnectCandidates (c.jack, c.input)), c.offered) << c.what;
}

TEST (GridEditPlan, ConnectionEndsFollowTheActiveJacksSide)
{
    struct Case { const char* what; GRID_POSITION active; bool input; GRID_POSITION other; bool accepted; GRID_POSITION source, destination; };
    // Along its own row a jack may reach over several columns, but another row is accepted only in
    // the directly adjacent column. The source is the left-hand cell whichever jack was active, so
    // an input at (1, 6) joined to (1, 0) gives (1, 0) as the source. The ends of a refused case
    // are not compared.
    const Case cases[] = {
        { "output to a cell further along its row", { 2, 3 }, false, { 2, 7 }, true, { 2, 3 }, { 2, 7 } },
        { "output to another row of the next column", { 2, 3 }, false, { 5, 4 }, true, { 2, 3 }, { 5, 4 } },
        { "output to another row two columns on", { 2, 3 }, false, { 5, 5 }, false, {}, {} },
        { "output backwards", { 2, 3 }, false, { 2, 1 }, false, {}, {} },
        { "input from its row", { 1, 6 }, true, { 1, 0 }, true, { 1, 0 }, { 1, 6 } },
        { "input from the previous column", { 1, 6 }, true, { 4, 5 }, true, { 4, 5 }, { 1, 6 } },
        { "input from the same column", { 1, 6 }, true, { 4, 6 }, false, {}, {} },
    };
    for (const auto& c : cases)
    {
        GRID_POSITION source { -1, -1 }, destination { -1, -1 };
        ASSERT_EQ (GridEditPlan::GetConnectionEnds (c.active, c.input, c.other, source, destination), c.accepted) << c.what;
        if (c.accepted)
        {
            EXPECT_EQ (source, c.source) << c.what;
            EXPECT_EQ (destination, c.destination) << c.what;
        }
    }
}

TEST (GridEditPlan, ALongRowConnectionIsBuiltOfShuntsAndSingleSteps)
{
    const auto amp = GetEffectIdOfType (10), cab = GetEffectIdOfType (11);
    // 1024 and 1026 are in use elsewhere, so the free ones go 1025, 1027, 1028.
    PresetGrid grid;
    MakeGrid ({ { { 2, 3 }, amp }, { { 2, 7 }, cab }, { { 0, 0 }, 1024 }, { { 5, 9 }, 1026 } }, grid);
    GridEditPlan::CONNECTION plan;
    ASSERT_TRUE (GridEditPlan::PlanConnection (grid, { 2, 3 }, { 2, 7 }, plan));
    EXPECT_FALSE (plan.shortage);
    ASSERT_EQ (plan.shunts.size(), 3);
    // Row 2 runs from cell 20 to cell 44 in steps of six, which leaves 26, 32 and 38 to fill. They
    // take the lowest free shunt ids in order from left to right.
    const std::pair<int, int> shunts[] = { { 26, 1025 }, { 32, 1027 }, { 38, 1028 } };
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (plan.shunts[i].cell, shunts[i].first);
        EXPECT_EQ (plan.shunts[i].blockId, shunts[i].second);
    }
    const std::pair<int, int> steps[] = { { 20, 26 }, { 26, 32 }, { 32, 38 }, { 38, 44 } };
    // One more connect than shunts: three cells in between make four single steps, each joining
    // neighbouring columns.
    ASSERT_EQ (plan.connects.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (plan.connects[i].fromCell, steps[i].first);
        EXPECT_EQ (plan.connects[i].toCell, steps[i].second);
        EXPECT_EQ (plan.connects[i].value, GridEditPlan::kConnect);
    }
}

TEST (GridEditPlan, EmptyEndsGetShuntsAndAShortageSendsNothing)
{
    struct Case { const char* what; int usedShunts; GRID_POSITION from, to; int shunts; int connects; bool shortage; };
    // There are 64 shunt ids, so 62 in use leave two and 63 leave one. A shortage still returns
    // true and lists the shunts that did fit along with all the connects, so a caller must look at
    // the shortage flag before it sends anything.
    const Case cases[] = {
        { "an empty start and end along the row", 0, { 1, 1 }, { 1, 3 }, 3, 2, false },
        { "both ends empty across rows", 0, { 0, 5 }, { 4, 6 }, 2, 1, false },
        { "three needed, two free", 62, { 1, 1 }, { 1, 3 }, 2, 2, true },
        { "two needed, one free", 63, { 0, 5 }, { 4, 6 }, 1, 1, true },
    };
    for (const auto& c : cases)
    {
        Cells cells;
        // The cells on the tested paths are kept clear of the filler shunts. Otherwise an end or a
        // middle cell would already be occupied and the plan would need fewer shunts. The other 79
        // cells are enough for the 63 used at most.
        const std::pair<int, int> involved[] = { { 1, 1 }, { 1, 2 }, { 1, 3 }, { 0, 5 }, { 4, 6 } };
        for (int cell = 0, used = 0; cell < kGridCells && used < c.usedShunts; ++cell)
        {
            int row = 0, column = 0;
            GridCellPosition (cell, row, column);
            if (std::find (std::begin (involved), std::end (involved), std::pair { row, column }) == std::end (involved))
                cells[{ row, column }] = 1024 + used++;
        }
        GridEditPlan::CONNECTION plan;
        PresetGrid grid;
        MakeGrid (cells, grid);
        ASSERT_TRUE (GridEditPlan::PlanConnection (grid, c.from, c.to, plan)) << c.what;
        EXPECT_EQ (plan.shunts.size(), c.shunts) << c.what;
        EXPECT_EQ (plan.connects.size(), c.connects) << c.what;
        EXPECT_EQ (plan.shortage, c.shortage) << c.what;
    }
}

TEST (GridEditPlan, PairsThatMakeNoConnectionAreRefused)
{
    PresetGrid grid;
    MakeGrid ({}, grid);
    GridEditPlan::CONNECTION plan;
    EXPECT_FALSE (GridEditPlan::PlanConnection (grid, { 2, 5 }, { 2, 3 }, plan)) << "backwards along a row";
    EXPECT_FALSE (GridEditPlan::PlanConnection (grid, { 2, 5 }, { 3, 7 }, plan)) << "another row two columns on";
    EXPECT_FALSE (GridEditPlan::PlanConnection (grid, { 2, 13 }, { 2, 14 }, plan)) << "off the grid";
    // A default-constructed grid has had no cells read into it and is refused, unlike the grid
    // above, which was read and is merely empty.
    EXPECT_FALSE (GridEditPlan::PlanConnection (PresetGrid(), { 2, 3 }, { 2, 4 }, plan)) << "no grid read";
}

TEST (GridEditPlan, APreviewShiftsTheLinesBetweenTowardsTheStartAndEmptiesTheTarget)
{
    struct Case { const char* what; int start, kind, distance; std::vector<std::pair<int, int>> ids; }; // (cell, id)
    // Column 0 holds ids 10..15 in rows 0..5; row 0 holds 20..33 in columns 0..13 (20 at (0,0) wins over 10).
    const Case cases[] = {
        { "row 1 down two", 1, GridEditPlan::kRowDown, 2, { { Cell (1, 0), 12 }, { Cell (2, 0), 13 }, { Cell (3, 0), 0 }, { Cell (4, 0), 14 } } },
        { "row 4 up one", 4, GridEditPlan::kRowUp, 1, { { Cell (4, 0), 13 }, { Cell (3, 0), 0 }, { Cell (5, 0), 15 } } },
        { "column 2 right three", 2, GridEditPlan::kColumnRight, 3, { { Cell (0, 2), 23 }, { Cell (0, 4), 25 }, { Cell (0, 5), 0 }, { Cell (0, 6), 26 } } },
        { "column 13 left one", 13, GridEditPlan::kColumnLeft, 1, { { Cell (0, 13), 32 }, { Cell (0, 12), 0 } } },
        { "row 5 down: nothing moves", 5, GridEditPlan::kRowDown, 1, { { Cell (5, 0), 15 } } },
        { "column 1 left two: nothing moves", 1, GridEditPlan::kColumnLeft, 2, { { Cell (0, 1), 21 }, { Cell (0, 0), 20 } } },
        { "no distance", 2, GridEditPlan::kRowDown, 0, { { Cell (2, 0), 12 } } },
    };
    for (const auto& c : cases)
    {
        Cells cells;
        for (int r = 1; r < 6; ++r)
            cells[{ r, 0 }] = 10 + r;
        for (int col = 0; col < 14; ++col)
            cells[{ 0, col }] = 20 + col;
        PresetGrid grid;
        MakeGrid (cells, grid);
        GridEditPlan::PreviewMove (grid, c.start, c.kind, c.distance);
        for (const auto& [cell, id] : c.ids)
            EXPECT_EQ (grid.GetCellEffectId (cell), id) << c.what << " cell " << cell;
        // Runs for the cases without movement too. MakeGrid gave each filled cell an input bit, so
        // zero here means that PreviewMove clears the cables even when it shifts nothing.
        for (int i = 0; i < grid.GetNumCells(); ++i)
            ASSERT_EQ (grid.GetCellConnection (i), 0) << c.what << ": the preview has no cables";
    }
}
