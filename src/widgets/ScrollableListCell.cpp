#include "widgets/ScrollableListCell.h"

#include "core/Dialogs.h"
#include "skin/TextWidth.h"
#include "widgets/ScrollableListCellAccessibilityHandler.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
// A cell code's data: the on-icon flag in bit 0, the keys held in the bits above.
int32_t PackCodeData (bool flag, juce::ModifierKeys mods)
{
    return (flag ? 1 : 0) | (mods.getRawFlags() << 1);
}

const juce::Font& OrDefault (const juce::Font* font, const juce::Font& fallback)
{
    return font != nullptr ? *font : fallback;
}
} // namespace

ScrollableListCell::ScrollableListCell (int row, int column) : m_row (row), m_column (column)
{
    setWantsKeyboardFocus (true);
    m_editor.addListener (this);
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
    m_numberWidth = GetTextWidthCeil (m_numberStyle.font, number);
    m_nameWidth = GetTextWidthCeil (m_nameFonts[0], name + "W");
    const bool overflows = getWidth() < m_numberWidth + m_nameWidth
                        || (m_geometry.name.getHeight() > 0 && m_geometry.name.getWidth() < m_nameWidth);
    RequestLayoutOrReportOverflow (overflows);
    if (hasKeyboardFocus (false))
        if (auto* handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::titleChanged);
    repaint();
}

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
    m_item = std::move (next);
    m_forceBold = m_item.bold;
    setTooltip (m_item.tooltip);
    repaint();
}

void ScrollableListCell::GetItem (SLC_ITEM& out) const
{
    out = m_item;
}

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
    if ((int) m_item.subItems.size() < index + 1)
        m_item.subItems.resize ((size_t) index + 1);
    m_item.subItems[(size_t) index] = subItem;
    const juce::Font& detail = m_detailStyle.font;
    const bool overflows = index >= (int) m_geometry.subItems.size()
                        || m_geometry.subItems[(size_t) index].getWidth()
                               < SlcLayout::MeasureSubItem (subItem, detail, getHeight());
    RequestLayoutOrReportOverflow (overflows);
    repaint();
}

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
    m_nameFonts[0] = OrDefault (normal, fallback).withHeight (height);
    m_nameFonts[1] = OrDefault (bold, fallback.boldened()).withHeight (height);
    m_nameFonts[2] = OrDefault (italic, fallback.italicised()).withHeight (height);
    m_nameFonts[3] = OrDefault (boldItalic, fallback.boldened().italicised()).withHeight (height);
    m_nameHeight = height;
    m_nameColour = colour;
    m_nameSelectedColour = selected.getARGB() == 0 ? colour : selected;
    m_nameHighlightedColour = highlighted.getARGB() == 0 ? colour : highlighted;
    ApplyEditorFont();
    repaint();
}

