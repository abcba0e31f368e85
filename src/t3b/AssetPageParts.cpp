/*
 * Draws the tag pills of a tone's page and the description block, a wrapped text followed by one
 * 26-pixel row per link. SetTone fills the text and the rows, and the height methods derive their
 * sums from these. Painting and hit testing both start the rows at RowsTop, so what is drawn and
 * what reacts to the mouse line up. HitTest turns a mouse position into a hovered link or row,
 * which painting, the tooltip and the click then read.
 */
#include "t3b/AssetPageParts.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/RawLookups.h"

#include <cmath>

namespace t3b
{
namespace
{
constexpr int kTextLine = 24;
constexpr int kRowLine = 26;
// Room for five text lines of 24. A description taller than this gets the fade at its bottom edge
// until it is expanded.
constexpr int kCollapsedHeight = 120;
const juce::Colour kLinkColour (colours::accent);
const juce::Colour kLinkHover (colours::accentHover);
} // namespace

AssetPage::TagChip::TagChip (const juce::String& name) : juce::Button (name)
{
    const auto key = name.toUpperCase();
    setTitle ("Search tag " + key);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // Both colours are laid out once here, so hovering only swaps which block is drawn. The width
    // is the text rounded up plus 6 pixels at each side: a text of 41.3 gives 42 + 12 = 54.
    dimText.SetText (key, MakeFont (13.0f), juce::Colour (0xff5c6266), 1, false, 0.0f, 20.0f);
    brightText.SetText (key, MakeFont (13.0f), juce::Colour (0xffc5cacd), 1, false, 0.0f, 20.0f);
    setSize (juce::jmin (760, (int) std::ceil (dimText.GetNaturalWidth()) + 12), 22);
}

void AssetPage::TagChip::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // The half-pixel inset puts the 1-pixel outline on whole pixels, and the clamps keep a chip
    // without size from getting a negative rectangle.
    const auto r = juce::Rectangle<float> (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1),
                                           (float) juce::jmax (0, getHeight() - 1));
    g.setColour (juce::Colour (0xff16181b));
    g.fillRoundedRectangle (r, 4.0f);
    g.setColour (juce::Colour (highlighted || down || hasKeyboardFocus (false) ? 0xff3a4044 : 0xff25292c));
    g.drawRoundedRectangle (r, 4.0f, 1.0f);
    const juce::Graphics::ScopedSaveState state (g);
    // A chip stops growing at 760, so a longer text is cut at the margin instead of running over
    // the outline.
    g.reduceClipRegion (6, 0, getWidth() - 12, getHeight());
    (highlighted || down ? brightText : dimText).Draw (g, -1, 6.0f, 1.0f);
}

void AssetPage::DescriptionBox::SetTone (const t3k::Tone& tone)
{
    // The loops below append, so the rows of the previous tone have to go first.
    links.clear();
    text.SetText (tone.description, MakeFont (15.0f), juce::Colour (colours::bodyText), 0, true, 760.0f, (float) kTextLine);
    for (const auto& element : tone.links)
        if (const auto link = element.trim(); link.isNotEmpty())
            links.push_back ({ LINK, link, link, std::make_shared<TextBlock>() });
    if (const auto video = VideoUrl (tone); video.isNotEmpty())
        links.push_back ({ VIDEO, "Watch the demo on YouTube", video, std::make_shared<TextBlock>() });
    // 732 is the 760 of the text less the 28 that the icon takes.
    for (auto& row : links)
        row.block->SetText (row.text, MakeFont (15.0f), kLinkColour, 1, false, 732.0f, (float) kRowLine);
    expanded = false;
    // Both indices refer to the old tone's links and rows and may lie beyond the new ones.
    hoveredLink = hoveredRow = -1;
}

bool AssetPage::DescriptionBox::IsEmpty() const
{
    return text.GetText().isEmpty() && links.empty();
}

int AssetPage::DescriptionBox::GetTextHeight() const
{
    return text.GetText().isEmpty() ? 0 : text.GetTotalLines() * kTextLine;
}

