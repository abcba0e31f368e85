/*
 * Shows the slots of the active set list and turns mouse, key and drag input into calls on the
 * owner or the drop listener. The model keeps its own copy of the row texts, which has to be
 * refreshed from outside; no action here edits it. During a drag, each enter or move event works
 * out the row and the part of it under the pointer and stores an indicator, which the row
 * background then paints. A drop works out its position in the same way before it goes to the
 * listener, and the indicator is then cleared.
 */
#include "tools/setlists/SetListTable.h"

#include "tools/setlists/SongListFilter.h"
#include "tools/setlists/SongTablesOwner.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr juce::uint32 kIndicatorColour = 0xff000000, kGripColour = 0xff9d9d9d;

bool IsRow (int row) { return row >= 0 && row < kSetListSlots; }
} // namespace

void SetListTable::SetListModel::SetSlotText (int row, const juce::String& text)
{
    if (IsRow (row))
        m_texts[(size_t) row] = text;
}

juce::String SetListTable::SetListModel::GetSlotText (int row) const
{
    return IsRow (row) ? m_texts[(size_t) row] : juce::String();
}

void SetListTable::SetListModel::SetDropIndicator (DROP_POSITION position, int targetRow, int sourceRow)
{
    m_indicator = position;
    m_indicatorTarget = targetRow;
    m_indicatorSource = sourceRow;
}

void SetListTable::SetListModel::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    SongTablePaint::RowBackground (g, row, width, height, selected);
    // The dragged row itself gets no mark. A drag from the songs table has source -1, which equals
    // no row.
    if (m_indicator == DROP_NONE || row != m_indicatorTarget || row == m_indicatorSource)
        return;
    g.setColour (juce::Colour (kIndicatorColour));
    // The lines lie inside the row, because a row paints only its own area: with a height of 26
    // they are centred on y 2 and y 24.
    if (m_indicator == DROP_BEFORE)
        g.drawLine (0.0f, 2.0f, (float) width, 2.0f, 2.0f);
    else if (m_indicator == DROP_AFTER)
        g.drawLine (0.0f, (float) height - 2.0f, (float) width, (float) height - 2.0f, 2.0f);
    else
        g.drawRect (0, 0, width, height, 1);
}

void SetListTable::SetListModel::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    if (column == kNameColumn)
    {
        SongTablePaint::CellText (g, m_font, SongDisplayName (GetSlotText (row)), { 3, 0, width - 3, height },
                                  juce::Justification::centredLeft);
        return;
    }
    if (column != kGripColumn)
        return;
    g.setColour (juce::Colour (kGripColour));
    // Three lines at a quarter, half and three quarters of the height: a 46 by 26 cell has them at
    // y 6, 13 and 19, starting at x 11 and 24 wide.
    for (const int y : { height / 4, height / 2, 3 * height / 4 })
        g.fillRect (width / 4, y, width - 2 * (width / 4), 1);
}

void SetListTable::SetListModel::cellClicked (int, int, const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        ShowSlotMenu();
}

void SetListTable::SetListModel::ShowSlotMenu()
{
    const int row = m_table.getSelectedRow();
    auto* rowComponent = row >= 0 ? m_table.getComponentForRowNumber (row) : nullptr;
    // A row without a component, such as one scrolled out of view, gives the menu nothing to
    // attach to.
    if (rowComponent == nullptr)
        return;
    juce::PopupMenu menu;
    menu.addItem (kMenuDelete, "Delete");
    menu.addItem (kMenuSelectSong, "Select Song...");
    // The table may go with its dialog while the menu waits.
    juce::Component::SafePointer<SetListTable> table (&m_table);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (rowComponent));
    if (table == nullptr || m_owner == nullptr)
        return;
    if (choice == kMenuDelete)
        m_owner->DeleteSelectedSlot();
    else if (choice == kMenuSelectSong)
        m_owner->ShowSongPicker();
}

void SetListTable::SetListModel::cellDoubleClicked (int, int, const juce::MouseEvent& e)
{
    // The right button already opens the slot menu, so a double click with it must not open the
    // picker too.
    if (! e.mods.isRightButtonDown() && m_owner != nullptr)
        m_owner->ShowSongPicker();
}

