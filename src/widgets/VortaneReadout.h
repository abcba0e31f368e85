#pragma once

#include "skin/VEXLEffectParam_Impl.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/DimmedText.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** One line of text in a skinned box that the user may retype in place: the value field
    under knobs and sliders and the single-line entry boxes of the skin. The shown text
    carries the parameter's unit; a committed edit is validated and reported as
    PCC_TEXT_ENTRY through the binding. Owned by its parent; message thread. */
class VortaneReadout : public juce::Component,
                       public juce::SettableTooltipClient,
                       public juce::Label::Listener,
                       public juce::TextEditor::Listener,
                       public VEXLResizableComponent,
                       public VEXLEffectParam_Impl,
                       public DimmedText
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::uint32 backgroundColour = 0;
        juce::Font font;
        float fontSize = 0.0f;
        int32_t justification = 0;
        juce::uint32 fontColour = 0;
        float minHorzScaling = 1.0f;
        juce::Rectangle<int> textRect;
        float strokeWidth = 0.0f;
        juce::uint32 strokeColour = 0, strokeColourFocus = 0;
        juce::String tooltip, accessibilityLabel;
        bool editable = true;
        bool useAlpha = false;
        float alpha = 1.0f;
        bool useCharMask = false;
        int32_t charMaskIndex = 0;
        float charMaskAlpha = 1.0f;
        bool hasInputRestrictions = false;
        int32_t inputMaxLength = 0;
        juce::String inputAllowedChars = PrintableAscii();

        static juce::String PrintableAscii();
    };

    VortaneReadout (int x, int y, int width, int height, const juce::String& name, float fontHeight,
                    const juce::Image& backgroundImage, const juce::Font* font, juce::Colour textColour,
                    juce::Justification justification, juce::Rectangle<int> textRect);
    ~VortaneReadout() override;

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    static std::unique_ptr<VortaneReadout> CreateFromProperties (const PROPERTIES& properties);
    /** The editor colours and the placeholder of the same skin element. */
    static void ApplySkinEditorColours (VortaneReadout* readout, const juce::XmlElement* element);

    // Text and value ------------------------------------------------------------------
    /** Adds the unit (or strips "SAMPLES"); ignored while the user is typing. */
    virtual void SetText (const juce::String& text);
    juce::String GetText() const { return GetName(); }
    void SetValue (float value);
    /** The last committed text, kept as the binding's value text. */
    void GetDisplayText (juce::String& out) override { out = GetValueText(); }
    juce::String GetDisplayText() const { return GetValueText(); }
    float GetValueAsFloat() override;
    /** A unit name selects that unit; any other text is the unit text itself. */
    void SetUnits (const juce::String& units);
    using VEXLEffectParam::SetUnits;

    // Editing -------------------------------------------------------------------------
    void ShowEditor();
    /** Closes the editor, discarding what was typed. */
    void HideEditor();
    void CancelTextEdit() override { HideEditor(); }
    bool IsBeingEdited() const;
    bool IsTextEditing() override { return IsBeingEdited(); }
    void SetEditable (bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    void SetCommitOnClose (bool commit) { m_commitOnClose = commit; }
    void SetNumericOnly (bool numericOnly) { m_numericOnly = numericOnly; }
    /** Whether the wheel may step an open editor; the binding's own wheel flag must be on too. */
    void SetMouseWheelEnabled (bool enabled) { m_mouseWheelEnabled = enabled; }
    void SetHideWhenEditorClosed (bool hide) { m_hideWhenEditorClosed = hide; }
    bool GetHideWhenEditorClosed() const { return m_hideWhenEditorClosed; }
    void SetNumericInput (bool validate, bool allowDecimal, bool allowSign, bool clamp, float minValue, float maxValue);
    void SetInputRestrictions (int maxLength, const juce::String& allowedChars);
    int GetInputMaxLength() const { return m_inputMaxLength; }
    const juce::String& GetInputAllowedChars() const { return m_inputAllowedChars; }
    void SetEditorBounds (juce::Rectangle<int> bounds);
    /** False when validation is on and the text is not a number; clamps it when asked. */
    bool ValidateNumericText (juce::String& text) const;
    void FilterNumericText (const juce::String& text, juce::String& out) const;
    bool IsPlaceholderShowing() const;
    /** The hidden label that edits in place (for tests and accessibility). */
    juce::Label& GetEditorLabel() { return *m_editorLabel; }

    // Appearance ----------------------------------------------------------------------
    void SetBackgroundColour (juce::Colour colour);
    void SetOverlayImage (const juce::Image& image, juce::Rectangle<int> area);
    void SetTextRect (juce::Rectangle<int> area);
    juce::Rectangle<int> GetTextRect() const { return m_textRect; }
    void SetFontColours (juce::Colour normal, juce::Colour highlighted);
    void SetStroke (juce::Colour colour, juce::Colour focusColour, float width);
    void SetMinimumHorizontalScale (float scale);
    float GetMinimumHorizontalScale() const { return m_minHorzScale; }
    const juce::Font& GetFont() const { return m_font; }
    juce::Justification GetJustification() const { return m_justification; }
    void SetPlaceholder (const juce::String& text, juce::Colour colour);

    // Binding and framework hooks -------------------------------------------------------
    void ShowDeviceValue (const PARAM_VALUE& value) override { SetText (value.text); }
    void UpdateAccessibilityTitle() override;
    void UnitsChanged() override;
    void NameChanged() override { repaint(); }
    void Rescale (bool applyTransform) override;

    void labelTextChanged (juce::Label* label) override;
    void editorShown (juce::Label* label, juce::TextEditor& editor) override;
    void editorHidden (juce::Label* label, juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;
    void textEditorTextChanged (juce::TextEditor& editor) override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override { repaint(); }
    void paint (juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

protected:
    void DimmingChanged() override { repaint(); }

private:
    void Commit (const juce::String& typed);
    bool Highlighted() const { return m_mouseOver && isEnabled(); }
    juce::TextEditor* OpenEditor() const { return m_editorLabel->getCurrentTextEditor(); }

    juce::Font m_font;
    juce::Colour m_textColour, m_highlightedTextColour;
    juce::Image m_backgroundImage;
    juce::Colour m_backgroundColour { 0x00000000 };
    juce::Image m_overlayImage;
    juce::Rectangle<int> m_overlayRect;
    float m_strokeWidth = 0.0f;
    juce::Colour m_strokeColour { 0x00000000 }, m_strokeColourFocus { 0x00000000 };
    int m_inputMaxLength = 0;
    juce::String m_inputAllowedChars;
    std::unique_ptr<juce::Label> m_editorLabel;
    juce::String m_savedEditorText;
    bool m_escapePressed = false;
    bool m_discarding = false;
    juce::String m_committedOnClose;
    bool m_hasCommittedOnClose = false;
    bool m_commitOnClose = true;
    bool m_editable = true;
    juce::Justification m_justification;
    juce::String m_placeholderText;
    juce::Colour m_placeholderColour { 0x00000000 };
    juce::Rectangle<int> m_textRect;
    juce::Rectangle<int> m_editorBounds;
    bool m_numericOnly = false;
    bool m_validateNumber = false;
    bool m_allowDecimal = true;
    bool m_allowSign = false;
    bool m_clampNumber = false;
    float m_minValue = 0.0f, m_maxValue = 0.0f;
    bool m_mouseWheelEnabled = false;
    bool m_mouseOver = false;
    bool m_hideWhenEditorClosed = false;
    float m_minHorzScale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VortaneReadout)
};
