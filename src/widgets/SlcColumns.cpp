/*
 * Finds a cell's column by dividing its index by the row count, and its row by the remainder.
 * Places, widths and geometries are parallel vectors that grow and clear together. A column beyond
 * them falls back to the uniform values.
 */
#include "widgets/SlcColumns.h"

void SlcColumns::Clear()
{
    m_x.clear();
    m_width.clear();
    m_geometry.clear();
}

void SlcColumns::SetUniform (int cellCount)
{
    const int rows = Rows();
    // Rounds up, so 10 cells in 4 rows take 3 columns.
    const int columns = (cellCount + rows - 1) / rows;
    m_x.resize ((size_t) columns);
    m_width.assign ((size_t) columns, columnWidth);
    m_geometry.assign ((size_t) columns, uniformGeometry);
    for (int c = 0; c < columns; ++c)
        m_x[(size_t) c] = c * columnWidth;
}

int SlcColumns::AppendColumn (int width, SLC_CELL_GEOMETRY geometry)
{
    // Widths of 50 and then 30 give places 0 and 50, and the second call returns 80.
    const int x = m_x.empty() ? 0 : m_x.back() + m_width.back();
    m_x.push_back (x);
    m_width.push_back (width);
    m_geometry.push_back (std::move (geometry));
    return x + width;
}

juce::Rectangle<int> SlcColumns::CellBounds (int index) const
{
    const int rows = Rows();
    const auto column = (size_t) (index / rows);
    const bool known = column < m_x.size();
    return { known ? m_x[column] : (int) column * columnWidth, (index % rows) * rowHeight + 1,
             known ? m_width[column] : columnWidth, rowHeight };
}

const SLC_CELL_GEOMETRY& SlcColumns::GeometryOf (int index) const
{
    const auto column = (size_t) (index / Rows());
    return column < m_geometry.size() ? m_geometry[column] : uniformGeometry;
}
