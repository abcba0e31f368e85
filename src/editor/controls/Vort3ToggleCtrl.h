#pragma once

#include "editor/controls/ToggleStyle.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

#include <memory>

/** The on/off control of a block page: an image button that flips between its off and
    on pictures, a caption with the parameter name and the modifier mark. A click
    broadcasts change code 2 and the owner reads GetState; a device value sets the state
    without a broadcast. Owned by its page; message thread only. */
class Vort3ToggleCtrl : public juce::Component,
                        public juce::Button::Listener,
                        public VEXLEffectParam_Impl,
                        public VEXLResizableComponent
{
public:
    using PROPERTIES = TOGGLE_STYLE;

    Vort3ToggleCtrl();
    ~Vort3ToggleCtrl() override;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Never null: a record never read gives a toggle of zero size without pictures. */
    static std::unique_ptr<Vort3ToggleCtrl> CreateFromProperties (const PROPERTIES& properties);

    bool GetState() const;
    /** Sets the state without a broadcast and renews the accessible title. */
    void SetState (bool on);
    void SetTooltip (const juce::String& text);

    VEXLDrawableButton* GetButton() const { return m_button.get(); }
    VEXLLabelComponent* GetLabel() const { return m_label.get(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    void ShowDeviceValue (const PARAM_VALUE& value) override;
    juce::Component* GetNameLabel() override { return m_label.get(); }
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;
    void ModifierEnabledChanged (bool) override { repaint(); }
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override;
    void ClickToEditChanged (bool enabled) override;
    /** "name: On" or "name: Off", then the modifier state when the parameter takes one. */
    void UpdateAccessibilityTitle() override;

private:
    void SetButton (const VEXLDrawableButton::PROPERTIES& properties);
    void SetLabel (const VEXLLabelComponent::PROPERTIES& properties);

    ModifierGlyph::PROPERTIES m_glyph;
    std::unique_ptr<VEXLDrawableButton> m_button;
    std::unique_ptr<VEXLLabelComponent> m_label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ToggleCtrl)
};
