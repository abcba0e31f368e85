/*
 * Draws a button as bare text with an optional triangle after it, and reports the width that
 * drawing takes; both methods measure the label with the same font, so their spacing has to change
 * together.
 */
#include "t3b/TextButton.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace t3b
{
TextButton::TextButton (const juce::String& label, juce::Colour colour, juce::Colour hoverColour, float fontSize)
    : juce::Button (label), m_fontSize (fontSize), m_colour (colour), m_hoverColour (hoverColour)
{
    setButtonText (label);
    setTitle (label);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

int TextButton::GetPreferredWidth() const
{
    // A label 40 wide gives 42, or 60 with the chevron, whose tip ends at 40 + 12 + 4.5 = 56.5.
    return TextWidth (MakeFont (m_fontSize, fontStyle), getButtonText()) + 2 + (chevron ? 18 : 0);
}

void TextButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto colour = highlighted || down ? m_hoverColour : m_colour;
    const auto font = MakeFont (m_fontSize, fontStyle);
    const int t = TextWidth (font, getButtonText());
    DrawText (g, getButtonText(), font, colour, { 0, 0, t + 2, getHeight() }, juce::Justification::centredLeft);
    if (chevron)
    {
        juce::Path triangle;
        triangle.addTriangle (-3.0f, -4.5f, -3.0f, 4.5f, 4.5f, 0.0f);
        // Rotating before translating turns the triangle about its own origin, from pointing right
        // to pointing down.
        auto transform = chevronOpen ? juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi)
                                     : juce::AffineTransform();
        triangle.applyTransform (transform.translated ((float) t + 12.0f, (float) getHeight() / 2.0f));
        g.setColour (colour);
        g.fillPath (triangle);
    }
    if (hasKeyboardFocus (false))
    {
        g.setColour (juce::Colour (colours::focusRing));
        g.drawRect (getLocalBounds(), 1);
    }
}
} // namespace t3b
