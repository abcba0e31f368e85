/*
 * Paints a list's rounded panel, header and row backgrounds with one shared corner radius, and
 * keeps the header in view while the list scrolls. PlaceStickyHeader works out the position,
 * StickyListHeader remembers whether it is stuck, and the header's background takes its corners
 * from that.
 */
#include "t3b/ListParts.h"

#include "t3b/KitDrawing.h"

namespace t3b
{
namespace
{
constexpr float kRadius = 10.0f;
constexpr int kHeaderHeight = 40;
} // namespace

void ListPanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff191919));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), kRadius);
    if (paintFooter)
        paintFooter (g);
}

void ListPanel::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children so that row and header fills do not cover the border. The
    // half-pixel inset puts the line on whole pixels.
    g.setColour (juce::Colour (colours::separator));
    g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (0.5f), kRadius, 1.0f);
}

bool PlaceStickyHeader (juce::Component& header, const juce::Component& panel, int scrollTop)
{
    // For a panel at y 100 and 300 high, scrollTop 50 gives 0, 150 gives 50, and 380 gives 260
    // instead of 280. The inner maximum keeps the limit at 0 for a panel lower than the header.
    const int y = juce::jmax (0, juce::jmin (scrollTop - panel.getY(), juce::jmax (0, panel.getHeight() - kHeaderHeight)));
    header.setBounds (0, y, panel.getWidth(), kHeaderHeight);
    header.toFront (false);
    return y > 0;
}

void StickyListHeader::Place (const juce::Component& panel, int scrollTop)
{
    const bool stuck = PlaceStickyHeader (*this, panel, scrollTop);
    if (m_stuck != stuck)
    {
        m_stuck = stuck;
        repaint();
    }
}

void PaintListHeaderBackground (juce::Graphics& g, juce::Rectangle<int> bounds, bool stuck)
{
    juce::Path fill;
    const auto r = bounds.toFloat();
    // A stuck header has rows behind it, which would show through rounded corners.
    const float radius = stuck ? 0.0f : kRadius;
    fill.addRoundedRectangle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), radius, radius, ! stuck, ! stuck, false,
                              false);
    g.setColour (juce::Colour (0xff222222));
    g.fillPath (fill);
    g.setColour (juce::Colour (0xff333333));
    g.fillRect (bounds.getX(), bounds.getBottom() - 1, bounds.getWidth(), 1);
}

void PaintRowBackground (juce::Graphics& g, juce::Rectangle<int> bounds, bool highlighted, bool isLast)
{
    if (highlighted)
    {
        juce::Path fill;
        const auto r = bounds.toFloat();
        // Follows the panel's bottom corners, which a square fill would overrun.
        const float radius = isLast ? kRadius : 0.0f;
        fill.addRoundedRectangle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), radius, radius, false, false, isLast,
                                  isLast);
        g.setColour (juce::Colour (0xff202020));
        g.fillPath (fill);
    }
    if (! isLast)
    {
        g.setColour (juce::Colour (0xff242424));
        g.fillRect (bounds.getX(), bounds.getBottom() - 1, bounds.getWidth(), 1);
    }
}
} // namespace t3b
