/*
 * Takes in the settings for the list's look and behaviour and brings what is on screen into line
 * with them. A setter stores its value first, in m_style or in a member, and then, where a visible
 * effect is needed, pushes it to the existing cells through ForEachMadeCell or asks for a repaint.
 * Some setters, such as those for cell size, layout mode and sub-item columns, do no more than
 * store, so nothing moves until the value is next read.
 */
#include "widgets/VexlScrollableListCtrl.h"

// Settings -----------------------------------------------------------------------------

namespace
{
// Rows without a cell are skipped and none is made for them. A setter must therefore also store
// its value, or a cell made later would have nowhere to take it from.
template <typename Apply>
void ForEachMadeCell (const SlcCellStore& store, Apply&& apply)
{
    for (const auto& cell : store.Cells())
        if (cell != nullptr)
            apply (*cell);
}
} // namespace

void VexlScrollableListCtrl::SetCellSize (int width, int height)
{
    // Only stored: neither this method nor SetLayoutMode lays out the list or repaints it.
    m_cellWidth = width;
    m_cellHeight = height;
}

void VexlScrollableListCtrl::SetLayoutMode (int mode, int count)
{
    m_layoutMode = mode;
    // Keeps the count at 1 or more: 0 and -2 both become 1, while 3 stays 3.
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
    // The last two arguments permit scrolling in a direction whose bar is hidden. Nothing is kept
    // here; the viewport holds these settings.
    m_viewport.setScrollBarsShown (showVertical, showHorizontal, allowVertical, allowHorizontal);
}

void VexlScrollableListCtrl::SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected,
                                            float height)
{
    // m_style must be changed first, because the lambda has it apply the stored values to each
    // cell. The setters for the name and detail fonts depend on the same order.
    m_style.SetNumberFont (font, colour, selected, height);
    ForEachMadeCell (m_store, [this] (ScrollableListCell& cell) { m_style.ApplyNumberFont (cell); });
}

void VexlScrollableListCtrl::SetCellFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                                           const juce::Font* boldItalic, juce::Colour colour, float height,
                                           juce::Colour selected, juce::Colour highlighted)
{
    m_style.SetNameFonts (normal, bold, italic, boldItalic, colour, height, selected, highlighted);
    ForEachMadeCell (m_store, [this] (ScrollableListCell& cell) { m_style.ApplyNameFonts (cell); });
}

void VexlScrollableListCtrl::SetSelectedNamesColour (juce::Colour colour)
{
    m_style.SetSelectedNamesColour (colour);
    // The cells are given the colour as m_style holds it, not the argument, so that cells and
    // style cannot differ.
    ForEachMadeCell (m_store, [this] (ScrollableListCell& cell) { cell.SetSelectedTextColour (m_style.nameSelectedColour); });
}

void VexlScrollableListCtrl::SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate,
                                            float height)
{
    m_style.SetDetailFont (font, colour, alternate, height);
    ForEachMadeCell (m_store, [this] (ScrollableListCell& cell) { m_style.ApplyDetailFont (cell); });
}

void VexlScrollableListCtrl::GetDetailFont (juce::Font& font, float& height, juce::Colour& colour,
                                            juce::Colour& alternate) const
{
    m_style.GetDetailFont (font, height, colour, alternate);
}

void VexlScrollableListCtrl::SetBadgeFont (const juce::Font* font, int badgeAreaWidth, float height)
{
    // Nothing is pushed to the cells or repainted here, unlike with the name, number and detail
    // fonts.
    m_style.SetBadgeFont (font, badgeAreaWidth, height);
}

bool VexlScrollableListCtrl::GetBadgeFont (juce::Font& out) const
{
    return m_style.GetBadgeFont (out);
}

void VexlScrollableListCtrl::SetCellBackgroundColours (juce::Colour hover, juce::Colour selection,
                                                       juce::Colour overlapping)
{
    m_style.hoverColour = hover;
    m_style.selectionColour = selection;
    m_style.overlappingColour = overlapping;
    ForEachMadeCell (m_store, [this] (ScrollableListCell& cell) { m_style.ApplyBackgroundColours (cell); });
}

