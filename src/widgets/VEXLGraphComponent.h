#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLGraphDisplay.h"

/** A frame for one graph display: an optional background image, the display on its
    plot rectangle, and forwarders to the display's line 0. Owned by its panel;
    message thread only. */
class VEXLGraphComponent : public juce::Component, public VEXLResizableComponent
{
public:
    /** As large as the image, or as the plot area without one. */
    VEXLGraphComponent (const juce::Image& background, juce::Rectangle<int> plotArea, juce::uint32 colour, bool bipolar,
                        float thickness);
    /** A zero width or height of imageArea takes the image's. */
    VEXLGraphComponent (int width, int height, const juce::Image& background, juce::Rectangle<int> imageArea,
                        juce::Rectangle<int> plotArea, float thickness, juce::uint32 colour, bool bipolar);

    VEXLGraphDisplay& GetDisplay() { return m_display; }

    void ClearLines() { m_display.ClearLines(); }
    void SetCursorColour (juce::uint32 colour) { m_display.cursorColour = colour; }
    void SetClampToArea (bool clamp) { m_display.clampToArea = clamp; }
    /** Only a valid image replaces the background. */
    void SetBackground (const juce::Image& image);
    void SetCursorIndex (int index) { m_display.SetLineCursorIndex (0, index); }
    void SetData (const float* values, int count) { m_display.SetData (values, count); }
    /** Shows line 0's cursor, starting at the first point. */
    void ShowCursor (bool shown);

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    void Build (int width, int height, juce::uint32 colour, bool bipolar, float thickness);

    juce::Image m_background;
    juce::Rectangle<int> m_imageArea;
    juce::Rectangle<int> m_plotArea;
    VEXLGraphDisplay m_display;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLGraphComponent)
};
