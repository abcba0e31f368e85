#pragma once

#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** A control-field frame: rounded fill, optional gradient, outline and up to two divider
    bars. A colour of 0 draws nothing. Known to callers as VEXLControlField::PROPERTIES. */
struct CONTROL_FIELD_FRAME
{
    float radius = 0.0f;
    juce::uint32 fillColour = 0;
    bool gradientValid = false;
    bool gradientVertical = false;
    juce::uint32 gradientColour1 = 0, gradientColour2 = 0;
    float gradientOffset1 = 0.0f, gradientOffset2 = 0.0f; // in the painting component's coordinates
    float strokeWidth = 0.0f;
    juce::uint32 strokeColour = 0;
    juce::Rectangle<float> bounds;
    juce::Rectangle<float> divider1, divider2;
    juce::uint32 dividerColour = 0;
    float dividerRadius = 0.0f;
};

/** A frame with up to two labels, as a skin field group describes it. */
struct FIELD_GROUP
{
    juce::Rectangle<int> bounds;
    bool useAlpha = false;
    float alphaDisabled = 0.66f;
    CONTROL_FIELD_FRAME frame;
    VEXLLabelComponent::PROPERTIES label, label2;
};

/** Resets the group, then reads its bounds, alpha and the "field_control", "label" and
    "label2" Widget children of the element. */
void ReadSkinFieldGroup (const SkinManager* skin, const juce::XmlElement* element, FIELD_GROUP* out);

/** Paints a frame: fill, gradient, outline, dividers. */
void DrawControlField (juce::Graphics& g, const CONTROL_FIELD_FRAME& frame);

/** A field group as a component: the frame painted behind its two labels, dimmed while
    disabled when the group asks. Owned by its parent; message thread. */
class VEXLControlField : public juce::Component
{
public:
    using PROPERTIES = CONTROL_FIELD_FRAME;

    VEXLControlField();
    ~VEXLControlField() override;

    /** Resets the frame, then reads the element's attributes. */
    static void ReadSkinProperties (const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<VEXLControlField> CreateFromProperties (const FIELD_GROUP& group);

    /** A frame size of 0 takes the group's; both labels are made anew (an invalid record
        gives an empty label). */
    void SetProperties (const FIELD_GROUP& group);
    void GetProperties (FIELD_GROUP* out) const;
    void SetAlpha (bool useAlpha, float alphaDisabled);

    VEXLLabelComponent* GetLabel() const { return m_label.get(); }
    VEXLLabelComponent* GetLabel2() const { return m_label2.get(); }

    void paint (juce::Graphics& g) override;
    void enablementChanged() override;

private:
    FIELD_GROUP m_group;
    std::unique_ptr<VEXLLabelComponent> m_label, m_label2;
    bool m_useAlpha = false;
    float m_alphaDisabled = 0.66f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLControlField)
};
