/*
 * Draws one tone as a table row and turns mouse and keyboard input into callbacks. resized() lays
 * out the title and creator text that paint() later draws, so it has to run again whenever the
 * column table changes. Mouse moves go through Track, which keeps the link and thumbnail hover
 * states; clicks either open the web link or call onClick. The row works on its own copy of the
 * tone.
 */
#include "t3b/ResultRow.h"

#include "t3b/GearStyles.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ListParts.h"
#include "t3b/ResultColumns.h"

#include <cmath>

namespace t3b
{
namespace
{
juce::String CreatorName (const t3k::UserSummary& user)
{
    return user.display_name.isNotEmpty() ? user.display_name : user.username;
}

// Left edge that centres a label's pill in its column: a 60-pixel pill in the normal Type column
// starts at 720 + 65 - 30 = 755. The padding of 10 and font size of 14 must match those paint()
// passes when drawing the pills.
int CentredPillX (const RESULT_COLUMN& column, const juce::String& label)
{
    return column.x + column.width / 2 - PillWidth (label, 10, 14.0f) / 2;
}
} // namespace

ResultRow::ResultRow (const t3k::Tone& tone) : m_tone (tone)
{
    setTitle (tone.title);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    m_thumbnail.cornerRadius = 6.0f;
    m_avatar.circular = true;
    // Hover and clicks belong to the row, which tracks the thumbnail itself.
    m_thumbnail.setInterceptsMouseClicks (false, false);
    m_avatar.setInterceptsMouseClicks (false, false);
    m_verifiedMark.setInterceptsMouseClicks (false, false);
    m_thumbnail.SetUrl (tone.images.isEmpty() ? juce::String() : tone.images[0]);
    m_avatar.SetUrl (tone.user.avatar_url);
    addAndMakeVisible (m_thumbnail);
    addAndMakeVisible (m_avatar);
    addChildComponent (m_verifiedMark);
    m_verifiedMark.setVisible (tone.user.is_verified);
}

void ResultRow::SetOwnMode (bool ownMode)
{
    if (ownMode == m_ownMode)
        return;
    m_ownMode = ownMode;
    // The link may have just vanished, so its hover state must not survive the switch.
    m_linkHovered = false;
    // The columns move while the row's size stays the same, so JUCE would not call this by itself.
    resized();
    repaint();
}

void ResultRow::SetLast (bool isLast)
{
    if (isLast == m_isLast)
        return;
    m_isLast = isLast;
    repaint();
}

bool ResultRow::HasLink() const
{
    return m_ownMode && m_tone.url.isNotEmpty();
}

juce::Rectangle<int> ResultRow::GetLinkArea() const
{
    // Centred on x 1188, the middle of the "TONE3000" column (1138 + 100 / 2). It is a fixed area;
    // HasLink decides whether it is live.
    return { 1170, getHeight() / 2 - 18, 36, 36 };
}

bool ResultRow::IsInLink (juce::Point<int> point) const
{
    return HasLink() && GetLinkArea().contains (point);
}

void ResultRow::SetThumbHover (bool hovered)
{
    // Reports changes only, so onHover gets one call on entering the thumbnail and one on leaving
    // it, not one per mouse move.
    if (hovered == m_thumbHovered)
        return;
    m_thumbHovered = hovered;
    if (onHover)
        onHover (this, hovered);
}

void ResultRow::resized()
{
    const int h = getHeight();
    const auto& columns = ToneColumns (m_ownMode);
    const auto name = TextSpan (columns[COL_NAME]);
    const auto creator = TextSpan (columns[COL_CREATOR]);
    m_thumbnail.setBounds (12, (h - 48) / 2, 53, 48);
    m_titleBlock.SetText (m_tone.title, MakeFont (16.0f, FONT_BOLD), juce::Colour (colours::strongText), 2, false,
                          (float) name.getLength(), 20.0f);
    m_avatar.setBounds (creator.getStart(), (h - 34) / 2, 34, 34);
    // The text starts 43 pixels into the span, after the avatar. A verified creator gives up 25
    // more for the mark: in the normal layout the span is 176 wide, leaving 133 or 108 for text.
    // The minimum of 1 matters because TextBlock takes a width of 0 as "do not wrap".
    const bool verified = m_tone.user.is_verified;
    m_creatorBlock.SetText (CreatorName (m_tone.user), MakeFont (15.0f), juce::Colour (0xffcfcfcf), 1, false,
                            (float) juce::jmax (1, creator.getLength() - (verified ? 68 : 43)), 20.0f);
    // Follows the laid-out text, so it needs the SetText call above to have run first.
    m_verifiedMark.setTopLeftPosition (creator.getStart() + (int) std::ceil (m_creatorBlock.GetNaturalWidth()) + 50,
                                       (h - 18) / 2);
}

void ResultRow::paint (juce::Graphics& g)
{
    const int h = getHeight();
    const bool focused = hasKeyboardFocus (false);
    PaintRowBackground (g, getLocalBounds(), m_hovered || focused, m_isLast);
    const auto& columns = ToneColumns (m_ownMode);
    // Centres the title by its line count: at height 56, two lines start at y 8 and one line at y
    // 18. The x of 90 is where the name column's text span starts in both tables.
    m_titleBlock.Draw (g, -1, 90.0f, (float) h / 2.0f - (float) m_titleBlock.GetTotalLines() * 20.0f / 2.0f);
    m_creatorBlock.Draw (g, -1, (float) TextSpan (columns[COL_CREATOR]).getStart() + 43.0f, (float) h / 2.0f - 10.0f);

    DrawGearPill (g, CentredPillX (columns[COL_TYPE], GearLabel (m_tone.gear)), m_tone.gear, 24, 10, h / 2, 14.0f);
    DrawFormatPill (g, CentredPillX (columns[COL_FORMAT], FormatLabel (m_tone.format)), m_tone.format, 24, 10, h / 2,
                    14.0f);

    const auto font = MakeFont (15.0f);
    // Tones of format "ir" show their IR count in the Models column.
    const int models = m_tone.format == "ir" ? m_tone.irs_count : m_tone.models_count;
    const std::pair<int, int> counts[] { { COL_MODELS, models },
                                         { COL_DOWNLOADS, m_tone.downloads_count },
                                         { COL_FAVORITES, m_tone.favorites_count } };
    for (const auto& [column, count] : counts)
        DrawText (g, FormatCount (count), font, juce::Colour (colours::bodyText),
                  { columns[(size_t) column].x, 0, columns[(size_t) column].width, h }, juce::Justification::centred);

    if (HasLink())
        DrawAsset (g, "open-link", { 1180.0f, (float) h / 2.0f - 10.0f, 16.0f, 20.0f }, juce::Colours::white,
                   m_linkHovered ? 1.0f : 0.5f);
    if (focused)
    {
        g.setColour (juce::Colour (colours::focusRing));
        g.drawRect (getLocalBounds(), 1);
    }
}

void ResultRow::Track (juce::Point<int> position)
{
    const bool inLink = IsInLink (position);
    if (inLink != m_linkHovered)
    {
        m_linkHovered = inLink;
        // Only the icon's opacity changes, so the rest of the row is left alone.
        repaint (GetLinkArea());
    }
    SetThumbHover (m_thumbnail.getBounds().contains (position));
}

void ResultRow::mouseEnter (const juce::MouseEvent& e)
{
    m_hovered = true;
    Track (e.getPosition());
    repaint();
}

void ResultRow::mouseMove (const juce::MouseEvent& e)
{
    Track (e.getPosition());
}

void ResultRow::mouseExit (const juce::MouseEvent&)
{
    m_hovered = false;
    m_linkHovered = false;
    // Goes through the setter so that the owner hears that the hover ended.
    SetThumbHover (false);
    repaint();
}

void ResultRow::mouseUp (const juce::MouseEvent& e)
{
    // A press that turned into a drag does not count as a click.
    if (! e.mouseWasClicked() || e.mods.isRightButtonDown())
        return;
    // A click on the link opens the web page and does not also call onClick.
    if (IsInLink (e.getPosition()))
        OpenLink (m_tone.url);
    else if (onClick)
        onClick (this);
}

bool ResultRow::keyPressed (const juce::KeyPress& key)
{
    // Other keys return false so that parent components can handle them. Return and space call
    // onClick, never the link.
    if (key != juce::KeyPress::returnKey && key != juce::KeyPress::spaceKey)
        return false;
    if (onClick)
        onClick (this);
    return true;
}

juce::String ResultRow::TooltipAt (juce::Point<int> at) const
{
    const auto name = TextSpan (ToneColumns (m_ownMode)[COL_NAME]);
    // Covers the whole row height, not just the text; in the normal layout x runs from 90 up to,
    // but not including, 508.
    if (at.x >= name.getStart() && at.x < name.getEnd() && at.y >= 0 && at.y < getHeight())
        return m_tone.title;
    if (IsInLink (at))
        return "View on TONE3000";
    return {};
}
} // namespace t3b
