#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "widgets/ModifierGlyph.h"
#include "widgets/VEXLLabelComponent.h"

#include <memory>

class SkinManager;

/** The style of a slider bar's inner slider, as the skin gives it. */
struct SLIDER_BAR_STYLE
{
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> sliderArea, textBoxArea;
    juce::uint32 backgroundColour = 0, trackColour = 0, borderColour = 0;
    float borderLineThickness = 1.0f;
    juce::uint32 textBackgroundColour = 0, textColour = 0, textOutlineColour = 0;
    juce::uint32 editBackgroundColour = 0, editTextColour = 0, editHighlightColour = 0, editHighlightedTextColour = 0,
                 editOutlineColour = 0;
    int justification = juce::Justification::centred;
    juce::Font font;
    float fontHeight = 10.0f;
    int fillMode = 0; // 0 from the minimum, 1 from the maximum, 2 from the centre
};

/** The framework slider inside a slider bar. A typed number never moves it: it goes to
    the bar listeners, and the text box always shows the text the owner gave last. */
class VEXLSlider : public juce::Slider
{
public:
    class BarListener
    {
    public:
        virtual ~BarListener() = default;
        virtual void TextValueEntered (VEXLSlider& slider) = 0;
    };

    VEXLSlider() = default;

    void AddBarListener (BarListener* listener) { m_barListeners.add (listener); }
    void RemoveBarListener (BarListener* listener) { m_barListeners.remove (listener); }
    void SetDisplayText (const juce::String& text) { m_displayText = text; }
    const juce::String& GetDisplayText() const { return m_displayText; }
    float GetTypedValue() const { return m_typedValue; }

    double getValueFromText (const juce::String& text) override;
    juce::String getTextFromValue (double value) override;

private:
    juce::String m_displayText;
    float m_typedValue = 0.0f;
    juce::ListenerList<BarListener> m_barListeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLSlider)
};

/** The flat bar control: a caption label, the modifier glyph and a bar that fills with the
    value and carries the value text, which the user may type into. Every gesture is a
    change code through the binding; values come back through SetValue. Owned by its
    panel; message thread only. */
class VEXLSliderBar : public juce::Component,
                      public juce::SettableTooltipClient,
                      public juce::Slider::Listener,
                      public VEXLSlider::BarListener,
                      public VEXLEffectParam_Impl
{
public:
    /** Draws the bar, its value text with a shadow, and sets up the text box's editor. */
    class LnF : public juce::LookAndFeel_V4, public juce::Label::Listener
    {
    public:
        LnF();

        void SetStyle (const SLIDER_BAR_STYLE& style) { m_style = style; }
        const SLIDER_BAR_STYLE& GetStyle() const { return m_style; }
        void SetBarColours (juce::uint32 border, juce::uint32 track);
        void SetUnitText (const juce::String& text) { m_unitText = text; }

        void drawLabel (juce::Graphics& g, juce::Label& label) override;
        void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                               float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;
        juce::Label* createSliderTextBox (juce::Slider& slider) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;

        void labelTextChanged (juce::Label*) override {}
        void editorShown (juce::Label* label, juce::TextEditor& editor) override;

    private:
        SLIDER_BAR_STYLE m_style;
        juce::String m_unitText;
    };

    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        VEXLLabelComponent::PROPERTIES label;
        ModifierGlyph::PROPERTIES modifier;
        SLIDER_BAR_STYLE slider;
    };

    VEXLSliderBar();
    ~VEXLSliderBar() override;

    /** Resets the record; reads it when store and element are given. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<VEXLSliderBar> CreateFromProperties (const PROPERTIES& properties);

    void SetLabel (const VEXLLabelComponent::PROPERTIES& properties);
    void SetModifierGlyph (const ModifierGlyph::PROPERTIES& glyph);
    void CreateSlider (const SLIDER_BAR_STYLE& style);
    void SetFillMode (int mode);
    /** The bar's one geometry fills from the minimum (0), the maximum (1) or the centre (2). */
    void SetOrientation (int orientation) { SetFillMode (juce::jlimit (0, 2, orientation)); }
    /** Kept for the owner: the bar draws one slider style only. */
    void SetSliderStyle (int style) { m_sliderStyleId = style; }
    int GetSliderStyle() const { return m_sliderStyleId; }
    int GetFillMode() const { return m_sliderStyle.fillMode; }
    void SetBarColours (juce::uint32 border, juce::uint32 track);
    void SetWheelEnabled (bool enabled);

    void SetValue (const juce::String& text, float normalized);
    void SetValueText (const juce::String& text);
    void SetNormalizedValue (float normalized);
    float GetNormalizedValue() const { return m_lastProportion; }
    float GetSliderProportion() const;

    void SetDisableRule (juce::uint8 mode, int character);
    void SetDisabledTooltip (const juce::String& text) { m_disabledTooltip = text; }

    VEXLLabelComponent* GetLabel() const { return m_label.get(); }
    VEXLSlider* GetSlider() const { return m_slider.get(); }

    // juce::Component
    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // VEXLEffectParam
    uint16_t GetParamValue() override;
    float GetValueAsFloat() override;
    void ModifierEnabledChanged (bool) override { repaint(); }
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override;
    void UnitsChanged() override;
    /** The device's proportion fills the bar (see ProportionOf). */
    void ShowDeviceValue (const PARAM_VALUE& value) override { SetValue (value.text, ProportionOf (value)); }

    void sliderValueChanged (juce::Slider* slider) override;
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}
    void TextValueEntered (VEXLSlider& slider) override;

private:
    void ApplyDisableRule (const juce::String& text);
    void SetValuePart (float normalized);
    void Send (PARAM_CHANGE_CODE code) { SendParamChange (code, false, 0); }

    VEXLLabelComponent::PROPERTIES m_labelStyle;
    ModifierGlyph::PROPERTIES m_modifierGlyph;
    SLIDER_BAR_STYLE m_sliderStyle;
    float m_lastProportion = 0.0f;
    juce::uint8 m_disableRuleMode = 0;
    int m_disableRuleCharacter = 0;
    int m_sliderStyleId = 0;
    juce::String m_disabledTooltip;
    juce::String m_savedTooltip;
    LnF m_lnf;
    std::unique_ptr<VEXLLabelComponent> m_label;
    std::unique_ptr<VEXLSlider> m_slider;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLSliderBar)
};
