/*
 * Runs cell drags and file drops for the list and records their outcome so that it can be read
 * back. StartDrag takes a snapshot of the selected indices and clears the previous drop,
 * ItemDropped stores the target and tells a drag of the list's own cells from a foreign one, and
 * SendChange then announces the result. Handlers read that result through the getters, so the drop
 * fields have to be set before the code is sent. Scrolling during a drag is delegated to
 * m_autoScroller.
 */
#include "widgets/VexlScrollableListCtrl.h"

// Drag and drop ------------------------------------------------------------------------

void VexlScrollableListCtrl::SetDragAndDrop (bool enabled, const juce::String& description, bool stayInList)
{
    m_dragEnabled = enabled;
    m_dragDescription = description;
    m_dragStaysInList = stayInList;
}

void VexlScrollableListCtrl::AddAcceptedDragSource (bool add, const juce::String& description)
{
    if (add)
        m_acceptedSources.addIfNotAlreadyThere (description);
    else
        m_acceptedSources.removeString (description);
}

void VexlScrollableListCtrl::SetDragCursors (const juce::MouseCursor* op1, const juce::MouseCursor* op3,
                                             const juce::MouseCursor* op2)
{
    // The slots follow this order, not the operation numbers: operation 3 sits in slot 1 and
    // operation 2 in slot 2, which GetDragCursor mirrors. Cursors are copied, so the caller keeps
    // its own; a null empties the slot.
    const juce::MouseCursor* given[] = { op1, op3, op2 };
    for (int i = 0; i < 3; ++i)
        m_cursors[i] = given[i] != nullptr ? std::make_unique<juce::MouseCursor> (*given[i]) : nullptr;
}

const juce::MouseCursor* VexlScrollableListCtrl::GetDragCursor (int operation) const
{
    return m_cursors[operation == 3 ? 1 : operation == 2 ? 2 : 0].get();
}

bool VexlScrollableListCtrl::GetDraggedIndices (juce::Array<int>& indices, int& dropIndex) const
{
    // StartDrag resets m_dropIndex to -1, so a drag that has not landed yet gives false here and
    // leaves both outputs untouched.
    if (! m_dragEnabled || ! m_internalDrag || m_dropIndex == -1)
        return false;
    indices = m_draggedIndices;
    dropIndex = m_dropIndex;
    return true;
}

juce::Component* VexlScrollableListCtrl::GetExternalDragSource() const
{
    return ! m_internalDrag && m_dragEnabled ? m_externalSource.getComponent() : nullptr;
}

void VexlScrollableListCtrl::GetDroppedFiles (juce::StringArray& out) const
{
    out = m_droppedFiles;
    out.sort (false);
}

void VexlScrollableListCtrl::SetDropHighlight (int index, bool on, bool exclusive)
{
    SetCellFlag (index, on, exclusive, &ScrollableListCell::SetDropHighlight);
}

juce::DragAndDropContainer* VexlScrollableListCtrl::GetDragContainer()
{
    if (m_dragStaysInList)
        return this;
    // The search starts at the parent, so the list serves as its own container only when nothing
    // above it can, and the result is never null.
    if (auto* above = juce::DragAndDropContainer::findParentDragContainerFor (this))
        return above;
    return this;
}

bool VexlScrollableListCtrl::IsDragRunning()
{
    auto* container = GetDragContainer();
    // With a container further up, this is also true for a drag that another component started
    // there.
    return container != nullptr && container->isDragAndDropActive();
}

bool VexlScrollableListCtrl::StartDrag()
{
    // The result tells whether dragging is enabled, not whether a drag began: without a selected
    // cell or a mouse gesture it is still true.
    if (! m_dragEnabled)
        return false;
    auto* container = GetDragContainer();
    if (container->isDragAndDropActive())
        return true;
    // Indices are fixed at the start, so later selection changes do not alter what
    // GetDraggedIndices reports.
    m_draggedIndices.clearQuick();
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_store.IsSelectedAt (i))
            m_draggedIndices.add (i);
    m_internalDrag = true;
    m_externalSource = nullptr;
    m_dropIndex = -1;
    // The framework can only start a drag from inside a real mouse gesture.
    auto* mouse = juce::Desktop::getInstance().getDraggingMouseSource (0);
    if (auto* first = GetFirstSelectedCell(); first != nullptr && mouse != nullptr && mouse->isDragging())
        container->startDragging (m_dragDescription, first, juce::ScaledImage(), false);
    return true;
}

