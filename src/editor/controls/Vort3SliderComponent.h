#pragma once

#include "editor/controls/ControlStyleGroups.h"
#include "widgets/ModifierGlyph.h"
#include "widgets/VEXLSliderComponent.h"

#include <memory>

class SkinManager;

/** The fader of a block page (equaliser bands, levels, sequencer steps): the image slider
    with the modifier mark over it while its parameter can take a modifier. Owned by its
    page; message thread only. */
class Vort3SliderComponent : public VEXLSliderComponent
{
public:
    struct PROPERTIES
    {
        bool valid = false;
        juce::Rectangle<int> bounds;
        juce::Image background;
        juce::Rectangle<int> backgroundRect;
        juce::DrawableComposite* imageSlot = nullptr; // the skin store's
        juce::Rectangle<int> slotRect;
        juce::DrawableComposite* imageFader = nullptr; // the skin store's
        juce::Rectangle<int> faderRect;
        int faderTravelMin = 0, faderTravelMax = 0;
        bool vertical = false;
        CONTROL_CAPTION_STYLE caption;
        CONTROL_FIELD_STYLE field;
        ModifierGlyph::PROPERTIES modifier;
        int indicatorType = 0;
        juce::Rectangle<float> indicatorRect;
        float indicatorRadius = 1.0f;
        juce::Colour indicatorColor { 0xff000000 };
        float indicatorDisabledAlpha = 0.6f;
        float indicatorCenter = 0.5f;
    };

    Vort3SliderComponent() = default;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Null for a record never read. */
    static std::unique_ptr<Vort3SliderComponent> CreateFromProperties (const PROPERTIES& properties,
                                                                       const juce::String& name, bool wantsKeyboardFocus);
    /** "vertical" 0 ... "v_center_out" 5 (trimmed, exact case); anything else 2. */
    static int ParseIndicatorType (const juce::String& text);

    void paint (juce::Graphics& g) override;

protected:
    /** The device's proportion moves the thumb (see ProportionOf). */
    void ShowDeviceValue (const PARAM_VALUE& value) override;

private:
    ModifierGlyph::PROPERTIES m_glyph;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3SliderComponent)
};
