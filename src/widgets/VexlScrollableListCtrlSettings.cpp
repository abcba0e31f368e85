#include "widgets/VexlScrollableListCtrl.h"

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

void VexlScrollableListCtrl::SetKeepsTextLayouts (bool on)
{
    m_keepsTextLayouts = on;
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
