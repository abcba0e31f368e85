/*
 * Paints a drawable into an image and copies that image until a part of the key changes.
 */
#include "skin/CachedDrawing.h"

#include <cmath>

void CachedDrawing::Draw (juce::Graphics& g, const juce::Drawable& drawable, float opacity, juce::Rectangle<int> area)
{
    if (std::abs (g.getInternalContext().getPhysicalPixelScaleFactor() - 1.0f) > 1.0e-6f || area.isEmpty())
    {
        drawable.draw (g, opacity);
        return;
    }
    const Key key { &drawable, area, drawable.getBoundsInParent(), drawable.getTransform(), opacity };
    if (m_image.isNull() || key != m_key)
    {
        m_image = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        juce::Graphics ig (m_image);
        // Moves the area's corner to pixel 0,0: with an area at 20,10, point 25,14 lands on 5,4.
        ig.setOrigin (-area.getPosition());
        drawable.draw (ig, opacity);
        m_key = key;
        ++m_renders;
    }
    const juce::Graphics::ScopedSaveState state (g);
    // The image already holds the opacity; applying 0.5 twice would give 0.25.
    g.setOpacity (1.0f);
    g.drawImageAt (m_image, area.getX(), area.getY());
}
