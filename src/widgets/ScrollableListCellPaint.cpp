/*
 * Draws a cell from its item data, the geometry worked out for it and the look its list asks for.
 * paint first settles the colours from selection, hover and drop state, then draws from back to
 * front: fill, hover overlay, accent bar, number, badge, name, sub items, insert line and icon.
 * Text goes through DrawLine, which either reuses a kept layout or draws directly, as the list
 * prefers. The cell can paint without a list and then falls back to plain defaults.
 */
#include "widgets/ScrollableListCell.h"

#include "skin/TextWidth.h"
#include "widgets/VexlScrollableListCtrl.h"

// Painting -----------------------------------------------------------------------------

juce::Font ScrollableListCell::NameFont() const
{
    auto* list = GetList();
    // The current item is bold unless the list says otherwise; m_forceBold overrides that.
    const bool bold = (m_current && (list == nullptr || list->IsBoldCurrentItem())) || m_forceBold;
    const bool italic = m_item.italic;
    // The four faces are stored as plain 0, bold 1, italic 2 and both 3.
    auto font = m_nameFonts[bold && italic ? 3 : italic ? 2 : bold ? 1 : 0];
    if (m_current && m_underlineCurrent)
        font.setUnderline (true);
    return font;
}

void ScrollableListCell::paint (juce::Graphics& g)
{
    const bool editing = m_editor.isBeingEdited();
    // An editor that fills the cell hides everything below it. A name-only editor leaves the rest
    // to paint, and just the name is skipped further down.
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
        // Without an overlay a hot selected cell swaps its fill for a single colour. With one, the
        // selection stays and the hover colour is laid over it.
        if (! overlayMode)
            fill = hot ? m_overlappingColour : selection;
        else
        {
            fill = selection;
            if (hot)
                overlay = m_hoverColour;
        }
        numberColour = m_numberStyle.selected;
        // A list without the focused look keeps the selection fill but neither the selected name
        // colour nor the accent bar.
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
        // Hover comes before the drop highlight because it also changes the name colour; a drop
        // target changes its fill alone.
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
    // At least one pixel stays free on each side. For a width of 100, an inset of 0 gives x 1 and
    // width 98, and an inset of 4 gives x 4 and width 92.
    const auto fillRect = inset >= 1 ? juce::Rectangle<int> (inset, 0, juce::jmax (0, W - 2 * inset), H)
                                     : juce::Rectangle<int> (1, 0, juce::jmax (0, W - 2), H);
    auto fillShape = [&] (juce::Colour c)
    {
        // A default juce::Colour is transparent, so a fill or overlay that was not chosen above
        // draws nothing.
        if (c.isTransparent())
            return;
        g.setColour (c);
        if (radius > 0.0f)
            g.fillRoundedRectangle (fillRect.toFloat(), radius);
        else
            g.fillRect (fillRect);
    };
    fillShape (fill);
    // Drawn after the fill so that a translucent hover colour tints it.
    fillShape (overlay);

    if (m_selected && accentAllowed && list != nullptr && list->GetAccentColour().getARGB() != 0
        && list->GetAccentWidth() > 0)
    {
        g.setColour (list->GetAccentColour());
        g.fillRect (inset, 0, list->GetAccentWidth(), H);
    }

    // The item's own number colour beats the selected one picked earlier.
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
        DrawLine (g, m_numberLayout, m_item.number, numberFont, numberColour, numberRect, juce::Justification (m_item.numberJustification));
    }

    if (m_item.hasBadge)
        PaintBadge (g, numberFont);

    if (! editing && m_item.name.isNotEmpty())
    {
        DrawLine (g, m_nameLayout, m_item.name, NameFont(), nameColour, m_geometry.name, juce::Justification (m_item.nameJustification));
    }

    PaintSubItems (g, m_selected && focusedLook);

    // Position 1 puts the line at the top edge; any other value but 0 puts it at the bottom.
    if (m_dropHighlight && hasText && m_dropPosition != 0)
    {
        g.setColour (juce::Colours::black);
        g.fillRect (0, m_dropPosition == 1 ? 1 : H - 1, W, 1);
    }

    if (m_item.showIcon && m_item.icon)
    {
        const int size = juce::jmax (0, m_item.iconSize);
        // A negative width means none was given, so the laid-out area counts. An icon of 16 in an
        // area of 10 would start at 5 - 8 = -3 and is held at 0.
        const int areaWidth = m_item.iconAreaWidth >= 0 ? m_item.iconAreaWidth : m_geometry.iconArea.getWidth();
        const juce::Rectangle<float> r ((float) juce::jmax (0, areaWidth / 2 - size / 2),
                                        (float) juce::jmax (0, H / 2 - size / 2), (float) size, (float) size);
        m_item.icon.get()->drawWithin (g, r, juce::RectanglePlacement::stretchToFit, getAlpha());
    }
}

