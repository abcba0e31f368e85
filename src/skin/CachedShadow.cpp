/*
 * Renders a card's shadow into a transparent image once per card size and from then on only draws
 * that image, shifted back by the padding, wherever the card sits.
 */
#include "skin/CachedShadow.h"

#include <cstdlib>

int CachedShadow::Padding() const
{
    // Radius 10 with offset (0, 4) gives 15 pixels per side, room for the blur whichever way it is
    // shifted.
    return m_shadow.radius + 1 + juce::jmax (std::abs (m_shadow.offset.x), std::abs (m_shadow.offset.y));
}

void CachedShadow::Draw (juce::Graphics& g, juce::Rectangle<int> card)
{
    if (card.isEmpty())
        return;
    const int pad = Padding();
    if (m_image.isNull() || m_size.getWidth() != card.getWidth() || m_size.getHeight() != card.getHeight())
    {
        m_image = juce::Image (juce::Image::ARGB, card.getWidth() + 2 * pad, card.getHeight() + 2 * pad, true);
        juce::Graphics ig (m_image);
        juce::Path shape;
        shape.addRoundedRectangle ((float) pad, (float) pad, (float) card.getWidth(), (float) card.getHeight(), m_corner);
        m_shadow.drawForPath (ig, shape);
        m_size = card.withZeroOrigin();
        ++m_renders;
    }
    g.drawImageAt (m_image, card.getX() - pad, card.getY() - pad);
}
