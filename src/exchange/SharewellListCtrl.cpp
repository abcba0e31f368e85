/*
 * Lays out results in a grid in which several cells may carry the same result number, and keeps
 * such cells lit and selected together. ShowItems computes the grid, records one rectangle per
 * cell for CellBounds and hands the cells to the base list. From then on events work by number:
 * the press, release and key overrides let the base list act on one cell, then FollowSelection
 * copies its state to the others. The layout mode and content width are only stored when set, so
 * they must be set before ShowItems.
 */
#include "exchange/SharewellListCtrl.h"

namespace
{
// Rounds up: 10 items over 4 give 13 / 4 = 3. A divisor of 0 or less gives 0.
int DivideUp (int n, int d) { return d > 0 ? (n + d - 1) / d : 0; }
} // namespace

SHAREWELL_GRID ComputeSharewellGrid (int mode, int modeCount, int viewHeight, int scrollBarThickness, int cellHeight,
                                     int count)
{
    SHAREWELL_GRID grid;
    // Issue 75: a first item without height divided by zero.
    if (cellHeight <= 0 || count <= 0)
        return grid;
    switch (mode)
    {
        case 0:
            // A view of 200 with a scroll bar of 10 and cells of 20 holds 190 / 20 = 9 rows; 20
            // items then need 3 columns.
            grid.rows = juce::jmax (0, viewHeight - scrollBarThickness) / cellHeight;
            if (grid.rows == 0)
            {
                // The view is lower than one cell: a single row takes all items side by side.
                grid.rows = 1;
                grid.columns = count;
            }
            else
                grid.columns = DivideUp (count, grid.rows);
            break;
        case 1:
            // A count below 1 is read as 1, here and in mode 2. Ten items in 4 columns make 3
            // rows.
            grid.columns = juce::jmax (1, modeCount);
            grid.rows = DivideUp (count, grid.columns);
            break;
        case 2:
            grid.rows = juce::jmax (1, modeCount);
            grid.columns = DivideUp (count, grid.rows);
            break;
        default: return grid;
    }
    grid.contentHeight = cellHeight * grid.rows;
    return grid;
}

SharewellListCtrl::SharewellListCtrl (int x, int y, int width, int height)
    : VexlScrollableListCtrl (x, y, width, height)
{
}

// Hides the base list's method of the same name. ShowItems must therefore call that one by its
// qualified name, or it would overwrite the values stored here.
void SharewellListCtrl::SetLayoutMode (int mode, int count)
{
    m_mode = mode;
    m_modeCount = count;
}

int SharewellListCtrl::NumberAt (int index) const
{
    const auto* item = GetItemAt (index);
    return item != nullptr ? item->id : -1;
}

juce::Rectangle<int> SharewellListCtrl::CellBounds (int index) const
{
    return index >= 0 && index < (int) m_bounds.size() ? m_bounds[(size_t) index] : juce::Rectangle<int>();
}

void SharewellListCtrl::ShowItems (const std::vector<SHAREWELL_LIST_ITEM>& items)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! items.empty())
        m_itemHeight = items.front().bounds.getHeight();
    auto& view = GetViewport();
    // The first item's height serves as the row height. Without items the old height stays, but
    // the grid comes out empty.
    m_sharewellGrid = ComputeSharewellGrid (m_mode, m_modeCount, view.getHeight(), view.getScrollBarThickness(),
                                            m_itemHeight, (int) items.size());
    const int rows = m_sharewellGrid.rows, columns = m_sharewellGrid.columns;
    const int itemCount = (int) items.size();

    // The base list counts its cells column by column; a cell takes the item at its grid
    // place, rows filled left to right.
    std::vector<SLC_ITEM> cells ((size_t) (rows * columns));
    // Filled before SetItems, because CellBounds answers from this vector.
    m_bounds.assign (cells.size(), {});
    const int cellWidth = items.empty() ? 0 : items.front().bounds.getWidth();
    juce::Rectangle<int> last;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
        {
            const auto index = (size_t) (c * rows + r);
            auto& cell = cells[index];
            // With 5 items in 2 rows and 3 columns, cell 1 (column 0, row 1) takes item 3 and cell
            // 2 takes item 1. Cell 5 would need item 5 and stays empty.
            const int position = r * columns + c;
            if (position >= itemCount)
            {
                cell.id = -1;
                // An empty place borrows the size of the item placed last. Cell 0 always has an
                // item, so last is set by then.
                m_bounds[index] = { c * cellWidth, r * m_itemHeight, last.getWidth(), last.getHeight() };
                continue;
            }
            const auto& item = items[(size_t) position];
            const int above = position > 0 ? items[(size_t) position - 1].bounds.getHeight() : 0;
            // Moves the item's own rectangle down by its row times the height of the item before
            // it: in row 2 after an item of height 20, by 40.
            m_bounds[index] = item.bounds.translated (0, r * above);
            last = item.bounds;
            cell.id = item.number;
            cell.number = item.firstText;
            cell.name = item.secondText;
            cell.tooltip = item.tooltip;
            cell.italic = item.emphasis;
            cell.showIcon = item.showIcon;
            cell.hasCustomBackground = item.hasCustomBackground;
            cell.customBackground = item.customBackground;
            cell.hasRenameLimits = item.hasRenameLimits;
            cell.renameMaxLength = item.renameMaxLength;
            cell.renameAllowedCharacters = item.renameAllowedCharacters;
        }

    // The base list lays out this very grid; every cell gets its settings from it.
    VexlScrollableListCtrl::SetLayoutMode (2, juce::jmax (1, rows));
    SetCellSize (cellWidth, m_itemHeight);
    SetItems (cells);
    // An owner that gave no width sees the cells' own extent.
    int right = 0;
    for (const auto& b : m_bounds)
        right = juce::jmax (right, b.getRight());
    GetScrollArea().setBounds (0, 0, m_contentWidth > 0 ? m_contentWidth : right, m_sharewellGrid.contentHeight);
    UpdateCellsInView();

    // The first cell with a result, in column order, becomes current; without one it stays null.
    m_currentCell = nullptr;
    for (int i = 0; i < GetCellCount() && m_currentCell == nullptr; ++i)
        if (NumberAt (i) >= 0)
            m_currentCell = GetCell (i);
    SetViewPosition ({ 0, 0 });
    repaint();
    // Sent last, so that listeners find the new cells, current cell and view position in place.
    SendChange (kItemsShownCode);
}

