#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/DimmedText.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The text label of every skinned window: per-state colours, a dimmed disabled look, a
    fainter tail for one-line texts, a placeholder, a background field, drawable or image,
    a drop shadow and group lines beside the text. Bound to a parameter so that a click or
    a finished edit can reach the panel that listens. Owned by its parent; message thread. */
class VEXLLabelComponent : public juce::Label,
                           public VEXLResizableComponent,
                           public VEXLEffectParam_Impl,
                           public DimmedText
{
public:
    struct GROUP_LINES
    {
        bool enabled = false;
        int32_t style = 2; // 0 ticks down, 1 ticks up, 2 no ticks
        juce::uint32 colour = 0;
        float width = 0.0f;
    };

    /** What a skin Widget element asks of a label. A plain value; the drawable belongs to
        the skin store. */
    struct PROPERTIES
    {
        bool valid = false;
        juce::Rectangle<int> bounds;
        juce::String text, tooltip, accessibilityLabel;
        juce::Font font;
        float fontSize = 0.0f;
        juce::uint32 fontColour = 0;
        int32_t justification = 0;
        double minHorzScale = 0.7;
        int32_t maxLineCount = -1;
        int32_t borderSize = -1;
        juce::Image backgroundImage;
        const juce::Drawable* backgroundDrawable = nullptr;
        juce::Rectangle<int> backgroundPlacement;
        bool hasBackgroundColour = false;
        juce::uint32 backgroundColour = 0;
        GROUP_LINES groupLines { false, 2, 0, 0.0f };
        bool stateColoursOn = false;
        juce::uint32 normalText = 0, normalBg = 0, selectedText = 0, selectedBg = 0, mouseOverText = 0, mouseOverBg = 0;
        bool bgFieldOn = false;
        juce::Rectangle<int> bgField;
        float bgFieldRadius = 0.0f;
        bool useAlpha = false;
        float alpha = 1.0f;
        bool useCharMask = false;
        int32_t charMaskIndex = 0;
        float charMaskAlpha = 1.0f;
        float emptyTextAlpha = 1.0f;
        juce::String emptyText;
        bool useDropShadow = false;
        juce::uint32 dropShadowColour = 0xff000000;
        juce::Point<int> dropShadowOffset;
        int32_t dropShadowRadius = 4;
    };

    VEXLLabelComponent();
    VEXLLabelComponent (int x, int y, int width, int height, const juce::String& name, float fontHeight,
                        const juce::String& text, const juce::Font& font, juce::Colour textColour,
                        juce::Justification justification);
    ~VEXLLabelComponent() override;

    /** Resets the record, then reads the element; without a store or element it stays invalid. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<VEXLLabelComponent> CreateFromProperties (const PROPERTIES& properties);
    /** Does nothing for an invalid record. */
    void ApplyProperties (const PROPERTIES& properties);

    void SetTextColour (juce::Colour colour);
    void SetStateColours (juce::Colour normalText, juce::Colour normalBg, juce::Colour selectedText,
                          juce::Colour selectedBg, juce::Colour mouseOverText, juce::Colour mouseOverBg);
    bool GetStateColours (juce::Colour& normalText, juce::Colour& normalBg, juce::Colour& selectedText,
                          juce::Colour& selectedBg, juce::Colour& mouseOverText, juce::Colour& mouseOverBg) const;
    void SetSelected (bool selected);
    bool IsSelected() const { return m_selected; }
    void SetMaxLineCount (int count);
    /** A maximum length of 0 turns the restriction off. */
    void SetInputRestrictions (int maxLength, const juce::String& allowedChars);
    void SetEmptyText (const juce::String& text, float alpha);
    /** The field is on only when its width and height are both above 0. */
    void SetBgField (juce::Rectangle<int> field, float radius);
    /** Installs a copy of the drawable (null clears); a zero placement size takes the drawable's. */
    void SetBackgroundDrawable (const juce::Drawable* drawable, juce::Rectangle<int> placement);
    void SetBackgroundImage (const juce::Image& image, juce::Rectangle<int> placement);
    void SetBackgroundVisible (bool visible);
    void SetGroupLines (bool enabled, int style, juce::uint32 colour, float width);
    void SetGroupLines (const GROUP_LINES& lines);
    /** Grows the label when the font is taller than it. */
    void SetFontHeight (float height);
    void SetFontKeepHeight (const juce::Font& font);
    void FitWidthToText();
    void EnableChangeNotification (bool enable, bool synchronous);
    void SetMouseOverState (bool over, bool buttonDown);
    void RefreshMouseOverState();
    void ApplyStateColours();

    const GROUP_LINES& GetGroupLines() const { return m_groupLines; }
    const juce::Drawable* GetBackgroundDrawable() const { return m_backgroundDrawable.get(); }
    juce::Rectangle<int> GetBackgroundPlacement() const { return m_backgroundPlacement; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void visibilityChanged() override;
    void enablementChanged() override;
    /** Any colour set from outside (or a look-and-feel change) makes the next
        SetTextColour compare with the component's colour again. */
    void colourChanged() override;
    void paint (juce::Graphics& g) override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void NameChanged() override {}
    void Rescale (bool applyTransform) override;

protected:
    void DimmingChanged() override { repaint(); }
    juce::TextEditor* createEditorComponent() override;
    void textWasEdited() override;
    void textWasChanged() override;

private:
    void DrawGroupLines (juce::Graphics& g, const juce::String& text);
    void SetMouseOver (bool over);
    bool MouseOverAllowed();

    int m_maxLineCount = -1;
    bool m_restrictInput = false;
    int m_inputMaxLength = 0;
    juce::String m_inputAllowedChars;
    juce::DropShadowEffect m_dropShadow;
    bool m_mouseOver = false;
    bool m_selected = false;
    /** SetTextColour's colour is the component's text colour (cleared by colourChanged). */
    bool m_textColourApplied = false;
    juce::Colour m_normalText { 0xff000000 }, m_normalBg { 0x00000000 };
    bool m_stateColoursOn = false;
    juce::Colour m_selectedText { 0xff000000 }, m_selectedBg { 0x00000000 };
    juce::Colour m_mouseOverText { 0xff000000 }, m_mouseOverBg { 0x00000000 };
    GROUP_LINES m_groupLines;
    std::unique_ptr<juce::Drawable> m_backgroundDrawable;
    juce::Rectangle<int> m_backgroundPlacement;
    bool m_bgFieldOn = false;
    juce::Rectangle<int> m_bgFieldRect;
    float m_bgFieldRadius = 0.0f;
    float m_emptyTextAlpha = 1.0f;
    juce::String m_emptyText;
    bool m_notifyChanges = false;
    bool m_notifySynchronously = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLLabelComponent)
};
