/*
 * Keeps what one list cell shows: its item, the geometry its list assigns, and its fonts and
 * colours. Setters write into m_item or the style members and request a repaint; SetTexts and
 * SetSubItem also measure the new text and either ask the list for a column layout or send an
 * overflow code. Part of m_item belongs to the cell rather than to the item shown, and SetItem
 * carries that part over. Text is measured with the fonts in force at the time, so fonts need to
 * be set before texts.
 */
#include "widgets/ScrollableListCell.h"

#include "skin/TextWidth.h"
#include "widgets/ScrollableListCellAccessibilityHandler.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
const juce::Font& OrDefault (const juce::Font* font, const juce::Font& fallback)
{
    return font != nullptr ? *font : fallback;
}
} // namespace

ScrollableListCell::ScrollableListCell (int row, int column) : m_row (row), m_column (column)
{
    setWantsKeyboardFocus (true);
    m_editor.addListener (this);
    // Once the rename editor closes, the keyboard goes back to the list so that its keys work
    // again. A list that is not showing is passed over, as it cannot take the focus.
    m_editor.onEditorHidden = [this]
    {
        if (auto* list = GetList(); list != nullptr && list->isShowing())
            list->grabKeyboardFocus();
    };
    addChildComponent (m_editor);
}

ScrollableListCell::~ScrollableListCell()
{
    m_editor.removeListener (this);
    m_codes.DropQueued();
}

VexlScrollableListCtrl* ScrollableListCell::GetList() const
{
    // Cells out of view are not in the component tree, so the list tells each its own.
    return m_list != nullptr ? m_list : findParentComponentOfClass<VexlScrollableListCtrl>();
}

// Texts and item -----------------------------------------------------------------------

void ScrollableListCell::SetTexts (const juce::String& number, const juce::String& name)
{
    m_item.number = number;
    m_item.name = name;
    // Both widths come from the current fonts, and a later font change does not refresh them. The
    // name is measured in the normal face, even for a bold or italic item, with a "W" added as
    // spare room.
    m_numberWidth = GetTextWidthCeil (m_numberStyle.font, number);
    m_nameWidth = GetTextWidthCeil (m_nameFonts[0], name + "W");
    // Number 30 and name 80 overflow a cell 100 wide. The second test looks at the name's own
    // area, and is skipped while that area has no height, as before the first SetGeometry.
    const bool overflows = getWidth() < m_numberWidth + m_nameWidth
                        || (m_geometry.name.getHeight() > 0 && m_geometry.name.getWidth() < m_nameWidth);
    RequestLayoutOrReportOverflow (overflows);
    // A screen reader is told only when this cell itself has the focus, not its editor. The item
    // must already hold the new texts, because the handler builds its title from it when asked.
    if (hasKeyboardFocus (false))
        if (auto* handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::titleChanged);
    repaint();
}

// With automatic layout the list is asked every time, overflow or not, so columns can also shrink
// after a shorter text. Otherwise, or without a list, only an overflow is reported, as a cell
// code.
void ScrollableListCell::RequestLayoutOrReportOverflow (bool overflows)
{
    auto* list = GetList();
    if (list != nullptr && list->AppliesAutoLayout())
        list->RequestColumnLayout (this);
    else if (overflows)
        SendCellCode (SLC_CELL_OVERFLOW, false);
}

void ScrollableListCell::GetTexts (juce::String& number, juce::String& name) const
{
    number = m_item.number;
    name = m_item.name;
}

// Replaces the content and keeps the cell's own state; null empties the content alone. A field
// added to SLC_ITEM must be copied in one of the two groups below, or it falls back to its default
// on each call. Unlike SetTexts, this neither measures nor asks for a layout.
void ScrollableListCell::SetItem (const SLC_ITEM* item)
{
    // The cell's own drag, marker and colour state is not the item's to replace.
    SLC_ITEM next;
    next.dragEnabled = m_item.dragEnabled;
    next.dropDefaultThird = m_item.dropDefaultThird;
    next.dropAllowsSecond = m_item.dropAllowsSecond;
    next.dropAllowsFirst = m_item.dropAllowsFirst;
    next.showDropPosition = m_item.showDropPosition;
    next.hasCustomBackground = m_item.hasCustomBackground;
    next.customBackground = m_item.customBackground;
    next.numberMarker = m_item.numberMarker;
    next.numberMarkerColour = m_item.numberMarkerColour;
    next.numberMarkerRadius = m_item.numberMarkerRadius;
    next.hasNumberColour = m_item.hasNumberColour;
    next.numberColour = m_item.numberColour;
    if (item != nullptr)
    {
        next.tooltip = item->tooltip;
        next.id = item->id;
        next.number = item->number;
        next.numberJustification = item->numberJustification;
        next.name = item->name;
        next.nameJustification = item->nameJustification;
        next.italic = item->italic;
        next.bold = item->bold;
        next.showIcon = item->showIcon;
        next.icon = item->icon;
        next.iconAreaWidth = item->iconAreaWidth;
        next.iconSize = item->iconSize;
        next.hasBadge = item->hasBadge;
        next.badgeLetter = item->badgeLetter;
        next.badgeColour = item->badgeColour;
        next.badgeWord = item->badgeWord;
        next.subItems = item->subItems;
    }
    // Assigned only after all copying is done, so `item` may point at this cell's own Item().
    m_item = std::move (next);
    // Drops any earlier SetForceHighlight: the new item's bold flag decides again.
    m_forceBold = m_item.bold;
    setTooltip (m_item.tooltip);
    repaint();
}