void ScrollableListCell::SetTextColour (juce::Colour c)
{
    m_nameColour = c;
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

void ScrollableListCell::SetEmphasis (bool italic)
{
    m_item.italic = italic;
    repaint();
}

void ScrollableListCell::SetForceHighlight (bool bold)
{
    m_forceBold = bold;
    repaint();
}

// State --------------------------------------------------------------------------------

void ScrollableListCell::SetCurrent (bool current)
{
    if (m_current != current)
    {
        m_current = current;
        repaint();
    }
}

void ScrollableListCell::SetUnderlineCurrent (bool on)
{
    m_underlineCurrent = on;
    repaint();
}

void ScrollableListCell::SetHighlighted (bool hover)
{
    if (m_hover != hover)
    {
        m_hover = hover;
        repaint();
    }
}

void ScrollableListCell::SetSelected (bool selected)
{
    if (m_selected != selected)
    {
        m_selected = selected;
        repaint();
        if (auto* handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::rowSelectionChanged);
    }
}

void ScrollableListCell::SetDropHighlight (bool on)
{
    if (m_dropHighlight != on)
    {
        m_dropHighlight = on;
        repaint();
    }
}

// Rename -------------------------------------------------------------------------------

void ScrollableListCell::SetRenameEnabled (bool on)
{
    m_renameEnabled = on;
}

void ScrollableListCell::SetRenameRestrictions (int maxLength, const juce::String& allowedCharacters)
{
    m_editor.SetRestrictions (maxLength, allowedCharacters);
}

void ScrollableListCell::SetRenameOutlineColour (juce::Colour c)
{
    m_editor.setColour (juce::TextEditor::focusedOutlineColourId, c);
}

void ScrollableListCell::ApplyEditorFont()
{
    m_editor.setFont (m_nameFonts[0]);
    m_editor.setColour (juce::Label::textColourId, m_nameColour);
    m_editor.setColour (juce::TextEditor::textColourId, m_nameColour);
}

void ScrollableListCell::SetRenameNameOnly (bool on)
{
    m_renameNameOnly = on;
    resized();
}

bool ScrollableListCell::StartRename()
{
    if (! m_renameEnabled || m_editor.isBeingEdited())
        return false;
    m_editor.setText (m_item.name, juce::dontSendNotification);
    m_editor.setVisible (true);
    m_editor.showEditor();
    repaint();
    return true;
}

void ScrollableListCell::labelTextChanged (juce::Label* label)
{
    if (label != &m_editor)
        return;
    const auto text = m_editor.getText();
    for (const auto& reserved : m_reservedNames)
        if (reserved.equalsIgnoreCase (text))
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Warning",
                                        "This name is reserved.\nPlease enter a different name.");
            m_editor.setVisible (true);
            m_editor.showEditor();
            return;
        }
    m_item.name = text;
    auto* list = GetList();
    if (list != nullptr && list->AppliesAutoLayout())
        list->RequestColumnLayout (this);
    repaint();
    // The owner hears of the new name before the edit returns.
    SendCellCode (SLC_CELL_RENAMED, false);
}

// Codes --------------------------------------------------------------------------------

void ScrollableListCell::SendCellCode (int code, bool flag, juce::ModifierKeys mods)
{
    m_codes.Send (code, PackCodeData (flag, mods), code == SLC_CELL_RENAMED);
}

int ScrollableListCell::GetCellCode (bool& flag) const
{
    flag = (m_codes.Data() & 1) != 0;
    return m_codes.Code();
}

juce::ModifierKeys ScrollableListCell::GetCellCodeModifiers() const
{
    return juce::ModifierKeys (m_codes.Data() >> 1);
}

bool ScrollableListCell::IsPointOnIcon (int x, int y) const
{
    if (! m_item.icon)
        return false;
    const int size = juce::jmax (0, m_item.iconSize);
    const int areaWidth = m_geometry.iconArea.getWidth();
    const juce::Rectangle<int> icon (juce::jmax (0, areaWidth / 2 - size / 2), juce::jmax (0, getHeight() / 2 - size / 2),
                                     size, size);
    return icon.contains (x, y);
}

void ScrollableListCell::Activate()
{
    auto* list = GetList();
    if (list == nullptr || ! isEnabled() || ! HasText() || list->GetCellIndex (this) < 0)
        return;
    list->SetCellSelected (list->GetCellIndex (this), true, true, true);
    if (! list->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)))
        SendCellCode (SLC_CELL_ACTIVATED, false);
}

// Mouse and keys ------------------------------------------------------------------------

void ScrollableListCell::mouseEnter (const juce::MouseEvent&)
{
    if (isEnabled())
        SetHighlighted (true);
    if (auto* list = GetList())
        list->OnCellMouseEnter (this);
}

void ScrollableListCell::mouseExit (const juce::MouseEvent&)
{
    SetHighlighted (false);
    if (auto* list = GetList())
        list->OnCellMouseExit (this);
}

void ScrollableListCell::mouseDown (const juce::MouseEvent& e)
{
    m_dragTried = false;
    m_dragStarted = false;
    if (auto* list = GetList())
        list->KeepInView (this); // it gets the rest of the gesture, wherever the view goes
    if (! isEnabled() || ! HasText())
        return;
    const bool onIcon = IsPointOnIcon (e.x, e.y);
    if (e.mods.isPopupMenu())
        SendCellCode (SLC_CELL_RIGHT_PRESSED, onIcon, e.mods);
    else
        SendCellCode (e.getNumberOfClicks() > 1 ? SLC_CELL_ACTIVATED : SLC_CELL_PRESSED, onIcon, e.mods);
    beginDragAutoRepeat (250);
}

