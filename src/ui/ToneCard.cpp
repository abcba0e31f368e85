/*
 * Lays out and paints one tone as a card and reports clicks on it. The cover and the creator badge
 * are child components placed by resized, while the title, pills, statistics and description are
 * painted directly. heightFor, resized and paint walk the same rows separately, so a changed row
 * height must be changed in all three.
 */
#include "ui/ToneCard.h"

#include "t3k/DisplayTexts.h"
#include "ui/Kit.h"

namespace ui
{
namespace
{
constexpr int kInset = 16;
// 16 + 12 + 22 + 32 + 28 + 18 + 16: the card's fixed rows around the cover.
constexpr int kFixedRows = 144;
constexpr int kMaxUnclickableSide = 220;
constexpr int kMaxDescription = 120;
} // namespace

ToneCard::ToneCard (const t3k::Tone& t, bool isClickable) : tone (t), clickable (isClickable)
{
    setMouseCursor (clickable ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    cover.setUrl (tone.images.isEmpty() ? juce::String() : tone.images[0]);
    addAndMakeVisible (cover);
    creator.setUser (tone.user, false);
    addAndMakeVisible (creator);
    // With the children transparent to the mouse, moving onto the cover does not send the card a
    // mouseExit, which would drop its hover border.
    cover.setInterceptsMouseClicks (false, false);
    creator.setInterceptsMouseClicks (false, false);
}

juce::String ToneCard::statsText (const t3k::Tone& t)
{
    return iconDownload + juce::String (t.downloads_count) + separator + iconStar + juce::String (t.favorites_count) + separator
         + t3k::modelCountText (t);
}

int ToneCard::heightFor (const t3k::Tone& t, bool isClickable, int width)
{
    const int inner = width - 2 * kInset;
    const int half = inner / 2;
    // A clickable card 220 px wide has inner 188 and a cover of 94, so it is 94 + 144 = 238 high.
    // An unclickable one 600 px wide caps its cover at 220 and is 364 high, or at most 492 with a
    // description.
    if (isClickable)
        return half + kFixedRows;
    int h = juce::jmin (half, kMaxUnclickableSide) + kFixedRows;
    if (t.description.isNotEmpty())
        h += juce::jmin (textHeight (t.description, makeFont (13.0f), inner), kMaxDescription) + 8;
    return h;
}

void ToneCard::resized()
{
    const int x0 = kInset, y0 = kInset;
    const int cw = juce::jmax (0, getWidth() - 2 * kInset);
    const int ch = juce::jmax (0, getHeight() - 2 * kInset);
    int side = cw / 2;
    if (! clickable)
        side = juce::jmin (side, kMaxUnclickableSide);
    // In a card too low for the cover, the square keeps its size and is centred on the band that
    // is left.
    const int band = juce::jmin (side, ch);
    cover.setBounds (x0 + (cw - side) / 2, y0 + (band - side) / 2, side, side);
    int rest = ch - band;
    // 38 is the 12 px gap, the 22 px title row that paint draws, and 4 px of the 32 px row kept
    // for the badge.
    const int skip = juce::jmin (38, rest);
    rest -= skip;
    creator.setBounds (x0, y0 + band + skip, cw, juce::jmin (20, rest));
}

void ToneCard::paint (juce::Graphics& g)
{
    const auto& p = palette();
    // The half pixel inset puts the 1 px outline on whole pixels inside the bounds.
    const auto r = juce::Rectangle<float> (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1), (float) juce::jmax (0, getHeight() - 1));
    g.setColour (p.surface);
    g.fillRoundedRectangle (r, 12.0f);
    g.setColour (m_hovered && clickable ? p.accent.withAlpha (0.6f) : p.border);
    g.drawRoundedRectangle (r, 12.0f, 1.0f);

    const int x0 = kInset;
    const int cw = juce::jmax (0, getWidth() - 2 * kInset);
    int rest = juce::jmax (0, getHeight() - 2 * kInset);
    const int first = juce::jmin (cover.getHeight() + 12, rest);
    int y = kInset + first;
    rest -= first;
    // Hands out the next strip, cut to what is left: with 30 px remaining, rows of 22, 32 and 28
    // get 22, 8 and 0. Calls that ignore the result just move y down, as for the badge row.
    auto row = [&] (int height) {
        const int taken = juce::jmin (height, rest);
        juce::Rectangle<int> area (x0, y, cw, taken);
        y += taken;
        rest -= taken;
        return area;
    };

    const auto titleRow = row (22);
    g.setColour (p.text);
    g.setFont (makeFont (16.0f, bold));
    g.drawText (tone.title, titleRow, juce::Justification::centredLeft, true);
    row (32);

    const auto pillRow = row (28);
    {
        // Pills that run past the inner width are cut off there; the saved state lifts the clip
        // again for the rows below.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (pillRow);
        int px = pillRow.getX();
        px += drawPill (g, px, pillRow.getY(), t3k::gearLabel (tone.gear), violetPill) + 6;
        px += drawPill (g, px, pillRow.getY(), t3k::formatLabel (tone.format), accentPill) + 6;
        if (tone.is_favorite)
            drawPill (g, px, pillRow.getY(), "Favorited", neutralPill);
    }

    const auto statsRow = row (18);
    g.setColour (p.textFaint);
    g.setFont (makeFont (12.0f));
    drawIconText (g, statsText (tone), statsRow, juce::Justification::centredLeft);

    if (! clickable && tone.description.isNotEmpty())
    {
        row (8);
        // At the height from heightFor, only the measured text height is left here, so a 40 px
        // text gets a 40 px box.
        const auto box = row (kMaxDescription);
        g.setColour (p.textMuted);
        g.setFont (makeFont (13.0f));
        g.drawFittedText (tone.description, box, juce::Justification::topLeft, 6, 1.0f);
    }
}

void ToneCard::mouseEnter (const juce::MouseEvent&)
{
    m_hovered = true;
    repaint();
}

void ToneCard::mouseExit (const juce::MouseEvent&)
{
    m_hovered = false;
    repaint();
}

void ToneCard::mouseUp (const juce::MouseEvent& e)
{
    // JUCE sends mouseUp to the component that was pressed, even when the release is elsewhere.
    // The bounds check keeps a press dragged off the card from counting as a click.
    const auto at = e.getEventRelativeTo (this).position;
    if (clickable && onClick && at.x >= 0.0f && at.y >= 0.0f && at.x < (float) getWidth() && at.y < (float) getHeight())
        onClick (tone);
}
} // namespace ui
