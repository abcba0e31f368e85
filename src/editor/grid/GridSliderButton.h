#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

class GridSliderComponent;

/** One handle of a row or column strip: dragged along its strip, it reports where it
    is to the strip and slides home on release. Owned by its strip; message thread. */
class GridSliderButton final : public juce::DrawableButton,
                               public VEXLResizableComponent
{
public:
    GridSliderButton (int slot, bool vertical, const juce::Drawable* normal, const juce::Drawable* pressed,
                      GridSliderComponent& owner);

    int GetSlotIndex() const { return m_slotIndex; }
    int GetCurrentSlot() const { return m_currentSlot; }
    void SetCurrentSlot (int slot) { m_currentSlot = slot; }
    bool IsVertical() const { return m_vertical; }
    bool IsDragging() const { return m_dragging; }
    bool IsHighlighted() const { return m_highlighted; }
    /** Highlighted handles show at alpha 0.4. */
    void SetHighlighted (bool on);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void Rescale (bool applyTransform) override;

private:
    GridSliderComponent& m_owner;
    const int m_slotIndex;
    int m_currentSlot;
    const bool m_vertical;
    bool m_dragging = false;
    bool m_highlighted = false;
    juce::ComponentDragger m_dragger;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridSliderButton)
};