// The 16-pixel gap exists only below a text: three lines give 72 + 16 = 88, no text gives 0.
int AssetPage::DescriptionBox::RowsTop() const
{
    const int textHeight = GetTextHeight();
    return textHeight + (textHeight > 0 ? 16 : 0);
}

// Three text lines and two links give 88 + 52 = 140. Without links the gap is left out too.
int AssetPage::DescriptionBox::GetFullHeight() const
{
    return links.empty() ? GetTextHeight() : RowsTop() + kRowLine * (int) links.size();
}

void AssetPage::DescriptionBox::paint (juce::Graphics& g)
{
    text.Draw (g, hoveredLink, 0.0f, 0.0f);
    const int base = RowsTop();
    for (int i = 0; i < (int) links.size(); ++i)
    {
        const auto& row = links[(size_t) i];
        const int y = base + kRowLine * i;
        DrawIcon (g, row.icon, juce::Colour (colours::bodyText), { 0.0f, (float) y + 4.0f, 18.0f, 18.0f }, false);
        if (i != hoveredRow)
        {
            row.block->Draw (g, -1, 28.0f, (float) y);
            continue;
        }
        // The stored block carries the normal link colour, so the hovered row is laid out again in
        // the hover colour, at the component's current width.
        TextBlock hovered;
        hovered.SetText (row.text, MakeFont (15.0f), kLinkHover, 1, false, (float) (getWidth() - 28), (float) kRowLine);
        hovered.Draw (g, -1, 28.0f, (float) y);
        g.setColour (kLinkHover);
        g.fillRect (28.0f, (float) y + 22.0f, juce::jmin ((float) (getWidth() - 28), hovered.GetNaturalWidth()), 1.0f);
    }
    // Comes last, so that the fade to black covers both the text and the rows in the bottom 56
    // pixels.
    if (! expanded && GetFullHeight() > kCollapsedHeight)
    {
        const float top = (float) (getHeight() - 56);
        g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, 0.0f, top, juce::Colours::black, 0.0f,
                                                 (float) getHeight(), false));
        g.fillRect (0.0f, top, (float) getWidth(), 56.0f);
    }
}

void AssetPage::DescriptionBox::HitTest (juce::Point<int> p)
{
    int link = text.LinkAt (p.toFloat());
    int row = -1;
    // Links inside the text win over rows. The test against RowsTop has to precede the division,
    // which rounds towards zero and would count a point just above the rows as row 0. With rows
    // from 88, a y of 120 gives 32 / 26 = 1. The icon belongs to the row, the empty space right of
    // the text does not.
    if (link < 0 && ! links.empty() && p.y >= RowsTop())
    {
        const int index = (p.y - RowsTop()) / kRowLine;
        if (index < (int) links.size() && (float) p.x <= 28.0f + links[(size_t) index].block->GetNaturalWidth())
            row = index;
    }
    link = juce::jmax (-1, link);
    // Mouse moves within the same link or row end here and cause no repaint.
    if (link == hoveredLink && row == hoveredRow)
        return;
    hoveredLink = link;
    hoveredRow = row;
    setMouseCursor (link >= 0 || row >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    repaint();
}

void AssetPage::DescriptionBox::mouseMove (const juce::MouseEvent& e)
{
    HitTest (e.getPosition());
}

void AssetPage::DescriptionBox::mouseExit (const juce::MouseEvent&)
{
    hoveredLink = hoveredRow = -1;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    repaint();
}

void AssetPage::DescriptionBox::mouseUp (const juce::MouseEvent& e)
{
    // The pointer may have moved during a drag without a mouseMove, so the hover state is
    // refreshed before it is used, even when the drag then opens nothing.
    HitTest (e.getPosition());
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    if (hoveredLink >= 0)
        OpenLink (text.LinkUrl (hoveredLink));
    else if (hoveredRow >= 0)
        OpenLink (links[(size_t) hoveredRow].url);
}

juce::String AssetPage::DescriptionBox::getTooltip()
{
    return juce::isPositiveAndBelow (hoveredRow, (int) links.size()) ? links[(size_t) hoveredRow].url : juce::String();
}
} // namespace t3b
