/*
 * Holds the look of a list, hands it to cells and paints what lies beneath them. The setters
 * resolve missing fonts and zero colours at once, so the Apply methods pass on finished values.
 * The detail font is the exception: while none is set, it is looked up from the name font at the
 * time of use. ApplyTo runs the other Apply methods for one cell, and PaintUnderCells draws
 * straight from the stored dividers and bank settings.
 */
#include "widgets/SlcCellStyle.h"

#include "widgets/ScrollableListCell.h"

#include "widgets/SlcLayout.h"

#include <algorithm>

void SlcCellStyle::SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected, float height)
{
    numberFont = (font != nullptr ? *font : juce::Font (height)).withHeight (height);
    numberHeight = height;
    numberColour = colour;
    // Zero ARGB, fully transparent black, stands for "not given"; another transparent colour is
    // kept as it is.
    numberSelectedColour = selected.getARGB() == 0 ? colour : selected;
}

void SlcCellStyle::SetNameFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                                 const juce::Font* boldItalic, juce::Colour colour, float height,
                                 juce::Colour selected, juce::Colour highlighted)
{
    // A missing variant is derived from the default font, not from the normal font passed in. The
    // array order is normal, bold, italic, bold italic, and ApplyNameFonts relies on it.
    const juce::Font fallback (height);
    nameFonts[0] = (normal != nullptr ? *normal : fallback).withHeight (height);
    nameFonts[1] = (bold != nullptr ? *bold : fallback.boldened()).withHeight (height);
    nameFonts[2] = (italic != nullptr ? *italic : fallback.italicised()).withHeight (height);
    nameFonts[3] = (boldItalic != nullptr ? *boldItalic : fallback.boldened().italicised()).withHeight (height);
    nameHeight = height;
    nameColour = colour;
    nameSelectedColour = selected.getARGB() == 0 ? colour : selected;
    nameHighlightedColour = highlighted.getARGB() == 0 ? colour : highlighted;
}

void SlcCellStyle::SetSelectedNamesColour (juce::Colour colour)
{
    // Falls back to the name colour of this moment. A later SetNameFonts sets the selected colour
    // anew.
    nameSelectedColour = colour.getARGB() == 0 ? nameColour : colour;
}

void SlcCellStyle::SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate, float height)
{
    m_hasDetailFont = true;
    m_detailFont = (font != nullptr ? *font : juce::Font (height)).withHeight (height);
    m_detailHeight = height;
    m_detailColour = colour;
    m_detailAlternate = alternate.getARGB() == 0 ? colour : alternate;
}

void SlcCellStyle::GetDetailFont (juce::Font& font, float& height, juce::Colour& colour, juce::Colour& alternate) const
{
    // Without a detail font the name's values stand in, with the selected name colour as the
    // alternate. A change of the name fonts therefore changes the detail font too.
    if (m_hasDetailFont)
    {
        font = m_detailFont;
        height = m_detailHeight;
        colour = m_detailColour;
        alternate = m_detailAlternate;
        return;
    }
    font = nameFonts[0];
    height = nameHeight;
    colour = nameColour;
    alternate = nameSelectedColour;
}

juce::Font SlcCellStyle::DetailFont() const
{
    return m_hasDetailFont ? m_detailFont.withHeight (m_detailHeight) : NameFont();
}

void SlcCellStyle::SetBadgeFont (const juce::Font* font, int areaWidth, float height)
{
    badgeAreaWidth = juce::jmax (0, areaWidth);
    // A null font or a height of zero turns the badge font off, while the area width above is
    // still taken.
    m_hasBadgeFont = font != nullptr && height > 0.0f;
    if (m_hasBadgeFont)
        m_badgeFont = font->withHeight (height);
}

bool SlcCellStyle::GetBadgeFont (juce::Font& out) const
{
    // Without a badge font `out` is left as the caller had it.
    if (m_hasBadgeFont)
        out = m_badgeFont;
    return m_hasBadgeFont;
}

void SlcCellStyle::SetEditorColour (int colourId, juce::Colour colour)
{
    // One entry is kept per id, so a later colour replaces the earlier one.
    for (auto& entry : m_editorColours)
        if (entry.first == colourId)
        {
            entry.second = colour;
            return;
        }
    m_editorColours.emplace_back (colourId, colour);
}

