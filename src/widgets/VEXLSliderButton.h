#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

class VEXLSliderComponent;

/** The thumb of an image slider: shows the thumb drawing (another while pressed) and hands
    presses, drags and the release to its slider, which moves it. Owned by the slider;
    message thread only. */
class VEXLSliderButton : public juce::DrawableButton, public VEXLResizableComponent
{
public:
    VEXLSliderButton (int x, int y, bool vertical, const juce::Drawable* thumb, const juce::Drawable* thumbDown,
                      VEXLSliderComponent* owner);

    /** The normal drawing also shows while disabled; the pressed one while held. */
    void SetImages (const juce::Drawable* normal, const juce::Drawable* down);
    /** The grab coordinate along the track; unset (-1) means the thumb's middle. */
    int GetGrabPoint() const;
    void SetGrabPoint (int x, int y);
    bool IsDragging() const { return m_dragging; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    void MoveWithMouse (const juce::MouseEvent& event);

    VEXLSliderComponent* m_owner;
    int m_imageWidth = 0, m_imageHeight = 0;
    bool m_vertical;
    int m_grabX = -1, m_grabY = -1;
    bool m_dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLSliderButton)
};
