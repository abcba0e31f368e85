/*
 * Turns cell broadcasts and key presses into changes of selection, current item and keyboard
 * focus, and reports them as codes through SendChange. A broadcast goes from
 * changeListenerCallback to OnCellCode and on to a mouse, rename or menu handler; keys enter at
 * keyPressed, and both paths hold a CellEventScope while they work. Mouse press and release share
 * m_mouseDownChangedSelection, and m_anchor keeps the fixed end of a Shift range. A row in m_store
 * may have no cell yet, so loops over the cells test for null, and Materialise is called where a
 * flag has to be switched on.
 */
#include "widgets/VexlScrollableListCtrl.h"

// Marks, for its lifetime, that a cell's event is being handled. It counts instead of setting a
// flag, so that scopes may nest: with two open the depth is 2, and when the inner one ends it is
// still 1. The destructor keeps the count right on early returns too.
class VexlScrollableListCtrl::CellEventScope
{
public:
    explicit CellEventScope (VexlScrollableListCtrl& list) : m_list (list) { ++m_list.m_cellEventDepth; }
    ~CellEventScope() { --m_list.m_cellEventDepth; }

private:
    VexlScrollableListCtrl& m_list;
    JUCE_DECLARE_NON_COPYABLE (CellEventScope)
};

// Cell codes ---------------------------------------------------------------------------

void VexlScrollableListCtrl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The cast gives null for a null source and for a broadcaster that is no cell; the index test
    // then drops cells that are not in this list.
    auto* cell = dynamic_cast<ScrollableListCell*> (source);
    if (cell == nullptr || GetCellIndex (cell) < 0)
        return;
    bool flag = false;
    const int code = cell->GetCellCode (flag);
    OnCellCode (*cell, code, flag, cell->GetCellCodeModifiers());
}

void VexlScrollableListCtrl::OnCellCode (ScrollableListCell& cell, int code, bool flag, juce::ModifierKeys mods)
{
    const CellEventScope scope (*this);
    switch (code)
    {
        case SLC_CELL_PRESSED: OnCellMouseDown (&cell, flag, mods); break;
        case SLC_CELL_RELEASED: OnCellMouseUp (&cell, flag, mods); break;
        case SLC_CELL_ACTIVATED: SendChangeForCell (&cell, SLC_ACTIVATE); break;
        case SLC_CELL_FILES_DROPPED: OnFilesDroppedOnCell (&cell); break;
        case SLC_CELL_RENAMED: OnCellRenamed (&cell); break;
        case SLC_CELL_RIGHT_PRESSED: OnCellRightMouseDown (&cell); break;
        // The right press has already settled the selection in OnCellRightMouseDown, so the menu
        // code sent on release refers to the cell under the mouse or to the selection it belongs
        // to.
        case SLC_CELL_RIGHT_RELEASED: OnCellContextMenu (&cell); break;
        case SLC_CELL_OVERFLOW: RebuildLayout(); break;
        default: break;
    }
}

void VexlScrollableListCtrl::OnCellRenamed (ScrollableListCell* cell)
{
    if (cell != nullptr)
        SendChange (SLC_RENAMED);
}

void VexlScrollableListCtrl::OnCellContextMenu (ScrollableListCell* cell)
{
    if (cell != nullptr)
        SendChange (SLC_CONTEXT_MENU);
}

void VexlScrollableListCtrl::SendChangeForCell (ScrollableListCell* cell, int code)
{
    if (cell != nullptr)
        SendChange (code);
}

// Selection ----------------------------------------------------------------------------

void VexlScrollableListCtrl::SetCellFlag (int index, bool on, bool exclusive, void (ScrollableListCell::*setter) (bool))
{
    // An index of -1 means every row. Switching on goes through Materialise, so the row gets a
    // cell to carry the flag; switching off touches existing cells alone and makes none. With
    // index 3, on and exclusive, row 3 is set and the other existing cells are cleared; with index
    // -1 and off, the flag goes from the whole list.
    for (int i = 0; i < GetCellCount(); ++i)
    {
        auto* cell = m_store.CellAt (i);
        if (index == -1 || i == index)
        {
            if (on)
                (Materialise (i).*setter) (true);
            else if (cell != nullptr)
                (cell->*setter) (false);
        }
        else if (exclusive && cell != nullptr)
            (cell->*setter) (false);
    }
}