void SetListTable::SetListModel::returnKeyPressed (int)
{
    if (m_owner != nullptr)
        m_owner->ShowSongPicker();
}

void SetListTable::SetListModel::deleteKeyPressed (int)
{
    if (m_owner != nullptr)
        m_owner->DeleteSelectedSlot();
}

juce::var SetListTable::SetListModel::getDragSourceDescription (const juce::SparseSet<int>&)
{
    // Tells a row drag from a song drag. It carries no row number, so the drop code reads the
    // source row from the selection.
    return kDragDescription;
}

SetListTable::SetListTable (const SkinManager* skin)
{
    m_model.SetFont (ReadSongTableFont (skin, "Widget-SetLists"));
    // With only the visible flag, the columns can be neither resized nor dragged nor sorted.
    const int flags = juce::TableHeaderComponent::visible;
    getHeader().addColumn ("NAME", kNameColumn, 185, 185, -1, flags);
    getHeader().addColumn ("DRAGGER", kGripColumn, 46, 46, -1, flags);
    setHeaderHeight (0);
    setRowHeight (kRowHeight);
    setModel (&m_model);
}

SetListTable::~SetListTable()
{
    // The model is a member and is destroyed before the base class, so the base must let go of it
    // first.
    setModel (nullptr);
}

DROP_POSITION SetListTable::GetDropPosition (int row, int y)
{
    auto* rowComponent = row >= 0 ? getComponentForRowNumber (row) : nullptr;
    if (rowComponent == nullptr)
        return DROP_NONE;
    // Measured from the row's own top, so scrolling is already allowed for: 13 pixels into a 26
    // pixel row gives 0.5.
    const auto inRow = rowComponent->getLocalPoint (this, juce::Point<int> (0, y)).y;
    // The leading :: is needed, since the plain name would find this method and not the drop rule.
    return ::GetDropPosition (row, (double) inRow / (double) getRowHeight());
}

void SetListTable::SetDropIndicator (DROP_POSITION position, int targetRow, int sourceRow)
{
    m_model.SetDropIndicator (position, targetRow, sourceRow);
}

bool SetListTable::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();
    return details.description.isString()
        && (description == kSongsDragDescription || description == kDragDescription);
}

void SetListTable::itemDragEnter (const SourceDetails& details)
{
    ShowDropIndicator (details);
}

void SetListTable::itemDragMove (const SourceDetails& details)
{
    ShowDropIndicator (details);
}

void SetListTable::ShowDropIndicator (const SourceDetails& details)
{
    const auto at = details.localPosition;
    const int row = getRowContainingPosition (at.x, at.y);
    if (row < 0)
        return;
    const auto position = GetDropPosition (row, at.y);
    const bool ownRow = details.description.toString() == kDragDescription;
    // For a row drag the selected row is the one being dragged; a song drag has no source row
    // here.
    SetDropIndicator (position, row, ownRow ? getSelectedRow() : -1);
    repaint();
}

void SetListTable::itemDragExit (const SourceDetails&)
{
    SetDropIndicator (DROP_NONE, -1, -1);
    repaint();
}

void SetListTable::itemDropped (const SourceDetails& details)
{
    // Read before the listener runs and before selectRow below, while the selection still names
    // the dragged row.
    const int source = getSelectedRow();
    const auto at = details.localPosition;
    const int row = getRowContainingPosition (at.x, at.y);
    if (row >= 0)
    {
        const auto position = GetDropPosition (row, at.y);
        // The listener may rewrite every slot; the table is only told which row to select.
        juce::Component::SafePointer<SetListTable> self (this);
        if (m_listener != nullptr)
        {
            if (details.description.toString() == kSongsDragDescription)
                m_listener->SongDropped (position, row);
            else
                m_listener->SetListRowMoved (position, source, row);
        }
        if (self == nullptr)
            return;
        // Goes by the drop position alone: after row 4 selects row 5, before or on row 4 selects
        // row 4.
        selectRow (position == DROP_AFTER ? row + 1 : row);
    }
    // Also reached when the drop missed every row, so no mark stays behind.
    SetDropIndicator (DROP_NONE, -1, -1);
    repaint();
}