void VexlScrollableListCtrl::SetHoverOverlay (bool on)
{
    m_style.hoverOverlay = on;
    // One repaint of the scroll area stands in for a call on each cell; the value itself stays in
    // m_style.
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetDimSelectionWhenUnfocused (bool on)
{
    m_style.dimUnfocused = on;
    // GetSelectionColour reads dimUnfocused together with m_hasFocus, so the focus flag is brought
    // up to date before the repaint. RefreshFocusFlag returns early when the focus has not
    // changed, which is why the repaint below is needed as well.
    RefreshFocusFlag();
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetUnfocusedSelectionColour (juce::Colour colour)
{
    // A value of 0x00000000 turns this colour off, and GetSelectionColour then falls back on the
    // normal one. The test is on the whole ARGB value, so 0x00ffffff still counts as a colour.
    m_style.unfocusedSelectionColour = colour;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetSelectionAccent (juce::Colour colour, int width)
{
    m_style.accentColour = colour;
    m_style.accentWidth = width;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetCellFill (int inset, int rightMargin, float cornerRadius)
{
    // Negative sizes are stored as 0, so an inset of -3 gives no inset and the fill cannot grow
    // beyond its cell.
    m_style.fillInset = juce::jmax (0, inset);
    m_style.rightMargin = juce::jmax (0, rightMargin);
    m_style.cornerRadius = juce::jmax (0.0f, cornerRadius);
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetBoldCurrentItem (bool on)
{
    m_style.boldCurrent = on;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetUnderlineCurrentItem (bool on)
{
    m_style.underlineCurrent = on;
    // The underline is set on the cells themselves, so existing ones must be told; the bold
    // setting above gets by with a repaint.
    ForEachMadeCell (m_store, [on] (ScrollableListCell& cell) { cell.SetUnderlineCurrent (on); });
}

void VexlScrollableListCtrl::SetColumnDivider (juce::Colour colour, int width)
{
    // Repaints only if m_style answers true to the new values.
    if (m_style.SetColumnDivider (colour, width))
        GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetBankOutline (int groupSize, juce::Colour colour, float cornerRadius)
{
    // A negative group size is stored as 0; the colour and radius are stored as given.
    m_style.bankGroup = juce::jmax (0, groupSize);
    m_style.bankColour = colour;
    m_style.bankRadius = cornerRadius;
    GetScrollArea().repaint();
}

void VexlScrollableListCtrl::SetBackgroundFill (bool on, juce::Colour colour)
{
    m_style.backgroundFill = on;
    m_style.backgroundColour = colour;
    repaint();
}

void VexlScrollableListCtrl::SetKeepsTextLayouts (bool on)
{
    m_style.keepsTextLayouts = on;
    repaint();
}

void VexlScrollableListCtrl::SetCellIcon (const juce::Drawable* drawable)
{
    m_style.cellIcon.Reset (drawable);
}

void VexlScrollableListCtrl::SetCellIconImage (const juce::Image& image)
{
    juce::DrawableImage drawable;
    drawable.setImage (image);
    // The drawable lives on this method's stack, so Reset has to take what it needs before it
    // returns and must not keep the pointer. An invalid image passes null instead of an empty
    // drawable.
    m_style.cellIcon.Reset (image.isValid() ? &drawable : nullptr);
}

void VexlScrollableListCtrl::SetEditorColour (int colourId, juce::Colour colour)
{
    m_style.SetEditorColour (colourId, colour);
}

void VexlScrollableListCtrl::SetSubItemColumns (int gap, const std::vector<int>& minimumWidths)
{
    m_subItemGap = juce::jmax (0, gap);
    m_minimumSubItemWidths = minimumWidths;
}

void VexlScrollableListCtrl::SetRenameEnabled (bool on)
{
    // The setting lives in three places: the list's own flag, the saved rows in the store and the
    // existing cells. All three must change together, or rows would disagree on whether they can
    // be renamed.
    m_renameEnabled = on;
    m_store.SetRenameEnabledForSaved (on);
    ForEachMadeCell (m_store, [on] (ScrollableListCell& cell) { cell.SetRenameEnabled (on); });
}

void VexlScrollableListCtrl::SetRenameRestrictions (int maxLength, const juce::String& allowedCharacters)
{
    m_renameMaxLength = maxLength;
    m_renameAllowed = allowedCharacters;
    ForEachMadeCell (m_store, [&] (ScrollableListCell& cell) { cell.SetRenameRestrictions (maxLength, allowedCharacters); });
}

void VexlScrollableListCtrl::AddReservedName (const juce::String& name)
{
    // A name already in the list is not added again, but the cells are told of it each time.
    m_reservedNames.addIfNotAlreadyThere (name);
    ForEachMadeCell (m_store, [&] (ScrollableListCell& cell) { cell.AddReservedName (name); });
}

void VexlScrollableListCtrl::ClearReservedNames()
{
    m_reservedNames.clear();
    ForEachMadeCell (m_store, [] (ScrollableListCell& cell) { cell.ClearReservedNames(); });
}

void VexlScrollableListCtrl::SetEmptyListText (const juce::String& text, const juce::Font* font, juce::Colour colour,
                                               juce::Justification justification, juce::Rectangle<int> area)
{
    m_emptyText.text = text;
    // A null font gives the default font at height 12; otherwise the font is copied, and the
    // caller's may go away.
    m_emptyText.font = font != nullptr ? *font : juce::Font (12.0f);
    m_emptyText.colour = colour;
    m_emptyText.justification = justification;
    m_emptyText.area = area;
    repaint();
}

void VexlScrollableListCtrl::SetEmptyTextHighlights (const juce::StringArray& words, juce::Colour colour)
{
    // Changes the highlighting alone, so it can be called before or after SetEmptyListText.
    m_emptyText.highlightWords = words;
    m_emptyText.highlightColour = colour;
    repaint();
}
