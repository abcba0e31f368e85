/*
 * Keeps a list of items in a grid while only some of them exist as cell components. SetItems drops
 * the old cells, then CreateCells measures the items, settles row height, column width and grid,
 * and fills m_store. Materialise makes a component for a place on demand and BindCell fills it
 * from the stored record; ReleaseCell takes it out again. Every removed cell passes through
 * DetachCell, which deletes it at once or, while m_cellEventDepth is above zero, parks it in
 * m_retiredCells. Places run down the columns, so index = column * rows + row throughout.
 */
#include "widgets/VexlScrollableListCtrl.h"

#include "widgets/VexlScrollableListCtrlColumnLayoutUpdater.h"

#include <algorithm>

// The viewed component: paints dividers and bank outlines under the cells.
class VexlScrollableListCtrl::ScrollableListArea final : public juce::Component
{
public:
    ScrollableListArea (std::function<void (juce::Graphics&)> painter, std::function<void()> viewChanged)
        : m_painter (std::move (painter)), m_viewChanged (std::move (viewChanged))
    {
    }
    void paint (juce::Graphics& g) override { m_painter (g); }
    // A viewport scrolls by moving its viewed component, so this is where scrolling is noticed and
    // the cells are matched to the view again.
    void moved() override { m_viewChanged(); }
    void resized() override { m_viewChanged(); }
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        // Keeps this helper layer out of the accessibility tree, so that the cells appear directly
        // under the list.
        return createIgnoredAccessibilityHandler (*this);
    }

private:
    std::function<void (juce::Graphics&)> m_painter;
    std::function<void()> m_viewChanged;
};

// Cells removed while one of their own events is on the stack are deleted from the
// message loop instead, once that event has unwound (issue 25).
class VexlScrollableListCtrl::CellDisposer final : public juce::AsyncUpdater
{
public:
    explicit CellDisposer (VexlScrollableListCtrl& list) : m_list (list) {}
    // A pending update must not fire on a destroyed object, so it is cancelled here.
    ~CellDisposer() override { cancelPendingUpdate(); }
    // Several triggers merge into one update, so a single call clears every cell parked up to
    // then.
    void handleAsyncUpdate() override { m_list.m_retiredCells.clear(); }

private:
    VexlScrollableListCtrl& m_list;
};

// The helpers keep references to this list and its viewport. Members are initialised in the order
// of their declaration, so m_viewport must stay declared before m_autoScroller.
VexlScrollableListCtrl::VexlScrollableListCtrl (int x, int y, int width, int height)
    : m_autoScroller (std::make_unique<SlcAutoScroller> (m_viewport, [this] { return isShowing(); })),
      m_layoutUpdater (std::make_unique<ColumnLayoutUpdater> (*this)),
      m_disposer (std::make_unique<CellDisposer> (*this))
{
    setBounds (x, y, width, height);
    SetOriginalBounds (x, y, width, height);
    m_designHeight = height;
    m_viewport.setBounds (0, 0, width, height);
    // The final argument makes the viewport the owner of the area and its deleter. Both callbacks
    // capture this list, so the area must not outlive it.
    m_viewport.setViewedComponent (new ScrollableListArea ([this] (juce::Graphics& g) { PaintArea (g); },
                                                           [this] { UpdateCellsInView(); }),
                                   true);
    m_viewport.setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    // The viewport takes no focus itself; a click gives it to the list, whose keyPressed handles
    // the keys.
    m_viewport.setWantsKeyboardFocus (false);
    m_viewport.setMouseClickGrabsKeyboardFocus (false);
    m_scrollBarThickness = m_viewport.getScrollBarThickness();
    addAndMakeVisible (m_viewport);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
    m_style.editorOutline = getLookAndFeel().findColour (juce::Label::outlineColourId);
}

VexlScrollableListCtrl::~VexlScrollableListCtrl()
{
    // Whatever could still call back into the list is stopped before its cells go. RemoveAllCells
    // may park cells instead of deleting them, so m_retiredCells is cleared after it.
    m_autoScroller->Stop();
    m_layoutUpdater->cancelPendingUpdate();
    RemoveAllCells();
    m_retiredCells.clear();
    m_changes.DropQueued();
}

juce::Component& VexlScrollableListCtrl::GetScrollArea()
{
    return *m_viewport.getViewedComponent();
}

