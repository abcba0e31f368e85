#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

/** A two-state switch drawn from an off and an on image, with up to four text labels
    around it and an optional modifier image pair. Reports switching, focus, modifier
    and reset requests as change codes through its binding, so an owner binds it to a
    parameter or listens to it as a check box. Owned by its panel; message thread only. */
class VEXLToggleButton : public juce::Component,
                         public juce::SettableTooltipClient,
                         public VEXLEffectParam_Impl,
                         public VEXLResizableComponent
{
public:
    /** The toggle area sits at (toggleX, toggleY) with the off image's size (else the on
        image's, else the bounds'). Empty bounds take the off image's size. */
    VEXLToggleButton (juce::Rectangle<int> bounds, int toggleX, int toggleY, const juce::Image& offImage,
                      const juce::Image& onImage);
    VEXLToggleButton (juce::Rectangle<int> bounds, juce::Rectangle<int> toggleArea, const juce::Image& offImage,
                      const juce::Image& onImage);

    bool GetToggleState() const { return m_state; }
    void SetToggleState (bool on, bool notify);
    /** A click made by the program: reset sends 9, alternate asks for a modifier, toggle
        switches; nothing while disabled or inactive. */
    void HandleClick (bool toggle, bool alternate, bool reset);

    /** The first label. A rectangle without width or height takes the button's. */
    void SetContent (juce::Rectangle<int> area, int justification, const juce::Font* font, juce::uint32 colour,
                     const juce::String& text, float fontHeight);
    void SetThirdLabel (juce::Rectangle<int> area, int justification, const juce::Font* font, juce::uint32 colour,
                        const juce::String& text, float fontHeight);
    void SetFourthLabel (juce::Rectangle<int> area, int justification, const juce::Font* font, juce::uint32 colour,
                         const juce::String& text, float fontHeight);
    /** The second label becomes a copy of the first in another place. */
    void CloneLabel (juce::Rectangle<int> area, int justification);
    void SetSecondText (const juce::String& text);
    juce::String GetSecondText() const { return m_labels[1].text; }
    /** State colours of the first two labels; switches them on. */
    void SetStateColours (juce::uint32 normal, juce::uint32 over, juce::uint32 down, juce::uint32 on);
    void SetColour (juce::uint32 colour);
    juce::uint32 GetCurrentColour() const { return ColourOf (m_labels[0]); }

    void SetActive (bool active);
    void SetMouseButtons (bool acceptLeft, bool acceptRight);
    void SetKeys (bool arrows, bool space, bool returnKey);
    void SetInverted (bool inverted) { m_inverted = inverted; }
    void SetDimWhenDisabled (bool dim);
    /** Stores the colour only when the switch changes. */
    void SetHighlight (bool highlight, juce::uint32 colour);
    void SetModifierImages (int x, int y, const juce::Image& disabledImage, const juce::Image& enabledImage);

    juce::Rectangle<int> GetToggleArea() const { return m_toggleArea; }

    // juce::Component
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;

    // VEXLEffectParam
    uint16_t GetParamValue() override { return ReportedState() ? 1 : 0; }
    float GetValueAsFloat() override { return ReportedState() ? 1.0f : 0.0f; }
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    juce::Component* GetNameLabel() override { return nullptr; }
    bool IsMouseEventFor (const juce::MouseEvent& event) override;
    void ModifierEnabledChanged (bool) override { repaint(); }
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override;

    // VEXLResizableComponent
    void Rescale (bool setBounds) override;

private:
    struct LABEL
    {
        juce::Rectangle<int> bounds;
        int justification = juce::Justification::centred;
        juce::Font font;
        juce::uint32 colour = 0xFF000000;
        float fontHeight = 12.0f;
        juce::String text;
        bool useStateColours = false;
        juce::uint32 normal = 0xFF000000, over = 0xFF000000, down = 0xFF000000, on = 0xFF000000;
    };

    void FinishConstruction (juce::Rectangle<int> bounds);
    void SetLabel (LABEL& label, juce::Rectangle<int> area, int justification, const juce::Font* font,
                   juce::uint32 colour, const juce::String& text, float fontHeight);
    juce::uint32 ColourOf (const LABEL& label) const;
    bool ReportedState() const { return m_state != m_inverted; }
    bool PressCounts (const juce::ModifierKeys& mods) const;
    void RepaintForStateColours();
    /** The user switched: flip, repaint, send 2. */
    void Switch();

    LABEL m_labels[4];
    bool m_mouseOver = false;
    bool m_mouseDown = false;
    bool m_state = false;
    juce::Rectangle<int> m_toggleArea;
    juce::Image m_offImage, m_onImage;
    juce::Rectangle<int> m_modifierArea;
    juce::Image m_modifierEnabledImage, m_modifierDisabledImage;
    bool m_active = true;
    bool m_acceptLeft = true, m_acceptRight = true;
    bool m_inverted = false;
    bool m_arrowKeys = true, m_spaceKey = true, m_returnKey = true;
    bool m_dimWhenDisabled = true;
    bool m_highlight = false;
    juce::uint32 m_highlightColour = 0xFFFFFFFF;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLToggleButton)
};
