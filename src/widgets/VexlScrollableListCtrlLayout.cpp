#include "widgets/VexlScrollableListCtrl.h"

#include "widgets/VexlScrollableListCtrlColumnLayoutUpdater.h"

#include <algorithm>

// Layout -------------------------------------------------------------------------------

void VexlScrollableListCtrl::SetUniformColumns (const SLC_CELL_GEOMETRY& geometry)
{
    const int rows = juce::jmax (1, m_grid.rows);
    const int columns = (GetCellCount() + rows - 1) / rows;
    m_columnX.resize ((size_t) columns);
    m_columnW.assign ((size_t) columns, m_columnWidth);
    m_columnGeometry.assign ((size_t) columns, geometry);
    for (int c = 0; c < columns; ++c)
        m_columnX[(size_t) c] = c * m_columnWidth;
}

void VexlScrollableListCtrl::PlaceCells()
{
    const int rows = juce::jmax (1, m_grid.rows);
    for (int i = 0; i < GetCellCount(); ++i)
        if (auto* cell = m_cells[(size_t) i].get())
        {
            const auto column = (size_t) (i / rows);
            cell->SetGridPosition (i % rows, (int) column);
            cell->setBounds (CellBounds (i));
            cell->SetGeometry (column < m_columnGeometry.size() ? m_columnGeometry[column] : m_uniformGeometry);
        }
}

void VexlScrollableListCtrl::ComputeGrid (int cellCount)
{
    if (! SlcLayout::ComputeGrid (m_layoutMode, m_layoutCount, cellCount,
                                  m_viewport.getHeight(), m_scrollBarThickness, m_rowHeight, m_grid))
    {
        GetScrollArea().setBounds (0, 0, 0, 0);
        return;
    }
    GetScrollArea().setBounds (0, 0, m_columnWidth * m_grid.columns, m_rowHeight * m_grid.rows);
    m_viewport.getVerticalScrollBar().setWantsKeyboardFocus (false);
    m_viewport.getHorizontalScrollBar().setWantsKeyboardFocus (false);
    m_viewport.getVerticalScrollBar().setMouseClickGrabsKeyboardFocus (false);
    m_viewport.getHorizontalScrollBar().setMouseClickGrabsKeyboardFocus (false);
}

int VexlScrollableListCtrl::WidenToWholeColumns (int width) const
{
    const int view = m_viewport.getWidth();
    if (! m_wholeColumns || width < 1 || view < width)
        return width;
    return view / (view / width);
}

int VexlScrollableListCtrl::FitColumnWidth() const
{
    int width = WidenToWholeColumns (SlcLayout::ColumnWidth (MeasureCells (0, GetCellCount()), LayoutSettings()));
    if (IsFullWidthSingleColumn())
        width = juce::jmax (width, m_viewport.getWidth() - m_scrollBarThickness);
    return width;
}

void VexlScrollableListCtrl::ApplyColumnWidth (int width)
{
    m_columnWidth = width;
    m_uniformGeometry = SlcLayout::CellGeometry (MeasureCells (0, GetCellCount()), width, m_rowHeight, LayoutSettings());
    LayoutCells();
}

void VexlScrollableListCtrl::LayoutCells()
{
    ComputeGrid (GetCellCount());
    SetUniformColumns (m_uniformGeometry);
    PlaceCells();
    if (AppliesAutoLayout())
        AutoLayoutColumns();
    UpdateCellsInView();
}

void VexlScrollableListCtrl::AutoLayoutColumns()
{
    if (! AppliesAutoLayout() || m_cells.empty() || m_grid.rows < 1)
        return;
    const int rows = m_grid.rows;
    const auto settings = LayoutSettings();
    int x = 0;
    m_columnX.clear();
    m_columnW.clear();
    m_columnGeometry.clear();
    for (int first = 0; first < GetCellCount(); first += rows)
    {
        const auto measure = MeasureCells (first, first + rows);
        const int width = SlcLayout::ColumnWidth (measure, settings);
        m_columnX.push_back (x);
        m_columnW.push_back (width);
        m_columnGeometry.push_back (SlcLayout::CellGeometry (measure, width, m_rowHeight, settings));
        x += width;
    }
    PlaceCells();
    GetScrollArea().setSize (x, GetScrollArea().getHeight());
    GetScrollArea().repaint();
    UpdateCellsInView();
}

