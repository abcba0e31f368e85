#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The skinned check box: a toggle button that draws a square box with a drawn tick, or
    the look-and-feel's tick box, left or right of its text, in the skin's colours. Owners
    listen as juce::Button::Listener; it sends no change codes. Owned by its parent;
    message thread. */
class VEXLCheckBox : public juce::ToggleButton, public VEXLResizableComponent
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::String text, toolTip;
        juce::Font font;
        int32_t fontSize = 10;
        int32_t maxLines = 1;
        int32_t textJustify = juce::Justification::centredLeft;
        juce::uint32 focusedOutlineColour = 0xffd3d3d3;
        juce::uint32 textColour = 0xff000000;
        juce::uint32 buttonColour = 0xffbbbbff;
        juce::uint32 tickColour = 0xff000000;
        juce::uint32 tickDisabledColour = 0xff555555;
        bool squareTickBox = false;
        bool leftTickBox = true;
        bool tickAfterText = false;
        float disabledOpacity = 0.5f;
    };

    VEXLCheckBox (const juce::String& text, const juce::Font& font, int fontSize);

    static std::unique_ptr<VEXLCheckBox> CreateFromProperties (const PROPERTIES& properties, bool wantsKeyboardFocus);
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* widget, PROPERTIES& out);

    void GetTickAndTextAreas (juce::Rectangle<float>& tickArea, juce::Rectangle<int>& textArea) const;
    /** The font and line count the text is drawn with. */
    juce::Font GetTextFont() const { return m_settings.font.withHeight ((float) m_settings.fontSize); }
    int GetMaxLines() const { return m_settings.maxLines; }
    /** Width becomes the box plus the text. */
    void FitWidthToText();
    void SetDisabledOpacity (float opacity);

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    void Rescale (bool applyTransform) override;

private:
    PROPERTIES m_settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLCheckBox)
};