void VexlScrollableListCtrl::SetCellSelected (int index, bool selected, bool exclusive, bool notify)
{
    SetCellFlag (index, selected, exclusive, &ScrollableListCell::SetSelected);
    // The code is sent whenever notify is set, whether or not a flag really changed.
    if (notify)
        SendChange (SLC_SELECTION_CHANGED);
}

void VexlScrollableListCtrl::SelectAll (bool notify)
{
    // Rows without text cannot be picked this way and are deselected instead. The code goes out
    // once, after the loop, not once per row.
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_store.HasTextAt (i))
            Materialise (i).SetSelected (true);
        else if (auto* cell = m_store.CellAt (i))
            cell->SetSelected (false);
    if (notify)
        SendChange (SLC_SELECTION_CHANGED);
}

void VexlScrollableListCtrl::InvertSelection (bool notify)
{
    // A row with text that was not selected becomes selected; the else branch takes both the rows
    // that were selected and those without text, and clears them.
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_store.HasTextAt (i) && ! m_store.IsSelectedAt (i))
            Materialise (i).SetSelected (true);
        else if (auto* cell = m_store.CellAt (i))
            cell->SetSelected (false);
    if (notify)
        SendChange (SLC_SELECTION_CHANGED);
}

int VexlScrollableListCtrl::GetSelectedCount() const
{
    int n = 0;
    for (const auto& cell : m_store.Cells())
        n += cell != nullptr && cell->IsSelected() ? 1 : 0;
    return n;
}

ScrollableListCell* VexlScrollableListCtrl::GetFirstSelectedCell() const
{
    for (const auto& cell : m_store.Cells())
        if (cell != nullptr && cell->IsSelected())
            return cell.get();
    return nullptr;
}

ScrollableListCell* VexlScrollableListCtrl::GetFirstSelectedCellWithText() const
{
    auto* cell = GetFirstSelectedCell();
    return cell != nullptr && cell->HasText() ? cell : nullptr;
}

void VexlScrollableListCtrl::GetSelectedCells (juce::Array<ScrollableListCell*>& out) const
{
    for (const auto& cell : m_store.Cells())
        if (cell != nullptr && cell->IsSelected())
            out.add (cell.get());
}

bool VexlScrollableListCtrl::IsSelectionContiguous() const
{
    // An empty list answers false, but a list with nothing selected answers true, as does a single
    // selected row. For rows 2, 3 and 4 the answer is true; for 2 and 4 it is false, since 4 is
    // not last + 1 = 3.
    if (m_store.IsEmpty())
        return false;
    int last = -1;
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_store.IsSelectedAt (i))
        {
            if (last >= 0 && i != last + 1)
                return false;
            last = i;
        }
    return true;
}

bool VexlScrollableListCtrl::SelectCellById (int id, bool scrollIntoView, bool select)
{
    // The first row with text and this id becomes current. Later rows with the same id fall
    // through to the else branch and lose the mark, so one row at most stays current.
    ScrollableListCell* match = nullptr;
    for (int i = 0; i < GetCellCount(); ++i)
    {
        if (match == nullptr && m_store.HasTextAt (i) && m_store.Record (i).id == id)
        {
            match = &Materialise (i);
            match->SetCurrent (true);
        }
        else if (auto* cell = m_store.CellAt (i))
            cell->SetCurrent (false);
    }
    if (match == nullptr)
    {
        // With no match the current mark is already gone from all cells; if select is set the
        // selection is cleared as well. No code is sent from this method on either path.
        if (select)
            SetCellSelected (-1, false, true, false);
        return false;
    }
    if (select)
    {
        SetCellSelected (GetCellIndex (match), true, true, false);
        m_anchor = GetCellIndex (match);
    }
    if (scrollIntoView)
        ScrollToCell (match);
    // Focus comes last, when the cell is already selected and, if asked for, scrolled to.
    if (select)
        FocusSelectedCell (match);
    return true;
}