void VexlScrollableListCtrl::RequestColumnLayout (ScrollableListCell* cell)
{
    if (! AppliesAutoLayout() || m_bindingCell)
        return;
    m_revealAfterLayout = cell != nullptr && IsInGrid (*cell) ? GetCellIndex (cell) : -1;
    m_layoutUpdater->triggerAsyncUpdate();
}

void VexlScrollableListCtrl::SetAutoColumnLayout (bool on)
{
    if (m_autoLayout == on)
        return;
    m_autoLayout = on;
    if (m_cells.empty())
        return;
    if (on)
    {
        AutoLayoutColumns();
        return;
    }
    m_layoutUpdater->cancelPendingUpdate();
    m_revealAfterLayout = -1;
    ApplyColumnWidth (FitColumnWidth());
}

void VexlScrollableListCtrl::SetFullWidthCells (bool on)
{
    if (m_fullWidthCells == on)
        return;
    m_fullWidthCells = on;
    if (on && IsFullWidthSingleColumn() && ! m_cells.empty())
        resized();
}

void VexlScrollableListCtrl::resized()
{
    m_viewport.setBounds (getLocalBounds());
    UpdateCellsInView();
    if (IsFullWidthSingleColumn())
    {
        const int width = FitColumnWidth();
        if (width != m_columnWidth && ! m_cells.empty())
            ApplyColumnWidth (width);
    }
}

void VexlScrollableListCtrl::moved()
{
    resized();
}

void VexlScrollableListCtrl::RebuildLayout()
{
    if (! m_rebuildOnOverflow)
        return;
    const auto view = GetViewPosition();
    const int selected = GetCellIndex (GetFirstSelectedCell());
    std::vector<SLC_ITEM> items (m_cells.size());
    for (size_t i = 0; i < m_cells.size(); ++i)
        items[i] = ItemRecord ((int) i);
    // Padding cells come back by themselves.
    while (! items.empty() && items.back().number.isEmpty() && items.back().name.isEmpty())
        items.pop_back();
    RemoveAllCells();
    CreateCells (items);
    AfterBuild();
    SetViewPosition (view);
    if (selected >= 0)
        SetCellSelected (selected, true, true, false);
    ScrollToCell (GetFirstSelectedCell());
}

void VexlScrollableListCtrl::ScrollToCell (ScrollableListCell* cell)
{
    if (cell == nullptr)
        return;
    const auto view = m_viewport.getViewPosition();
    const int vw = m_viewport.getViewWidth(), vh = m_viewport.getViewHeight();
    auto axis = [] (int position, int start, int size, int extent)
    {
        if (start < position)
            return start;
        if (start + size > position + extent)
        {
            const int moved = start + size - extent;
            return moved > start ? start : moved;
        }
        return position;
    };
    const auto b = cell->getBounds();
    const juce::Point<int> next (axis (view.x, b.getX(), b.getWidth(), vw), axis (view.y, b.getY(), b.getHeight(), vh));
    if (next != view)
        m_viewport.setViewPosition (next);
}

// Painting -----------------------------------------------------------------------------

void VexlScrollableListCtrl::paint (juce::Graphics& g)
{
    if (m_backgroundFill)
        g.fillAll (m_backgroundColour);
    if (m_cells.empty())
        m_emptyText.Paint (g);
}

