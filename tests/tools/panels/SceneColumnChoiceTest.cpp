/*
 * Checks which block each of the four scene columns shows as the grid, the user's selection and
 * the tracked block change. OnGrid takes the cells, rebuilds the lists if the cells changed, and
 * returns the columns that had to choose again. Selections stay until their block leaves the grid
 * or Reset brings back the defaults. Columns count from 0 in the calls.
 */
#include "tools/panels/SceneColumnChoice.h"

#include <gtest/gtest.h>

namespace
{
// The ids fill the cells from the start and the rest stay 0, which is an empty cell; there is room
// for 84.
struct Grid
{
    uint32_t cells[84] = {};
    Grid (std::initializer_list<uint32_t> ids)
    {
        int i = 0;
        for (auto id : ids)
            cells[i++] = id;
    }
};
std::vector<int> Blocks (const SceneColumnChoice& c) { return { c.GetBlock (0), c.GetBlock (1), c.GetBlock (2), c.GetBlock (3) }; }
} // namespace

TEST (SceneColumnChoice, FirstGridTakesTheDefaults)
{
    SceneColumnChoice choice;
    // All four columns are reported, as none had a block before. The defaults are found by id, not
    // by their place in the grid.
    EXPECT_EQ (choice.OnGrid (Grid ({ 37, 118, 58, 62, 70, 1030, 41 }).cells), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ (Blocks (choice), (std::vector<int> { 58, 62, 118, 70 }));
    // Inputs and outputs first; Controllers always there.
    ASSERT_FALSE (choice.GetList().empty());
    EXPECT_EQ (choice.GetList().front().blockId, 37);
    EXPECT_TRUE (std::any_of (choice.GetList().begin(), choice.GetList().end(), [] (auto& e) { return e.blockId == 2; }));
}

TEST (SceneColumnChoice, WithoutAmp1ColumnOneTakesTheFirstFreeEntry)
{
    SceneColumnChoice choice;
    // Amp 1, the default of column 0, is missing. Input 1 is first in the list and no other column
    // holds it.
    choice.OnGrid (Grid ({ 37, 62, 118, 70 }).cells);
    EXPECT_EQ (Blocks (choice), (std::vector<int> { 37, 62, 118, 70 }));
}

TEST (SceneColumnChoice, SameCellsRebuildNothingAndARemovedBlockIsChosenAgain)
{
    SceneColumnChoice choice;
    const Grid full ({ 37, 58, 62, 118, 70, 59 });
    choice.OnGrid (full.cells);
    ASSERT_TRUE (choice.Select (1, 59));
    // The same cells return early, so the selection of 59 survives and the rebuild count stays at
    // 1.
    EXPECT_TRUE (choice.OnGrid (full.cells).empty());
    EXPECT_EQ (choice.GetRebuilds(), 1);
    EXPECT_EQ (choice.GetBlock (1), 59);

    // Drive 1 goes: only column 3 chooses again, the first entry no other column holds.
    EXPECT_EQ (choice.OnGrid (Grid ({ 37, 58, 62, 70, 59 }).cells), (std::vector<int> { 2 }));
    EXPECT_EQ (Blocks (choice), (std::vector<int> { 58, 59, 37, 70 }));

    // Losing the status keeps the blocks; its return with the same cells rebuilds the lists.
    choice.OnStatusLost();
    EXPECT_EQ (choice.GetBlock (1), 59);
    EXPECT_TRUE (choice.OnGrid (Grid ({ 37, 58, 62, 70, 59 }).cells).empty());
    // One for the first grid, one for the shorter grid and one for the return of the status.
    EXPECT_EQ (choice.GetRebuilds(), 3);
}

TEST (SceneColumnChoice, ResetAndTracking)
{
    SceneColumnChoice choice;
    choice.OnGrid (Grid ({ 37, 58, 62, 118, 70, 59 }).cells);
    choice.Select (0, 59);
    choice.Select (3, 37);
    // Only the two columns that differed from their defaults are reported.
    EXPECT_EQ (choice.Reset(), (std::vector<int> { 0, 3 }));
    EXPECT_EQ (Blocks (choice), (std::vector<int> { 58, 62, 118, 70 }));

    // Tracking works on column 0 and returns true only when that column changes.
    EXPECT_TRUE (choice.Track (59));
    EXPECT_EQ (choice.GetBlock (0), 59);
    const struct { int id; } unchanged[] = { { 0 }, { 1030 }, { 59 }, { 200 } }; // empty, shunt, same, not in the preset
    for (const auto& c : unchanged)
        EXPECT_FALSE (choice.Track (c.id)) << c.id;
    EXPECT_EQ (choice.GetBlock (0), 59);
}
