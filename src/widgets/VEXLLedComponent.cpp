/*
 * Draws an on/off light that keeps no state of its own: paint asks isEnabled each time, and a
 * change of enablement triggers the repaint. The constructor used fixes the kind, two images or a
 * drawn circle, and paint branches on that flag.
 */
#include "widgets/VEXLLedComponent.h"

VEXLLedComponent::VEXLLedComponent (int x, int y, const juce::String& name, const juce::Image& on,
                                    const juce::Image& off)
    : juce::Component (name), m_imageKind (true), m_imageOn (on), m_imageOff (off)
{
    // The on image alone sets the size; paint stretches an off image of another size to fit.
    setBounds (x, y, on.getWidth(), on.getHeight());
}

VEXLLedComponent::VEXLLedComponent (int x, int y, int width, int height, juce::uint32 strokeColour, float strokeWidth,
                                    juce::uint32 fillColourOn, juce::uint32 fillColourOff)
    : m_imageKind (false), m_strokeWidth (strokeWidth), m_strokeColour (strokeColour), m_fillColourOn (fillColourOn),
      m_fillColourOff (fillColourOff)
{
    setBounds (x, y, width, height);
}

void VEXLLedComponent::paint (juce::Graphics& g)
{
    // isEnabled looks at the parents too: an LED in a disabled panel shows off.
    const bool on = isEnabled();
    const int w = getWidth(), h = getHeight();
    if (m_imageKind)
    {
        const auto& image = on ? m_imageOn : m_imageOff;
        if (image.isValid() && w > 0 && h > 0)
            g.drawImage (image, 0, 0, w, h, 0, 0, image.getWidth(), image.getHeight());
        return;
    }

    // The outline is centred on the edge of this circle, so its outer half is clipped by the
    // component's bounds.
    const juce::Rectangle<float> circle (0.0f, 0.0f, (float) w, (float) h);
    g.setColour (juce::Colour (on ? m_fillColourOn : m_fillColourOff));
    g.fillEllipse (circle);
    g.setColour (juce::Colour (m_strokeColour));
    g.drawEllipse (circle, m_strokeWidth);
}