void VexlScrollableListCtrl::ClearCurrentItem()
{
    for (const auto& cell : m_store.Cells())
        if (cell != nullptr)
            cell->SetCurrent (false);
}

int VexlScrollableListCtrl::GetCurrentItemIndex() const
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_store.CellAt (i) != nullptr && m_store.CellAt (i)->IsCurrent())
            return i;
    return -1;
}

void VexlScrollableListCtrl::SetCellHover (int index, bool on, bool exclusive)
{
    SetCellFlag (index, on, exclusive, &ScrollableListCell::SetHighlighted);
}

void VexlScrollableListCtrl::FocusSelectedCell (ScrollableListCell* cell)
{
    // Focus moves only if the list is showing and the focus is already on the list or inside its
    // scroll area. Without this test a selection made by code would take the keyboard from
    // whatever control the user is typing in.
    if (! isShowing() || ! (hasKeyboardFocus (false) || GetScrollArea().hasKeyboardFocus (true)))
        return;
    // The cell is chosen in this order: the one passed in, the first selected one, the current
    // one. It takes focus only if it has text and does not hold the focus already.
    if (cell == nullptr)
        cell = GetFirstSelectedCell();
    if (cell == nullptr)
        cell = GetCell (GetCurrentItemIndex());
    if (cell != nullptr && cell->HasText() && ! cell->hasKeyboardFocus (false))
        cell->grabKeyboardFocus();
}

bool VexlScrollableListCtrl::IsFocusedForDrawing() const
{
    return ! m_style.dimUnfocused || m_hasFocus;
}

juce::Colour VexlScrollableListCtrl::GetSelectionColour (juce::Colour colour) const
{
    // An ARGB value of 0 stands for no colour set, and then the colour passed in is used even
    // while the list is unfocused.
    if (m_style.dimUnfocused && m_style.unfocusedSelectionColour.getARGB() != 0 && ! m_hasFocus)
        return m_style.unfocusedSelectionColour;
    return colour;
}

void VexlScrollableListCtrl::SetNavigationNotify (bool on, int code)
{
    m_navigationNotify = on;
    m_navigationCode = code;
}

void VexlScrollableListCtrl::SendSelectionChange (bool onIcon)
{
    SendChange (onIcon && m_iconClickAction ? SLC_ICON_ACTION : SLC_CLICK);
}

void VexlScrollableListCtrl::OnCellMouseDown (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods)
{
    if (cell == nullptr || ! IsInGrid (*cell))
        return;
    const int index = GetCellIndex (cell);
    // With single selection the press does all the work: it reports a click or an icon action in
    // place of SLC_SELECTION_CHANGED, and OnCellMouseUp then has nothing to add.
    if (! m_multiSelect)
    {
        SetCellSelected (index, true, true, false);
        m_mouseDownChangedSelection = true;
        SendSelectionChange (onIcon);
        return;
    }
    if (mods.isShiftDown())
    {
        // The anchor may be left over from a longer list, so it is brought back to row 0 before it
        // is used as a range end.
        if (m_anchor >= GetCellCount())
            m_anchor = 0;
        // The anchor may lie on either side of the click: anchor 5 and a press on row 2 give 2 to
        // 5. Shift alone replaces the old selection by this range, Ctrl with Shift adds to it. The
        // anchor itself does not move, so the next Shift press spans from the same row.
        const int from = juce::jmin (m_anchor, index), to = juce::jmax (m_anchor, index);
        if (! mods.isCtrlDown())
            SetCellSelected (-1, false, true, true);
        for (int i = from; i <= to; ++i)
            SetCellSelected (i, true, false, mods.isCtrlDown());
        if (! mods.isCtrlDown())
            SendChange (SLC_SELECTION_CHANGED);
        m_mouseDownChangedSelection = true;
        return;
    }
    if (mods.isCtrlDown())
    {
        // Deselecting is left to the release. A press that selects sets
        // m_mouseDownChangedSelection, and without that flag the release of the same click would
        // undo it at once.
        if (cell->IsSelected())
            return;
        SetCellSelected (index, true, false, true);
        m_mouseDownChangedSelection = true;
        m_anchor = index;
        return;
    }
    // A press on a cell that is already selected leaves the selection alone, so several selected
    // cells stay selected while the button is down. OnCellMouseUp reduces them to one.
    if (cell->IsSelected())
    {
        if (GetSelectedCount() <= 1)
            SendChange (SLC_CLICK);
        return;
    }
    SetCellSelected (index, true, true, true);
    m_mouseDownChangedSelection = true;
    m_anchor = index;
}

