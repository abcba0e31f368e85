/*
 * Draws one pill and computes the width it wants; choosing is left to the group that owns it. The
 * toggle state means selected and the focus flag means ringed, and both are set from outside.
 */
#include "t3b/Chip.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace t3b
{
namespace
{
const char* const kNotAvailable = "Not available yet";

juce::Font ChipFont()
{
    return MakeFont (16.0f);
}
} // namespace

Chip::Chip (const juce::String& label, const char* asset, juce::Colour dotColour, bool hasDot, bool available)
    : juce::Button (label),
      m_asset (asset != nullptr ? juce::String (asset) : juce::String()),
      m_colour (dotColour),
      m_hasDot (hasDot),
      m_available (available)
{
    setButtonText (label);
    setTitle (label);
    // The group takes the keyboard focus for all its chips and passes the ring on through
    // SetFocused.
    setWantsKeyboardFocus (false);
    // A click must not flip the state by itself, or clicking the selected chip would leave the
    // group with none shown as selected.
    setClickingTogglesState (false);
    if (available)
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
    else
    {
        setTooltip (kNotAvailable);
        setDescription (kNotAvailable);
    }
}

int Chip::GetPreferredWidth() const
{
    // 54 is the text start of 38 after the dot plus 16 at the right, and 32 is 16 at each side. A
    // label 60 wide gives 114 with a dot and 92 without.
    return TextWidth (ChipFont(), getButtonText()) + (m_hasDot ? 54 : 32);
}

void Chip::SetFocused (bool focused)
{
    m_focused = focused;
    repaint();
}

void Chip::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool hover = highlighted || down;
    const int w = getWidth(), h = getHeight();
    const juce::Rectangle<float> r (0.5f, 0.5f, (float) juce::jmax (0, w - 1), (float) juce::jmax (0, h - 1));
    const float corner = r.getHeight() / 2.0f;
    const bool on = getToggleState();
    // The layer fades fill, dot and label as one picture. It needs the matching
    // endTransparencyLayer below under the same condition; the focus ring comes after that and
    // keeps its full strength.
    if (! m_available)
        g.beginTransparencyLayer (0.45f);
    if (on)
    {
        g.setColour (juce::Colour (0xffcfcfcf));
        g.drawRoundedRectangle (r, corner, 1.0f);
    }
    else
    {
        g.setColour (juce::Colour (hover && m_available ? 0xff353535 : 0xff2c2c2c));
        g.fillRoundedRectangle (r, corner);
    }
    int x = 16;
    if (m_hasDot)
    {
        // In a 40-pixel chip the dot starts at 9, and the 13-pixel asset sits 4.5 further in,
        // which centres it in the 22-pixel dot.
        const float top = (float) (h - 22) / 2.0f;
        g.setColour (m_colour);
        g.fillEllipse (8.0f, top, 22.0f, 22.0f);
        if (m_asset.isNotEmpty())
            DrawAsset (g, m_asset, { 12.5f, top + 4.5f, 13.0f, 13.0f }, juce::Colour (0xff141414), 1.0f);
        x = 38;
    }
    DrawText (g, getButtonText(), ChipFont(), juce::Colour (on ? 0xffffffff : 0xffdddddd), { x, 0, w - x, h },
              juce::Justification::centredLeft);
    if (! m_available)
        g.endTransparencyLayer();
    if (m_focused)
    {
        g.setColour (juce::Colour (colours::focusRing));
        g.drawRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, w - 2), (float) juce::jmax (0, h - 2), corner, 2.0f);
    }
}
} // namespace t3b
