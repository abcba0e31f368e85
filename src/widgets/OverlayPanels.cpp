/*
 * Fills an area with a shade and draws two rounded panels over it, back to front.
 */
#include "widgets/OverlayPanels.h"

void OVERLAY_PANELS::Paint (juce::Graphics& g) const
{
    g.fillAll (shade);
    g.setColour (outerColour);
    g.fillRoundedRectangle (outer.toFloat(), corner);
    g.setColour (innerColour);
    g.fillRoundedRectangle (inner.toFloat(), corner);
    // Squares the top corners again; a panel only 60 pixels high gets a 60-pixel strip, not 100.
    g.fillRect (inner.withHeight (juce::jmin (squaredTop, inner.getHeight())));
}

OVERLAY_PANELS OverlayLook (juce::Rectangle<int> outer, juce::Rectangle<int> inner)
{
    return { juce::Colour (0x7f000000), juce::Colour (0xff444444), juce::Colour (0xff2d2d2d), outer, inner, 6.0f, 100 };
}
