#pragma once

#include "widgets/SlcItem.h"

#include <vector>

/** Rows and columns of a list grid, filled column by column. */
struct SLC_GRID
{
    int rows = 0;
    int columns = 0;

    /** Index of (row, column), or -1 outside the grid. */
    int IndexOf (int row, int column) const
    {
        return row >= 0 && column >= 0 && row < rows && column < columns ? row + rows * column : -1;
    }
};

/** Widths the list measures over a run of items: widest number, widest name and each
    sub-item column. */
struct SLC_MEASURE
{
    int number = 0;
    int name = 0;
    std::vector<int> subItems;

    int SubItemSum() const;
};

/** Rectangles of one cell, all at y 0 and the full row height. */
struct SLC_CELL_GEOMETRY
{
    juce::Rectangle<int> iconArea, badgeArea, number, name;
    std::vector<juce::Rectangle<int>> subItems;
};

/** What the layout needs of the list's settings. */
struct SLC_LAYOUT_SETTINGS
{
    int designWidth = 0;
    int columnSpacer = 0;
    int badgeArea = 0; // in use: 0 when no item has a badge
    int rightMargin = 0;
    int subItemGap = 8;
    std::vector<int> minimumSubItemWidths;
};

/** The list's layout arithmetic, free of components. Any thread. */
namespace SlcLayout
{
/** Mode 0 fits rows to the viewport, 1 has `count` columns, 2 has `count` rows. An unknown
    mode leaves the grid as it was and returns false. Rows of mode 0 never come out 0. */
bool ComputeGrid (int mode, int count, int cellCount, int viewportHeight, int scrollBarThickness, int rowHeight,
                  SLC_GRID& grid);

int SubItemIconSize (const SLC_SUBITEM& subItem, const juce::Font& font, int rowHeight);
int MeasureSubItem (const SLC_SUBITEM& subItem, const juce::Font& font, int rowHeight);

/** Measures the items; names get one "W" more, so a name that just fits keeps some slack. */
SLC_MEASURE Measure (const std::vector<const SLC_ITEM*>& items, const juce::Font& numberFont, const juce::Font& nameFont,
                     const juce::Font& subItemFont, int rowHeight, const SLC_LAYOUT_SETTINGS& settings);

int ColumnWidth (const SLC_MEASURE& measure, const SLC_LAYOUT_SETTINGS& settings);

SLC_CELL_GEOMETRY CellGeometry (const SLC_MEASURE& measure, int columnWidth, int rowHeight,
                                const SLC_LAYOUT_SETTINGS& settings);

/** The step that scrolls a view of vw x vh when the pointer rests at p; zero outside it. */
juce::Point<int> AutoScrollStep (juce::Point<int> p, int vw, int vh, int columnWidth, int rowHeight, bool fast);
/** Pointer distance that counts as moving on purpose: a third of a column, a row. */
juce::Point<int> AutoScrollZone (int columnWidth, int rowHeight);

/** Drop operation from a cell's flags and the keys held: 0 none, 1 positional, 2, 3. */
int DropOperation (bool defaultThird, bool allowSecond, bool allowFirst, bool shift, bool ctrl);
/** Where in a cell a positional drop lands: 1 before, 2 after, 0 onto. */
int DropPosition (float yInCell, float cellHeight);

/** The outlines of every other bank of `groupSize` cells, starting with the first. */
std::vector<juce::Rectangle<int>> BankOutlines (const std::vector<juce::Rectangle<int>>& cellBounds,
                                                const std::vector<int>& cellColumns, int groupSize);

/** Index an arrow key reaches from (row, column), or -1 outside the grid. Vertical moves
    wrap into the neighbouring column; columns are clamped. */
int VerticalTarget (const SLC_GRID& grid, int row, int column, bool down);
int HorizontalTarget (const SLC_GRID& grid, int row, int column, bool right);
} // namespace SlcLayout
