#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** A straight or dashed line drawn from the skin. Owned by its parent; message thread. */
class VEXLLine : public juce::Component
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::Point<float> start, stop; // in the line's own coordinates
        juce::Array<float> dashLengths;
        juce::uint32 colour = 0xff000000;
        float thickness = 1.0f;
    };

    VEXLLine() = default;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<VEXLLine> CreateFromProperties (const PROPERTIES& properties);
    void SetProperties (const PROPERTIES& properties);

    void paint (juce::Graphics& g) override;

private:
    juce::Point<float> m_start, m_stop;
    juce::Array<float> m_dashLengths;
    juce::Colour m_colour { 0xff000000 };
    float m_thickness = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLLine)
};