void ScrollableListCell::mouseUp (const juce::MouseEvent& e)
{
    beginDragAutoRepeat (0);
    if (auto* list = GetList())
        list->KeepInView (nullptr);
    if (m_dragStarted)
    {
        m_dragStarted = false;
        m_cursorOperation = -1;
        if (auto* list = GetList())
            list->StopAutoScroll();
        setMouseCursor (juce::MouseCursor::NormalCursor);
        repaint();
        return;
    }
    if (! isEnabled() || ! HasText() || ! getLocalBounds().contains (e.getPosition()))
        return;
    const bool onIcon = IsPointOnIcon (e.x, e.y);
    if (e.mods.isPopupMenu())
        SendCellCode (SLC_CELL_RIGHT_RELEASED, onIcon, e.mods);
    else if (e.getNumberOfClicks() == 1)
        SendCellCode (SLC_CELL_RELEASED, onIcon, e.mods);
}

bool ScrollableListCell::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::tabKey && ! mods.isCtrlDown() && ! mods.isAltDown())
    {
        if (auto* list = GetList())
            list->FocusNeighbour (this, ! mods.isShiftDown());
        return true;
    }
    if (auto* list = GetList())
        if (list->keyPressed (key))
            return true;
    if (key.getKeyCode() == juce::KeyPress::returnKey && HasText())
    {
        SendCellCode (SLC_CELL_ACTIVATED, false);
        return true;
    }
    return false;
}

void ScrollableListCell::focusGained (FocusChangeType)
{
    SetHighlighted (isMouseOverOrDragging (true));
}

void ScrollableListCell::focusLost (FocusChangeType)
{
    SetHighlighted (isMouseOverOrDragging (true));
}

void ScrollableListCell::resized()
{
    auto bounds = getLocalBounds();
    if (m_renameNameOnly)
    {
        const auto& name = m_geometry.name;
        const int right = name.getHeight() > 0 ? juce::jmin (getWidth(), name.getRight()) : getWidth();
        bounds = { name.getX(), 0, juce::jmax (0, right - name.getX() - 1), getHeight() };
    }
    m_editor.setBounds (bounds);
    ApplyEditorFont();
}

void ScrollableListCell::Rescale (bool setBounds)
{
    ApplyStandardRescale (*this, setBounds);
}

std::unique_ptr<juce::AccessibilityHandler> ScrollableListCell::createAccessibilityHandler()
{
    return std::make_unique<ScrollableListCellAccessibilityHandler> (*this);
}

// Painting -----------------------------------------------------------------------------

juce::Font ScrollableListCell::NameFont() const
{
    auto* list = GetList();
    const bool bold = (m_current && (list == nullptr || list->IsBoldCurrentItem())) || m_forceBold;
    const bool italic = m_item.italic;
    auto font = m_nameFonts[bold && italic ? 3 : italic ? 2 : bold ? 1 : 0];
    if (m_current && m_underlineCurrent)
        font.setUnderline (true);
    return font;
}

