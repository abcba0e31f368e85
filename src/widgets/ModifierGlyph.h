#pragma once

#include <juce_graphics/juce_graphics.h>

/** The small dot a parameter control draws while its parameter can take a modifier: a
    ring while none is attached, a filled dot once one is. Stateless; message thread. */
class ModifierGlyph
{
public:
    struct PROPERTIES
    {
        juce::Colour onColor;
        bool onFill = false;
        float onLineThickness = 0.0f;
        juce::Colour offColor;
        bool offFill = false;
        float offLineThickness = 0.0f;
        juce::Rectangle<float> bounds;
    };

    virtual ~ModifierGlyph() = default;

    /** Writes the six styles always; the bounds only when the element gives them. */
    static void ReadSkinProperties (const juce::XmlElement* widget, PROPERTIES* out);
};

void DrawModifierGlyph (juce::Graphics& g, const ModifierGlyph::PROPERTIES& glyph, bool modifierAttached);
