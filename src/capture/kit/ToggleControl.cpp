/*
 * Draws a radio or check box with a title, description and icon, and a small question mark that
 * carries a tooltip. paintButton lays out marker, icon and text from left to right, and the text
 * gets the width that is left. GetIdealWidth adds up the same sizes as separate numbers, so a
 * change to one must be made in the other. The public fields are read when painting, and assigning
 * them doesn't repaint by itself.
 */
#include "capture/kit/ToggleControl.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitDrawing.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace ncu
{
ToggleControl::ToggleControl (const juce::String& title, KIND kindToUse) : juce::Button (title), kind (kindToUse)
{
    setButtonText (title);
    // A click flips the state for both kinds; kind changes only the drawing.
    setClickingTogglesState (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

// Keeps the pointer, not a copy, so the text must outlive the control. Null means no icon.
void ToggleControl::SetIcon (const char* asset, juce::Colour colour)
{
    m_icon = asset;
    m_iconColour = colour;
    repaint();
}

int ToggleControl::GetIdealWidth() const
{
    // Measured in bold, since a selected radio's title turns bold and must still fit.
    const int titleWidth = t3b::TextWidth (MakeFont (1, compact ? 13.0f : 17.0f), getButtonText());
    const int descriptionWidth = t3b::TextWidth (MakeFont (0, 14.0f), description);
    // Marker plus 8 gap (14 + 8 or 18 + 8), and 26 + 8 for an icon: a full-size title 100 wide
    // with an icon needs 160.
    return (compact ? 22 : 26) + juce::jmax (titleWidth, descriptionWidth) + (m_icon != nullptr ? 34 : 0);
}

void ToggleControl::enablementChanged()
{
    setAlpha (isEnabled() ? 1.0f : 0.35f);
}

void ToggleControl::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const int w = getWidth(), h = getHeight();
    const float s = compact ? 14.0f : 18.0f;
    const float titleSize = compact ? 13.0f : 17.0f;
    const juce::Colour titleColour (compact ? 0xffa0a0a0 : 0xffcccccc);
    const juce::Colour border (compact ? 0xff666666 : 0xff888888);
    const float thickness = compact ? 1.5f : 2.0f;
    const juce::Colour amber (0xfff2b200);
    const bool on = getToggleState();

    // With a description the marker centres on the first 22 pixels, beside the title. At h = 40 an
    // 18 pixel box then sits at y 2, otherwise at y 11.
    const float firstLine = description.isEmpty() ? (float) h : (float) juce::jmin (h, 22);
    const juce::Rectangle<float> box ((juce::jmin (s, (float) w) - s) / 2.0f, (firstLine - s) / 2.0f, s, s);

    if (kind == CHECK)
    {
        const float radius = compact ? 3.0f : 4.0f;
        if (on)
        {
            g.setColour (amber);
            g.fillRoundedRectangle (box, radius);
            const auto inset = box.reduced (0.22f * s);
            DrawCheck (g, juce::Colour (0xff111111), inset.getX(), inset.getY(), inset.getWidth(), inset.getHeight(),
                       compact ? 1.8f : 2.2f);
        }
        else
        {
            g.setColour (border);
            g.drawRoundedRectangle (box.reduced (1.0f), radius, thickness);
        }
    }
    else
    {
        g.setColour (on ? amber : border);
        g.drawEllipse (box.reduced (1.0f), thickness);
        if (on)
        {
            // The dot is inset by 5 on each side: 8 across at full size, 4 when compact.
            const float d = juce::jmax (s - 10.0f, 0.0f);
            g.fillEllipse (box.getX() + 5.0f, box.getY() + 5.0f, d, d);
        }
    }

    const int side = (int) juce::jmin (s, (float) w);
    // The gap shrinks before the text width would go negative: w = 22 with an 18 pixel marker
    // leaves a gap of 4 and no text.
    int textLeft = side + juce::jmin (w - side, 8);
    if (m_icon != nullptr)
    {
        const float top = ((float) h - 26.0f) / 2.0f;
        g.setColour (m_iconColour);
        g.fillEllipse ((float) textLeft, top, 26.0f, 26.0f);
        t3b::DrawAsset (g, m_icon, { (float) textLeft + 4.0f, top + 4.0f, 18.0f, 18.0f }, juce::Colour (0xff141414),
                        1.0f);
        textLeft += 26 + juce::jmin (juce::jmax (w - textLeft - 26, 0), 8);
    }
    const int textWidth = juce::jmax (w - textLeft, 0);

    // A ticked check box keeps its plain title, as its filled box shows the state. For a selected
    // radio, white wins over the hover colour.
    const bool boldTitle = kind == RADIO && on;
    juce::Colour colour = titleColour;
    if (boldTitle)
        colour = juce::Colours::white;
    else if (highlighted && isEnabled())
        colour = juce::Colour (compact ? 0xffcccccc : 0xffe6e6e6);
    const auto titleFont = MakeFont (boldTitle ? 1 : 0, titleSize);
    if (description.isEmpty())
    {
        t3b::DrawText (g, getButtonText(), titleFont, colour, { textLeft, 0, textWidth, h },
                       juce::Justification::centredLeft);
        return;
    }
    t3b::DrawText (g, getButtonText(), titleFont, colour, { textLeft, 0, textWidth, juce::jmin (h, 22) },
                   juce::Justification::centredLeft);
    // The description takes what is left below 22, at most 18: all of it at h = 40, 8 at h = 30,
    // nothing at 22 or less.
    t3b::DrawText (g, description, MakeFont (0, 14.0f), juce::Colour (0xff999999),
                   { textLeft, 22, textWidth, juce::jmin (juce::jmax (h - 22, 0), 18) }, juce::Justification::centredLeft);
}

HelpTip::HelpTip (const juce::String& text)
{
    SetTip (*this, text);
    setSize (16, 16);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void HelpTip::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void HelpTip::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void HelpTip::paint (juce::Graphics& g)
{
    // The circle stays 16 across and centred even if the owner gives the component larger bounds.
    const auto square = getLocalBounds().withSizeKeepingCentre (16, 16).toFloat();
    g.setColour (juce::Colour (hovered ? 0xffdddddd : 0xff777777));
    g.drawEllipse (square.getX() + 0.5f, square.getY() + 0.5f, 15.0f, 15.0f, 1.0f);
    g.setColour (juce::Colour (hovered ? 0xffffffff : 0xffaaaaaa));
    g.setFont (MakeFont (1, 11.0f));
    g.drawText ("?", square, juce::Justification::centred, false);
}
} // namespace ncu
