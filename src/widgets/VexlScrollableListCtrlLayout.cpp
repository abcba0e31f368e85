/*
 * Arranges cells column by column, sizes the scroll area and keeps only the cells near the view
 * attached to it. A layout starts from a column width: ApplyColumnWidth stores it, LayoutCells
 * derives the grid and places the cells, and AutoLayoutColumns may then give each column its own
 * width. UpdateCellsInView comes last because it picks cells by their final bounds. Column layouts
 * asked for through RequestColumnLayout are deferred to m_layoutUpdater. Cells may be absent from
 * m_store at any time, so code here works with indices and checks CellAt for null.
 */
#include "widgets/VexlScrollableListCtrl.h"

#include "widgets/VexlScrollableListCtrlColumnLayoutUpdater.h"

#include <algorithm>

// Layout -------------------------------------------------------------------------------

void VexlScrollableListCtrl::PlaceCells()
{
    const int rows = m_columns.Rows();
    for (int i = 0; i < GetCellCount(); ++i)
        if (auto* cell = m_store.CellAt (i))
        {
            // Indices run down a column before moving right: with 5 rows, cell 12 lands in row 2
            // of column 2.
            cell->SetGridPosition (i % rows, i / rows);
            cell->setBounds (CellBounds (i));
            cell->SetGeometry (m_columns.GeometryOf (i));
        }
}

void VexlScrollableListCtrl::ComputeGrid (int cellCount)
{
    if (! SlcLayout::ComputeGrid (m_layoutMode, m_layoutCount, cellCount,
                                  m_viewport.getHeight(), m_scrollBarThickness, m_columns.rowHeight, m_columns.grid))
    {
        GetScrollArea().setBounds (0, 0, 0, 0);
        return;
    }
    GetScrollArea().setBounds (0, 0, m_columns.columnWidth * m_columns.grid.columns,
                               m_columns.rowHeight * m_columns.grid.rows);
    // Clicking or tabbing to a scroll bar must not take keyboard focus away from the cells.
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
    // Spreads the leftover space over the columns that fit: a view of 500 and a width of 120 hold
    // 4 columns, so each becomes 125. The guard above rules out both divisions by zero.
    return view / (view / width);
}

int VexlScrollableListCtrl::FitColumnWidth() const
{
    int width = WidenToWholeColumns (SlcLayout::ColumnWidth (MeasureCells (0, GetCellCount()), LayoutSettings()));
    // The scroll bar's thickness is left free, so a view of 300 with a bar of 16 gives a width of
    // at least 284.
    if (IsFullWidthSingleColumn())
        width = juce::jmax (width, m_viewport.getWidth() - m_scrollBarThickness);
    return width;
}

void VexlScrollableListCtrl::ApplyColumnWidth (int width)
{
    // The width has to be stored before LayoutCells runs, since ComputeGrid multiplies it by the
    // column count.
    m_columns.columnWidth = width;
    m_columns.uniformGeometry = SlcLayout::CellGeometry (MeasureCells (0, GetCellCount()), width, m_columns.rowHeight,
                                                         LayoutSettings());
    LayoutCells();
}

void VexlScrollableListCtrl::LayoutCells()
{
    // Grid first, then uniform columns, then placement. Automatic layout refines that result and
    // needs the row count computed here.
    ComputeGrid (GetCellCount());
    m_columns.SetUniform (GetCellCount());
    PlaceCells();
    if (AppliesAutoLayout())
        AutoLayoutColumns();
    UpdateCellsInView();
}

