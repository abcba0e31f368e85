/*
 * Fills the item with its colour, centres its text on top and adds a dashed outline for keyboard
 * focus. The setters store values and ask for a repaint; paint passes the component's own focus
 * state to Draw.
 */
#include "skin/ColoredMenuItem.h"

ColoredMenuItem::ColoredMenuItem (const juce::String& text, juce::uint32 colour)
    : m_text (text), m_colour (colour)
{
}

void ColoredMenuItem::SetFont (const juce::Font& font, juce::uint32 textColour, float height)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_font = font;
    m_textColour = textColour;
    m_fontHeight = height;
    // Set on the stored copy, so this height replaces the one the passed font came with.
    m_font.setHeight (height);
    repaint();
}

void ColoredMenuItem::SetColour (juce::uint32 colour)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (colour == m_colour)
        return;
    m_colour = colour;
    repaint();
}

void ColoredMenuItem::paint (juce::Graphics& g)
{
    Draw (g, hasKeyboardFocus (false));
}

void ColoredMenuItem::Draw (juce::Graphics& g, bool focused) const
{
    const auto w = getWidth();
    const auto h = getHeight();
    g.fillAll (juce::Colour (m_colour));

    g.setColour (juce::Colour (m_textColour));
    g.setFont (m_font);
    g.drawText (m_text, 0, 0, w, h, juce::Justification::centred, false);

    if (focused)
    {
        juce::Path outline;
        // An 80 by 20 item gets a 76 by 16 outline; below 4 pixels the size stops at zero instead
        // of going negative.
        outline.addRectangle (2.0f, 2.0f, (float) juce::jmax (0, w - 4), (float) juce::jmax (0, h - 4));
        const float dashes[] = { 3.0f, 3.0f };
        juce::Path dashed;
        juce::PathStrokeType (1.0f).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (juce::Colour (0xff000000));
        g.fillPath (dashed);
    }
}
