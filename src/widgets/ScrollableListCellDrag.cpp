/*
 * Makes a cell both a source and a target for drags, while the list it sits in does the shared
 * work of starting a drag, scrolling and taking the drop. mouseDrag tries to start a drag once per
 * press, then keeps auto scroll and cursor in step with the pointer. On the receiving side the
 * cell lights up, tracks the edge to insert at and hands the drop to the list. Dropped files stay
 * in the cell instead, which tells its listener with a code.
 */
#include "widgets/ScrollableListCell.h"

#include "widgets/VexlScrollableListCtrl.h"

// Drag and drop ------------------------------------------------------------------------

void ScrollableListCell::SetDropOperations (bool defaultThird, bool allowSecond, bool allowFirst)
{
    m_item.dropDefaultThird = defaultThird;
    m_item.dropAllowsSecond = allowSecond;
    m_item.dropAllowsFirst = allowFirst;
}

int ScrollableListCell::GetDropOperation() const
{
    // The keys are read live, not from the mouse event, so pressing Shift or Ctrl during a drag
    // changes the answer at the next call.
    const auto mods = juce::ModifierKeys::currentModifiers;
    return SlcLayout::DropOperation (m_item.dropDefaultThird, m_item.dropAllowsSecond, m_item.dropAllowsFirst,
                                     mods.isShiftDown(), mods.isCtrlDown());
}

void ScrollableListCell::GetDroppedFiles (juce::StringArray& out) const
{
    // The caller gets its own sorted copy; the stored order stays as dropped. The sort minds case,
    // so "Zeta" comes before "alpha".
    out = m_droppedFiles;
    out.sort (false);
}

void ScrollableListCell::UpdateDropPosition (float y)
{
    int position = 0;
    auto* list = GetList();
    // Anything short of all these conditions leaves position at 0, which also wipes a line drawn
    // earlier.
    if (m_item.showDropPosition && m_dropHighlight && list != nullptr && list->IsDragRunning() && GetDropOperation() == 1)
        position = SlcLayout::DropPosition (y, (float) getHeight());
    if (position != m_dropPosition)
    {
        m_dropPosition = position;
        repaint();
    }
}

void ScrollableListCell::UpdateDragCursor()
{
    const int operation = GetDropOperation();
    // Each drag step comes through here, so the cursor is touched only when the operation changes.
    // mouseUp puts the stored value back to -1, which makes the next drag set its cursor afresh.
    if (operation == m_cursorOperation)
        return;
    m_cursorOperation = operation;
    if (auto* list = GetList())
        if (auto* cursor = list->GetDragCursor (operation))
            setMouseCursor (*cursor);
}

void ScrollableListCell::mouseDrag (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu() || ! isEnabled() || ! IsDragEnabled() || ! e.mouseWasDraggedSinceMouseDown() || ! HasText())
        return;
    auto* list = GetList();
    if (list == nullptr || list->GetDragContainer() == nullptr
        || ! list->getLocalBounds().contains (list->getLocalPoint (this, e.getPosition())))
        return;
    if (! m_dragTried)
    {
        // Set before the attempt, so a start the list refuses is not tried again until the next
        // mouseDown.
        m_dragTried = true;
        m_dragStarted = list->StartDrag();
    }
    if (! m_dragStarted)
        return;
    list->UpdateAutoScroll (this, e.getPosition(), e.mods.isCtrlDown());
    UpdateDragCursor();
}

bool ScrollableListCell::isInterestedInDragSource (const SourceDetails& details)
{
    // Padding cells hold no item, so nothing may land on them (issue 25).
    if (! isEnabled() || ! IsDragEnabled() || ! HasText() || details.sourceComponent.get() == this)
        return false;
    auto* list = GetList();
    if (list == nullptr)
        return false;
    const auto description = details.description.toString();
    if (description != list->GetDragDescription())
        return list->GetAcceptedDragSources().contains (description);
    return dynamic_cast<ScrollableListCell*> (details.sourceComponent.get()) != nullptr;
}

void ScrollableListCell::itemDragEnter (const SourceDetails& details)
{
    // The highlight goes first because UpdateDropPosition reads it: the other way round, the first
    // call would still find it off and give 0.
    SetDropHighlight (true);
    UpdateDropPosition ((float) details.localPosition.y);
}

void ScrollableListCell::itemDragMove (const SourceDetails& details)
{
    SetDropHighlight (true);
    UpdateDropPosition ((float) details.localPosition.y);
    // A source that is not a cell counts as one item. A cell stands for its list's whole
    // selection, so three selected items mark a range of three.
    int count = 1;
    if (auto* sourceCell = dynamic_cast<ScrollableListCell*> (details.sourceComponent.get()))
        if (auto* sourceList = sourceCell->GetList())
            count = sourceList->GetSelectedCount();
    if (auto* list = GetList())
    {
        list->HighlightDropRange (this, count, true);
        list->UpdateAutoScroll (this, details.localPosition, juce::ModifierKeys::currentModifiers.isCtrlDown());
    }
}

void ScrollableListCell::itemDragExit (const SourceDetails& details)
{
    // With the highlight already off, the call below works out 0 and removes the insert line.
    SetDropHighlight (false);
    UpdateDropPosition ((float) details.localPosition.y);
    if (auto* list = GetList())
    {
        list->HighlightDropRange (this, 0, false);
        list->StopAutoScroll();
    }
}

void ScrollableListCell::itemDropped (const SourceDetails& details)
{
    // Operation and position are taken before the list acts, since handling the drop may change
    // keys, highlight or the cell itself.
    const int operation = GetDropOperation();
    const int position = m_dropPosition;
    juce::Component::SafePointer<ScrollableListCell> self (this);
    if (auto* list = GetList())
    {
        list->StopAutoScroll();
        if (auto* source = details.sourceComponent.get())
            list->ItemDropped (this, source, operation, position);
    }
    // The drop may rebuild the list and delete this cell; no member may be touched after that.
    if (self == nullptr)
        return;
    SetDropHighlight (false);
    UpdateDropPosition ((float) details.localPosition.y);
}

bool ScrollableListCell::isInterestedInFileDrag (const juce::StringArray& files)
{
    return HasText() && isEnabled() && m_acceptsFileDrops && ! files.isEmpty();
}

void ScrollableListCell::fileDragEnter (const juce::StringArray&, int, int)
{
    if (m_acceptsFileDrops)
        SetDropHighlight (true);
}

void ScrollableListCell::fileDragMove (const juce::StringArray& files, int x, int y)
{
    fileDragEnter (files, x, y);
    if (auto* list = GetList())
    {
        list->HighlightDropRange (this, files.size(), true);
        list->UpdateAutoScroll (this, { x, y }, juce::ModifierKeys::currentModifiers.isCtrlDown());
    }
}

void ScrollableListCell::fileDragExit (const juce::StringArray&)
{
    SetDropHighlight (false);
    if (auto* list = GetList())
    {
        list->HighlightDropRange (this, 0, false);
        list->StopAutoScroll();
    }
}

void ScrollableListCell::filesDropped (const juce::StringArray& files, int, int)
{
    SetDropHighlight (false);
    if (auto* list = GetList())
        list->StopAutoScroll();
    if (m_acceptsFileDrops && ! files.isEmpty())
    {
        // Stored before the code goes out, so that whoever receives it can already fetch the files
        // with GetDroppedFiles.
        m_droppedFiles = files;
        SendCellCode (SLC_CELL_FILES_DROPPED, false);
    }
}
