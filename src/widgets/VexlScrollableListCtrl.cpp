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
    void moved() override { m_viewChanged(); }
    void resized() override { m_viewChanged(); }
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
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
    ~CellDisposer() override { cancelPendingUpdate(); }
    void handleAsyncUpdate() override { m_list.m_retiredCells.clear(); }

private:
    VexlScrollableListCtrl& m_list;
};

VexlScrollableListCtrl::VexlScrollableListCtrl (int x, int y, int width, int height)
    : m_autoScroller (std::make_unique<SlcAutoScroller> (m_viewport, [this] { return isShowing(); })),
      m_layoutUpdater (std::make_unique<ColumnLayoutUpdater> (*this)),
      m_disposer (std::make_unique<CellDisposer> (*this))
{
    setBounds (x, y, width, height);
    SetOriginalBounds (x, y, width, height);
    m_designHeight = height;
    m_viewport.setBounds (0, 0, width, height);
    m_viewport.setViewedComponent (new ScrollableListArea ([this] (juce::Graphics& g) { PaintArea (g); },
                                                           [this] { UpdateCellsInView(); }),
                                   true);
    m_viewport.setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
    m_viewport.setWantsKeyboardFocus (false);
    m_viewport.setMouseClickGrabsKeyboardFocus (false);
    m_scrollBarThickness = m_viewport.getScrollBarThickness();
    addAndMakeVisible (m_viewport);
    setWantsKeyboardFocus (true);
    setMouseClickGrabsKeyboardFocus (true);
    m_editorOutline = getLookAndFeel().findColour (juce::Label::outlineColourId);
}

VexlScrollableListCtrl::~VexlScrollableListCtrl()
{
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
    m_itemsCarryDropFlags = itemsCarryDropFlags;
    CreateCells (items);
    AfterBuild();
}

