#include "widgets/VexlScrollableListCtrl.h"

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

class VexlScrollableListCtrl::ColumnLayoutUpdater final : public juce::AsyncUpdater
{
public:
    explicit ColumnLayoutUpdater (VexlScrollableListCtrl& list) : m_list (list) {}
    ~ColumnLayoutUpdater() override { cancelPendingUpdate(); }
    void handleAsyncUpdate() override
    {
        m_list.AutoLayoutColumns();
        m_list.ScrollToCell (m_list.GetCell (m_list.m_revealAfterLayout));
        m_list.m_revealAfterLayout = -1;
    }

private:
    VexlScrollableListCtrl& m_list;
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

class VexlScrollableListCtrl::CellEventScope
{
public:
    explicit CellEventScope (VexlScrollableListCtrl& list) : m_list (list) { ++m_list.m_cellEventDepth; }
    ~CellEventScope() { --m_list.m_cellEventDepth; }

private:
    VexlScrollableListCtrl& m_list;
    JUCE_DECLARE_NON_COPYABLE (CellEventScope)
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
    m_columnWidth = SlcLayout::ColumnWidth (measure, settings);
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
            cell.SetItem (&item);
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

int VexlScrollableListCtrl::FitColumnWidth() const
{
    int width = SlcLayout::ColumnWidth (MeasureCells (0, GetCellCount()), LayoutSettings());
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

// Settings -----------------------------------------------------------------------------

void VexlScrollableListCtrl::SetCellSize (int width, int height)
{
    m_cellWidth = width;
    m_cellHeight = height;
}

void VexlScrollableListCtrl::SetLayoutMode (int mode, int count)
{
    m_layoutMode = mode;
    m_layoutCount = count <= 0 ? 1 : count;
}

void VexlScrollableListCtrl::SetScrollBarThickness (int thickness)
{
    m_scrollBarThickness = thickness;
    m_viewport.setScrollBarThickness (thickness);
}

void VexlScrollableListCtrl::SetScrollBarsShown (bool showVertical, bool showHorizontal, bool allowVertical,
                                                 bool allowHorizontal)
{
    m_viewport.setScrollBarsShown (showVertical, showHorizontal, allowVertical, allowHorizontal);
}

void VexlScrollableListCtrl::SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected,
                                            float height)
{
    m_numberFont = (font != nullptr ? *font : juce::Font (height)).withHeight (height);
    m_numberHeight = height;
    m_numberColour = colour;
    m_numberSelectedColour = selected.getARGB() == 0 ? colour : selected;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetNumberFont (&m_numberFont, m_numberColour, m_numberSelectedColour, height);
}

void VexlScrollableListCtrl::SetCellFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                                           const juce::Font* boldItalic, juce::Colour colour, float height,
                                           juce::Colour selected, juce::Colour highlighted)
{
    const juce::Font fallback (height);
    m_nameFonts[0] = (normal != nullptr ? *normal : fallback).withHeight (height);
    m_nameFonts[1] = (bold != nullptr ? *bold : fallback.boldened()).withHeight (height);
    m_nameFonts[2] = (italic != nullptr ? *italic : fallback.italicised()).withHeight (height);
    m_nameFonts[3] = (boldItalic != nullptr ? *boldItalic : fallback.boldened().italicised()).withHeight (height);
    m_nameHeight = height;
    m_nameColour = colour;
    m_nameSelectedColour = selected.getARGB() == 0 ? colour : selected;
    m_nameHighlightedColour = highlighted.getARGB() == 0 ? colour : highlighted;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetNameFonts (&m_nameFonts[0], &m_nameFonts[1], &m_nameFonts[2], &m_nameFonts[3], colour, height,
                                m_nameSelectedColour, m_nameHighlightedColour);
}

void VexlScrollableListCtrl::SetSelectedNamesColour (juce::Colour colour)
{
    m_nameSelectedColour = colour.getARGB() == 0 ? m_nameColour : colour;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetSelectedTextColour (m_nameSelectedColour);
}

void VexlScrollableListCtrl::SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate,
                                            float height)
{
    m_hasDetailFont = true;
    m_detailFont = (font != nullptr ? *font : juce::Font (height)).withHeight (height);
    m_detailHeight = height;
    m_detailColour = colour;
    m_detailAlternate = alternate.getARGB() == 0 ? colour : alternate;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetDetailFont (&m_detailFont, m_detailColour, m_detailAlternate, height);
}

