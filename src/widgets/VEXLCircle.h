#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A filled ellipse as a component; the records and drawing functions of skinned circles
    and rounded slots stand beside it. Owned by its parent; message thread. */
class VEXLCircle : public juce::Component
{
public:
    /** A circle or slot shape. deltaX and deltaY step repeated copies in the dialogs that
        lay out rows of slots; drawing ignores them. */
    struct PROPERTIES
    {
        juce::uint32 fillColour = 0;
        float radius = 0.0f;
        juce::Rectangle<float> rect;
        int32_t deltaX = 0, deltaY = 0;
    };

    struct ELLIPSE
    {
        juce::uint32 colour = 0;
        juce::Rectangle<float> rect;
    };

    VEXLCircle() = default;

    /** Without an element the record is left as it is. */
    static void ReadSkinProperties (const juce::XmlElement* element, PROPERTIES* out);
    static void ReadSkinEllipse (const juce::XmlElement* element, ELLIPSE* out);

    /** Takes the colour, and the rectangle (edges rounded) as the component's bounds. */
    void SetProperties (const ELLIPSE& ellipse);

    void paint (juce::Graphics& g) override;

private:
    juce::Colour m_colour { 0x00000000 };
    juce::Rectangle<float> m_rect;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLCircle)
};

/** An ellipse when the radius reaches the height, a sharp rectangle for radius 0, else a
    rounded rectangle; the colour is drawn even when it is 0. */
void DrawCircleShape (juce::Graphics& g, const VEXLCircle::PROPERTIES& shape);
void DrawEllipseShape (juce::Graphics& g, const VEXLCircle::ELLIPSE& ellipse);
