/*
 * Shows a tone's picture as a floating card with a drop shadow under the art and a border over it.
 * The component is 24 pixels larger than the art on each side, which gives the shadow room.
 */
#include "t3b/Flyout.h"

namespace t3b
{
namespace
{
const juce::Rectangle<int> kArt (24, 24, 278, 250);
}

Flyout::Flyout()
{
    setInterceptsMouseClicks (false, false);
    m_art.cornerRadius = 10.0f;
    addAndMakeVisible (m_art);
    setSize (326, 298);
}

void Flyout::PlaceNear (juce::Rectangle<int> anchor, juce::Rectangle<int> area)
{
    // In an area from 0 to 600 the art's top is at most 342. In a very short area jmax keeps the
    // upper limit from falling below the lower one, as jlimit requires.
    const int lowest = juce::jmax (area.getY() + 8, area.getBottom() - 258);
    const int artTop = juce::jlimit (area.getY() + 8, lowest, anchor.getCentreY() - 125);
    setTopLeftPosition (anchor.getRight() - 12, artTop - 24);
}

void Flyout::resized()
{
    m_art.setBounds (kArt);
}

void Flyout::paint (juce::Graphics& g)
{
    juce::Path card;
    card.addRoundedRectangle (kArt.toFloat(), 10.0f);
    juce::DropShadow (juce::Colours::black.withAlpha (0.7f), 24, { 0, 8 }).drawForPath (g, card);
}

void Flyout::paintOverChildren (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff4a4a4a));
    g.drawRoundedRectangle (24.5f, 24.5f, 277.0f, 249.0f, 10.0f, 1.0f);
}
} // namespace t3b