void VexlScrollableListCtrl::OnCellMouseUp (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods)
{
    // Read and reset before any return, so that the mark of one press can never be taken for that
    // of the next.
    const bool changedOnPress = m_mouseDownChangedSelection;
    m_mouseDownChangedSelection = false;
    if (cell == nullptr || ! IsInGrid (*cell) || ! m_multiSelect || mods.isShiftDown())
        return;
    const int index = GetCellIndex (cell);
    if (mods.isCtrlDown())
    {
        if (cell->IsSelected() && ! changedOnPress)
            SetCellSelected (index, false, false, true);
        return;
    }
    if (onIcon && m_iconClickAction)
    {
        SendChange (SLC_ICON_ACTION);
        return;
    }
    // A second click on the one selected cell asks for a rename, provided the press changed
    // nothing; the click that first selected it does not. With three cells selected, a plain click
    // on one of them leaves that one alone selected and moves the anchor there.
    const int selected = GetSelectedCount();
    if (selected == 1 && cell->IsSelected() && ! changedOnPress && cell->IsRenameEnabled())
        SendChange (SLC_RENAME_REQUEST);
    else if (selected >= 2 && cell->IsSelected())
    {
        SetCellSelected (index, true, true, true);
        m_anchor = index;
    }
}

void VexlScrollableListCtrl::OnCellRightMouseDown (ScrollableListCell* cell)
{
    // A cell that is already selected keeps the selection as it is, so a context menu can apply to
    // several cells.
    if (cell != nullptr && IsInGrid (*cell) && ! cell->IsSelected())
        SetCellSelected (GetCellIndex (cell), true, true, true);
}

// Keys and focus -----------------------------------------------------------------------

ScrollableListCell* VexlScrollableListCtrl::StartOfMove (bool& stepped) const
{
    // stepped tells MoveSelection whether to step away from the start or to select the start
    // itself. With nothing selected and row 4 current, the first Down selects row 4 and the second
    // steps on from it.
    if (auto* cell = GetFirstSelectedCellWithText())
    {
        stepped = true;
        return cell;
    }
    stepped = false;
    if (auto* current = GetCell (GetCurrentItemIndex()))
        return current;
    return GetCell (0);
}

ScrollableListCell* VexlScrollableListCtrl::FinishMove (int target, ScrollableListCell* start)
{
    auto* cell = GetCell (target);
    // At the edge of the grid, where there is no target cell, the start is returned, and
    // AfterArrowKey sees that nothing moved.
    if (cell == nullptr)
        return start;
    // A cell without text is returned as reached but neither selected nor scrolled to.
    if (cell->HasText())
    {
        SetCellSelected (target, true, true, true);
        ScrollToCell (cell);
    }
    return cell;
}

ScrollableListCell* VexlScrollableListCtrl::MoveSelection (SlcStep step, bool forward)
{
    bool stepped = false;
    auto* start = StartOfMove (stepped);
    if (start == nullptr)
        return nullptr;
    const int target = stepped ? step (m_columns.grid, start->GetRow(), start->GetColumn(), forward) : GetCellIndex (start);
    return FinishMove (target, start);
}

