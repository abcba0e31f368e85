/*
 * Draws the connection state and a list of detail lines as centred text. The setters store what
 * they are given and repaint only on a change, so repeating the same value costs no redraw.
 */
#include "app/panels/ConnectionStatusStrip.h"

ConnectionStatusStrip::ConnectionStatusStrip()
{
    // Both flags are false, so clicks pass through to whatever lies beneath, child components
    // included.
    setInterceptsMouseClicks (false, false);
    setBounds (0, 0, kDesignWidth, kDesignHeight);
}

void ConnectionStatusStrip::SetConnected (bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (connected == m_connected)
        return;
    m_connected = connected;
    repaint();
}

void ConnectionStatusStrip::SetDetails (const juce::StringArray& lines)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (lines == m_details)
        return;
    m_details = lines;
    repaint();
}

void ConnectionStatusStrip::paint (juce::Graphics& g)
{
    // Design coordinates: the rescale transform zooms it with the window.
    g.setColour (juce::Colour (0xffffbc00));
    g.setFont (juce::Font (44.0f, juce::Font::bold));
    g.drawText ("Rigwright III", 0, 300, kDesignWidth, 60, juce::Justification::centred);

    g.setColour (m_connected ? juce::Colour (0xff00ccff) : juce::Colours::grey);
    g.setFont (juce::Font (26.0f));
    g.drawText (m_connected ? "Connected" : "Not connected", 0, 380, kDesignWidth, 36, juce::Justification::centred);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (20.0f));
    // Rows are 30 apart and 28 high: the first spans 440 to 468, the second starts at 470. Sixteen
    // fit within the design height.
    int y = 440;
    for (const auto& line : m_details)
    {
        g.drawText (line, 0, y, kDesignWidth, 28, juce::Justification::centred);
        y += 30;
    }
}