void VexlScrollableListCtrl::AfterBuild()
{
    m_viewport.setViewPosition (0, 0);
    m_anchor = 0;
    m_mouseDownChangedSelection = false;
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

bool VexlScrollableListCtrl::SetItemsFromLists (const juce::StringArray& numbers, const juce::StringArray& names,
                                                const juce::Array<uint16_t>& ids, const juce::Array<bool>& italicFlags,
                                                int currentId)
{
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
    if (currentId != -1)
        SelectCellById (currentId, true, true);
    return true;
}

void VexlScrollableListCtrl::RemoveAllCells()
{
    auto& area = GetScrollArea();
    if (area.hasKeyboardFocus (true))
    {
        // Out of sight (its window closed) the list cannot take the focus; drop it then.
        if (isShowing())
            grabKeyboardFocus();
        if (area.hasKeyboardFocus (true))
            juce::Component::unfocusAllComponents();
    }
    m_cellsInArea.clear();
    for (auto& cell : m_cells)
        if (cell != nullptr)
            DetachCell (std::move (cell));
    m_cells.clear();
    m_items.clear();
    m_saved.clear();
    m_itemCount = 0;
    m_columnX.clear();
    m_columnW.clear();
    m_columnGeometry.clear();
}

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

void VexlScrollableListCtrl::StyleCell (ScrollableListCell& cell) const
{
    cell.SetScaleFactor (false, m_scaleFactor);
    cell.SetNumberFont (&m_numberFont, m_numberColour, m_numberSelectedColour, m_numberHeight);
    cell.SetNameFonts (&m_nameFonts[0], &m_nameFonts[1], &m_nameFonts[2], &m_nameFonts[3], m_nameColour, m_nameHeight,
                       m_nameSelectedColour, m_nameHighlightedColour);
    juce::Font detail;
    float height;
    juce::Colour colour, alternate;
    GetDetailFont (detail, height, colour, alternate);
    cell.SetDetailFont (&detail, colour, alternate, height);
    cell.SetBackgroundColours (m_hoverColour, m_selectionColour, m_overlappingColour);
    cell.SetRenameOutlineColour (m_editorOutline);
    for (const auto& [id, c] : m_editorColours)
        cell.SetEditorColour (id, c);
    cell.SetUnderlineCurrent (m_underlineCurrent);
    cell.SetRenameEnabled (m_renameEnabled);
    cell.SetRenameRestrictions (m_renameMaxLength, m_renameAllowed);
    for (const auto& name : m_reservedNames)
        cell.AddReservedName (name);
}

SLC_LAYOUT_SETTINGS VexlScrollableListCtrl::LayoutSettings() const
{
    SLC_LAYOUT_SETTINGS s;
    s.designWidth = m_cellWidth;
    s.columnSpacer = m_columnSpacer;
    s.badgeArea = m_badgeAreaInUse;
    s.rightMargin = m_rightMargin;
    s.subItemGap = m_subItemGap;
    s.minimumSubItemWidths = m_minimumSubItemWidths;
    return s;
}

SLC_MEASURE VexlScrollableListCtrl::MeasureCells (int first, int end) const
{
    std::vector<const SLC_ITEM*> items;
    for (int i = juce::jmax (0, first); i < juce::jmin (end, GetCellCount()); ++i)
        items.push_back (&ItemRecord (i));
    juce::Font detail;
    float height;
    juce::Colour colour, alternate;
    GetDetailFont (detail, height, colour, alternate);
    return SlcLayout::Measure (items, m_numberFont.withHeight (m_numberHeight), m_nameFonts[0].withHeight (m_nameHeight),
                               detail.withHeight (height), m_rowHeight, LayoutSettings());
}

bool VexlScrollableListCtrl::IsFullWidthSingleColumn() const
{
    return m_layoutMode == 1 && m_layoutCount == 1 && m_fullWidthCells;
}

bool VexlScrollableListCtrl::AppliesAutoLayout() const
{
    return m_autoLayout && ! IsFullWidthSingleColumn();
}

void VexlScrollableListCtrl::CreateCells (const std::vector<SLC_ITEM>& items)
{
    juce::Font detail;
    float detailHeight;
    juce::Colour detailColour, detailAlternate;
    GetDetailFont (detail, detailHeight, detailColour, detailAlternate);

    m_columnWidth = m_cellWidth;
    m_rowHeight = m_cellHeight;
    bool anyBadge = false, anySubItems = false;
    for (const auto& item : items)
    {
        anyBadge = anyBadge || item.hasBadge;
        anySubItems = anySubItems || ! item.subItems.empty();
    }
    m_badgeAreaInUse = anyBadge ? m_badgeAreaWidth : 0;
    float tallest = juce::jmax (m_numberFont.withHeight (m_numberHeight).getHeight(),
                                m_nameFonts[0].withHeight (m_nameHeight).getHeight());
    if (anySubItems)
        tallest = juce::jmax (tallest, detail.withHeight (detailHeight).getHeight());
    if (tallest > (float) m_rowHeight)
        m_rowHeight = juce::roundToInt (tallest);

    std::vector<const SLC_ITEM*> pointers;
    for (const auto& item : items)
        pointers.push_back (&item);
    const auto settings = LayoutSettings();
    const auto measure = SlcLayout::Measure (pointers, m_numberFont.withHeight (m_numberHeight),
                                             m_nameFonts[0].withHeight (m_nameHeight), detail.withHeight (detailHeight),
                                             m_rowHeight, settings);
    m_columnWidth = WidenToWholeColumns (SlcLayout::ColumnWidth (measure, settings));
    if (IsFullWidthSingleColumn())
        m_columnWidth = juce::jmax (m_columnWidth, m_viewport.getWidth() - m_scrollBarThickness);

    ComputeGrid ((int) items.size());
    const int total = juce::jmax ((int) items.size(), m_grid.rows * m_grid.columns);
    const auto geometry = SlcLayout::CellGeometry (measure, m_columnWidth, m_rowHeight, settings);
    m_itemCount = (int) items.size();
    m_items.assign (items.begin(), items.end());
    m_items.resize ((size_t) total);
    m_saved.assign ((size_t) total, {});
    m_cells.resize ((size_t) total);
    m_uniformGeometry = geometry;
    SetUniformColumns (geometry);
    if (AppliesAutoLayout())
    {
        AutoLayoutColumns();
        // The filled cells ask for a column layout once the build is over.
        if (m_itemCount > 0)
        {
            m_revealAfterLayout = -1;
            m_layoutUpdater->triggerAsyncUpdate();
        }
    }
    UpdateCellsInView();
}

ScrollableListCell& VexlScrollableListCtrl::Materialise (int index)
{
    auto& slot = m_cells[(size_t) index];
    if (slot == nullptr)
    {
        const int rows = juce::jmax (1, m_grid.rows);
        auto cell = std::make_unique<ScrollableListCell> (index % rows, index / rows);
        cell->SetList (this);
        cell->setVisible (true);
        if (! isEnabled())
            cell->setEnabled (false);
        cell->setBounds (CellBounds (index));
        cell->addChangeListener (this);
        StyleCell (*cell);
        BindCell (*cell, index);
        slot = std::move (cell);
    }
    return *slot;
}

void VexlScrollableListCtrl::BindCell (ScrollableListCell& cell, int index)
{
    const juce::ScopedValueSetter<bool> binding (m_bindingCell, true);
    const auto& item = m_items[(size_t) index];
    const auto& saved = m_saved[(size_t) index];
    if (saved.saved)
    {
        cell.RestoreItem (item);
        cell.SetRenameEnabled (saved.renameEnabled);
        cell.SetAcceptsFileDrops (saved.acceptsFileDrops);
    }
    if (index < m_itemCount || saved.saved)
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
            if (item.icon)
                cell.SetIcon (item.icon.get(), item.iconAreaWidth < 0 ? m_columnSpacer : item.iconAreaWidth,
                              item.iconSize);
            else if (m_cellIcon)
                cell.SetIcon (m_cellIcon.get(), m_columnSpacer, -1);
            if (m_itemsCarryDropFlags)
            {
                cell.SetDropOperations (item.dropDefaultThird, item.dropAllowsSecond, item.dropAllowsFirst);
                cell.SetShowDropPosition (item.showDropPosition);
            }
        }
        if (item.hasNameColour)
        {
            cell.SetTextColour (item.nameColour);
            if (m_nameSelectedColour.getARGB() == 0)
                cell.SetSelectedTextColour (item.nameColour);
        }
        if (item.hasRenameLimits)
            cell.SetRenameRestrictions (item.renameMaxLength, item.renameAllowedCharacters);
    }
    const int rows = juce::jmax (1, m_grid.rows);
    const auto column = (size_t) (index / rows);
    cell.SetGeometry (column < m_columnGeometry.size() ? m_columnGeometry[column] : m_uniformGeometry);
    cell.SetRenameNameOnly (m_renameNameOnly);
}

