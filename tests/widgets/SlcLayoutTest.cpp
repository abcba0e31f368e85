/*
 * Feeds SlcLayout's static functions fixed numbers and compares the grids, rectangles, steps and
 * indices they return with values worked out by hand. No widget is created: the results depend on
 * the arguments alone, so the tests share no state and can run in any order. Text widths are the
 * exception to fixed numbers, so they are compared with what the same font reports. The rows and
 * columns ComputeGrid fills in are what the arrow targets later do their index arithmetic on.
 */
#include "widgets/SlcLayout.h"

#include <gtest/gtest.h>

TEST (SlcLayout, GridOfEachModeAndTheLowViewport)
{
    struct Case { const char* what; int mode, count, cells, viewportHeight, scrollBar, rowHeight, rows, columns; };
    // The scroll bar comes off the height first: 100 - 10 leaves 90, which holds 4 rows of 20, and
    // 10 cells then need 3 columns. With 25 high only 15 remain, less than a row, and the count is
    // raised to 1. In mode 1 `count` is the columns and the rows are rounded up (10 over 3 gives
    // 4); in mode 2 it is the rows.
    const Case cases[] = {
        { "mode 0 fits rows", 0, 1, 10, 100, 10, 20, 4, 3 },
        { "mode 0 lower than one row", 0, 1, 10, 25, 10, 20, 1, 10 },
        { "mode 0 with no row height", 0, 1, 5, 100, 10, 0, 1, 5 },
        { "mode 1 columns", 1, 3, 10, 100, 10, 20, 4, 3 },
        { "mode 2 rows", 2, 4, 10, 100, 10, 20, 4, 3 },
        { "mode 2 empty", 2, 4, 0, 100, 10, 20, 4, 0 },
        { "count 0 becomes 1", 1, 0, 3, 100, 10, 20, 3, 1 },
    };
    for (const auto& c : cases)
    {
        SLC_GRID grid;
        EXPECT_TRUE (SlcLayout::ComputeGrid (c.mode, c.count, c.cells, c.viewportHeight, c.scrollBar, c.rowHeight, grid))
            << c.what;
        EXPECT_EQ (grid.rows, c.rows) << c.what;
        EXPECT_EQ (grid.columns, c.columns) << c.what;
    }
}

// Issue 25: an unknown mode left a grid of zero rows that index arithmetic divided by.
TEST (SlcLayout, UnknownModeKeepsTheGridAndIndexesNothing)
{
    SLC_GRID grid;
    EXPECT_FALSE (SlcLayout::ComputeGrid (7, 1, 10, 100, 10, 20, grid));
    EXPECT_EQ (grid.rows, 0);
    EXPECT_EQ (grid.IndexOf (0, 0), -1);
    EXPECT_EQ (SlcLayout::VerticalTarget (grid, 0, 0, true), -1);
    EXPECT_EQ (SlcLayout::HorizontalTarget (grid, 0, 0, true), -1);
}

TEST (SlcLayout, ColumnIsNeverNarrowerThanDesignWidthAndItsExtras)
{
    const juce::Font font (12.0f);
    SLC_ITEM shortItem;
    shortItem.number = "1";
    shortItem.name = "A";
    SLC_LAYOUT_SETTINGS s;
    s.designWidth = 200;
    s.columnSpacer = 16;
    s.badgeArea = 10;
    s.rightMargin = 4;
    // Both texts are far narrower than 200, so the design width decides the column and the three
    // extras are added on top: 230.
    const auto m = SlcLayout::Measure ({ &shortItem }, font, font, font, 20, s);
    EXPECT_EQ (SlcLayout::ColumnWidth (m, s), 200 + 16 + 10 + 4);

    // The name gets one "W" of slack.
    EXPECT_GT (m.name, (int) std::ceil (font.getStringWidthFloat ("A")));
}

TEST (SlcLayout, CellGeometryRunsIconBadgeNumberNameAndSubItems)
{
    SLC_MEASURE m;
    m.number = 20;
    m.name = 50;
    m.subItems = { 30 };
    SLC_LAYOUT_SETTINGS s;
    s.columnSpacer = 16;
    s.badgeArea = 10;
    s.rightMargin = 4;
    s.subItemGap = 8;
    // The parts run left to right without overlap: icon 0 to 16, badge to 26, number to 46. The
    // name takes what is left, 120, and ends at 166. The sub-item's measured 30 includes its gap
    // of 8, so it is 22 wide from 174 and ends at 196, the right margin of 4 before the edge.
    const auto g = SlcLayout::CellGeometry (m, 200, 18, s);
    EXPECT_EQ (g.iconArea, juce::Rectangle<int> (0, 0, 16, 18));
    EXPECT_EQ (g.badgeArea, juce::Rectangle<int> (16, 0, 10, 18));
    EXPECT_EQ (g.number, juce::Rectangle<int> (26, 0, 20, 18));
    EXPECT_EQ (g.name, juce::Rectangle<int> (46, 0, 200 - 46 - 30 - 4, 18));
    ASSERT_EQ (g.subItems.size(), 1u);
    EXPECT_EQ (g.subItems[0], juce::Rectangle<int> (g.name.getRight() + 8, 0, 22, 18));
}

TEST (SlcLayout, SubItemWidthCountsSpansSpacingAndText)
{
    const juce::Font font (12.0f);
    SLC_SUBITEM sub;
    sub.iconSize = 10;
    sub.spacing = 2;
    sub.icons.resize (2);
    // The first icon covers two places and the spacing between them, 22; the second adds 10 and
    // one spacing, 34 in all. Text adds its own width and one more spacing.
    sub.spans = { 2 }; // the second icon spans 1
    EXPECT_EQ (SlcLayout::MeasureSubItem (sub, font, 20), (2 * 10 + 2) + 10 + 2);
    sub.text = "abc";
    EXPECT_EQ (SlcLayout::MeasureSubItem (sub, font, 20), (2 * 10 + 2) + 10 + 2 * 2 + (int) std::ceil (font.getStringWidthFloat ("abc")));
    sub.iconSize = 40; // capped by the row
    EXPECT_EQ (SlcLayout::SubItemIconSize (sub, font, 20), 20);
}

