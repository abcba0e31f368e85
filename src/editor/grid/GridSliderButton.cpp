/*
 * Turns mouse input on a handle into pressed, dragged and released calls on the owning strip. The
 * press sets m_dragging, and without it drags and releases are not passed on. The handle moves
 * itself here, while slot lookup, highlights and the slide home belong to the strip.
 */
#include "editor/grid/GridSliderButton.h"

#include "editor/grid/GridSliderComponent.h"

GridSliderButton::GridSliderButton (int slot, bool vertical, const juce::Drawable* normal, const juce::Drawable* pressed,
                                    GridSliderComponent& owner)
    : juce::DrawableButton ("GridSlider", juce::DrawableButton::ImageStretched),
      m_owner (owner),
      m_slotIndex (slot),
      m_currentSlot (slot),
      m_vertical (vertical)
{
    if (normal != nullptr)
        setImages (normal, nullptr, pressed, normal);
}

void GridSliderButton::SetHighlighted (bool on)
{
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    setAlpha (on ? 0.4f : 1.0f);
}

void GridSliderButton::mouseDown (const juce::MouseEvent& e)
{
    const bool wasEnabled = isEnabled();
    juce::DrawableButton::mouseDown (e);
    if (m_dragging || ! wasEnabled)
        return;
    m_owner.OnButtonPressed (*this);
    m_dragger.startDraggingComponent (this, e);
    m_dragging = true;
}

void GridSliderButton::mouseDrag (const juce::MouseEvent& e)
{
    juce::DrawableButton::mouseDrag (e);
    if (! m_dragging)
        return;
    m_dragger.dragComponent (this, e, nullptr);
    auto* parent = getParentComponent();
    juce::Point<int> p;
    // The handle slides on one axis: the other coordinate is pinned to 0. In a parent 300 high, a
    // handle 20 high is held between y 0 and 280. The strip finds the slot from this position, so
    // it must be set before OnButtonDragged.
    if (parent != nullptr)
    {
        if (m_vertical)
            p = { 0, getY() < 0 ? 0 : juce::jmin (getY(), parent->getHeight() - getHeight()) };
        else
            p = { getX() < 0 ? 0 : juce::jmin (getX(), parent->getWidth() - getWidth()), 0 };
    }
    setTopLeftPosition (p);
    m_owner.OnButtonDragged (*this);
}

void GridSliderButton::mouseUp (const juce::MouseEvent& e)
{
    // Click callbacks in the base class and the strip's listeners may delete this handle, so the
    // pointer is tested after each before a member is used.
    juce::Component::SafePointer<GridSliderButton> self (this);
    juce::DrawableButton::mouseUp (e);
    if (self == nullptr || ! m_dragging)
        return;
    m_owner.OnButtonReleased (*this);
    if (self != nullptr)
        m_dragging = false;
}

void GridSliderButton::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
