#pragma once

#include "widgets/ModifierGlyph.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

class SkinManager;

/** A toggle style as a skin element gives it: bounds, the image button, the label and the
    modifier glyph. Owns the button's drawings, so it moves but does not copy. The toggle
    control takes it as its PROPERTIES record. */
struct TOGGLE_STYLE
{
    juce::Rectangle<int> bounds;
    VEXLDrawableButton::PROPERTIES button;
    VEXLLabelComponent::PROPERTIES label;
    ModifierGlyph::PROPERTIES modifier;
};

/** Resets the style, then reads the element and its "svgButton", "label" and "modifier"
    Widget children in document order. Message thread. */
void ReadToggleStyle (const SkinManager* skin, const juce::XmlElement* element, TOGGLE_STYLE* out);
