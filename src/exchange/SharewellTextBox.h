#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** One of the exchange dialog's two edit-in-place boxes, the search terms or the filter: a
    label that shows the text (the search box shows the skin's default text when empty, both
    grey it), a clear label beside it, and the editor shown in the label's place while
    typing. The dialog owns the widgets and finds them for it by name; the box shows and
    hides them and tells the dialog through `onCommitted` when the text is taken: on Return,
    and for the filter also on Escape and on leaving the editor. Message thread. */
class SharewellTextBox
{
public:
    using Find = std::function<juce::Component* (const juce::String& name)>;

    struct LOOK
    {
        juce::Colour text { 0xFF181818 }, placeholder { 0xFF8A8B8C };
        juce::String placeholderText; // the search box's only
    };

    SharewellTextBox (bool search, Find find)
        : m_search (search), m_labelName (search ? "labelSearchText" : "labelFilterText"),
          m_clearName (search ? "labelClearSearchText" : "labelClearFilterText"), m_find (std::move (find)) {}

    void SetEditor (juce::TextEditor* editor) { m_editor = editor; }
    void SetLook (const LOOK& look) { m_look = look; }

    /** Shows the editor in the label's place and gives it the keyboard. */
    void Begin();
    /** The editor's text into the label; the label back in the editor's place. */
    void Finish();
    /** The text the label shows, the default one when empty. */
    void Show (const juce::String& text);
    void Clear();

    void ReturnPressed();
    void EscapePressed();
    void FocusLost();

    std::function<void (const juce::String& text)> onCommitted;

private:
    void SetVisible (const juce::String& name, bool visible);
    juce::String Text() const { return m_editor != nullptr ? m_editor->getText() : juce::String(); }

    const bool m_search;
    const juce::String m_labelName, m_clearName;
    Find m_find;
    juce::TextEditor* m_editor = nullptr;
    LOOK m_look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellTextBox)
};
