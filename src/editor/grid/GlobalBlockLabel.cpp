/*
 * Draws a ringed disc with the label text over it and lets mouse clicks pass to the component
 * beneath.
 */
#include "editor/grid/GlobalBlockLabel.h"

GlobalBlockLabel::GlobalBlockLabel (const PROPERTIES& properties)
    : juce::Label ({}, {}), m_innerColour (properties.innerColour), m_outerColour (properties.outerColour)
{
    setBounds (properties.bounds);
    setColour (juce::Label::textColourId, juce::Colour (properties.textColour));
    setFont (properties.font);
    setJustificationType (juce::Justification::centredBottom);
    setInterceptsMouseClicks (false, false);
}

void GlobalBlockLabel::paint (juce::Graphics& g)
{
    // The disc takes the shorter side: a 60 by 20 badge gives d = 20 and x = 20, centred across
    // and flush with the top.
    const int d = juce::jmin (getWidth(), getHeight());
    const int x = getWidth() / 2 - d / 2;
    g.setColour (m_outerColour);
    g.fillEllipse ((float) x, 0.0f, (float) d, (float) d);
    g.setColour (m_innerColour);
    // Inset by one pixel to leave the outer colour as a ring; jmax stops a tiny badge from giving
    // a negative size.
    g.fillEllipse ((float) x + 1.0f, 1.0f, (float) juce::jmax (0, d - 2), (float) juce::jmax (0, d - 2));
    juce::Label::paint (g);
}
