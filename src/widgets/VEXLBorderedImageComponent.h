#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

/** An image inside a border, over an optional background fill. Bound to a parameter
    only so it can stand among the parameter controls; it sends nothing. Owned by its
    panel; message thread only. */
class VEXLBorderedImageComponent : public juce::ImageComponent,
                                   public VEXLResizableComponent,
                                   public VEXLEffectParam_Impl
{
public:
    explicit VEXLBorderedImageComponent (const juce::String& name);

    void SetImage (const juce::Image& image) { setImage (image); }
    /** Takes effect at the next repaint. */
    void SetBorder (int thickness, juce::uint32 colour);
    int GetBorderThickness() const { return m_borderThickness; }
    juce::uint32 GetBorderColour() const { return m_borderColour; }
    void SetBackground (bool fill, juce::uint32 colour);

    void paint (juce::Graphics& g) override;
    void NameChanged() override { repaint(); }
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

private:
    int m_borderThickness = 0;
    juce::uint32 m_borderColour = 0xffffffff;
    bool m_fillBackground = false;
    juce::uint32 m_backgroundColour = 0xff000000;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLBorderedImageComponent)
};
