#include "widgets/VEXLBorderedImageComponent.h"

VEXLBorderedImageComponent::VEXLBorderedImageComponent (const juce::String& name) : juce::ImageComponent (name) {}

void VEXLBorderedImageComponent::SetBorder (int thickness, juce::uint32 colour)
{
    m_borderThickness = thickness;
    m_borderColour = colour;
}

void VEXLBorderedImageComponent::SetBackground (bool fill, juce::uint32 colour)
{
    m_fillBackground = fill;
    m_backgroundColour = colour;
    repaint();
}

void VEXLBorderedImageComponent::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight(), t = m_borderThickness;
    if (m_fillBackground)
        g.fillAll (juce::Colour (m_backgroundColour));

    // A border thicker than half the component leaves no room for the image.
    const auto& image = getImage();
    if (image.isValid() && w - 2 * t > 0 && h - 2 * t > 0)
        g.drawImage (image, t, t, w - 2 * t, h - 2 * t, 0, 0, image.getWidth(), image.getHeight());

    if (t > 0)
    {
        g.setColour (juce::Colour (m_borderColour));
        g.drawRect (0, 0, w, h, t);
    }
}
