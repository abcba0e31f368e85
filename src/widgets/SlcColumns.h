#pragma once

#include "widgets/SlcLayout.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Where a list's cells stand: the grid, the row height and each column's place, width and
    cell rectangles, filled column by column. Columns are uniform (one width for all) or
    each as wide as its own cells need. Free of components; any thread. */
class SlcColumns
{
public:
    SLC_GRID grid;
    int columnWidth = 0;
    int rowHeight = 0;
    /** The cell rectangles of a uniform column, and of any column not laid out yet. */
    SLC_CELL_GEOMETRY uniformGeometry;

    /** Rows of the grid, never fewer than one. */
    int Rows() const { return juce::jmax (1, grid.rows); }

    /** Forgets every column's own place; cells then stand in uniform columns. */
    void Clear();
    /** Columns of columnWidth for cellCount cells, each laid out by uniformGeometry. */
    void SetUniform (int cellCount);
    /** Drops every column, for a layout that appends them one by one. */
    void BeginColumns() { Clear(); }
    /** Adds a column of `width` at the right end; returns where it ends. */
    int AppendColumn (int width, SLC_CELL_GEOMETRY geometry);

    /** Where the cell at index stands: its column's place and width, and its row. */
    juce::Rectangle<int> CellBounds (int index) const;
    /** The rectangles inside the cell at index. */
    const SLC_CELL_GEOMETRY& GeometryOf (int index) const;

private:
    std::vector<int> m_x, m_width;
    std::vector<SLC_CELL_GEOMETRY> m_geometry;
};
