/*
 * Shows a user as an avatar, a name and, for verified users, a tick. setUser copies what is needed
 * and decides whether the avatar child is visible; paint reads that visibility to know whether it
 * must draw a circle with the name's initial instead. The name gives way first when room is short.
 */
#include "ui/CreatorBadge.h"

#include "ui/Kit.h"

namespace ui
{
CreatorBadge::CreatorBadge()
{
    avatar.thumbnail = 1;
    // Added hidden, so until setUser brings an image address the initial is drawn.
    addChildComponent (avatar);
}

void CreatorBadge::setUser (const t3k::UserSummary& user, bool isLarge)
{
    id = user.id;
    username = user.username;
    displayName = user.display_name;
    avatarUrl = user.avatar_url;
    profileUrl = user.url;
    verified = user.is_verified;
    large = isLarge;
    avatar.circular = true;
    avatar.repaint();
    avatar.setUrl (avatarUrl);
    avatar.setVisible (avatarUrl.isNotEmpty());
    // The size may be unchanged, in which case JUCE would not call this itself.
    resized();
    repaint();
}

void CreatorBadge::resized()
{
    const int d = avatarDiameter();
    avatar.setBounds (0, (getHeight() - d) / 2, d, d);
}

void CreatorBadge::paint (juce::Graphics& g)
{
    const auto& p = palette();
    const int w = getWidth(), h = getHeight();
    const int d = avatarDiameter();
    const int a = juce::jmin (w, d);
    const int r = w - a;
    // The gap shrinks with the room beside the avatar, so r - gap cannot fall below zero while the
    // badge is at least as wide as `a`.
    const int gap = juce::jmin (r, large ? 10 : 6);
    const auto name = shownName();
    if (! avatar.isVisible())
    {
        const juce::Rectangle<float> circle ((float) ((a - d) / 2), (float) ((h - d) / 2), (float) d, (float) d);
        g.setColour (p.raised);
        g.fillEllipse (circle);
        g.setColour (p.border);
        g.drawEllipse (circle.reduced (0.5f), 1.0f);
        g.setColour (p.textMuted);
        g.setFont (makeFont (large ? 12.0f : 10.0f, bold));
        g.drawText (name.substring (0, 1).toUpperCase(), juce::Rectangle<int> (0, 0, a, h), juce::Justification::centred, false);
    }
    const auto font = large ? makeFont (15.0f, bold) : makeFont (12.0f);
    int nameWidth = juce::jmin (r - gap, iconTextWidth (font, name));
    // Keeps 20 px for the tick: 5 px of space and a 14 px disc, with 1 to spare. At w = 200, d =
    // 30 and large, a long name gets 170 - 10 - 20 = 140 px, ends at 180, and the disc spans 185
    // to 199.
    if (verified)
        nameWidth = juce::jmin (nameWidth, r - gap - 20);
    nameWidth = juce::jmax (0, nameWidth);
    const int nameX = a + gap;
    g.setColour (large ? p.text : p.textMuted);
    g.setFont (font);
    g.drawText (name, juce::Rectangle<int> (nameX, 0, nameWidth, h), juce::Justification::centredLeft, true);
    // In a badge so narrow that the name is already down to zero width, the tick is left out.
    if (verified && w - (nameX + nameWidth) >= 18)
    {
        const float cx = (float) (nameX + nameWidth + 5);
        const float cy = (float) ((h - 14) / 2);
        g.setColour (p.accent);
        g.fillEllipse (cx, cy, 14.0f, 14.0f);
        juce::Path tick;
        tick.startNewSubPath (cx + 3.5f, cy + 7.0f);
        tick.lineTo (cx + 6.0f, cy + 10.0f);
        tick.lineTo (cx + 10.5f, cy + 4.0f);
        g.setColour (juce::Colours::white);
        g.strokePath (tick, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
} // namespace ui
