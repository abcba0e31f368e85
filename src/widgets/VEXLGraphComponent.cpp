/*
 * Places a graph display on a background image and passes its setup on. Both constructors settle
 * the image area first and then share Build, which sizes the frame and copies the line defaults
 * into the display.
 */
#include "widgets/VEXLGraphComponent.h"

VEXLGraphComponent::VEXLGraphComponent (const juce::Image& background, juce::Rectangle<int> plotArea,
                                        juce::uint32 colour, bool bipolar, float thickness)
    : m_background (background), m_imageArea (background.getBounds()), m_plotArea (plotArea)
{
    // An invalid image has empty bounds, which would leave the frame without a size.
    const auto size = background.isValid() ? background.getBounds() : plotArea;
    Build (size.getWidth(), size.getHeight(), colour, bipolar, thickness);
}

VEXLGraphComponent::VEXLGraphComponent (int width, int height, const juce::Image& background,
                                        juce::Rectangle<int> imageArea, juce::Rectangle<int> plotArea, float thickness,
                                        juce::uint32 colour, bool bipolar)
    : m_background (background), m_imageArea (imageArea), m_plotArea (plotArea)
{
    if (m_imageArea.getWidth() == 0)
        m_imageArea.setWidth (background.getWidth());
    if (m_imageArea.getHeight() == 0)
        m_imageArea.setHeight (background.getHeight());
    Build (width, height, colour, bipolar, thickness);
}

void VEXLGraphComponent::Build (int width, int height, juce::uint32 colour, bool bipolar, float thickness)
{
    setBounds (0, 0, width, height);
    m_display.setBounds (m_plotArea);
    // These defaults reach a line only through SetData, so they are set before data arrives.
    m_display.defaultColour = colour;
    m_display.bipolar = bipolar;
    m_display.defaultThickness = thickness;
    addAndMakeVisible (m_display);
}

void VEXLGraphComponent::SetBackground (const juce::Image& image)
{
    if (! image.isValid())
        return;
    m_background = image;
    repaint();
}

void VEXLGraphComponent::ShowCursor (bool shown)
{
    if (auto* line = m_display.ShowLineCursor (0, shown); line != nullptr && line->cursorIndex != 0)
    {
        line->cursorIndex = 0;
        m_display.repaint();
    }
}

void VEXLGraphComponent::paint (juce::Graphics& g)
{
    const int w = m_imageArea.getWidth(), h = m_imageArea.getHeight();
    // The whole image is stretched to the size of the image area, whatever its proportions.
    if (m_background.isValid() && w > 0 && h > 0)
        g.drawImage (m_background, 0, 0, w, h, 0, 0, m_background.getWidth(), m_background.getHeight());
}
