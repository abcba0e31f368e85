#pragma once

#include "widgets/ModifierGlyph.h"
#include "widgets/VEXLControlField.h"
#include "widgets/VEXLLabelComponent.h"

#include <vector>

class SkinManager;

/** A drop-down style as a skin element gives it: bounds, the value frames while enabled
    and disabled, the modifier glyph, the caption, value and image labels and one picture
    per item. A plain value; the pictures belong to the skin store. The drop-down control
    takes it as its PROPERTIES record. */
struct DROPDOWN_STYLE
{
    juce::Rectangle<int> bounds;
    CONTROL_FIELD_FRAME field, fieldDisabled;
    ModifierGlyph::PROPERTIES modifier;
    VEXLLabelComponent::PROPERTIES label, labelValue, labelImage;
    std::vector<const juce::Drawable*> itemImages; // null entries keep their item's place
    juce::String accessibilityLabel;
};

/** Resets the style, then reads the element and its "field", "fieldDisabled", "modifier",
    "label", "labelValue" and "labelImage" Widget children and its "LabelImage" children
    in document order. Without a store or element the defaults stay. Message thread. */
void ReadDropDownStyle (const SkinManager* skin, const juce::XmlElement* element, DROPDOWN_STYLE* out);