void ScrollableListCell::GetItem (SLC_ITEM& out) const
{
    out = m_item;
}

// Also resets the forced bold from the item, since that flag is not part of what GetItem hands
// out.
void ScrollableListCell::RestoreItem (const SLC_ITEM& item)
{
    m_item = item;
    m_forceBold = m_item.bold;
    setTooltip (m_item.tooltip);
    repaint();
}

void ScrollableListCell::SetSubItem (int index, const SLC_SUBITEM& subItem)
{
    if (index < 0)
        return;
    // Grows the list to reach the index, leaving default entries in the gap: index 2 on an empty
    // list makes three entries, with 0 and 1 blank. A negative index is ignored.
    if ((int) m_item.subItems.size() < index + 1)
        m_item.subItems.resize ((size_t) index + 1);
    m_item.subItems[(size_t) index] = subItem;
    const juce::Font& detail = m_detailStyle.font;
    // A sub-item the geometry has no area for yet counts as overflowing; the index test must come
    // first, as it guards the lookup after it.
    const bool overflows = index >= (int) m_geometry.subItems.size()
                        || m_geometry.subItems[(size_t) index].getWidth()
                               < SlcLayout::MeasureSubItem (subItem, detail, getHeight());
    RequestLayoutOrReportOverflow (overflows);
    repaint();
}

// The pointer leads into the cell's own item, so use it at once: SetItem, RestoreItem or a growing
// SetSubItem can invalidate it. Null for an index out of range.
const SLC_SUBITEM* ScrollableListCell::GetSubItem (int index) const
{
    return index >= 0 && index < (int) m_item.subItems.size() ? &m_item.subItems[(size_t) index] : nullptr;
}

void ScrollableListCell::SetGridPosition (int row, int column)
{
    m_row = row;
    m_column = column;
}

void ScrollableListCell::GetGridPosition (int& row, int& column) const
{
    row = m_row;
    column = m_column;
}

void ScrollableListCell::SetJustifications (int number, int name)
{
    m_item.numberJustification = number;
    m_item.nameJustification = name;
    repaint();
}

void ScrollableListCell::SetIcon (const juce::Drawable* drawable, int iconAreaWidth, int iconSize)
{
    m_item.icon.Reset (drawable);
    m_item.iconAreaWidth = iconAreaWidth;
    // A negative size means the drawable's own width: -1 with a drawable 24 wide stores 24.
    // Without a drawable the value is stored as given. Whether the icon shows is left to
    // SetShowIcon.
    m_item.iconSize = iconSize < 0 && drawable != nullptr ? drawable->getWidth() : iconSize;
    repaint();
}

void ScrollableListCell::SetShowIcon (bool show)
{
    if (m_item.showIcon != show)
    {
        m_item.showIcon = show;
        repaint();
    }
}

void ScrollableListCell::SetBadges (bool on, const juce::String& letter, juce::Colour colour, const juce::String& word)
{
    m_item.hasBadge = on;
    m_item.badgeLetter = letter;
    m_item.badgeColour = colour;
    m_item.badgeWord = word;
    repaint();
}

// Holds until the next SetGeometry, which puts its own badge area here.
void ScrollableListCell::SetBadgeRect (juce::Rectangle<int> r)
{
    if (m_badgeRect != r)
    {
        m_badgeRect = r;
        repaint();
    }
}

void ScrollableListCell::SetGeometry (const SLC_CELL_GEOMETRY& geometry)
{
    m_geometry = geometry;
    SetBadgeRect (geometry.badgeArea);
    // Called directly because JUCE calls it only when the size changes, and a new geometry can
    // arrive with the bounds unchanged.
    resized();
    repaint();
}

// Fonts and colours ----------------------------------------------------------------------