void ScrollableListCell::paint (juce::Graphics& g)
{
    const bool editing = m_editor.isBeingEdited();
    if (editing && m_editor.getBounds() == getLocalBounds())
        return;

    auto* list = GetList();
    const bool overlayMode = list != nullptr && list->HasHoverOverlay();
    const bool focusedLook = list == nullptr || list->IsFocusedForDrawing();
    const bool hasText = HasText();
    const bool hot = m_hover || m_dropHighlight;
    juce::Colour fill, overlay;
    juce::Colour numberColour = m_numberStyle.colour, nameColour = m_nameColour;
    bool accentAllowed = false;

    if (m_selected)
    {
        const auto selection = list != nullptr ? list->GetSelectionColour (m_selectionColour) : m_selectionColour;
        if (! overlayMode)
            fill = hot ? m_overlappingColour : selection;
        else
        {
            fill = selection;
            if (hot)
                overlay = m_hoverColour;
        }
        numberColour = m_numberStyle.selected;
        if (focusedLook)
        {
            nameColour = m_nameSelectedColour;
            accentAllowed = true;
        }
    }
    else if (hasText && overlayMode)
    {
        if (m_item.hasCustomBackground)
            fill = m_item.customBackground;
        if (hot)
            overlay = m_hoverColour;
    }
    else if (hasText)
    {
        if (m_hover)
        {
            fill = m_hoverColour;
            nameColour = m_nameHighlightedColour;
        }
        else if (m_dropHighlight)
            fill = m_hoverColour;
        else if (m_item.hasCustomBackground)
            fill = m_item.customBackground;
    }

    const int inset = list != nullptr ? list->GetFillInset() : 0;
    const float radius = list != nullptr ? list->GetCornerRadius() : 0.0f;
    const int W = getWidth(), H = getHeight();
    const auto fillRect = inset >= 1 ? juce::Rectangle<int> (inset, 0, juce::jmax (0, W - 2 * inset), H)
                                     : juce::Rectangle<int> (1, 0, juce::jmax (0, W - 2), H);
    auto fillShape = [&] (juce::Colour c)
    {
        if (c.isTransparent())
            return;
        g.setColour (c);
        if (radius > 0.0f)
            g.fillRoundedRectangle (fillRect.toFloat(), radius);
        else
            g.fillRect (fillRect);
    };
    fillShape (fill);
    fillShape (overlay);

    if (m_selected && accentAllowed && list != nullptr && list->GetAccentColour().getARGB() != 0
        && list->GetAccentWidth() > 0)
    {
        g.setColour (list->GetAccentColour());
        g.fillRect (inset, 0, list->GetAccentWidth(), H);
    }

    if (m_item.hasNumberColour)
        numberColour = m_item.numberColour;
    const auto& numberFont = m_numberStyle.font;
    const auto& numberRect = m_geometry.number;
    if (m_item.numberMarker)
    {
        g.setColour (m_item.numberMarkerColour);
        g.fillRoundedRectangle ((float) numberRect.getX() + 1.0f, (float) numberRect.getY() + 1.0f,
                                (float) juce::jmax (0, numberRect.getWidth() - 2),
                                (float) juce::jmax (0, numberRect.getHeight() - 2), m_item.numberMarkerRadius);
    }
    if (m_item.number.isNotEmpty())
    {
        g.setFont (numberFont);
        g.setColour (numberColour);
        g.drawText (m_item.number, numberRect, juce::Justification (m_item.numberJustification), true);
    }

    if (m_item.hasBadge)
        PaintBadge (g, numberFont);

    if (! editing && m_item.name.isNotEmpty())
    {
        g.setFont (NameFont());
        g.setColour (nameColour);
        g.drawText (m_item.name, m_geometry.name, juce::Justification (m_item.nameJustification), true);
    }

    PaintSubItems (g, m_selected && focusedLook);

    if (m_dropHighlight && hasText && m_dropPosition != 0)
    {
        g.setColour (juce::Colours::black);
        g.fillRect (0, m_dropPosition == 1 ? 1 : H - 1, W, 1);
    }

    if (m_item.showIcon && m_item.icon)
    {
        const int size = juce::jmax (0, m_item.iconSize);
        const int areaWidth = m_item.iconAreaWidth >= 0 ? m_item.iconAreaWidth : m_geometry.iconArea.getWidth();
        const juce::Rectangle<float> r ((float) juce::jmax (0, areaWidth / 2 - size / 2),
                                        (float) juce::jmax (0, H / 2 - size / 2), (float) size, (float) size);
        m_item.icon.get()->drawWithin (g, r, juce::RectanglePlacement::stretchToFit, getAlpha());
    }
}

void ScrollableListCell::PaintBadge (juce::Graphics& g, const juce::Font& numberFont)
{
    juce::Font font = numberFont.withHeight (m_numberStyle.height * 0.75f);
    if (auto* list = GetList())
        list->GetBadgeFont (font);
    const float baseline = ((float) getHeight() - numberFont.getHeight()) / 2.0f + numberFont.getAscent();
    float x;
    if (m_badgeRect.getWidth() >= 1 && m_badgeRect.getHeight() >= 1)
        x = (float) m_badgeRect.getX();
    else
    {
        const int areaWidth = m_item.iconAreaWidth >= 0 ? m_item.iconAreaWidth : m_geometry.iconArea.getWidth();
        x = (float) areaWidth / 2.0f - GetTextWidth (font, m_item.badgeLetter) / 2.0f;
    }
    g.setFont (font);
    g.setColour (m_item.badgeColour);
    g.drawSingleLineText (m_item.badgeLetter, juce::roundToInt (x), juce::roundToInt (baseline));
}