void VexlScrollableListCtrl::PaintArea (juce::Graphics& g)
{
    if (m_cells.empty())
        return;
    // Only what is in view is drawn: dividers by column, outlines of the banks holding
    // cells in view (stroking an outline costs far more than finding it).
    const int areaHeight = GetScrollArea().getHeight();
    const int rows = juce::jmax (1, m_grid.rows);
    if (m_dividerColour.getARGB() != 0)
    {
        g.setColour (m_dividerColour);
        for (int first = rows; first < GetCellCount(); first += rows)
            g.fillRect (CellBounds (first).getX() - m_dividerWidth / 2, 0, m_dividerWidth, areaHeight);
    }
    if (m_bankGroup < 1)
        return;
    std::vector<int> banks;
    for (int index : m_cellsInArea)
        if ((index / m_bankGroup) % 2 == 0)
            banks.push_back (index / m_bankGroup);
    std::sort (banks.begin(), banks.end());
    banks.erase (std::unique (banks.begin(), banks.end()), banks.end());
    const auto clip = g.getClipBounds().expanded (1);
    g.setColour (m_bankColour);
    for (int bank : banks)
    {
        std::vector<juce::Rectangle<int>> bounds;
        std::vector<int> columns;
        for (int i = bank * m_bankGroup; i < juce::jmin (GetCellCount(), (bank + 1) * m_bankGroup); ++i)
        {
            bounds.push_back (CellBounds (i));
            columns.push_back (i / rows);
        }
        for (const auto& r : SlcLayout::BankOutlines (bounds, columns, m_bankGroup))
            if (clip.intersects (r))
                g.drawRoundedRectangle ((float) r.getX() + 0.5f, (float) r.getY() + 0.5f,
                                        (float) juce::jmax (0, r.getWidth() - 1), (float) juce::jmax (0, r.getHeight() - 1),
                                        m_bankRadius, 1.0f);
    }
}

// Cells in view ------------------------------------------------------------------------

void VexlScrollableListCtrl::UpdateCellsInView()
{
    if (m_buildingCells)
        return;
    const int count = GetCellCount();
    std::vector<int> wanted;
    const int rows = m_grid.rows;
    if (rows < 1 || m_rowHeight < 1)
        for (int i = 0; i < count; ++i)
            wanted.push_back (i);
    else
    {
        // A row and a column beyond the view, so that keys and drags reach the next cell.
        // The area's own position: the viewport learns of a move only after the area does.
        const juce::Rectangle<int> shown (-GetScrollArea().getX(), -GetScrollArea().getY(), m_viewport.getViewWidth(),
                                          m_viewport.getViewHeight());
        const auto view = shown.expanded (juce::jmax (1, m_columnWidth), m_rowHeight);
        const int r0 = juce::jmax (0, (view.getY() - 1) / m_rowHeight);
        const int r1 = juce::jmin (rows - 1, view.getBottom() / m_rowHeight);
        for (int first = 0; first < count; first += rows)
        {
            const auto top = CellBounds (first);
            if (top.getRight() <= view.getX() || top.getX() >= view.getRight())
                continue;
            for (int r = r0; r <= r1 && first + r < count; ++r)
                wanted.push_back (first + r);
        }
    }
    enum : char { kOut, kWanted, kInArea };
    std::vector<char> state ((size_t) count, kOut);
    for (int index : wanted)
        state[(size_t) index] = kWanted;
    auto& area = GetScrollArea();
    std::vector<int> kept;
    for (int index : m_cellsInArea)
    {
        auto* cell = m_cells[(size_t) index].get();
        if (cell == nullptr)
            continue;
        if (state[(size_t) index] == kWanted || cell == m_gestureCell.getComponent() || cell->hasKeyboardFocus (true))
        {
            kept.push_back (index);
            state[(size_t) index] = kInArea;
        }
        else
            area.removeChildComponent (cell);
    }
    for (int index : wanted)
        if (state[(size_t) index] == kWanted)
        {
            area.addChildComponent (&Materialise (index));
            kept.push_back (index);
            state[(size_t) index] = kInArea;
        }
    m_cellsInArea = std::move (kept);
    // Cells out of view go unless they hold state of their own; not while a cell's event
    // runs, which may be one of theirs.
    if (m_cellEventDepth > 0)
        return;
    for (int i = 0; i < count; ++i)
        if (state[(size_t) i] != kInArea && m_cells[(size_t) i] != nullptr && IsReleasable (*m_cells[(size_t) i]))
            ReleaseCell (i);
}

void VexlScrollableListCtrl::KeepInView (ScrollableListCell* cell)
{
    m_gestureCell = cell;
    if (cell == nullptr)
        UpdateCellsInView();
}

void VexlScrollableListCtrl::FocusNeighbour (ScrollableListCell* cell, bool next)
{
    auto* neighbour = GetCell (GetCellIndex (cell) + (next ? 1 : -1));
    if (neighbour == nullptr)
        return;
    ScrollToCell (neighbour);
    if (neighbour->isShowing())
        neighbour->grabKeyboardFocus();
}
