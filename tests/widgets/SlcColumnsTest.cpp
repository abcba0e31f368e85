#include "widgets/SlcColumns.h"

#include <gtest/gtest.h>

namespace
{
SlcColumns ThreeRowsOf (int columnWidth)
{
    SlcColumns columns;
    columns.grid = { 3, 0 };
    columns.columnWidth = columnWidth;
    columns.rowHeight = 20;
    columns.uniformGeometry.name = { 0, 0, 7, 20 };
    return columns;
}
} // namespace

// Cells fill column by column; a cell past the columns laid out stands where a uniform
// column would, so a list that grew since its last layout still places every cell.
TEST (SlcColumns, CellsStandColumnByColumnInUniformAndOwnWidthColumns)
{
    auto uniform = ThreeRowsOf (50);
    uniform.SetUniform (7);
    auto own = ThreeRowsOf (50);
    own.BeginColumns();
    SLC_CELL_GEOMETRY wide;
    wide.name = { 0, 0, 90, 20 };
    EXPECT_EQ (own.AppendColumn (40, {}), 40);
    EXPECT_EQ (own.AppendColumn (90, wide), 130);

    struct Case { const char* what; const SlcColumns& columns; int index; juce::Rectangle<int> bounds; int nameWidth; };
    const Case cases[] = {
        { "uniform first", uniform, 0, { 0, 1, 50, 20 }, 7 },
        { "uniform third row", uniform, 2, { 0, 41, 50, 20 }, 7 },
        { "uniform next column", uniform, 4, { 50, 21, 50, 20 }, 7 },
        { "uniform last, alone in its column", uniform, 6, { 100, 1, 50, 20 }, 7 },
        { "own width second column", own, 3, { 40, 1, 90, 20 }, 90 },
        { "past the laid-out columns", own, 7, { 100, 21, 50, 20 }, 7 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.columns.CellBounds (c.index), c.bounds) << c.what;
        EXPECT_EQ (c.columns.GeometryOf (c.index).name.getWidth(), c.nameWidth) << c.what;
    }
}

// A grid of no rows (nothing laid out yet) still counts one, so no index divides by zero.
TEST (SlcColumns, AGridOfNoRowsPlacesEveryCellInOneRow)
{
    auto columns = ThreeRowsOf (30);
    columns.grid = {};
    columns.SetUniform (2);
    EXPECT_EQ (columns.Rows(), 1);
    EXPECT_EQ (columns.CellBounds (1), juce::Rectangle<int> (30, 1, 30, 20));
}
