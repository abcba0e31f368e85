/*
 * Declares a knob that keeps its position as an angle and derives the proportion, the 16-bit value
 * and the drawn arc from it. Setters store appearance and mostly just request a repaint, so they
 * may come in any order once the knob has its size. The VEXLEffectParam_Impl overrides are the way
 * in for device values and modifier changes, and the mouse and key handlers are the way out.
 */
#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "widgets/KnobMotion.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** A rotary control drawn from shapes alone: a shadow, two discs, a track circle and a
    value arc, with a value label and an optional modifier mark. It turns like the image
    knob and reports gestures as change codes. Owned by its panel; message thread only. */
class VEXLFlatKnob : public juce::Component, public juce::SettableTooltipClient, public VEXLEffectParam_Impl
{
public:
    VEXLFlatKnob() = default;
    ~VEXLFlatKnob() override;

    // Appearance ----------------------------------------------------------------------
    void SetDialBounds (juce::Rectangle<float> bounds);
    juce::Rectangle<float> GetDialBounds() const { return m_dial; }
    void SetShadow (juce::Colour colour, juce::Colour overColour, float offsetX, float offsetY);
    // The diameter is not used; inset and dial bounds give the size.
    void SetOuterDisc (int inset, juce::Colour colour, juce::Colour overColour, float diameter);
    // arcDiameter sizes the track and value arc, not the disc, which follows from the inset.
    void SetInnerDisc (int inset, juce::Colour colour, juce::Colour overColour, float arcDiameter);
    void SetArcColours (juce::Colour valueArc, juce::Colour valueArcOver, juce::Colour track, float thickness);
    void CreateLabel (juce::Rectangle<int> bounds, const juce::Font& font, juce::Colour textColour, int justification,
                      float fontHeight);
    // Null until CreateLabel has been called. The knob keeps ownership, and another CreateLabel
    // call destroys the label this points to.
    juce::Label* GetLabel() const { return m_label.get(); }
    void SetLabelEditable (bool editable);
    // Returns false if there is no label or editing is switched off.
    bool ShowEditor();
    /** Applies the disable rule and shows the text in the label. */
    void SetValueText (const juce::String& text);
    void SetModifierArea (juce::Rectangle<int> bounds, const juce::Font& font, juce::Colour textColour,
                          juce::Colour highlightedColour, int justification, float fontHeight);
    void SetModifierText (const juce::String& text);
    void SetModifierTextColour (juce::Colour colour);
    // Mode 0 switches the rule off; any other mode compares the first character of each new text
    // with the given one.
    void SetDisableRule (int mode, int character);
    void SetDragMode (int mode) { m_dragMode = mode; }
    int GetDragMode() const { return m_dragMode; }

    // Value ---------------------------------------------------------------------------
    void SetNormalizedValue (float value);
    float GetNormalizedValue() const;
    // The minimum plus 2.5 percent of the sweep.
    float GetMinimumDisplayAngle() const;
    float GetAngle() const { return m_angle; }
    /** Where the value arc ends: the angle, but never less than a sliver past the minimum. */
    float GetDisplayAngle() const { return m_displayAngle; }
    float GetMinimumAngle() const { return m_minAngle; }
    float GetMaximumAngle() const { return m_maxAngle; }
    // Both arguments are ignored.
    void SetDisabledAlpha (bool overrideAlpha, float alpha);
    void SetTooltip (const juce::String& text) { setTooltip (text); }
    bool IsDragging() const { return m_dragging; }

    // Binding -------------------------------------------------------------------------
    void CancelTextEdit() override;
    // Runs from 0 to 65534, not 65535.
    uint16_t GetParamValue() override;
    float GetValueAsFloat() override;
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    // Paint asks for the modifier state itself, so a repaint is all these notifications need.
    void ModifierEnabledChanged (bool) override { repaint(); }
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override { repaint(); }

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType) override { repaint(); }
    void focusLost (FocusChangeType) override { repaint(); }

private:
    // Sets m_angle and m_displayAngle together; they must change as a pair, or the arc no longer
    // matches the value.
    void SetAngleFrom (float normalized);
    void ApplyDisableRule (const juce::String& text);
    void UpdateLabelEditing();
    void SetOverModifier (bool over);
    void StartDrag (juce::Point<int> at);
    float Range() const { return m_maxAngle - m_minAngle; }

    // In the knob's own coordinates. It serves both as the drawn dial and as the rectangle in
    // which a press can start a drag.
    juce::Rectangle<float> m_dial;
    juce::Colour m_shadowColour, m_shadowOverColour;
    juce::Point<float> m_shadowOffset;
    juce::Colour m_outerColour, m_outerOverColour;
    int m_outerInset = 0;
    juce::Colour m_innerColour, m_innerOverColour;
    float m_arcDiameter = 0.0f;
    int m_innerInset = 0;
    juce::Colour m_arcColour, m_arcOverColour, m_trackColour;
    float m_arcThickness = 0.0f;
    // The default sweep is symmetrical, so the initial angle of 0 points straight up and stands
    // for a proportion of 0.5.
    float m_minAngle = -KnobMotion::kDefaultHalfSweep;
    float m_maxAngle = KnobMotion::kDefaultHalfSweep;
    juce::Rectangle<int> m_labelRect;
    // Kept apart from the label, so it can be set before CreateLabel, which applies it.
    bool m_labelEditable = true;
    // Stays false until SetModifierArea; until then paint skips the mark.
    bool m_hasModifierArea = false;
    juce::Rectangle<int> m_modifierRect;
    juce::Font m_modifierFont;
    float m_modifierFontHeight = 12.0f;
    juce::Colour m_modifierColour { juce::Colours::black }, m_modifierHighlightColour { 0x00000000 };
    int m_modifierJustification = juce::Justification::centred;
    juce::String m_modifierText;
    juce::Point<int> m_lastMouse, m_dragStart;
    // In radians, between the minimum and maximum angle.
    float m_angle = 0.0f;
    // Where the running drag continues from; set on press and after each drag step.
    float m_referenceAngle = 0.0f;
    // Used only for drawing the arc; values are computed from m_angle.
    float m_displayAngle = 0.0f;
    bool m_dragging = false, m_moved = false;
    bool m_overModifier = false;
    int m_dragMode = 0;
    int m_disableRuleMode = 0, m_disableRuleCharacter = 0;
    // Empty without CreateLabel, so each use has to check for null.
    std::unique_ptr<juce::Label> m_label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLFlatKnob)
};
