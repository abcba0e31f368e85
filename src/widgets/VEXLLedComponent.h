#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** An on/off indicator whose state is its enabled state (so a disabled parent shows
    it off): one of two images, or a filled and outlined circle. Owned by its panel;
    message thread only. */
class VEXLLedComponent : public juce::Component, public VEXLResizableComponent, public juce::SettableTooltipClient
{
public:
    /** The image kind, as large as its on image. */
    VEXLLedComponent (int x, int y, const juce::String& name, const juce::Image& on, const juce::Image& off);
    /** The drawn kind. */
    VEXLLedComponent (int x, int y, int width, int height, juce::uint32 strokeColour, float strokeWidth,
                      juce::uint32 fillColourOn, juce::uint32 fillColourOff);

    bool IsImageKind() const { return m_imageKind; }

    void enablementChanged() override { repaint(); }
    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    bool m_imageKind;
    juce::Image m_imageOn, m_imageOff;
    float m_strokeWidth = 0.0f;
    juce::uint32 m_strokeColour = 0;
    juce::uint32 m_fillColourOn = 0;
    juce::uint32 m_fillColourOff = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLLedComponent)
};