void VexlScrollableListCtrl::GetDetailFont (juce::Font& font, float& height, juce::Colour& colour,
                                            juce::Colour& alternate) const
{
    if (m_hasDetailFont)
    {
        font = m_detailFont;
        height = m_detailHeight;
        colour = m_detailColour;
        alternate = m_detailAlternate;
        return;
    }
    font = m_nameFonts[0];
    height = m_nameHeight;
    colour = m_nameColour;
    alternate = m_nameSelectedColour;
}

void VexlScrollableListCtrl::SetBadgeFont (const juce::Font* font, int badgeAreaWidth, float height)
{
    m_badgeAreaWidth = juce::jmax (0, badgeAreaWidth);
    m_hasBadgeFont = font != nullptr && height > 0.0f;
    if (m_hasBadgeFont)
        m_badgeFont = font->withHeight (height);
}

bool VexlScrollableListCtrl::GetBadgeFont (juce::Font& out) const
{
    if (m_hasBadgeFont)
        out = m_badgeFont;
    return m_hasBadgeFont;
}

void VexlScrollableListCtrl::SetCellBackgroundColours (juce::Colour hover, juce::Colour selection,
                                                       juce::Colour overlapping)
{
    m_hoverColour = hover;
    m_selectionColour = selection;
    m_overlappingColour = overlapping;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetBackgroundColours (hover, selection, overlapping);
}

