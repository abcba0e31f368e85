#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace t3b
{
struct TextFieldStyle
{
    juce::Colour fill;
    juce::Colour border;
    juce::Colour focusedBorder;
    juce::Colour text;
    juce::Colour placeholder;
    float fontSize = 15.0f;
    float cornerRadius = 6.0f;
    int leftInset = 12;
    int rightInset = 12;
    bool clearButton = false;
};

/** One line of text that paints itself while idle and hands over to an embedded editor
    while the user types; an optional clear button empties it. Owned by its page;
    message thread. */
class TextField final : public juce::Component, private juce::TextEditor::Listener
{
public:
    TextField (const TextFieldStyle& style, const juce::String& placeholder, const juce::String& title);
    ~TextField() override;

    std::function<void()> onReturn;
    /** After every change by the user, and after the clear button. */
    std::function<void()> onChange;
    std::function<void()> onClear;

    juce::String GetText() const;
    /** Sets the text without calling onChange. */
    void SetText (const juce::String& text);
    void SetPlaceholder (const juce::String& text, const juce::String& title);
    void SetEditing (bool shouldEdit);
    bool IsEditing() const { return m_editing; }

    juce::Rectangle<int> GetTextArea() const;
    /** Empty while the clear button is off or the text is empty. */
    juce::Rectangle<int> GetClearArea() const;
    juce::TextEditor& GetEditor() { return m_editor; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void focusGained (FocusChangeType cause) override;

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void BeginEditing();
    void EndEditing();
    void UpdateCursor (juce::Point<int> position);

    TextFieldStyle m_style;
    juce::String m_placeholder;
    juce::TextEditor m_editor;
    bool m_editing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextField)
};
} // namespace t3b
