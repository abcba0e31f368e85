/*
 * Declares a knob that joins a JUCE component with the parameter binding of VEXLEffectParam_Impl
 * and the scaling of VEXLResizableComponent. The owner builds it, adds the optional children with
 * the Create methods and then feeds it values; gestures travel back as change codes, after which
 * the new value can be read from the knob. Two sets of pictures can supply the body and pointer,
 * drawables or modifier images, and the modifiable state picks the one that is painted. Subclasses
 * can follow the angle through SetAngle or reuse the protected paint steps.
 */
#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/KnobMotion.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Declarations are enough here because the header only holds pointers to these classes. The
// unique_ptr members need the full types to delete them, which is why the destructor is defined in
// the .cpp.
class VortaneReadout;
class VEXLLabelComponent;
class VEXLDrawableButton;

/** The rotary control under every parameter knob: a pointer angle in a range, turned by
    drags (linear or circular), keys and the wheel, with an optional value readout, caption
    and "Global Mix" companion button. Reports gestures as change codes and never sends a
    value itself. Owned by its panel; message thread only. */
class VEXLRotaryKnob : public juce::Component,
                       public juce::ChangeListener,
                       public juce::Button::Listener,
                       public juce::SettableTooltipClient,
                       public VEXLEffectParam_Impl,
                       public VEXLResizableComponent
{
public:
    // Everything CreateReadout needs in one value. The position is relative to the knob, because
    // the readout becomes its child.
    struct READOUT_PROPERTIES
    {
        int32_t x = 0, y = 0, width = 0, height = 0;
        juce::Image backgroundImage;
        // ARGB; the default 0 is fully transparent.
        juce::uint32 backgroundColour = 0;
        juce::Font font;
        float fontHeight = 12.0f;
        int32_t justification = juce::Justification::centred;
        // Read as ARGB after a cast to unsigned, so the default 0 means transparent text and a
        // caller that wants visible text has to set it.
        int32_t readoutFlags = 0; // the readout's text colour
        float minHorizontalScale = 1.0f;
        juce::Rectangle<int> textRect;
        // If true, the readout is visible only while its text is being edited.
        bool hideWhenEditorClosed = false;
    };

    VEXLRotaryKnob();
    VEXLRotaryKnob (juce::Rectangle<int> bounds, const juce::Image& background, const juce::Image& pointer,
                    int backgroundX, int backgroundY, int pointerX, int pointerY);
    VEXLRotaryKnob (juce::Rectangle<int> bounds, const juce::Image& background, juce::Rectangle<int> backgroundRect,
                    const juce::Image& pointer, juce::Rectangle<int> pointerRect);
    ~VEXLRotaryKnob() override;

    // Value ---------------------------------------------------------------------------
    /** The device's value: moves the pointer unless the user drags (a modifier lifts that). */
    void SetValue (const juce::String& text, float normalized);
    // Moves the pointer only: no text, no disable rule and no check for a running drag. Values
    // outside 0..1 are clamped.
    void SetNormalizedValue (float normalized);
    float GetNormalizedValue() const;
    float GetAngle() const { return m_angle; }
    /** Applies the disable rule, then shows the text in the readout. */
    void SetValueText (const juce::String& text);
    // Any mode other than 0 turns the rule on; the character is the one that, at the start of a
    // value text, disables the knob.
    void SetDisableRule (int mode, int character);
    // Used the next time the rule disables the knob; a tooltip already on show is not replaced.
    void SetDisabledTooltip (const juce::String& text) { m_disabledTooltip = text; }
    // Takes the whole sweep, not half of it, and leaves the current angle as it is.
    virtual void SetSweepAngle (float degrees);
    float GetMinimumAngle() const { return m_minAngle; }
    float GetMaximumAngle() const { return m_maxAngle; }
    void SetDragMode (int mode) { m_dragMode = mode; }
    int GetDragMode() const { return m_dragMode; }
    bool IsDragging() const { return m_dragging; }

    // Appearance ----------------------------------------------------------------------
    void SetDrawables (const juce::Drawable* background, juce::Rectangle<float> backgroundRect,
                       const juce::Drawable* pointer, juce::Rectangle<float> pointerRect);
    void SetModifierImages (const juce::Image& on, const juce::Image& off, const juce::Image& pointer,
                            juce::Rectangle<int> area);
    void SetBackgroundImage (const juce::Image& image, juce::Rectangle<float> area);
    void SetForegroundImage (const juce::Image& image, juce::Rectangle<float> area);
    void SetFillColour (juce::Colour colour);
    void SetHidePointerWhenDisabled (bool hide);
    juce::Rectangle<float> GetPointerRect() const { return m_pointerRect; }
    /** Rotates an image of imageSize about its centre by the angle, scales it to targetSize
        and moves it to position. */
    juce::AffineTransform GetPointerTransform (juce::Point<float> imageSize, juce::Point<float> position,
                                               juce::Point<float> targetSize) const;

    // Children ------------------------------------------------------------------------
    virtual void CreateReadout (juce::Rectangle<int> bounds, const juce::Image& background, const juce::Font& font,
                                int justification, int readoutFlags, float fontHeight, float minHorizontalScale,
                                juce::Rectangle<int> textRect);
    // Replaces an existing readout, so a pointer taken earlier from GetReadout is no longer valid
    // afterwards.
    virtual void CreateReadout (const READOUT_PROPERTIES& properties);
    // Null until CreateReadout has run; the knob keeps ownership.
    VortaneReadout* GetReadout() const { return m_readout.get(); }
    void SetReadoutEditable (bool editable);
    void SetReadoutVisible (bool visible);
    void SetReadoutTooltip (const juce::String& text);
    void SetReadoutFontColours (juce::Colour normal, juce::Colour highlighted);
    void SetReadoutBackgroundColour (juce::Colour colour);
    void SetDisabledAlpha (bool overrideReadout, float alpha);
    void CreateLabel (juce::Rectangle<int> bounds, int justification, const juce::Font& font, juce::Colour colour,
                      float fontHeight);
    void SetLabelColour (juce::Colour colour);
    void CreateGlobalMixButton (const juce::Drawable* normal, const juce::Drawable* over, const juce::Drawable* down,
                                juce::Rectangle<int> bounds);
    void CreateGlobalMixButton (const juce::Image& normal, const juce::Image& over, const juce::Image& down,
                                juce::Rectangle<int> bounds);
    // Returns false if there is no button to show or hide.
    bool SetGlobalMixButtonVisible (bool visible);
    bool HasGlobalMixButton() const { return m_globalMix != nullptr; }
    // Null without a button; the pointer ends with the next CreateGlobalMixButton.
    VEXLDrawableButton* GetGlobalMixButton() const { return m_globalMix.get(); }

    // Binding -------------------------------------------------------------------------
    void CancelTextEdit() override;
    void SetKnobPosition (int16_t position) override;
    uint16_t GetParamValue() override;
    float GetValueAsFloat() override;
    // 1 while the Global Mix button is on, 0 when it is off or absent.
    int16_t GetCompanionValue() override;
    void SetCompanionValue (int16_t value) override;
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    bool IsTextEditing() override;
    // The button itself serves as the companion parameter; null without one.
    VEXLEffectParam* GetCompanionParam() override;
    juce::Component* GetNameLabel() override;
    void UpdateAccessibilityTitle() override;
    // The repaint is needed because paint picks the on or off picture by this state.
    void ModifierEnabledChanged (bool) override { repaint(); }
    void UnitsChanged() override;
    void ValueRangeChanged (bool flag, float low, float high) override;
    // Switches paint between the modifier images and the drawables.
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override;
    void ClickToEditChanged (bool enabled) override;

    void Rescale (bool applyTransform) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    /** Every change of the angle comes here, so a subclass can follow it; the caller repaints. */
    virtual void SetAngle (float radians) { m_angle = radians; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

protected:
    /** The background image, then the body and the turned pointer drawings, for a
        subclass that paints the rest itself. */
    void PaintBackgroundImage (juce::Graphics& g) const;
    void PaintDrawables (juce::Graphics& g) const;

private:
    void Initialise (juce::Rectangle<int> bounds);
    void MoveAngleTo (float normalized);
    // A running drag holds the pointer against SetValue, except while the modifier is enabled.
    bool AngleFrozen() const { return m_dragging && ! IsModifierEnabled(); }
    bool PointerHidden() const { return ! isEnabled() && m_hidePointerWhenDisabled; }
    void OpenReadoutEditor();

    juce::Image m_backgroundImage;
    juce::Rectangle<float> m_backgroundImageRect;
    juce::Colour m_fillColour { 0x00000000 };
    juce::Image m_foregroundImage;
    juce::Rectangle<float> m_foregroundImageRect;
    std::unique_ptr<juce::Drawable> m_backgroundDrawable;
    juce::Rectangle<float> m_backgroundRect;
    std::unique_ptr<juce::Drawable> m_pointerDrawable;
    // Serves two purposes: it is where the pointer is drawn and the area in which a press starts a
    // drag. Changing it moves both.
    juce::Rectangle<float> m_pointerRect;
    juce::Rectangle<int> m_modifierImageRect;
    // Painted only while the knob is modifiable.
    juce::Image m_modifierOnImage, m_modifierOffImage, m_pointerImage;
    int m_disableRuleMode = 0;
    int m_disableRuleCharacter = 0;
    // m_savedTooltip holds the normal tooltip from the moment the rule disables the knob until it
    // enables it again.
    juce::String m_disabledTooltip, m_savedTooltip;
    std::unique_ptr<VortaneReadout> m_readout;
    std::unique_ptr<VEXLLabelComponent> m_label;
    std::unique_ptr<VEXLDrawableButton> m_globalMix;
    // The owner's wish, kept apart from the enabled state so that it survives disabling and a new
    // readout.
    bool m_readoutEditable = true;
    bool m_readoutAlphaOverride = false;
    float m_readoutAlpha = 1.0f;
    // Mouse point of the press or of the last drag step that moved the knob; it belongs together
    // with m_referenceAngle.
    juce::Point<int> m_lastMouse;
    // Radians, 0 being the unturned pointer picture. It is the knob's only record of its position;
    // the proportion and the device word are worked out from it.
    float m_angle = 0.0f;
    // The angle the next drag step starts from. It is separate from m_angle because a value from
    // outside may move the pointer during a drag, and the drag then goes on from its own last
    // step.
    float m_referenceAngle = 0.0f;
    // Set only by a press on the pointer's rectangle and cleared by mouseUp.
    bool m_dragging = false;
    // The limits are always set as a pair of equal size and opposite sign, so the middle of the
    // range is at angle 0.
    float m_minAngle = -KnobMotion::kDefaultHalfSweep;
    float m_maxAngle = KnobMotion::kDefaultHalfSweep;
    int m_dragMode = 0;
    bool m_hidePointerWhenDisabled = false;
    // Event time of the last wheel event seen, used to drop a second delivery of the same one.
    juce::Time m_lastWheelTime;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLRotaryKnob)
};