bool SlcCellStyle::SetColumnDivider (juce::Colour colour, int width)
{
    // The width is corrected before the comparison, so giving 0 twice counts as no change the
    // second time.
    width = width <= 0 ? 1 : width;
    if (colour == m_dividerColour && width == m_dividerWidth)
        return false;
    m_dividerColour = colour;
    m_dividerWidth = width;
    return true;
}

void SlcCellStyle::ApplyNumberFont (ScrollableListCell& cell) const
{
    cell.SetNumberFont (&numberFont, numberColour, numberSelectedColour, numberHeight);
}

void SlcCellStyle::ApplyNameFonts (ScrollableListCell& cell) const
{
    cell.SetNameFonts (&nameFonts[0], &nameFonts[1], &nameFonts[2], &nameFonts[3], nameColour, nameHeight,
                       nameSelectedColour, nameHighlightedColour);
}

void SlcCellStyle::ApplyDetailFont (ScrollableListCell& cell) const
{
    juce::Font detail;
    float height;
    juce::Colour colour, alternate;
    // Resolved through the getter, so the cell gets the name font's values when no detail font is
    // set.
    GetDetailFont (detail, height, colour, alternate);
    cell.SetDetailFont (&detail, colour, alternate, height);
}

void SlcCellStyle::ApplyBackgroundColours (ScrollableListCell& cell) const
{
    cell.SetBackgroundColours (hoverColour, selectionColour, overlappingColour);
}

void SlcCellStyle::ApplyTo (ScrollableListCell& cell) const
{
    ApplyNumberFont (cell);
    ApplyNameFonts (cell);
    ApplyDetailFont (cell);
    ApplyBackgroundColours (cell);
    cell.SetRenameOutlineColour (editorOutline);
    for (const auto& [id, c] : m_editorColours)
        cell.SetEditorColour (id, c);
    cell.SetUnderlineCurrent (underlineCurrent);
}

void SlcCellStyle::PaintUnderCells (juce::Graphics& g, int rows, int cellCount, int areaHeight,
                                    const std::vector<int>& cellsInView,
                                    const std::function<juce::Rectangle<int> (int)>& cellBounds) const
{
    if (m_dividerColour.getARGB() != 0)
    {
        g.setColour (m_dividerColour);
        // Starts at the first cell of the second column and goes on column by column: 35 cells in
        // 10 rows give lines at cells 10, 20 and 30. `rows` must be at least 1, or the loop would
        // not advance.
        for (int first = rows; first < cellCount; first += rows)
            g.fillRect (cellBounds (first).getX() - m_dividerWidth / 2, 0, m_dividerWidth, areaHeight);
    }
    if (bankGroup < 1)
        return;
    std::vector<int> banks;
    // Even banks alone are outlined. With groups of 8, cells 0 to 7 and 16 to 23 get an outline
    // and cells 8 to 15 none.
    for (int index : cellsInView)
        if ((index / bankGroup) % 2 == 0)
            banks.push_back (index / bankGroup);
    // std::unique removes equal neighbours only, so the sort has to come first.
    std::sort (banks.begin(), banks.end());
    banks.erase (std::unique (banks.begin(), banks.end()), banks.end());
    const auto clip = g.getClipBounds().expanded (1);
    g.setColour (bankColour);
    for (int bank : banks)
    {
        std::vector<juce::Rectangle<int>> bounds;
        std::vector<int> columnOf;
        // Goes through the whole bank, cells out of view included, so the outline keeps its shape
        // while scrolling. The last bank may be short and ends at cellCount.
        for (int i = bank * bankGroup; i < juce::jmin (cellCount, (bank + 1) * bankGroup); ++i)
        {
            bounds.push_back (cellBounds (i));
            columnOf.push_back (i / rows);
        }
        // The bounds hold one bank at most, so BankOutlines treats them as its first group and
        // skips nothing as an odd one.
        for (const auto& r : SlcLayout::BankOutlines (bounds, columnOf, bankGroup))
            if (clip.intersects (r))
                g.drawRoundedRectangle ((float) r.getX() + 0.5f, (float) r.getY() + 0.5f,
                                        (float) juce::jmax (0, r.getWidth() - 1), (float) juce::jmax (0, r.getHeight() - 1),
                                        bankRadius, 1.0f);
    }
}