ScrollableListCell* VexlScrollableListCtrl::MoveSelectionHorizontally (bool right)
{
    return MoveSelection (SlcLayout::HorizontalTarget, right);
}

ScrollableListCell* VexlScrollableListCtrl::MoveSelectionVertically (bool down)
{
    return MoveSelection (SlcLayout::VerticalTarget, down);
}

void VexlScrollableListCtrl::AfterArrowKey (ScrollableListCell* before, ScrollableListCell* reached)
{
    if (reached == nullptr)
        return;
    // Both pointers are compared so that a key press that moved nothing sends no navigation code.
    if (m_navigationNotify && reached != before)
        SendChangeForCell (reached, m_navigationCode);
    if (reached->IsSelected())
        FocusSelectedCell (reached);
}

ScrollableListCell* VexlScrollableListCtrl::GetRenamingCell() const
{
    for (const auto& cell : m_store.Cells())
        if (cell != nullptr && cell->IsRenaming())
            return cell.get();
    return nullptr;
}

bool VexlScrollableListCtrl::keyPressed (const juce::KeyPress& key)
{
    // While a name is edited the keys are the name's: Ctrl+A selects its text, not every cell.
    if (auto* renaming = GetRenamingCell())
        return renaming->PassKeyToRename (key);
    if (! isEnabled())
        return false;
    // An owner may rebuild the list from a code told here, with a cell's key on the stack.
    const CellEventScope scope (*this);
    const int code = key.getKeyCode();
    const auto mods = key.getModifiers();
    // Has to be taken before the move, which replaces the selection.
    auto* before = GetFirstSelectedCell();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        AfterArrowKey (before, MoveSelectionVertically (code == juce::KeyPress::downKey));
        // Arrow keys count as used even when the selection could not move, so they do not go on to
        // the parent.
        return true;
    }
    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey)
    {
        if (mods.isCtrlDown())
            return false;
        AfterArrowKey (before, MoveSelectionHorizontally (code == juce::KeyPress::rightKey));
        return true;
    }
    if ((code == 'A' || code == 'a') && mods.isCtrlDown())
    {
        if (! m_multiSelect)
            return false;
        SelectAll (true);
        return true;
    }
    if (code == juce::KeyPress::returnKey)
    {
        // A code of 0 switches the Return key off; otherwise exactly one cell must be selected.
        if (m_returnKeyCode == 0 || GetSelectedCount() != 1)
            return false;
        SendChangeForCell (GetFirstSelectedCell(), m_returnKeyCode);
        return true;
    }
    if (code == juce::KeyPress::spaceKey)
    {
        if (GetSelectedCount() < 1 || ! m_spaceKeyAction)
            return false;
        SendChange (SLC_ICON_ACTION);
        return true;
    }
    return false;
}

void VexlScrollableListCtrl::RefreshFocusFlag()
{
    // Passing true counts child components, so focus going from the list to one of its cells does
    // not look like a loss.
    const bool focused = hasKeyboardFocus (true);
    if (focused == m_hasFocus)
        return;
    m_hasFocus = focused;
    if (m_style.dimUnfocused)
        for (const auto& cell : m_store.Cells())
            if (cell != nullptr && cell->IsSelected())
                cell->repaint();
}

void VexlScrollableListCtrl::focusGained (FocusChangeType)
{
    RefreshFocusFlag();
    // Only focus on the list itself is handed on to a cell; a child that has it keeps it.
    if (hasKeyboardFocus (false))
        FocusSelectedCell (nullptr);
}

void VexlScrollableListCtrl::focusLost (FocusChangeType)
{
    RefreshFocusFlag();
}

void VexlScrollableListCtrl::focusOfChildComponentChanged (FocusChangeType)
{
    RefreshFocusFlag();
}
