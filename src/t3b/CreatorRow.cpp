/*
 * Shows one creator as a clickable list row: avatar, name with an optional verified mark, handle
 * and four counts. The constructor sets what depends on the user alone, resized lays out the name
 * and places the children from the row's height, and paint draws the rest. Mouse clicks, Return
 * and Space all end in onClick with the row itself.
 */
#include "t3b/CreatorRow.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/ListParts.h"
#include "t3b/ResultColumns.h"

#include <cmath>

namespace t3b
{
CreatorRow::CreatorRow (const t3k::PublicUser& user) : m_user (user)
{
    // The title is also the name that resized lays out, so the fallback to the user name applies
    // to both.
    setTitle (user.display_name.isNotEmpty() ? user.display_name : user.username);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    m_avatar.circular = true;
    // Without this the avatar and the mark would take the clicks and hover meant for the row.
    m_avatar.setInterceptsMouseClicks (false, false);
    m_verifiedMark.setInterceptsMouseClicks (false, false);
    m_avatar.SetUrl (user.avatar_url);
    addAndMakeVisible (m_avatar);
    addChildComponent (m_verifiedMark);
    m_verifiedMark.setVisible (user.is_verified);
}

void CreatorRow::SetLast (bool isLast)
{
    if (isLast == m_isLast)
        return;
    m_isLast = isLast;
    repaint();
}

void CreatorRow::resized()
{
    const int h = getHeight();
    m_avatar.setBounds (12, (h - 40) / 2, 40, 40);
    // A verified name gets 25 pixels less, which leaves room for the mark behind it.
    m_nameBlock.SetText (getTitle(), MakeFont (16.0f, FONT_BOLD), juce::Colour (colours::strongText), 1, false,
                         m_user.is_verified ? 657.0f : 682.0f, 20.0f);
    // Needs the layout just made. 91 is the name's left edge of 84 plus a gap of 7: a name 100.4
    // wide puts the mark at 101 + 91 = 192.
    m_verifiedMark.setTopLeftPosition ((int) std::ceil (m_nameBlock.GetNaturalWidth()) + 91, h / 2 - 19);
}

void CreatorRow::paint (juce::Graphics& g)
{
    const int h = getHeight();
    const bool focused = hasKeyboardFocus (false);
    PaintRowBackground (g, getLocalBounds(), m_hovered || focused, m_isLast);
    m_nameBlock.Draw (g, -1, 84.0f, (float) h / 2.0f - 20.0f);
    DrawText (g, "@" + m_user.username, MakeFont (14.0f), juce::Colour (colours::mutedText), { 84, h / 2 + 2, 682, 18 },
              juce::Justification::centredLeft);
    const auto& columns = CreatorColumns();
    // The order has to match columns 2 to 5 of CreatorColumns, as count i is drawn in column i +
    // 2.
    const int counts[] { m_user.tones_count, m_user.models_count, m_user.downloads_count, m_user.favorites_count };
    const auto font = MakeFont (15.0f);
    for (size_t i = 0; i < 4; ++i)
    {
        const auto span = TextSpan (columns[i + 2]);
        DrawText (g, FormatCount (counts[i]), font, juce::Colour (colours::bodyText),
                  { span.getStart(), 0, span.getLength(), h }, juce::Justification::centred);
    }
    if (focused)
    {
        g.setColour (juce::Colour (colours::focusRing));
        g.drawRect (getLocalBounds(), 1);
    }
}

void CreatorRow::mouseEnter (const juce::MouseEvent&)
{
    m_hovered = true;
    repaint();
}

void CreatorRow::mouseExit (const juce::MouseEvent&)
{
    m_hovered = false;
    repaint();
}

void CreatorRow::mouseUp (const juce::MouseEvent& e)
{
    // mouseWasClicked is false after a real drag, so dragging across the row does not open it.
    if (e.mouseWasClicked() && ! e.mods.isRightButtonDown() && onClick)
        onClick (this);
}

bool CreatorRow::keyPressed (const juce::KeyPress& key)
{
    // Other keys go back to JUCE, which offers them to the parent components.
    if (key != juce::KeyPress::returnKey && key != juce::KeyPress::spaceKey)
        return false;
    if (onClick)
        onClick (this);
    return true;
}
} // namespace t3b
