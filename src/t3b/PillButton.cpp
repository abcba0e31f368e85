/*
 * Paints a rounded button with text, an icon or both, centred as one group. The variant picks a
 * row of colours and also decides whether the button is enabled; optional overrides then replace
 * single colours, and keyboard focus has the last word on the border. GetIdealWidth and
 * paintButton add up the same text, icon and gap widths, so a change to one must be made in the
 * other.
 */
#include "t3b/PillButton.h"

#include "t3b/KitText.h"

namespace t3b
{
namespace
{
struct PILL_COLOURS
{
    juce::uint32 fill, border, text, icon;
};

// Normal and hover per variant.
const PILL_COLOURS kPillColours[4][2] = {
    { { 0xff141414, 0xff3a3a3a, 0xffe6e6e6, 0xffe6e6e6 }, { 0xff1f1f1f, 0xff555555, 0xffffffff, 0xffffffff } },
    { { 0xff0d1b2e, 0xff24426a, 0xffdbe8f7, 0xffdbe8f7 }, { 0xff132640, 0xff2e5584, 0xffdbe8f7, 0xffdbe8f7 } },
    { { 0xff141414, 0xff333333, 0xff7a7a7a, 0xff7a7a7a }, { 0xff141414, 0xff333333, 0xff7a7a7a, 0xff7a7a7a } },
    { { 0xff1a1a1a, 0xff3a3a3a, 0xfff2f2f2, 0xff0099cc }, { 0xff232323, 0xff5a5a5a, 0xffffffff, 0xff0099cc } },
};
} // namespace

PillButton::PillButton (const juce::String& text, int variant, int icon, bool iconTrailing)
    : juce::Button (text), m_variant (variant), m_icon (icon), m_iconTrailing (iconTrailing)
{
    setButtonText (text);
    setTitle (text);
    setWantsKeyboardFocus (true);
    SetVariant (variant);
}

void PillButton::SetVariant (int variant)
{
    m_variant = variant;
    // Overwrites any earlier setEnabled call: choosing a variant other than DISABLED enables the
    // button again.
    setEnabled (variant != DISABLED);
    setMouseCursor (variant == DISABLED ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

// Only repaints. These values feed GetIdealWidth, so the owner has to lay the button out again if
// its width should follow.
void PillButton::SetMetrics (int fontStyle, int sideMargin, int iconSize, float fontSize, float cornerRadius)
{
    m_fontStyle = fontStyle;
    m_sideMargin = sideMargin;
    m_iconSize = iconSize;
    m_fontSize = fontSize;
    m_cornerRadius = cornerRadius;
    repaint();
}

juce::Font PillButton::GetFont() const
{
    return MakeFont (m_fontSize, m_fontStyle);
}

int PillButton::GetIdealWidth() const
{
    const int tw = TextWidth (GetFont(), getButtonText());
    int width = 2 * m_sideMargin + tw;
    // The gap of 6 counts only when there is text to separate. With margins of 20, text 50 wide
    // and a 16 pixel icon, the result is 40 + 50 + 22 = 112.
    if (m_icon != NONE)
        width += m_iconSize + (tw > 0 ? 6 : 0);
    return width;
}

void PillButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const juce::Rectangle<float> body (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1),
                                       (float) juce::jmax (0, getHeight() - 1));
    const auto font = GetFont();
    const auto text = getButtonText();
    const int tw = TextWidth (font, text);

    const int variant = juce::jlimit (0, 3, m_variant);
    const bool hover = (highlighted || down) && isEnabled();
    const auto& scheme = kPillColours[variant][hover ? 1 : 0];
    juce::Colour fill (scheme.fill), border (scheme.border), textCol (scheme.text), iconCol (scheme.icon);
    // An override applies to the normal and hover states alike, so hovering no longer changes that
    // colour.
    if (fillAndBorder)
        std::tie (fill, border) = *fillAndBorder;
    if (textColour)
        textCol = *textColour;
    if (iconColour)
        iconCol = *iconColour;
    // Must come after the overrides, or a custom border would hide the focus ring.
    if (hasKeyboardFocus (false))
        border = juce::Colour (colours::focusRing);

    g.setColour (fill);
    g.fillRoundedRectangle (body, m_cornerRadius);
    g.setColour (border);
    g.drawRoundedRectangle (body, m_cornerRadius, 1.0f);

    const bool hasIcon = m_icon != NONE;
    const int contentWidth = hasIcon ? tw + m_iconSize + (tw > 0 ? 6 : 0) : tw;
    // At a width of 120 with 72 pixels of content, x = (119 - 72) / 2 + 0.5 = 24. A leading icon
    // then spans 24 to 40 and the text starts at 46; with a trailing icon the text starts at 24
    // and the icon at 80.
    int x = juce::roundToInt ((body.getWidth() - (float) contentWidth) / 2.0f + body.getX());
    const auto iconArea = [&] (int left) {
        return juce::Rectangle<float> ((float) left, body.getCentreY() - (float) m_iconSize / 2.0f, (float) m_iconSize,
                                       (float) m_iconSize);
    };
    if (hasIcon && ! m_iconTrailing)
    {
        DrawIcon (g, m_icon, iconCol, iconArea (x), iconFilled);
        x += m_iconSize + 6;
    }
    if (tw > 0)
    {
        DrawText (g, text, font, textCol, { x, 0, tw + 1, getHeight() }, juce::Justification::centredLeft);
        x += tw + 6;
    }
    if (hasIcon && m_iconTrailing)
        DrawIcon (g, m_icon, iconCol, iconArea (x), iconFilled);
}
} // namespace t3b