void ScrollableListCell::DrawLine (juce::Graphics& g, SlcTextLayout& layout, const juce::String& text,
                                   const juce::Font& font, juce::Colour colour, juce::Rectangle<int> area,
                                   juce::Justification justification)
{
    g.setFont (font);
    auto* list = GetList();
    // A kept layout saves shaping the same text at each repaint. The direct way keeps nothing, and
    // its last argument shortens text that is too long with an ellipsis.
    if (list == nullptr || list->KeepsTextLayouts())
        layout.Draw (g, text, font, colour, area, justification);
    else
    {
        g.setColour (colour);
        g.drawText (text, area, justification, true);
    }
}

int ScrollableListCell::GetTextLayoutBuildCount() const
{
    int builds = m_numberLayout.GetBuildCount() + m_nameLayout.GetBuildCount();
    for (const auto& layout : m_subItemLayouts)
        builds += layout.GetBuildCount();
    return builds;
}

void ScrollableListCell::PaintBadge (juce::Graphics& g, const juce::Font& numberFont)
{
    juce::Font font = numberFont.withHeight (m_numberStyle.height * 0.75f);
    // The list may replace the font, so this has to come before the letter is measured and drawn.
    if (auto* list = GetList())
        list->GetBadgeFont (font);
    // Taken from the number font, so the smaller letter stands on the line a centred number would.
    // With a height of 30, font height 16 and ascent 12 it is 7 + 12 = 19.
    const float baseline = ((float) getHeight() - numberFont.getHeight()) / 2.0f + numberFont.getAscent();
    float x;
    // A badge rectangle with some size gives the left edge; otherwise the letter is centred in the
    // icon area.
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
    // The store only grows, so each column keeps its layout when an item with fewer sub items
    // comes along.
    if (m_subItemLayouts.size() < m_item.subItems.size())
        m_subItemLayouts.resize (m_item.subItems.size());
    // Items and geometry can differ in count for a while, so the loop stops at the shorter one.
    for (size_t j = 0; j < m_item.subItems.size() && j < m_geometry.subItems.size(); ++j)
    {
        const auto& sub = m_item.subItems[j];
        const auto r = m_geometry.subItems[j];
        // Limited to the column, which keeps x0 from falling left of it. Right-aligned content of
        // 40 in a column at 100 with width 60 starts at 120 and ends at 160.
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
            // An icon may cover several slots along with the gaps between them. For span 2, s 16
            // and spacing 2 that is 34, and the icon is drawn 16 wide in the middle.
            const int spanWidth = span * s + (span - 1) * sub.spacing;
            // A missing icon, or one that would pass the end, is not drawn but still uses up its
            // place, so the ones after it do not move.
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
        // Icons may have pushed x past the end; the text then gets a width of 0, not a negative
        // one.
        const int start = juce::jmin (x, end);
        DrawLine (g, m_subItemLayouts[j], sub.text, font,
                  selectedLook ? m_detailStyle.alternate : sub.hasColour ? sub.colour : m_detailStyle.colour,
                  juce::Rectangle<int> (start, r.getY(), juce::jmax (0, end - start), r.getHeight()),
                  juce::Justification::centredLeft);
    }
}
