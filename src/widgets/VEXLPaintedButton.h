#pragma once

#include "skin/SkinManager.h"
#include "skin/VEXLEffectParam_Impl.h"

#include <memory>

/** A push or toggle button drawn from skin numbers and colours alone: a rounded ring in
    the border colour around a solid or gradient fill, an optional drawing and a label,
    with a colour set per visual state. Reports clicks, focus and right clicks as change
    codes through its binding. Owned by its panel; message thread only. */
class VEXLPaintedButton : public juce::Button, public VEXLEffectParam_Impl
{
public:
    /** One button style as a skin element gives it (not owning its drawings). */
    struct PROPERTIES
    {
        bool valid = false;
        int x = 0, y = 0, width = 0, height = 0;
        bool toggleMode = false;
        bool useOverColours = false;
        bool useFocusRect = false;
        juce::String tooltip;
        juce::String accessibilityLabel;
        float cornerSize = 0.0f;
        float borderThickness = 0.0f;
        juce::uint32 borderNormal = 0, borderOver = 0, borderDown = 0;
        bool normalGradient = false;
        juce::uint32 fillNormal1 = 0, fillNormal2 = 0;
        bool overGradient = false;
        juce::uint32 fillOver1 = 0, fillOver2 = 0;
        bool downGradient = false;
        juce::uint32 fillDown1 = 0, fillDown2 = 0;
        juce::uint32 labelNormal = 0, labelOver = 0, labelDown = 0;
        juce::String labelText;
        int labelJustification = juce::Justification::centred;
        juce::Font labelFont;
        float labelFontSize = 0.0f;
        int labelLineCount = 1;
        juce::Rectangle<int> labelBounds;
        juce::Drawable* imageNormal = nullptr;
        juce::Drawable* imageOver = nullptr;
        juce::Drawable* imageDown = nullptr;
        juce::Rectangle<float> imageBounds;
        bool useOpacity = false;
        float opacityNormal = 1.0f, opacityDown = 1.0f, opacityOver = 0.0f;
        bool useAlpha = false;
        float alphaEnabled = 1.0f, alphaDisabled = 1.0f;
        bool mouseOverChangesLabelOnly = false;
        bool usePressedColours = false;
        juce::uint32 pressedBorder = 0, pressedFill = 0, pressedLabel = 0;
        bool overWhenToggledOn = true;
    };

    VEXLPaintedButton (int x, int y, int width, int height);
    ~VEXLPaintedButton() override;

    void SetCornerSize (float size);
    void SetBorderThickness (float thickness);
    void SetBorderColours (juce::uint32 normal, juce::uint32 down);
    void SetLabelColours (juce::uint32 normal, juce::uint32 down);
    /** Solid fills of the normal and down sets; their gradients go off. */
    void SetFillColours (juce::uint32 normal, juce::uint32 down);
    /** The mouse-over set with a solid fill; switches it on. */
    void SetOverColours (juce::uint32 border, juce::uint32 fill, juce::uint32 label);
    void SetUseOverColours (bool use);
    void SetPressedColours (juce::uint32 border, juce::uint32 fill, juce::uint32 label);
    void SetOverWhenToggledOn (bool show);
    void SetNormalGradient (juce::uint32 colour1, juce::uint32 colour2);
    void SetOverGradient (juce::uint32 colour1, juce::uint32 colour2);
    void SetDownGradient (juce::uint32 colour1, juce::uint32 colour2);
    void SetLabelFont (const juce::Font* font, int justification, float size);
    const juce::Font& GetLabelFont() const { return m_labelFont; }
    void SetAlternateLabelFont (const juce::Font* font);
    void SetSecondaryLabelFont (const juce::Font* font);
    void SelectLabelFont (bool secondary);
    void SetLabelBounds (juce::Rectangle<int> bounds);
    void SetOpacity (bool use, float normal, float down, float over);
    /** Takes effect at the next enablement change. */
    void SetAlpha (bool use, float enabled, float disabled);
    void SetUseFocusRect (bool use);
    void SetMouseOverChangesLabelOnly (bool labelOnly);
    /** Keeps copies of the drawings given (each may be null). */
    void SetImages (const juce::Drawable* normal, const juce::Drawable* down, const juce::Drawable* over,
                    juce::Rectangle<float> bounds);
    void SetLabelLineCount (int lines);

    /** Resets the record and fills it from the element; invalid without element or store. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    /** Null for an invalid record. */
    static std::unique_ptr<VEXLPaintedButton> CreateFromProperties (const PROPERTIES& properties);
    void ApplyProperties (const PROPERTIES& properties);
    /** ApplyProperties for a valid record; an invalid one changes nothing. */
    void SetProperties (const PROPERTIES& properties);

    /** The colours a paint would use now; for the owner's and the tests' checks. */
    struct COLOUR_SET
    {
        juce::uint32 border = 0, fill1 = 0, fill2 = 0, label = 0;
        bool gradient = false;
        float opacity = 1.0f;
    };
    COLOUR_SET ChooseColours (bool highlighted, bool down) const;

    // juce::Component / juce::Button
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void clicked() override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    // VEXLEffectParam
    uint16_t GetParamValue() override { return m_reportedState ? 1 : 0; }
    float GetValueAsFloat() override { return m_reportedState ? 1.0f : 0.0f; }
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void UpdateAccessibilityTitle() override;
    void ModifierEnabledChanged (bool) override { repaint(); }
    void ModifiableChanged (bool) override { repaint(); }
    void NameChanged() override;

private:
    struct FILL
    {
        bool gradient = false;
        juce::uint32 colour1 = 0xFF113A2F, colour2 = 0xFF113A2F;
    };
    const juce::Drawable* ChooseImage (bool highlighted, bool down) const;

    float m_cornerSize = 6.0f;
    float m_borderThickness = 2.0f;
    juce::uint32 m_borderNormal = 0xFF00674C, m_borderOver = 0xFF00674C, m_borderDown = 0xFF00674C;
    FILL m_fillNormal, m_fillOver, m_fillDown;
    juce::uint32 m_labelNormal = 0xFFF5F5F5, m_labelOver = 0xFFF5F5F5, m_labelDown = 0xFFF5F5F5;
    bool m_useOverColours = false;
    bool m_usePressedColours = false;
    juce::uint32 m_pressedBorder = 0, m_pressedFill = 0, m_pressedLabel = 0;
    bool m_overWhenToggledOn = true;
    int m_labelJustification = juce::Justification::centred;
    float m_labelFontSize = 12.0f;
    int m_labelLineCount = 1;
    juce::Font m_labelFont, m_alternateFont, m_secondaryFont;
    juce::Rectangle<int> m_labelBounds;
    bool m_useOpacity = false;
    float m_opacityNormal = 1.0f, m_opacityDown = 1.0f, m_opacityOver = 1.0f;
    bool m_useAlpha = false;
    float m_alphaEnabled = 1.0f, m_alphaDisabled = 1.0f;
    bool m_useFocusRect = false;
    bool m_mouseOverChangesLabelOnly = false;
    bool m_reportedState = false;
    std::unique_ptr<juce::Drawable> m_imageNormal, m_imageOver, m_imageDown;
    juce::Rectangle<float> m_imageBounds;
    // A right press is the owner's (code 3 or 13): the framework never sees it, or it
    // would click the button as well (issue 22).
    bool m_rightPressHeld = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLPaintedButton)
};
