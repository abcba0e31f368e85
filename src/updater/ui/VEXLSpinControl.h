#pragma once

#include "skin/SkinManager.h"

#include <memory>

/** A step button of the spin control: a half-rounded box with a centred symbol. */
class VEXLSpinButton : public juce::Button
{
public:
    VEXLSpinButton (const juce::String& name, const juce::String& symbol, bool leftSide, const juce::Font& font);
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::String m_symbol;
    bool m_leftSide;
    juce::Font m_font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLSpinButton)
};

/** The updater's number field, 92 by 26: a text field between a minus and a plus button.
    While disabled, transparent overlays catch a click on any part: it enables the control,
    does what the click aimed at and is broadcast with origin 0. Return or Escape in the
    field broadcast with origin 1; typing and stepping broadcast nothing. Range checks are
    the owner's. Owned by its dialog; message thread. */
class VEXLSpinControl : public juce::Component,
                        public juce::ChangeBroadcaster,
                        public juce::TextEditor::Listener,
                        public juce::Button::Listener,
                        public juce::KeyListener
{
public:
    /** Texts for values and values of texts; either may decline (false). */
    class ValueFormatter
    {
    public:
        virtual ~ValueFormatter() = default;
        virtual bool TextForValue (const VEXLSpinControl& control, int value, juce::String& text) = 0;
        virtual bool ValueForText (const VEXLSpinControl& control, const juce::String& text, int& value) = 0;
    };

    /** The width is unused and the interval only kept (every step is 1); a maximum length
        of 0 is no limit. */
    VEXLSpinControl (const SkinManager* skin, int width, int minimum, int maximum, int interval, int initialValue,
                     const juce::String& allowedCharacters, int maximumLength);
    ~VEXLSpinControl() override;

    /** The field read as a decimal integer, -1 when empty. Saturates: a number past the
        int range reads as INT_MAX (or INT_MIN), never wraps into range. */
    int GetValue() const;
    juce::String GetText() const;
    void SetValue (int value);
    void SetRange (int minimum, int maximum, int interval);
    void SetMaximum (int maximum);
    void SetDigits (int digits);
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    int GetChangeOrigin() const { return m_changeOrigin; }
    int GetRememberedValue() const { return m_rememberedValue; }

    void SetControlEnabled (bool enabled);
    void Increment();
    void Decrement();
    void FocusEditor();
    void NotifyChange (int origin);
    void SetValueFormatter (ValueFormatter* formatter) { m_formatter = formatter; }
    void ClearValueFormatter() { m_formatter = nullptr; }

    juce::TextEditor& GetEditor() { return *m_editor; }
    juce::Button& GetPlusButton() { return *m_plus; }
    juce::Button& GetMinusButton() { return *m_minus; }
    juce::Component& GetTextOverlay() { return *m_textOverlay; }
    juce::Component& GetPlusOverlay() { return *m_plusOverlay; }
    juce::Component& GetMinusOverlay() { return *m_minusOverlay; }

    void mouseDown (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    void buttonClicked (juce::Button* button) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorTextChanged (juce::TextEditor&) override {}
    void textEditorFocusLost (juce::TextEditor&) override {}

private:

    /** The formatter's value of the text when it gives one, else the text as a number. */
    int ValueOfText (const juce::String& text) const;
    bool StepKey (const juce::KeyPress& key);

    std::unique_ptr<VEXLSpinButton> m_plus, m_minus;
    std::unique_ptr<juce::TextEditor> m_editor;
    std::unique_ptr<juce::Label> m_textOverlay, m_plusOverlay, m_minusOverlay;
    int m_minimum, m_maximum, m_interval, m_initialValue, m_rememberedValue;
    int m_changeOrigin = -1;
    juce::String m_allowedCharacters;
    int m_digits = 0;
    ValueFormatter* m_formatter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLSpinControl)
};