void VexlScrollableListCtrl::SetListBounds (juce::Rectangle<int> bounds)
{
    setBounds (bounds);
    StoreOriginalBounds (bounds);
    m_designHeight = bounds.getHeight();
    m_viewport.setSize (bounds.getWidth(), bounds.getHeight());
}

// Items --------------------------------------------------------------------------------

void VexlScrollableListCtrl::SetItems (const std::vector<SLC_ITEM>& items, bool itemsCarryDropFlags)
{
    RemoveAllCells();
    // Set before CreateCells, because BindCell reads the flag both during the build and whenever a
    // cell is made later.
    m_itemsCarryDropFlags = itemsCarryDropFlags;
    CreateCells (items);
    AfterBuild();
}

void VexlScrollableListCtrl::AfterBuild()
{
    m_viewport.setViewPosition (0, 0);
    m_anchor = 0;
    m_mouseDownChangedSelection = false;
    // A component can take the keyboard focus only while it is showing.
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

bool VexlScrollableListCtrl::SetItemsFromLists (const juce::StringArray& numbers, const juce::StringArray& names,
                                                const juce::Array<uint16_t>& ids, const juce::Array<bool>& italicFlags,
                                                int currentId)
{
    // Lists of unequal length are refused before anything changes, so the present items stay.
    // italicFlags may be shorter: items beyond its end are not italic.
    if (numbers.size() != names.size() || numbers.size() != ids.size())
        return false;
    std::vector<SLC_ITEM> items ((size_t) numbers.size());
    for (int i = 0; i < numbers.size(); ++i)
    {
        auto& item = items[(size_t) i];
        item.number = numbers[i];
        item.name = names[i];
        item.id = ids[i];
        item.italic = i < italicFlags.size() && italicFlags[i];
    }
    SetItems (items);
    // -1 selects nothing. An id that is not found does not alter the result, which tells only
    // whether the items were taken.
    if (currentId != -1)
        SelectCellById (currentId, true, true);
    return true;
}

void VexlScrollableListCtrl::RemoveAllCells()
{
    auto& area = GetScrollArea();
    // The focus may sit in a cell or in a child of one. It is moved to the list first, so that it
    // does not vanish together with the removed cell.
    if (area.hasKeyboardFocus (true))
    {
        // Out of sight (its window closed) the list cannot take the focus; drop it then.
        if (isShowing())
            grabKeyboardFocus();
        if (area.hasKeyboardFocus (true))
            juce::Component::unfocusAllComponents();
    }
    // These are indices into the store, so they lose their meaning as soon as it is emptied.
    m_cellsInArea.clear();
    for (auto& cell : m_store.TakeAll())
        DetachCell (std::move (cell));
    m_columns.Clear();
}

// Takes ownership of a cell that must not be null. With no event running, the cell is deleted when
// this function returns. Otherwise it lives on for a while, which is why it is first cut off from
// its parent, the listener and the list.
void VexlScrollableListCtrl::DetachCell (std::unique_ptr<ScrollableListCell> cell)
{
    if (auto* parent = cell->getParentComponent())
        parent->removeChildComponent (cell.get());
    cell->removeChangeListener (this);
    cell->SetList (nullptr);
    if (m_cellEventDepth > 0)
    {
        m_retiredCells.push_back (std::move (cell));
        m_disposer->triggerAsyncUpdate();
    }
}

SLC_LAYOUT_SETTINGS VexlScrollableListCtrl::LayoutSettings() const
{
    SLC_LAYOUT_SETTINGS s;
    s.designWidth = m_cellWidth;
    s.columnSpacer = m_columnSpacer;
    s.badgeArea = m_badgeAreaInUse;
    s.rightMargin = m_style.rightMargin;
    s.subItemGap = m_subItemGap;
    s.minimumSubItemWidths = m_minimumSubItemWidths;
    return s;
}

SLC_MEASURE VexlScrollableListCtrl::MeasureCells (int first, int end) const
{
    std::vector<const SLC_ITEM*> items;
    // The range is cut to the existing cells: first = -2 and end = 5 in a list of 3 measures cells
    // 0, 1 and 2.
    for (int i = juce::jmax (0, first); i < juce::jmin (end, GetCellCount()); ++i)
        items.push_back (&m_store.Record (i));
    return SlcLayout::Measure (items, m_style.NumberFont(), m_style.NameFont(), m_style.DetailFont(),
                               m_columns.rowHeight, LayoutSettings());
}

bool VexlScrollableListCtrl::IsFullWidthSingleColumn() const
{
    return m_layoutMode == 1 && m_layoutCount == 1 && m_fullWidthCells;
}

bool VexlScrollableListCtrl::AppliesAutoLayout() const
{
    // A single column that fills the width has its size already, so the automatic layout leaves it
    // alone.
    return m_autoLayout && ! IsFullWidthSingleColumn();
}

void VexlScrollableListCtrl::CreateCells (const std::vector<SLC_ITEM>& items)
{
    // These are references into m_columns, so each assignment below is at once visible to the
    // methods called during the build.
    auto& rowHeight = m_columns.rowHeight;
    auto& columnWidth = m_columns.columnWidth;
    columnWidth = m_cellWidth;
    rowHeight = m_cellHeight;
    bool anyBadge = false, anySubItems = false;
    for (const auto& item : items)
    {
        anyBadge = anyBadge || item.hasBadge;
        anySubItems = anySubItems || ! item.subItems.empty();
    }
    m_badgeAreaInUse = anyBadge ? m_style.badgeAreaWidth : 0;
    float tallest = juce::jmax (m_style.NumberFont().getHeight(), m_style.NameFont().getHeight());
    if (anySubItems)
        tallest = juce::jmax (tallest, m_style.DetailFont().getHeight());
    // Rows only grow: a cell height of 16 with a tallest font of 20.4 gives 20, while smaller
    // fonts leave it at 16. The detail font counts only if some item has sub-items.
    if (tallest > (float) rowHeight)
        rowHeight = juce::roundToInt (tallest);

    std::vector<const SLC_ITEM*> pointers;
    for (const auto& item : items)
        pointers.push_back (&item);
    // Taken only after m_badgeAreaInUse is set, since LayoutSettings copies it.
    const auto settings = LayoutSettings();
    const auto measure = SlcLayout::Measure (pointers, m_style.NumberFont(), m_style.NameFont(), m_style.DetailFont(),
                                             rowHeight, settings);
    columnWidth = WidenToWholeColumns (SlcLayout::ColumnWidth (measure, settings));
    // A view 300 wide with a scroll bar of 8 gives at least 292. A wider measured column keeps its
    // width.
    if (IsFullWidthSingleColumn())
        columnWidth = juce::jmax (columnWidth, m_viewport.getWidth() - m_scrollBarThickness);

    // The grid comes first, because the store is given its full number of places: 7 items in a
    // grid of 4 rows by 2 columns pass 8. BindCell recognises the places beyond the items by
    // ItemCount and leaves them blank.
    ComputeGrid ((int) items.size());
    m_store.Assign (items, m_columns.grid.rows * m_columns.grid.columns);
    m_columns.uniformGeometry = SlcLayout::CellGeometry (measure, columnWidth, rowHeight, settings);
    m_columns.SetUniform (GetCellCount());
    if (AppliesAutoLayout())
    {
        AutoLayoutColumns();
        // The filled cells ask for a column layout once the build is over.
        if (m_store.ItemCount() > 0)
        {
            m_revealAfterLayout = -1;
            m_layoutUpdater->triggerAsyncUpdate();
        }
    }
    // Comes last, because the cells made here take their bounds and geometry from the grid and
    // columns settled above.
    UpdateCellsInView();
}

ScrollableListCell& VexlScrollableListCtrl::Materialise (int index)
{
    // The slot is a reference into the store and is written only at the end, so nothing called in
    // between may resize the store. A cell that exists already is returned untouched.
    auto& slot = m_store.Slot (index);
    if (slot == nullptr)
    {
        const int rows = m_columns.Rows();
        // With 4 rows, index 6 becomes row 2, column 1. GetCellIndex does the reverse.
        auto cell = std::make_unique<ScrollableListCell> (index % rows, index / rows);
        cell->SetList (this);
        cell->setVisible (true);
        if (! isEnabled())
            cell->setEnabled (false);
        // The cell gets bounds but no parent here, so asking for a cell out of view does not put
        // it on screen.
        cell->setBounds (CellBounds (index));
        cell->addChangeListener (this);
        cell->SetScaleFactor (false, m_scaleFactor);
        // The list-wide style and rename settings go in first, so that BindCell can override them
        // with what the item or its saved state says.
        m_style.ApplyTo (*cell);
        cell->SetRenameEnabled (m_renameEnabled);
        cell->SetRenameRestrictions (m_renameMaxLength, m_renameAllowed);
        for (const auto& name : m_reservedNames)
            cell->AddReservedName (name);
        BindCell (*cell, index);
        slot = std::move (cell);
    }
    return *slot;
}

void VexlScrollableListCtrl::BindCell (ScrollableListCell& cell, int index)
{
    const juce::ScopedValueSetter<bool> binding (m_bindingCell, true);
    const auto& item = m_store.StoredRecord (index);
    const auto& saved = m_store.Saved (index);
    // A place whose cell was released before is restored from its record and saved flags. The
    // first-time set-up from the item, such as its stripe, icon and drop operations, is then
    // skipped.
    if (saved.saved)
    {
        cell.RestoreItem (item);
        cell.SetRenameEnabled (saved.renameEnabled);
        cell.SetAcceptsFileDrops (saved.acceptsFileDrops);
    }
    if (index < m_store.ItemCount() || saved.saved)
    {
        if (! saved.saved)
        {
            cell.SetItem (&item);
            // A stripe given with the items (foot-controller banks) is the cell's from the start.
            if (item.hasCustomBackground)
                cell.SetCustomBackground (item.customBackground);
        }
        cell.SetTexts (item.number, item.name);
        if (! saved.saved)
        {
            // The item's own icon wins over the list's. A negative area width stands for the
            // column spacer.
            if (item.icon)
                cell.SetIcon (item.icon.get(), item.iconAreaWidth < 0 ? m_columnSpacer : item.iconAreaWidth,
                              item.iconSize);
            else if (m_style.cellIcon)
                cell.SetIcon (m_style.cellIcon.get(), m_columnSpacer, -1);
            if (m_itemsCarryDropFlags)
            {
                cell.SetDropOperations (item.dropDefaultThird, item.dropAllowsSecond, item.dropAllowsFirst);
                cell.SetShowDropPosition (item.showDropPosition);
            }
        }
        // Runs for restored cells as well, which is how a colour stored by SetNameColourAt reaches
        // a cell made later. If the list's selected colour is 0, the item's colour is used for the
        // selected state too.
        if (item.hasNameColour)
        {
            cell.SetTextColour (item.nameColour);
            if (m_style.nameSelectedColour.getARGB() == 0)
                cell.SetSelectedTextColour (item.nameColour);
        }
        if (item.hasRenameLimits)
            cell.SetRenameRestrictions (item.renameMaxLength, item.renameAllowedCharacters);
    }
    // Blank places get their geometry too, so this stands outside the item branch.
    cell.SetGeometry (m_columns.GeometryOf (index));
    cell.SetRenameNameOnly (m_renameNameOnly);
}

bool VexlScrollableListCtrl::IsReleasable (const ScrollableListCell& cell) const
{
    // Every condition must hold, since a cell in one of these states is still in use. The focus
    // test includes the cell's children.
    return ! cell.IsSelected() && ! cell.IsCurrent() && ! cell.IsHighlighted() && ! cell.IsDropHighlighted()
        && &cell != m_gestureCell.getComponent() && ! cell.hasKeyboardFocus (true) && ! cell.IsRenaming();
}

void VexlScrollableListCtrl::ReleaseCell (int index)
{
    auto cell = m_store.Release (index);
    // A caller may still hold the cell in this turn of the message loop.
    const juce::ScopedValueSetter<int> later (m_cellEventDepth, m_cellEventDepth + 1);
    // The raised depth makes DetachCell park the cell even when no event is running. The setter
    // restores the depth on return.
    DetachCell (std::move (cell));
}

const SLC_ITEM* VexlScrollableListCtrl::GetItemAt (int index) const
{
    // Reads the record without making a cell. The pointer leads to data the list owns, so do not
    // keep it across a rebuild.
    return index >= 0 && index < GetCellCount() ? &m_store.Record (index) : nullptr;
}

void VexlScrollableListCtrl::SetIconShownAt (int index, bool show)
{
    if (index < 0 || index >= GetCellCount())
        return;
    // An existing cell is told directly; otherwise the stored record is changed, and the cell made
    // from it later picks the flag up.
    if (auto* cell = m_store.CellAt (index))
        cell->SetShowIcon (show);
    else
        m_store.StoredRecord (index).showIcon = show;
}

void VexlScrollableListCtrl::SetNameColourAt (int index, bool on, juce::Colour colour)
{
    if (index < 0 || index >= GetCellCount())
        return;
    // The record is written even if the cell exists, because BindCell reads it again after the
    // cell was released and remade.
    auto& record = m_store.StoredRecord (index);
    record.hasNameColour = on;
    record.nameColour = colour;
    if (auto* cell = m_store.CellAt (index))
    {
        cell->SetTextColour (on ? colour : m_style.nameColour);
        cell->SetSelectedTextColour (on ? colour : m_style.nameSelectedColour);
        cell->SetHighlightedTextColour (on ? colour : m_style.nameHighlightedColour);
    }
}

int VexlScrollableListCtrl::GetMadeCellCount() const
{
    return m_store.MadeCount();
}

juce::Rectangle<int> VexlScrollableListCtrl::CellBounds (int index) const
{
    return m_columns.CellBounds (index);
}

// Queries ------------------------------------------------------------------------------

int VexlScrollableListCtrl::GetNonEmptyCount() const
{
    int n = 0;
    for (int i = 0; i < GetCellCount(); ++i)
        n += m_store.HasTextAt (i) ? 1 : 0;
    return n;
}

int VexlScrollableListCtrl::GetRowCount() const
{
    // Counts whole rows of the cell height as it was set, not the height grown for tall fonts: 205
    // / 20 gives 10.
    return m_cellHeight < 1 ? 0 : m_designHeight / m_cellHeight;
}

// Do not keep the pointer for long: a rebuild removes the cell, and ReleaseCell gives it up once
// it is no longer needed.
ScrollableListCell* VexlScrollableListCtrl::GetCell (int index) const
{
    // A cell is made when asked for; that changes nothing the list shows.
    return index >= 0 && index < GetCellCount() ? &const_cast<VexlScrollableListCtrl*> (this)->Materialise (index)
                                                : nullptr;
}

int VexlScrollableListCtrl::GetCellIndex (const ScrollableListCell* cell) const
{
    if (cell == nullptr)
        return -1;
    return m_store.IndexOf (cell, cell->GetColumn() * m_columns.Rows() + cell->GetRow());
}

bool VexlScrollableListCtrl::GetCellIndexAt (int row, int column, int& index) const
{
    // The output is written even on failure and is then negative.
    index = m_columns.grid.IndexOf (row, column);
    return index >= 0;
}

bool VexlScrollableListCtrl::GetGridPositionOfIndex (int index, int& row, int& column) const
{
    const auto& grid = m_columns.grid;
    // On failure row and column stay untouched. The check on rows also keeps the divisions below
    // from dividing by zero.
    if (index < 0 || index >= GetCellCount() || grid.rows < 1)
        return false;
    row = index % grid.rows;
    column = index / grid.rows;
    return true;
}

ScrollableListCell* VexlScrollableListCtrl::FindCellById (int id) const
{
    // Searches the records, so only the match is made into a cell. If an id occurs twice, the
    // lower index wins.
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_store.Record (i).id == id)
            return &const_cast<VexlScrollableListCtrl*> (this)->Materialise (i);
    return nullptr;
}

bool VexlScrollableListCtrl::IsInGrid (const ScrollableListCell& cell) const
{
    return m_columns.grid.IndexOf (cell.GetRow(), cell.GetColumn()) >= 0;
}

void VexlScrollableListCtrl::SendChange (int code)
{
    m_changes.Send (code, 0, code == SLC_RENAMED);
}

void VexlScrollableListCtrl::Rescale (bool setBounds)
{
    StoreOriginalBounds (getBounds());
    if (setBounds)
        setTransform (juce::AffineTransform::scale ((float) m_scaleFactor));
    // The list's own transform zooms its cells already.
    for (const auto& cell : m_store.Cells())
        if (cell != nullptr)
            cell->SetScaleFactor (false, m_scaleFactor);
}

void VexlScrollableListCtrl::enablementChanged()
{
    // Places without a cell are null and skipped; Materialise gives cells made later the list's
    // state.
    for (const auto& cell : m_store.Cells())
        if (cell != nullptr)
            cell->setEnabled (isEnabled());
}

std::unique_ptr<juce::AccessibilityHandler> VexlScrollableListCtrl::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::list);
}