void ScrollableListCell::SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected, float height)
{
    // Fonts keep their height, so that painting copies share one typeface lookup.
    m_numberStyle.font = OrDefault (font, juce::Font (height)).withHeight (height);
    m_numberStyle.height = height;
    m_numberStyle.colour = colour;
    // A selected colour with ARGB 0 means "not given" and takes the normal colour. It is resolved
    // here once: a later SetNumberColour leaves the selected colour as it was.
    m_numberStyle.selected = selected.getARGB() == 0 ? colour : selected;
    repaint();
}

void ScrollableListCell::SetNumberColour (juce::Colour c)
{
    if (m_numberStyle.colour != c)
    {
        m_numberStyle.colour = c;
        repaint();
    }
}

void ScrollableListCell::SetNumberSelectedColour (juce::Colour c)
{
    if (m_numberStyle.selected != c)
    {
        m_numberStyle.selected = c;
        repaint();
    }
}

void ScrollableListCell::SetNameFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                                       const juce::Font* boldItalic, juce::Colour colour, float height,
                                       juce::Colour selected, juce::Colour highlighted)
{
    const juce::Font fallback (height);
    // The slots are normal, bold, italic and bold italic, so the index is 1 for bold plus 2 for
    // italic. A missing face is derived from the default font, not from the normal one passed in.
    m_nameFonts[0] = OrDefault (normal, fallback).withHeight (height);
    m_nameFonts[1] = OrDefault (bold, fallback.boldened()).withHeight (height);
    m_nameFonts[2] = OrDefault (italic, fallback.italicised()).withHeight (height);
    m_nameFonts[3] = OrDefault (boldItalic, fallback.boldened().italicised()).withHeight (height);
    m_nameHeight = height;
    m_nameColour = colour;
    m_nameSelectedColour = selected.getARGB() == 0 ? colour : selected;
    m_nameHighlightedColour = highlighted.getARGB() == 0 ? colour : highlighted;
    // Comes after the fonts, height and colours are stored, so the editor is updated from the new
    // values.
    ApplyEditorFont();
    repaint();
}

void ScrollableListCell::SetTextColour (juce::Colour c)
{
    m_nameColour = c;
    // The selected colour follows only while its ARGB is 0; one already resolved by SetNameFonts
    // stays.
    if (m_nameSelectedColour.getARGB() == 0)
        m_nameSelectedColour = c;
    repaint();
}

void ScrollableListCell::SetSelectedTextColour (juce::Colour c)
{
    if (m_nameSelectedColour != c)
    {
        m_nameSelectedColour = c;
        repaint();
    }
}

void ScrollableListCell::SetHighlightedTextColour (juce::Colour c)
{
    if (m_nameHighlightedColour != c)
    {
        m_nameHighlightedColour = c;
        repaint();
    }
}

void ScrollableListCell::SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate, float height)
{
    m_detailStyle.font = OrDefault (font, juce::Font (height)).withHeight (height);
    m_detailStyle.height = height;
    m_detailStyle.colour = colour;
    m_detailStyle.alternate = alternate.getARGB() == 0 ? colour : alternate;
    repaint();
}

void ScrollableListCell::SetBackgroundColours (juce::Colour hover, juce::Colour selection, juce::Colour overlapping)
{
    m_hoverColour = hover;
    m_selectionColour = selection;
    m_overlappingColour = overlapping;
    repaint();
}

// Stored in the item but treated as cell state, so it outlasts SetItem, even with null, until it
// is cleared or RestoreItem replaces it.
void ScrollableListCell::SetCustomBackground (juce::Colour c)
{
    m_item.hasCustomBackground = true;
    m_item.customBackground = c;
    repaint();
}

void ScrollableListCell::ClearCustomBackground()
{
    m_item.hasCustomBackground = false;
    repaint();
}

// Leaves the marker's radius alone. Like the number colour override, the marker survives SetItem.
void ScrollableListCell::SetMarker (bool on, juce::Colour colour)
{
    m_item.numberMarker = on;
    m_item.numberMarkerColour = colour;
    repaint();
}

void ScrollableListCell::SetNumberColourOverride (bool on, juce::Colour colour)
{
    m_item.hasNumberColour = on;
    m_item.numberColour = colour;
    repaint();
}

// Writes the item's own italic flag, so the next SetItem overwrites it.
void ScrollableListCell::SetEmphasis (bool italic)
{
    m_item.italic = italic;
    repaint();
}

// Kept apart from the item's bold flag, which stays unchanged; SetItem and RestoreItem both reset
// it.
void ScrollableListCell::SetForceHighlight (bool bold)
{
    m_forceBold = bold;
    repaint();
}