bool VexlScrollableListCtrl::IsReleasable (const ScrollableListCell& cell) const
{
    return ! cell.IsSelected() && ! cell.IsCurrent() && ! cell.IsHighlighted() && ! cell.IsDropHighlighted()
        && &cell != m_gestureCell.getComponent() && ! cell.hasKeyboardFocus (true) && ! cell.IsRenaming();
}

void VexlScrollableListCtrl::ReleaseCell (int index)
{
    auto cell = std::move (m_cells[(size_t) index]);
    auto& record = m_items[(size_t) index];
    // What is read only when building stays the owner's.
    SLC_ITEM held = cell->Item();
    held.hasNameColour = record.hasNameColour;
    held.nameColour = record.nameColour;
    held.hasRenameLimits = record.hasRenameLimits;
    held.renameMaxLength = record.renameMaxLength;
    held.renameAllowedCharacters = record.renameAllowedCharacters;
    record = std::move (held);
    m_saved[(size_t) index] = { true, cell->IsRenameEnabled(), cell->AcceptsFileDrops() };
    // A caller may still hold the cell in this turn of the message loop.
    const juce::ScopedValueSetter<int> later (m_cellEventDepth, m_cellEventDepth + 1);
    DetachCell (std::move (cell));
}

const SLC_ITEM& VexlScrollableListCtrl::ItemRecord (int index) const
{
    const auto& cell = m_cells[(size_t) index];
    return cell != nullptr ? cell->Item() : m_items[(size_t) index];
}