TEST (SlcLayout, DropOperationFromCellFlagsAndKeys)
{
    struct Case { bool third, second, first; int none, shift, ctrl, both; };
    // With no key, or with both, the third flag wins, then the first, then the second. Shift asks
    // for 2 and Ctrl for 1, but a key whose operation the cell does not allow falls back to the
    // keyless choice, as in the second row.
    const Case cases[] = {
        { true, true, true, 3, 2, 1, 3 },
        { true, false, false, 3, 3, 3, 3 },
        { false, true, true, 1, 2, 1, 1 },
        { false, false, true, 1, 1, 1, 1 },
        { false, true, false, 2, 2, 2, 2 },
        { false, false, false, 0, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (SlcLayout::DropOperation (c.third, c.second, c.first, false, false), c.none);
        EXPECT_EQ (SlcLayout::DropOperation (c.third, c.second, c.first, true, false), c.shift);
        EXPECT_EQ (SlcLayout::DropOperation (c.third, c.second, c.first, false, true), c.ctrl);
        EXPECT_EQ (SlcLayout::DropOperation (c.third, c.second, c.first, true, true), c.both);
    }
    EXPECT_EQ (SlcLayout::DropPosition (2.0f, 20.0f), 1);
    EXPECT_EQ (SlcLayout::DropPosition (10.0f, 20.0f), 0);
    EXPECT_EQ (SlcLayout::DropPosition (18.0f, 20.0f), 2);
}

TEST (SlcLayout, AutoScrollStepsInTheEdgeZones)
{
    // Column 90 wide, rows 20 high, in a view of 300 x 100.
    struct Case { juce::Point<int> p; bool fast; juce::Point<int> step; };
    // A fast step grows towards the edge (16 at y 95, 20 at y 99). The view's last column of
    // pixels is 299, so x 300 is already outside and does not scroll.
    const Case cases[] = {
        { { 150, 50 }, false, { 0, 0 } },
        { { 150, 99 }, false, { 0, 6 } },
        { { 150, 99 }, true, { 0, 20 } },
        { { 150, 95 }, true, { 0, 16 } }, // nearer the inner edge of the zone
        { { 150, 2 }, false, { 0, -6 } },
        { { 5, 50 }, false, { -18, 0 } },
        { { 5, 50 }, true, { -25, 0 } },
        { { 299, 50 }, false, { 18, 0 } },
        { { 300, 50 }, false, { 0, 0 } }, // outside the view
    };
    for (const auto& c : cases)
        EXPECT_EQ (SlcLayout::AutoScrollStep (c.p, 300, 100, 90, 20, c.fast), c.step) << c.p.toString();
}

TEST (SlcLayout, BankOutlinesEveryOtherGroupSplitByColumn)
{
    // 10 cells in 4 rows of 100 x 20: groups of 4 outline 0..3 and 8..9.
    std::vector<juce::Rectangle<int>> bounds;
    std::vector<int> columns;
    for (int i = 0; i < 10; ++i)
    {
        // The two lists run parallel, one entry per cell. Cell 5, for example, is in column 1, row
        // 1, at { 100, 21, 100, 20 }.
        bounds.push_back ({ (i / 4) * 100, (i % 4) * 20 + 1, 100, 20 });
        columns.push_back (i / 4);
    }
    // Cells 4..7 are the group left out. An outline is one pixel in from the column on either
    // side, hence x 1 and width 98.
    const auto outlines = SlcLayout::BankOutlines (bounds, columns, 4);
    ASSERT_EQ (outlines.size(), 2u);
    EXPECT_EQ (outlines[0], juce::Rectangle<int> (1, 1, 98, 80));
    EXPECT_EQ (outlines[1], juce::Rectangle<int> (201, 1, 98, 40));

    // A group across two columns gives two rectangles.
    const auto split = SlcLayout::BankOutlines (bounds, columns, 6);
    // Cells 0..5 fill column 0 and two rows of column 1, which is the 40 high second piece; 6..9
    // are the group without an outline.
    ASSERT_EQ (split.size(), 2u);
    EXPECT_EQ (split[1], juce::Rectangle<int> (101, 1, 98, 40));
}

TEST (SlcLayout, ArrowTargetsWrapVerticallyAndClampHorizontally)
{
    // Four rows by three columns, indexed as column * 4 + row; the targets take the row before the
    // column. Row 1 of column 0 moved right is therefore 1 * 4 + 1 = 5.
    const SLC_GRID grid { 4, 3 };
    EXPECT_EQ (SlcLayout::VerticalTarget (grid, 0, 0, false), 3);  // up on the first cell: last of column 0
    EXPECT_EQ (SlcLayout::VerticalTarget (grid, 3, 0, true), 4);   // down wraps to the next column
    EXPECT_EQ (SlcLayout::VerticalTarget (grid, 3, 2, true), 8);   // last column: row 0 of it
    EXPECT_EQ (SlcLayout::VerticalTarget (grid, 0, 1, false), 3);  // up wraps to the previous column
    EXPECT_EQ (SlcLayout::HorizontalTarget (grid, 1, 0, false), 1); // left in the first column stays
    EXPECT_EQ (SlcLayout::HorizontalTarget (grid, 1, 0, true), 5);
}
