#pragma once

#include "editor/controls/ControlStyleGroups.h"
#include "widgets/ModifierGlyph.h"
#include "widgets/VEXLRotaryKnob.h"

#include <memory>

class SkinManager;

/** The knob of a block page: the rotary knob with a track arc over its travel, a value arc
    from its origin (forward, reverse or centre) to the pointer, the modifier mark and a
    contrast that sets the value arc's opacity. Everything else is the base knob's.
    Owned by its page; message thread only. */
class Vort3RotaryKnob : public VEXLRotaryKnob
{
public:
    struct PROPERTIES
    {
        bool valid = false;
        juce::Rectangle<int> bounds;
        juce::Image background;
        juce::Rectangle<int> backgroundRect;
        const juce::Drawable* knobBase = nullptr; // the skin store's
        juce::Rectangle<float> knobBaseRect;
        const juce::Drawable* knobTop = nullptr;  // the skin store's
        juce::Rectangle<float> knobTopRect;
        juce::Point<float> knobCenter;
        CONTROL_CAPTION_STYLE caption;
        CONTROL_FIELD_STYLE field;
        bool fieldHide = false;
        ModifierGlyph::PROPERTIES modifier;
        const juce::Drawable* globalmixUp = nullptr;
        const juce::Drawable* globalmixDown = nullptr;
        juce::Rectangle<int> globalmixPlacement;
        juce::Rectangle<float> arcBounds;
        juce::Colour arcValueColor, arcTrackColor;
        float contrast = 1.0f;
        float arcWidth = 0.0f;
        int arcDirection = 0; // 0 forward, 1 reverse, 2 bipolar
    };

    static constexpr float kDefaultArcLimit = 2.4085543f; // 138 degrees

    Vort3RotaryKnob() = default;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Null for a record never read. */
    static std::unique_ptr<Vort3RotaryKnob> CreateFromProperties (const PROPERTIES& properties, const juce::String& name,
                                                                  bool wantsKeyboardFocus, bool withGlobalMix,
                                                                  uint16_t globalMixParamId);

    /** 1 starts the value arc at the arc maximum, 2 at 12 o'clock, anything else at the minimum. */
    void SetArcDirection (int direction);
    /** Clamped to 0..1; repaints only on a change. */
    void SetContrast (float contrast);
    float GetContrast() const { return m_contrast; }
    float GetArcMinimum() const { return m_arcMin; }
    float GetArcMaximum() const { return m_arcMax; }
    float GetArcStart() const { return m_arcStart; }
    float GetArcValue() const { return m_arcValue; }
    juce::Rectangle<float> GetArcBounds() const { return m_arcBounds; }

    /** The pointer's travel as the base sets it, the arcs 6 degrees past it on each side. */
    void SetSweepAngle (float degrees) override;
    /** The value arc follows the pointer within the arc limits. */
    void SetAngle (float radians) override;
    void paint (juce::Graphics& g) override;

protected:
    /** The device's proportion turns the pointer (see ProportionOf). */
    void ShowDeviceValue (const PARAM_VALUE& value) override;

private:
    juce::Path BuildArcPath (float from, float to) const;

    ModifierGlyph::PROPERTIES m_glyph;
    juce::Rectangle<float> m_arcBounds;
    juce::Colour m_arcValueColour, m_arcTrackColour;
    float m_contrast = 1.0f;
    float m_arcWidth = 0.0f;
    float m_arcMin = -kDefaultArcLimit, m_arcMax = kDefaultArcLimit;
    float m_arcStart = -kDefaultArcLimit;
    float m_arcValue = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3RotaryKnob)
};

/** The opacity a contrast setting gives knobs and meters: 1 gives 0.5, 2 gives 0.75,
    anything else 1.0. */
float KnobContrastFactor (int setting);