void SharewellListCtrl::HighlightResult (int number, bool on)
{
    // Places without a result carry -1 and light nothing else.
    if (number < 0)
        return;
    for (int i = 0; i < GetCellCount(); ++i)
        if (NumberAt (i) == number)
            SetCellHover (i, on, false);
}

void SharewellListCtrl::OnCellMouseEnter (ScrollableListCell* cell)
{
    if (cell != nullptr)
        HighlightResult (cell->GetItemId(), true);
}

void SharewellListCtrl::OnCellMouseExit (ScrollableListCell* cell)
{
    if (cell != nullptr)
        HighlightResult (cell->GetItemId(), false);
}

void SharewellListCtrl::FollowSelection (ScrollableListCell* reached)
{
    if (reached == nullptr)
        return;
    // An empty place can become current too, but it has no partners to update.
    m_currentCell = reached;
    // A result is one choice: its other cells follow the one clicked or stepped to.
    const int number = reached->GetItemId();
    if (number < 0)
        return;
    const bool selected = reached->IsSelected();
    for (int i = 0; i < GetCellCount(); ++i)
        if (NumberAt (i) == number && GetCell (i) != reached)
            SetCellSelected (i, selected, false, false);
}

void SharewellListCtrl::OnCellMouseDown (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods)
{
    if (cell != nullptr)
        m_currentCell = cell;
    // The base list has to settle the clicked cell's selection first, since FollowSelection reads
    // it.
    VexlScrollableListCtrl::OnCellMouseDown (cell, onIcon, mods);
    FollowSelection (cell);
}

void SharewellListCtrl::OnCellMouseUp (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods)
{
    VexlScrollableListCtrl::OnCellMouseUp (cell, onIcon, mods);
    FollowSelection (cell);
}

ScrollableListCell* SharewellListCtrl::MoveSelectionHorizontally (bool right)
{
    auto* reached = VexlScrollableListCtrl::MoveSelectionHorizontally (right);
    // A step that reaches no cell returns null, and the current cell then stays.
    FollowSelection (reached);
    return reached;
}

ScrollableListCell* SharewellListCtrl::MoveSelectionVertically (bool down)
{
    auto* reached = VexlScrollableListCtrl::MoveSelectionVertically (down);
    FollowSelection (reached);
    return reached;
}

void SharewellListCtrl::SelectCells (int number, bool scroll)
{
    ScrollableListCell* first = nullptr;
    for (int i = 0; i < GetCellCount(); ++i)
        if (NumberAt (i) == number)
        {
            SetCellSelected (i, true, false, false);
            if (first == nullptr)
                first = GetCell (i);
        }
    if (first == nullptr)
        return;
    // The first match becomes current and is the one scrolled to; without a match the current cell
    // stays.
    m_currentCell = first;
    if (scroll)
        ScrollToCell (first);
}

void SharewellListCtrl::SelectItemCells (int itemNumber)
{
    // A negative number has to stop here, as -1 would match the empty places.
    if (GetCellCount() == 0 || itemNumber < 0)
        return;
    SelectCells (itemNumber, true);
}

void SharewellListCtrl::ReselectCurrentItem()
{
    // Leaves the view where it is, and does nothing once the current cell is gone.
    if (auto* current = GetCurrentCell())
        SelectCells (current->GetItemId(), false);
}