void ScrollableListCell::PaintSubItems (juce::Graphics& g, bool selectedLook)
{
    const auto& font = m_detailStyle.font;
    const int H = getHeight();
    for (size_t j = 0; j < m_item.subItems.size() && j < m_geometry.subItems.size(); ++j)
    {
        const auto& sub = m_item.subItems[j];
        const auto r = m_geometry.subItems[j];
        const int content = juce::jmin (SlcLayout::MeasureSubItem (sub, font, H), r.getWidth());
        int x0 = r.getX();
        if ((sub.justification & juce::Justification::horizontallyCentred) != 0)
            x0 += (r.getWidth() - content) / 2;
        else if ((sub.justification & juce::Justification::right) != 0)
            x0 += r.getWidth() - content;
        const int end = x0 + content;
        const int s = SlcLayout::SubItemIconSize (sub, font, H);
        int x = x0;
        for (size_t i = 0; i < sub.icons.size(); ++i)
        {
            const int span = sub.SpanOf (i);
            const int spanWidth = span * s + (span - 1) * sub.spacing;
            if (auto* icon = sub.icons[i].get(); icon != nullptr && x + spanWidth <= end)
            {
                const auto slot = juce::Rectangle<int> (x, r.getY() + r.getHeight() / 2 - s / 2, spanWidth, s).toFloat();
                icon->drawWithin (g, slot.withSizeKeepingCentre ((float) s, (float) s), juce::RectanglePlacement::centred,
                                  getAlpha());
            }
            x += spanWidth + sub.spacing;
        }
        if (sub.icons.empty())
            x = x0;
        if (sub.text.isEmpty())
            continue;
        g.setFont (font);
        g.setColour (selectedLook ? m_detailStyle.alternate : sub.hasColour ? sub.colour : m_detailStyle.colour);
        const int start = juce::jmin (x, end);
        g.drawText (sub.text, juce::Rectangle<int> (start, r.getY(), juce::jmax (0, end - start), r.getHeight()),
                    juce::Justification::centredLeft, true);
    }
}

// Drag and drop ------------------------------------------------------------------------

void ScrollableListCell::SetDropOperations (bool defaultThird, bool allowSecond, bool allowFirst)
{
    m_item.dropDefaultThird = defaultThird;
    m_item.dropAllowsSecond = allowSecond;
    m_item.dropAllowsFirst = allowFirst;
}

int ScrollableListCell::GetDropOperation() const
{
    const auto mods = juce::ModifierKeys::currentModifiers;
    return SlcLayout::DropOperation (m_item.dropDefaultThird, m_item.dropAllowsSecond, m_item.dropAllowsFirst,
                                     mods.isShiftDown(), mods.isCtrlDown());
}

void ScrollableListCell::GetDroppedFiles (juce::StringArray& out) const
{
    out = m_droppedFiles;
    out.sort (false);
}

void ScrollableListCell::UpdateDropPosition (float y)
{
    int position = 0;
    auto* list = GetList();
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
    SetDropHighlight (true);
    UpdateDropPosition ((float) details.localPosition.y);
}

void ScrollableListCell::itemDragMove (const SourceDetails& details)
{
    SetDropHighlight (true);
    UpdateDropPosition ((float) details.localPosition.y);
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
    const int operation = GetDropOperation();
    const int position = m_dropPosition;
    juce::Component::SafePointer<ScrollableListCell> self (this);
    if (auto* list = GetList())
    {
        list->StopAutoScroll();
        if (auto* source = details.sourceComponent.get())
            list->ItemDropped (this, source, operation, position);
    }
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
        m_droppedFiles = files;
        SendCellCode (SLC_CELL_FILES_DROPPED, false);
    }
}
