/*
 * Keeps a widget's zoom factor and design bounds, and supplies the scaling arithmetic and focus
 * outlines that go with them. Setting the factor calls the subclass's Rescale, which can use the
 * standard version here to record the bounds once and apply the transform.
 */
#include "skin/VEXLResizableComponent.h"

void VEXLResizableComponent::SetScaleFactor (bool applyTransform, double factor)
{
    // Stored before Rescale runs, because the standard rescale reads the member rather than taking
    // an argument.
    m_scaleFactor = factor;
    Rescale (applyTransform);
}

void VEXLResizableComponent::StoreOriginalBounds (juce::Rectangle<int> bounds)
{
    // The first bounds with a positive width and height stay, so repeated rescales do not replace
    // them; SetOriginalBounds overwrites unconditionally.
    if (m_originalBounds.getWidth() <= 0 || m_originalBounds.getHeight() <= 0)
        m_originalBounds = bounds;
}

void VEXLResizableComponent::SetOriginalBounds (int x, int y, int width, int height)
{
    m_originalBounds = { x, y, width, height };
}

void VEXLResizableComponent::ScaleRectangle (juce::Rectangle<int> input, juce::Rectangle<int>& output, double factor)
{
    // Position and size are rounded separately, so edges can shift by a pixel: x 5 and width 5 at
    // 1.5 both become 8, giving a right edge of 16, not 15.
    output = { juce::roundToInt (input.getX() * factor), juce::roundToInt (input.getY() * factor),
               juce::roundToInt (input.getWidth() * factor), juce::roundToInt (input.getHeight() * factor) };
}

void VEXLResizableComponent::ScalePoint (juce::Point<int> input, juce::Point<int>& output, double factor)
{
    output = { juce::roundToInt (input.x * factor), juce::roundToInt (input.y * factor) };
}

void VEXLResizableComponent::ScalePointToFloat (juce::Point<int> input, juce::Point<float>& output, double factor)
{
    output = { (float) (input.x * factor), (float) (input.y * factor) };
}

void VEXLResizableComponent::ScaleValue (const int& input, int& output, double factor)
{
    output = juce::roundToInt (input * factor);
}

void DrawDashedRectangle (juce::Graphics& g, juce::Rectangle<int> r, juce::Colour colour, float thickness)
{
    juce::Path outline;
    const auto x = (float) r.getX(), y = (float) r.getY();
    const auto right = (float) (r.getX() + r.getWidth()), bottom = (float) (r.getY() + r.getHeight());
    outline.startNewSubPath (x, y);
    outline.lineTo (right, y);
    outline.lineTo (right, bottom);
    outline.lineTo (x, bottom);
    outline.lineTo (x, y);
    outline.closeSubPath();

    const float dashes[] = { 3.0f, 3.0f };
    juce::Path dashed;
    // The dashed stroke comes back as an outline of the dashes themselves, which is why it is
    // filled below and not stroked.
    juce::PathStrokeType (thickness).createDashedStroke (dashed, outline, dashes, 2, juce::AffineTransform(), 1.0f);
    g.setColour (colour);
    g.fillPath (dashed);
}

void VEXLResizableComponent::DrawFocusOutline (juce::Graphics& g, juce::Rectangle<int> r, juce::uint32 argb,
                                               float thickness) const
{
    DrawDashedRectangle (g, r, juce::Colour (argb), thickness);
}

void VEXLResizableComponent::DrawComponentFocusOutline (juce::Graphics& g, const juce::Component* component,
                                                        float thickness) const
{
    if (component == nullptr || ! component->isVisible())
        return;
    // These bounds are in the parent's coordinates, so g must draw in the parent's space. A
    // control at (10, 10) sized 40 x 20 is outlined at (8, 8) with 44 x 24.
    const auto b = component->getBounds();
    DrawFocusOutline (g, { b.getX() - 2, b.getY() - 2, juce::jmax (0, b.getWidth() + 4), juce::jmax (0, b.getHeight() + 4) },
                      0xffffffff, thickness);
}

void VEXLResizableComponent::ApplyStandardRescale (juce::Component& self, bool applyTransform)
{
    // A transform does not change what getBounds returns, so the design size can still be read
    // here after an earlier zoom.
    StoreOriginalBounds (self.getBounds());
    if (applyTransform)
        self.setTransform (juce::AffineTransform::scale ((float) m_scaleFactor));
}

void VEXLResizableComponent::ApplyStandardRescale (juce::Component& self, bool applyTransform,
                                                   VEXLResizableComponent* child)
{
    ApplyStandardRescale (self, applyTransform);
    // Passing false tells the child's Rescale not to apply a transform, while it still learns the
    // factor.
    if (child != nullptr)
        child->SetScaleFactor (false, m_scaleFactor);
}
