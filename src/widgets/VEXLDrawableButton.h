#pragma once

#include "skin/MenuItemDef.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The skinned image button: six images (normal, over, down, off and on) built from skin
    entries, an optional label over them, per-state opacity, a choice of mouse buttons, a
    right-click command menu, and a short timer that puts its look right after a click
    opened something modal. Bound to a parameter whose value its pressed look shows.
    Owned by its parent; message thread. */
class VEXLDrawableButton : public juce::DrawableButton,
                           public juce::Timer,
                           public VEXLResizableComponent,
                           public VEXLEffectParam_Impl
{
public:
    struct OPACITY
    {
        bool useOpacity = false;
        float normal = 0.0f, down = 0.0f, over = 0.0f;

        bool operator== (const OPACITY& other) const
        {
            return useOpacity == other.useOpacity && normal == other.normal && down == other.down
                && over == other.over;
        }
        bool operator!= (const OPACITY& other) const { return ! operator== (other); }
    };

    /** What a skin Widget element asks of an image button; it owns its drawings. */
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        std::unique_ptr<juce::Drawable> normal, over, down, normalOn, overOn, downOn;
        int32_t style = juce::DrawableButton::ImageRaw;
        juce::String toolTip, accessibilityLabel;
        bool useOpacity = false;
        float opacityNormal = 0.0f, opacityDown = 0.0f, opacityOver = 0.0f;
    };

    VEXLDrawableButton (const juce::String& name, int style);
    ~VEXLDrawableButton() override;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* widget, PROPERTIES& out);
    static std::unique_ptr<VEXLDrawableButton> CreateFromProperties (const PROPERTIES& properties);

    /** A zero width or height covers the whole button; no font means the default font. */
    void SetLabel (juce::Rectangle<int> bounds, int justification, const juce::Font* font, juce::uint32 colour,
                   float fontSize);
    void SetLabelColours (juce::uint32 normal, juce::uint32 over, juce::uint32 down);
    juce::Label* GetLabel() const { return m_label.get(); }
    void SetAcceptedMouseButtons (bool left, bool right);
    /** Whether a press with these buttons held operates the button. */
    bool AcceptsMouseButtons (const juce::ModifierKeys& mods) const;
    /** Keeps a copy of the table; null removes the menu. */
    void SetContextMenu (const MENU_ITEM_DEF* table, juce::ApplicationCommandManager* commands);
    /** Each opacity is clamped to 0..1. */
    void SetOpacities (const OPACITY& opacity);
    OPACITY GetOpacities() const { return m_opacity; }
    void SetSendChangeOnRelease (bool send) { m_sendChangeOnRelease = send; }

    uint16_t GetParamValue() override;
    /** Shows pressed for a value other than 0; sends nothing. */
    void ShowDeviceValue (const PARAM_VALUE& value) override;
    void NameChanged() override;
    void Rescale (bool applyTransform) override;
    void timerCallback() override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void focusGained (FocusChangeType cause) override;
    /** Shows the context menu for a right-button click, then starts the look timer. */
    void clicked (const juce::ModifierKeys& modifiers) override;
    void buttonStateChanged() override;

private:
    void SetLabelColour (juce::uint32 colour);

    bool m_acceptLeft = true, m_acceptRight = true;
    std::unique_ptr<juce::Label> m_label;
    juce::Rectangle<int> m_labelBounds;
    float m_labelFontSize = 10.0f;
    juce::uint32 m_labelColourNormal = 0xff000000, m_labelColourOver = 0xff000000, m_labelColourDown = 0xff000000;
    std::unique_ptr<MENU_ITEM_DEF[]> m_contextMenu;
    juce::ApplicationCommandManager* m_contextCommands = nullptr;
    bool m_sendChangeOnRelease = false;
    OPACITY m_opacity;
    bool m_modalSeen = false;
    int m_ticks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLDrawableButton)
};

/** Builds a drawing from "a.svg;b.png"-style lists of skin entries, later entries on top:
    SVG entries the skin lacks add nothing, PNG entries it lacks add the missing-image
    picture. Leaves out alone without a store or for an empty list. */
void LoadLayeredDrawable (const SkinManager* skin, const juce::String& layerList, std::unique_ptr<juce::Drawable>& out);

/** With useAlpha, gives the component the alpha of its new state first. */
void SetComponentEnabled (juce::Component* component, bool enabled, bool useAlpha, float alphaDisabled,
                          float alphaEnabled);

/** A style name as juce::DrawableButton::ButtonStyle; any other text is ImageRaw. */
int ParseDrawableButtonStyle (const juce::String& text, bool ignoreCase);

/** Flips the enabled state and back, so the component redraws its enabled look. */
void RefreshEnabledState (juce::Component* component);