void VexlScrollableListCtrl::SetHoverOverlay (bool on)
{
    m_hoverOverlay = on;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetDimSelectionWhenUnfocused (bool on)
{
    m_dimUnfocused = on;
    RefreshFocusFlag();
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetUnfocusedSelectionColour (juce::Colour colour)
{
    m_unfocusedSelectionColour = colour;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetSelectionAccent (juce::Colour colour, int width)
{
    m_accentColour = colour;
    m_accentWidth = width;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetCellFill (int inset, int rightMargin, float cornerRadius)
{
    m_fillInset = juce::jmax (0, inset);
    m_rightMargin = juce::jmax (0, rightMargin);
    m_cornerRadius = juce::jmax (0.0f, cornerRadius);
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetBoldCurrentItem (bool on)
{
    m_boldCurrent = on;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetUnderlineCurrentItem (bool on)
{
    m_underlineCurrent = on;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetUnderlineCurrent (on);
}

void VexlScrollableListCtrl::SetColumnDivider (juce::Colour colour, int width)
{
    width = width <= 0 ? 1 : width;
    if (colour == m_dividerColour && width == m_dividerWidth)
        return;
    m_dividerColour = colour;
    m_dividerWidth = width;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetBankOutline (int groupSize, juce::Colour colour, float cornerRadius)
{
    m_bankGroup = juce::jmax (0, groupSize);
    m_bankColour = colour;
    m_bankRadius = cornerRadius;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetBackgroundFill (bool on, juce::Colour colour)
{
    m_backgroundFill = on;
    m_backgroundColour = colour;
    repaint();
}

void VexlScrollableListCtrl::SetCellIcon (const juce::Drawable* drawable)
{
    m_cellIcon.Reset (drawable);
}

void VexlScrollableListCtrl::SetCellIconImage (const juce::Image& image)
{
    juce::DrawableImage drawable;
    drawable.setImage (image);
    m_cellIcon.Reset (image.isValid() ? &drawable : nullptr);
}

void VexlScrollableListCtrl::SetEditorColour (int colourId, juce::Colour colour)
{
    for (auto& entry : m_editorColours)
        if (entry.first == colourId)
        {
            entry.second = colour;
            return;
        }
    m_editorColours.emplace_back (colourId, colour);
}

void VexlScrollableListCtrl::SetSubItemColumns (int gap, const std::vector<int>& minimumWidths)
{
    m_subItemGap = juce::jmax (0, gap);
    m_minimumSubItemWidths = minimumWidths;
}

void VexlScrollableListCtrl::SetRenameEnabled (bool on)
{
    m_renameEnabled = on;
    for (auto& saved : m_saved)
        saved.renameEnabled = on;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetRenameEnabled (on);
}

void VexlScrollableListCtrl::SetRenameRestrictions (int maxLength, const juce::String& allowedCharacters)
{
    m_renameMaxLength = maxLength;
    m_renameAllowed = allowedCharacters;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetRenameRestrictions (maxLength, allowedCharacters);
}

void VexlScrollableListCtrl::AddReservedName (const juce::String& name)
{
    m_reservedNames.addIfNotAlreadyThere (name);
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->AddReservedName (name);
}

void VexlScrollableListCtrl::ClearReservedNames()
{
    m_reservedNames.clear();
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->ClearReservedNames();
}

void VexlScrollableListCtrl::SetEmptyListText (const juce::String& text, const juce::Font* font, juce::Colour colour,
                                               juce::Justification justification, juce::Rectangle<int> area)
{
    m_emptyText.text = text;
    m_emptyText.font = font != nullptr ? *font : juce::Font (12.0f);
    m_emptyText.colour = colour;
    m_emptyText.justification = justification;
    m_emptyText.area = area;
    repaint();
}

void VexlScrollableListCtrl::SetEmptyTextHighlights (const juce::StringArray& words, juce::Colour colour)
{
    m_emptyText.highlightWords = words;
    m_emptyText.highlightColour = colour;
    repaint();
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

// Cell codes ---------------------------------------------------------------------------

void VexlScrollableListCtrl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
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
    for (int i = 0; i < GetCellCount(); ++i)
    {
        auto* cell = m_cells[(size_t) i].get();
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
    if (notify)
        SendChange (SLC_SELECTION_CHANGED);
}

void VexlScrollableListCtrl::SelectAll (bool notify)
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (HasTextAt (i))
            Materialise (i).SetSelected (true);
        else if (auto* cell = m_cells[(size_t) i].get())
            cell->SetSelected (false);
    if (notify)
        SendChange (SLC_SELECTION_CHANGED);
}

void VexlScrollableListCtrl::InvertSelection (bool notify)
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (HasTextAt (i) && ! IsSelectedAt (i))
            Materialise (i).SetSelected (true);
        else if (auto* cell = m_cells[(size_t) i].get())
            cell->SetSelected (false);
    if (notify)
        SendChange (SLC_SELECTION_CHANGED);
}

int VexlScrollableListCtrl::GetSelectedCount() const
{
    int n = 0;
    for (const auto& cell : m_cells)
        n += cell != nullptr && cell->IsSelected() ? 1 : 0;
    return n;
}

ScrollableListCell* VexlScrollableListCtrl::GetFirstSelectedCell() const
{
    for (const auto& cell : m_cells)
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
    for (const auto& cell : m_cells)
        if (cell != nullptr && cell->IsSelected())
            out.add (cell.get());
}

bool VexlScrollableListCtrl::IsSelectionContiguous() const
{
    if (m_cells.empty())
        return false;
    int last = -1;
    for (int i = 0; i < GetCellCount(); ++i)
        if (IsSelectedAt (i))
        {
            if (last >= 0 && i != last + 1)
                return false;
            last = i;
        }
    return true;
}

bool VexlScrollableListCtrl::SelectCellById (int id, bool scrollIntoView, bool select)
{
    ScrollableListCell* match = nullptr;
    for (int i = 0; i < GetCellCount(); ++i)
    {
        if (match == nullptr && HasTextAt (i) && ItemRecord (i).id == id)
        {
            match = &Materialise (i);
            match->SetCurrent (true);
        }
        else if (auto* cell = m_cells[(size_t) i].get())
            cell->SetCurrent (false);
    }
    if (match == nullptr)
    {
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
    if (select)
        FocusSelectedCell (match);
    return true;
}

void VexlScrollableListCtrl::ClearCurrentItem()
{
    for (auto& cell : m_cells)
        if (cell != nullptr)
            cell->SetCurrent (false);
}

int VexlScrollableListCtrl::GetCurrentItemIndex() const
{
    for (int i = 0; i < GetCellCount(); ++i)
        if (m_cells[(size_t) i] != nullptr && m_cells[(size_t) i]->IsCurrent())
            return i;
    return -1;
}

void VexlScrollableListCtrl::SetCellHover (int index, bool on, bool exclusive)
{
    SetCellFlag (index, on, exclusive, &ScrollableListCell::SetHighlighted);
}

void VexlScrollableListCtrl::FocusSelectedCell (ScrollableListCell* cell)
{
    if (! isShowing() || ! (hasKeyboardFocus (false) || GetScrollArea().hasKeyboardFocus (true)))
        return;
    if (cell == nullptr)
        cell = GetFirstSelectedCell();
    if (cell == nullptr)
        cell = GetCell (GetCurrentItemIndex());
    if (cell != nullptr && cell->HasText() && ! cell->hasKeyboardFocus (false))
        cell->grabKeyboardFocus();
}

bool VexlScrollableListCtrl::IsFocusedForDrawing() const
{
    return ! m_dimUnfocused || m_hasFocus;
}

juce::Colour VexlScrollableListCtrl::GetSelectionColour (juce::Colour colour) const
{
    if (m_dimUnfocused && m_unfocusedSelectionColour.getARGB() != 0 && ! m_hasFocus)
        return m_unfocusedSelectionColour;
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
    if (! m_multiSelect)
    {
        SetCellSelected (index, true, true, false);
        m_mouseDownChangedSelection = true;
        SendSelectionChange (onIcon);
        return;
    }
    if (mods.isShiftDown())
    {
        if (m_anchor >= GetCellCount())
            m_anchor = 0;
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
        if (cell->IsSelected())
            return;
        SetCellSelected (index, true, false, true);
        m_mouseDownChangedSelection = true;
        m_anchor = index;
        return;
    }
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
    if (cell != nullptr && IsInGrid (*cell) && ! cell->IsSelected())
        SetCellSelected (GetCellIndex (cell), true, true, true);
}

// Keys and focus -----------------------------------------------------------------------

ScrollableListCell* VexlScrollableListCtrl::StartOfMove (bool& stepped) const
{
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
    if (cell == nullptr)
        return start;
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
    const int target = stepped ? step (m_grid, start->GetRow(), start->GetColumn(), forward) : GetCellIndex (start);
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
    if (m_navigationNotify && reached != before)
        SendChangeForCell (reached, m_navigationCode);
    if (reached->IsSelected())
        FocusSelectedCell (reached);
}

bool VexlScrollableListCtrl::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    // An owner may rebuild the list from a code told here, with a cell's key on the stack.
    const CellEventScope scope (*this);
    const int code = key.getKeyCode();
    const auto mods = key.getModifiers();
    auto* before = GetFirstSelectedCell();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        AfterArrowKey (before, MoveSelectionVertically (code == juce::KeyPress::downKey));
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
    const bool focused = hasKeyboardFocus (true);
    if (focused == m_hasFocus)
        return;
    m_hasFocus = focused;
    if (m_dimUnfocused)
        for (auto& cell : m_cells)
            if (cell != nullptr && cell->IsSelected())
                cell->repaint();
}

void VexlScrollableListCtrl::focusGained (FocusChangeType)
{
    RefreshFocusFlag();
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
    if (auto* above = juce::DragAndDropContainer::findParentDragContainerFor (this))
        return above;
    return this;
}

bool VexlScrollableListCtrl::IsDragRunning()
{
    auto* container = GetDragContainer();
    return container != nullptr && container->isDragAndDropActive();
}

bool VexlScrollableListCtrl::StartDrag()
{
    if (! m_dragEnabled)
        return false;
    auto* container = GetDragContainer();
    if (container->isDragAndDropActive())
        return true;
    m_draggedIndices.clearQuick();
    for (int i = 0; i < GetCellCount(); ++i)
        if (IsSelectedAt (i))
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
    const int index = GetCellIndex (cell);
    if (index < 0 || index + count - 1 >= GetCellCount())
        return;
    for (int i = 0; i < GetCellCount(); ++i)
        if (i >= index && i <= index + count - 1)
            Materialise (i).SetDropHighlight (true);
        else if (auto* other = m_cells[(size_t) i].get())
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
    m_dropIndex = -1;
    m_externalSource = nullptr;
    SendChange (SLC_FILES_ON_LIST);
}

// Auto-scroll --------------------------------------------------------------------------

juce::Point<int> VexlScrollableListCtrl::GetAutoScrollZone() const
{
    return SlcLayout::AutoScrollZone (m_columnWidth, m_rowHeight);
}

void VexlScrollableListCtrl::UpdateAutoScroll (juce::Component* component, juce::Point<int> position, bool fast)
{
    if (! m_dragAutoScroll && ! m_dragStaysInList)
        return;
    const auto point = component != nullptr ? m_viewport.getLocalPoint (component, position)
                                            : m_viewport.getMouseXYRelative();
    m_autoScroller->Update (point, fast, m_columnWidth, m_rowHeight);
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