void VexlScrollableListCtrl::HighlightDropRange (ScrollableListCell* cell, int count, bool on)
{
    if (! on)
    {
        SetDropHighlight (-1, false, true);
        return;
    }
    if (cell == nullptr || count < 2 || ! IsInGrid (*cell))
        return;
    // The whole range must fit, or the present highlights stay as they are: index 4 with count 3
    // needs cells 4 to 6, so a list of six cells is refused.
    const int index = GetCellIndex (cell);
    if (index < 0 || index + count - 1 >= GetCellCount())
        return;
    // Cells inside the range are created if need be; outside it, only existing ones have a
    // highlight to clear.
    for (int i = 0; i < GetCellCount(); ++i)
        if (i >= index && i <= index + count - 1)
            Materialise (i).SetDropHighlight (true);
        else if (auto* other = m_store.CellAt (i))
            other->SetDropHighlight (false);
}

void VexlScrollableListCtrl::ItemDropped (ScrollableListCell* cell, juce::Component* source, int operation,
                                          int position)
{
    if (! m_dragEnabled || cell == nullptr || source == nullptr || ! IsInGrid (*cell))
        return;
    m_dropIndex = GetCellIndex (cell);
    auto* sourceCell = dynamic_cast<ScrollableListCell*> (source);
    if (sourceCell != nullptr && sourceCell->GetList() == this)
    {
        // m_draggedIndices still holds the snapshot from StartDrag, so only the position is added.
        m_internalDrag = true;
        m_dropPosition = position;
    }
    else
    {
        m_internalDrag = false;
        m_draggedIndices.clearQuick();
        m_externalSource = source;
    }
    SetDropHighlight (-1, false, true);
    SendChange (operation == 2 ? SLC_DROP_OPERATION_2 : operation == 3 ? SLC_DROP_OPERATION_3 : SLC_DROP_OPERATION_1);
}

void VexlScrollableListCtrl::OnFilesDroppedOnCell (ScrollableListCell* cell)
{
    if (cell == nullptr)
        return;
    if (IsInGrid (*cell))
        m_dropIndex = GetCellIndex (cell);
    SendChange (SLC_FILES_ON_CELL);
    SetDropHighlight (-1, false, true);
}

bool VexlScrollableListCtrl::isInterestedInFileDrag (const juce::StringArray& files)
{
    return isEnabled() && m_dragEnabled && ! files.isEmpty();
}

void VexlScrollableListCtrl::fileDragExit (const juce::StringArray&)
{
    StopAutoScroll();
}

void VexlScrollableListCtrl::filesDropped (const juce::StringArray& files, int, int)
{
    StopAutoScroll();
    if (files.isEmpty())
        return;
    m_droppedFiles = files;
    // -1 marks a drop on the list itself rather than on a cell.
    m_dropIndex = -1;
    m_externalSource = nullptr;
    SendChange (SLC_FILES_ON_LIST);
}

// Auto-scroll --------------------------------------------------------------------------

juce::Point<int> VexlScrollableListCtrl::GetAutoScrollZone() const
{
    return SlcLayout::AutoScrollZone (m_columns.columnWidth, m_columns.rowHeight);
}

void VexlScrollableListCtrl::UpdateAutoScroll (juce::Component* component, juce::Point<int> position, bool fast)
{
    if (! m_dragAutoScroll && ! m_dragStaysInList)
        return;
    // Without a component the given position is ignored and the current mouse position is used,
    // already relative to the viewport.
    const auto point = component != nullptr ? m_viewport.getLocalPoint (component, position)
                                            : m_viewport.getMouseXYRelative();
    m_autoScroller->Update (point, fast, m_columns.columnWidth, m_columns.rowHeight);
}

void VexlScrollableListCtrl::AutoScrollTick()
{
    m_autoScroller->Tick();
}

void VexlScrollableListCtrl::StopAutoScroll()
{
    m_autoScroller->Stop();
}

bool VexlScrollableListCtrl::IsAutoScrollRunning() const
{
    return m_autoScroller->IsRunning();
}