const SLC_ITEM* VexlScrollableListCtrl::GetItemAt (int index) const
{
    return index >= 0 && index < GetCellCount() ? &ItemRecord (index) : nullptr;
}

void VexlScrollableListCtrl::SetIconShownAt (int index, bool show)
{
    if (index < 0 || index >= GetCellCount())
        return;
    if (auto* cell = m_cells[(size_t) index].get())
        cell->SetShowIcon (show);
    else
        m_items[(size_t) index].showIcon = show;
}

void VexlScrollableListCtrl::SetNameColourAt (int index, bool on, juce::Colour colour)
{
    if (index < 0 || index >= GetCellCount())
        return;
    auto& record = m_items[(size_t) index];
    record.hasNameColour = on;
    record.nameColour = colour;
    if (auto* cell = m_cells[(size_t) index].get())
    {
        cell->SetTextColour (on ? colour : m_nameColour);
        cell->SetSelectedTextColour (on ? colour : m_nameSelectedColour);
        cell->SetHighlightedTextColour (on ? colour : m_nameHighlightedColour);
    }
}

int VexlScrollableListCtrl::GetMadeCellCount() const
{
    return (int) std::count_if (m_cells.begin(), m_cells.end(), [] (const auto& cell) { return cell != nullptr; });
}

bool VexlScrollableListCtrl::HasTextAt (int index) const
{
    const auto& item = ItemRecord (index);
    return item.number.isNotEmpty() || item.name.isNotEmpty();
}

bool VexlScrollableListCtrl::IsSelectedAt (int index) const
{
    const auto& cell = m_cells[(size_t) index];
    return cell != nullptr && cell->IsSelected();
}

juce::Rectangle<int> VexlScrollableListCtrl::CellBounds (int index) const
{
    const int rows = juce::jmax (1, m_grid.rows);
    const auto column = (size_t) (index / rows);
    const bool known = column < m_columnX.size();
    return { known ? m_columnX[column] : (int) column * m_columnWidth, (index % rows) * m_rowHeight + 1,
             known ? m_columnW[column] : m_columnWidth, m_rowHeight };
}

// Queries ------------------------------------------------------------------------------

int VexlScrollableListCtrl::GetNonEmptyCount() const
{
    int n = 0;
    for (int i = 0; i < GetCellCount(); ++i)
        n += HasTextAt (i) ? 1 : 0;
    return n;
}

int VexlScrollableListCtrl::GetRowCount() const
{
    return m_cellHeight < 1 ? 0 : m_designHeight / m_cellHeight;
}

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
    const int guess = cell->GetColumn() * juce::jmax (1, m_grid.rows) + cell->GetRow();
    if (guess >= 0 && guess < GetCellCount() && m_cells[(size_t) guess].get() == cell)
        return guess;
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].get() == cell)
            return (int) i;
    return -1;
}

bool VexlScrollableListCtrl::GetCellIndexAt (int row, int column, int& index) const
{
    index = m_grid.IndexOf (row, column);
    return index >= 0;
}

bool VexlScrollableListCtrl::GetGridPositionOfIndex (int index, int& row, int& column) const
{
    if (index < 0 || index >= GetCellCount() || m_grid.rows < 1)
        return false;
    row = index % m_grid.rows;
    column = index / m_grid.rows;
    return true;
}

ScrollableListCell* VexlScrollableListCtrl::FindCellById (int id) const
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (ItemRecord (i).id == id)
            return &const_cast<VexlScrollableListCtrl*> (this)->Materialise (i);
    return nullptr;
}

bool VexlScrollableListCtrl::IsInGrid (const ScrollableListCell& cell) const
{
    return m_grid.IndexOf (cell.GetRow(), cell.GetColumn()) >= 0;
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
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetScaleFactor (false, m_scaleFactor);
}

void VexlScrollableListCtrl::enablementChanged()
{
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->setEnabled (isEnabled());
}

std::unique_ptr<juce::AccessibilityHandler> VexlScrollableListCtrl::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::list);
}
