/*
 * Draws the header's four kinds of button and keeps the state their look depends on. Each
 * paintButton works from the current size and flags, so a button holds no cached drawing. The
 * account button alone has a child and a layout step: SetAccount stores the name, then resized
 * fits the label to the width left beside the avatar and chevron. The open and menuOpen flags are
 * plain fields, so whoever changes one must also trigger a repaint.
 */
#include "t3b/NavButtons.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

#include <cmath>

namespace t3b
{
namespace
{
constexpr float kNoLimit = 100000.0f;

void DrawFocusRect (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (colours::focusRing));
    g.drawRect (area, 1);
}

// The flip maps y to 2 * centreY - y, which mirrors the icon in place: in an area from 17 to 31
// the centre is 24, so 17 becomes 48 - 17 = 31. The saved state keeps the transform from reaching
// later drawing.
void DrawChevron (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, bool mirrored)
{
    if (! mirrored)
    {
        DrawIcon (g, CHEVRON_DOWN, colour, area, false);
        return;
    }
    const juce::Graphics::ScopedSaveState state (g);
    g.addTransform (juce::AffineTransform::verticalFlip (area.getCentreY() * 2.0f));
    DrawIcon (g, CHEVRON_DOWN, colour, area, false);
}
} // namespace

Nav::TabButton::TabButton (const juce::String& label) : juce::Button (label)
{
    setButtonText (label);
    setTitle (label);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void Nav::TabButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool lit = getToggleState() || highlighted || down;
    DrawText (g, getButtonText(), MakeFont (18.0f), juce::Colour (lit ? 0xfff2f2f2 : 0xffbdbdbd), getLocalBounds(),
              juce::Justification::centred);
    if (hasKeyboardFocus (false))
        DrawFocusRect (g, { 3, 3, juce::jmax (0, getWidth() - 6), juce::jmax (0, getHeight() - 6) });
}

Nav::BackButton::BackButton() : juce::Button ("BACK")
{
    setTitle ("Back to search results");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

juce::Font Nav::BackButton::GetFont()
{
    // The kerning factor is a share of the font height, so 0.03125 at 16 adds half a pixel per
    // letter. Measuring and painting must share this font, or the arrow and underline drift from
    // the word.
    return MakeFont (16.0f, FONT_BOLD).withExtraKerningFactor (0.03125f);
}

void Nav::BackButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool hover = highlighted || down;
    const auto colour = juce::Colour (hover ? colours::accentHover : colours::accent);
    const auto font = GetFont();
    const int w = getWidth(), h = getHeight();
    const int k = TextWidth (font, "BACK");
    // Laid out from the right edge: with w = 100 and k = 44 the arrow spans 33 to 49, a gap of 6
    // follows, and the word runs from 55 to 99. The button needs at least k + 23 pixels.
    DrawIcon (g, ARROW_LEFT, colour, { (float) (w - k - 23), (float) (h - 16) / 2.0f, 16.0f, 16.0f }, false);
    DrawText (g, "BACK", font, colour, { w - k - 1, 0, k + 1, h }, juce::Justification::centredLeft);
    if (hover)
    {
        g.setColour (colour);
        g.fillRect ((float) (w - k - 1), (float) h / 2.0f + font.getAscent() / 2.0f + 2.0f, (float) k, 1.0f);
    }
    if (hasKeyboardFocus (false))
        DrawFocusRect (g, getLocalBounds());
}

Nav::SortBox::SortBox() : juce::Button ("Sort By")
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void Nav::SortBox::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const int w = getWidth(), h = getHeight();
    const auto r = juce::Rectangle<float> (0.5f, 0.5f, (float) juce::jmax (0, w - 1), (float) juce::jmax (0, h - 1));
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (r, 8.0f);
    g.setColour (juce::Colour (highlighted || down || open ? 0xff6a6a6a : 0xff4a4a4a));
    g.drawRoundedRectangle (r, 8.0f, 1.0f);
    // The text gives up 54 pixels: 16 on the left and 38 on the right for the chevron. At a width
    // of 230 it ends at 192 and the chevron starts at 200.
    DrawText (g, getButtonText(), MakeFont (16.0f), juce::Colour (colours::strongText), { 16, 0, juce::jmax (0, w - 54), h },
              juce::Justification::centredLeft);
    DrawChevron (g, { (float) (w - 30), (float) (h - 14) / 2.0f, 14.0f, 14.0f }, juce::Colour (colours::strongText), open);
    if (hasKeyboardFocus (false))
    {
        g.setColour (juce::Colour (colours::focusRing));
        g.drawRoundedRectangle (r, 8.0f, 1.0f);
    }
}

Nav::AccountButton::AccountButton() : juce::Button ("Account")
{
    setTitle ("Sign in to TONE3000");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    m_avatar.circular = true;
    // Lets clicks and hover on the avatar reach the button beneath it.
    m_avatar.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (m_avatar);
    SetLabel (kNoLimit);
}

void Nav::AccountButton::SetLabel (float width)
{
    m_label.SetText (m_name, MakeFont (17.0f), juce::Colour (colours::strongText), 1, false, width, 22.0f);
}

void Nav::AccountButton::SetAccount (bool signedIn, const juce::String& name, const juce::String& avatarUrl)
{
    m_signedIn = signedIn;
    m_name = signedIn ? name : juce::String ("Sign in");
    setTitle (signedIn ? "Account: " + name : juce::String ("Sign in to TONE3000"));
    m_avatar.SetUrl (signedIn ? avatarUrl : juce::String());
    SetLabel (kNoLimit);
    // Called directly because the bounds may not change with the account, and the label must still
    // be cut to the current width.
    resized();
    repaint();
}

int Nav::AccountButton::GetWantedWidth() const
{
    // Measured on one line without a limit, whatever width it was last laid out in.
    TextBlock natural;
    natural.SetText (m_name, MakeFont (17.0f), juce::Colour (colours::strongText), 1, false, kNoLimit, 22.0f);
    // Mirrors the subtraction in resized: a signed-in name 100.4 wide gives 101 + 37 + 24 = 162,
    // and 162 - 61 leaves 101 for the label. Rounding up keeps the name from being cut by a
    // fraction.
    return juce::jmin ((int) std::ceil (natural.GetNaturalWidth()), 260) + 37 + (m_signedIn ? 24 : 0);
}

void Nav::AccountButton::resized()
{
    const int w = getWidth(), h = getHeight();
    m_avatar.setBounds (0, (h - 28) / 2, 28, 28);
    // 37 is the 28 pixel avatar plus a gap of 9; 61 adds the 24 for the chevron. The floor of 1
    // covers a button not yet sized.
    SetLabel ((float) juce::jmax (1, w - (m_signedIn ? 61 : 37)));
}

void Nav::AccountButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const int w = getWidth(), h = getHeight();
    m_label.Draw (g, -1, 37.0f, (float) (h - 22) / 2.0f);
    if (m_signedIn)
        DrawChevron (g, { (float) (w - 12), (float) (h - 12) / 2.0f, 12.0f, 12.0f },
                     juce::Colour (highlighted || down ? 0xffffffff : 0xffcfcfcf), menuOpen);
    if (hasKeyboardFocus (false))
        DrawFocusRect (g, getLocalBounds());
}
} // namespace t3b
