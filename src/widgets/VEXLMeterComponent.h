#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLMeter.h"

/** An image-strip meter bound to a parameter: part of a fill image over a background,
    in proportion to the parameter's value within its range, with an optional text.
    Also reads the skin element of a bar meter. Owned by its panel; message thread only. */
class VEXLMeterComponent : public juce::Component, public VEXLEffectParam_Impl, public VEXLResizableComponent
{
public:
    enum FILL_DIRECTION : int32_t
    {
        FILL_FROM_LEFT = 0,
        FILL_FROM_RIGHT = 1,
        FILL_FROM_TOP = 2,
        FILL_FROM_BOTTOM = 3
    };

    /** Resets the record, then reads the bar meter's attributes; a null element leaves
        the defaults. */
    static void ReadSkinProperties (const juce::XmlElement* element, VEXLMeter::PROPERTIES& properties);

    VEXLMeterComponent (juce::Rectangle<int> bounds, int imageX, int imageY, const juce::Image& fill,
                        const juce::Image& background, bool vertical);

    void SetProportion (double proportion);
    double GetProportion() const { return m_proportion; }
    void SetFillDirection (int direction);
    void SetText (const juce::String& text);
    /** Turns the text on; a zero width or height of the area takes the component's. */
    void SetTextStyle (juce::Rectangle<int> area, int justification, const juce::Font* font, float height,
                       juce::uint32 colour);

    uint16_t GetParamValue() override { return m_value; }
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void ValueRangeChanged (bool flag, float low, float high) override;
    void NameChanged() override { repaint(); }
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;

private:
    void Recompute();

    juce::Image m_background, m_fill;
    bool m_vertical;
    juce::Point<int> m_imagePosition;
    int m_fillDirection;
    uint16_t m_value = 0;
    double m_proportion = 0.0;
    bool m_textShown = false;
    juce::Font m_textFont;
    juce::uint32 m_textColour = 0xff000000;
    int m_textJustification = 0;
    juce::Rectangle<int> m_textArea;
    juce::String m_text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLMeterComponent)
};