void VexlScrollableListCtrl::AutoLayoutColumns()
{
    if (! AppliesAutoLayout() || m_store.IsEmpty() || m_columns.grid.rows < 1)
        return;
    const int rows = m_columns.grid.rows;
    const auto settings = LayoutSettings();
    int x = 0;
    m_columns.BeginColumns();
    // Each pass measures one column's cells: with 10 cells and 4 rows, columns start at 0, 4 and
    // 8, the last one partly filled. The value from the last AppendColumn becomes the width of the
    // scroll area.
    for (int first = 0; first < GetCellCount(); first += rows)
    {
        const auto measure = MeasureCells (first, first + rows);
        const int width = SlcLayout::ColumnWidth (measure, settings);
        x = m_columns.AppendColumn (width, SlcLayout::CellGeometry (measure, width, m_columns.rowHeight, settings));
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
    // Requests made before the update runs merge into one layout, and the latest one decides which
    // cell is revealed. An index is kept instead of a pointer because the cell may be released in
    // the meantime.
    m_revealAfterLayout = cell != nullptr && IsInGrid (*cell) ? GetCellIndex (cell) : -1;
    m_layoutUpdater->triggerAsyncUpdate();
}

void VexlScrollableListCtrl::SetAutoColumnLayout (bool on)
{
    if (m_autoLayout == on)
        return;
    m_autoLayout = on;
    if (m_store.IsEmpty())
        return;
    if (on)
    {
        AutoLayoutColumns();
        return;
    }
    // A layout still pending would run after the return to one shared width, so it is dropped
    // together with its reveal target.
    m_layoutUpdater->cancelPendingUpdate();
    m_revealAfterLayout = -1;
    ApplyColumnWidth (FitColumnWidth());
}

void VexlScrollableListCtrl::SetFullWidthCells (bool on)
{
    if (m_fullWidthCells == on)
        return;
    m_fullWidthCells = on;
    if (on && IsFullWidthSingleColumn() && ! m_store.IsEmpty())
        resized();
}

void VexlScrollableListCtrl::resized()
{
    // The viewport is sized first because FitColumnWidth reads its width. Cells are laid out again
    // only if the fitted width really changed.
    m_viewport.setBounds (getLocalBounds());
    UpdateCellsInView();
    if (IsFullWidthSingleColumn())
    {
        const int width = FitColumnWidth();
        if (width != m_columns.columnWidth && ! m_store.IsEmpty())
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
    // View, selection and records are read before RemoveAllCells discards the cells they come
    // from.
    const auto view = GetViewPosition();
    const int selected = GetCellIndex (GetFirstSelectedCell());
    std::vector<SLC_ITEM> items ((size_t) GetCellCount());
    for (int i = 0; i < GetCellCount(); ++i)
        items[(size_t) i] = m_store.Record (i);
    // Padding cells come back by themselves.
    while (! items.empty() && items.back().number.isEmpty() && items.back().name.isEmpty())
        items.pop_back();
    RemoveAllCells();
    CreateCells (items);
    AfterBuild();
    SetViewPosition (view);
    // Selection is restored by index, which the trimming above leaves valid for the remaining
    // records because it only shortens the end.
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
    // Returns the new view start along one axis, moving as little as possible. With position 100
    // and extent 200, a cell at 280 of size 50 ends at 330, so the view moves to 130. A cell
    // larger than the view is aligned to its start, so its beginning stays visible.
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
    if (m_style.backgroundFill)
        g.fillAll (m_style.backgroundColour);
    if (m_store.IsEmpty())
        m_emptyText.Paint (g);
}

void VexlScrollableListCtrl::PaintArea (juce::Graphics& g)
{
    if (m_store.IsEmpty())
        return;
    // Bounds are computed from the index, so painting does not depend on a cell component
    // existing.
    m_style.PaintUnderCells (g, m_columns.Rows(), GetCellCount(), GetScrollArea().getHeight(), m_cellsInArea,
                             [this] (int index) { return CellBounds (index); });
}

// Cells in view ------------------------------------------------------------------------

void VexlScrollableListCtrl::UpdateCellsInView()
{
    if (m_buildingCells)
        return;
    const int count = GetCellCount();
    std::vector<int> wanted;
    const int rows = m_columns.grid.rows;
    const int rowHeight = m_columns.rowHeight;
    if (rows < 1 || rowHeight < 1)
        for (int i = 0; i < count; ++i)
            wanted.push_back (i);
    else
    {
        // A row and a column beyond the view, so that keys and drags reach the next cell.
        // The area's own position: the viewport learns of a move only after the area does.
        const juce::Rectangle<int> shown (-GetScrollArea().getX(), -GetScrollArea().getY(), m_viewport.getViewWidth(),
                                          m_viewport.getViewHeight());
        const auto view = shown.expanded (juce::jmax (1, m_columns.columnWidth), rowHeight);
        // With rows of 20 and a view expanded to 80 through 180, this gives rows 3 to 9. At the
        // top the expanded view begins above zero, hence the clamp.
        const int r0 = juce::jmax (0, (view.getY() - 1) / rowHeight);
        const int r1 = juce::jmin (rows - 1, view.getBottom() / rowHeight);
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
        auto* cell = m_store.CellAt (index);
        if (cell == nullptr)
            continue;
        // A cell in the middle of a gesture or holding focus, itself or through a child, stays
        // attached even out of view; removing it would interrupt the gesture or lose the focus.
        if (state[(size_t) index] == kWanted || cell == m_gestureCell.getComponent() || cell->hasKeyboardFocus (true))
        {
            kept.push_back (index);
            state[(size_t) index] = kInArea;
        }
        else
            area.removeChildComponent (cell);
    }
    // Cells kept by the loop above are already marked kInArea, so none is added twice.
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
    // This covers every existing cell, not just those detached now, so cells spared during an
    // earlier event are released by a later call.
    for (int i = 0; i < count; ++i)
        if (state[(size_t) i] != kInArea && m_store.CellAt (i) != nullptr && IsReleasable (*m_store.CellAt (i)))
            ReleaseCell (i);
}

void VexlScrollableListCtrl::KeepInView (ScrollableListCell* cell)
{
    // A null cell ends the protection, and the immediate update lets the former gesture cell be
    // detached if it is out of view.
    m_gestureCell = cell;
    if (cell == nullptr)
        UpdateCellsInView();
}

void VexlScrollableListCtrl::FocusNeighbour (ScrollableListCell* cell, bool next)
{
    auto* neighbour = GetCell (GetCellIndex (cell) + (next ? 1 : -1));
    if (neighbour == nullptr)
        return;
    // Scrolling comes before the focus change because a component can take keyboard focus only
    // while it is showing.
    ScrollToCell (neighbour);
    if (neighbour->isShowing())
        neighbour->grabKeyboardFocus();
}
