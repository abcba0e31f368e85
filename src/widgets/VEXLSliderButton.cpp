/*
 * Acts as the draggable thumb: it turns mouse events into its owner's coordinates and lets the
 * owner place it and send the value. IsDragging stays true from the first drag event to the
 * release, which lets the owner ignore device values meanwhile.
 */
#include "widgets/VEXLSliderButton.h"

#include "widgets/VEXLSliderComponent.h"

VEXLSliderButton::VEXLSliderButton (int x, int y, bool vertical, const juce::Drawable* thumb,
                                    const juce::Drawable* thumbDown, VEXLSliderComponent* owner)
    : juce::DrawableButton ("GridSlider", juce::DrawableButton::ImageStretched),
      m_owner (owner),
      m_vertical (vertical)
{
    if (thumb == nullptr)
        return;
    SetImages (thumb, thumbDown);
    const auto size = thumb->getDrawableBounds().getSmallestIntegerContainer();
    m_imageWidth = size.getWidth();
    m_imageHeight = size.getHeight();
    setBounds (x, y, m_imageWidth, m_imageHeight);
}

void VEXLSliderButton::SetImages (const juce::Drawable* normal, const juce::Drawable* down)
{
    setImages (normal, nullptr, down, normal);
}

int VEXLSliderButton::GetGrabPoint() const
{
    // An unset point gives half the thumb's length: 10 for a thumb 20 high.
    if (m_vertical)
        return m_grabY >= 0 ? m_grabY : getHeight() / 2;
    return m_grabX >= 0 ? m_grabX : getWidth() / 2;
}

void VEXLSliderButton::SetGrabPoint (int x, int y)
{
    m_grabX = x;
    m_grabY = y;
}

void VEXLSliderButton::mouseDown (const juce::MouseEvent& event)
{
    // The base class goes first so the pressed drawing shows.
    juce::DrawableButton::mouseDown (event);
    if (m_owner != nullptr && isEnabled() && m_owner->isEnabled())
        m_owner->HandleMouseDown (event.getEventRelativeTo (m_owner));
}

void VEXLSliderButton::MoveWithMouse (const juce::MouseEvent& event)
{
    if (m_owner == nullptr || ! m_owner->isEnabled() || ! m_owner->IsClickToEdit())
        return;
    const auto c = event.getEventRelativeTo (m_owner).getPosition();
    // Nothing is sent unless the thumb really moved, so a drag within one step stays silent.
    if (m_owner->MoveThumbTo (m_vertical ? c.y : c.x))
        m_owner->SendParamChange (PCC_VALUE, false, 0);
}

void VEXLSliderButton::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled() || m_owner == nullptr)
        return;
    m_dragging = true;
    juce::DrawableButton::mouseDrag (event);
    MoveWithMouse (event);
}

void VEXLSliderButton::mouseUp (const juce::MouseEvent& event)
{
    juce::DrawableButton::mouseUp (event);
    if (m_dragging)
    {
        // The release position counts as well, and the flag is cleared after it, so the last move
        // is still part of the drag.
        MoveWithMouse (event);
        m_dragging = false;
    }
}
