#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The in-place rename editor of a list cell: a label that is visible only while its
    text editor is open, and gives that editor the cell's input limits. Owned by its
    cell; message thread. */
class AutoVisibleLabel : public juce::Label
{
public:
    AutoVisibleLabel();

    void SetRestrictions (int maxLength, const juce::String& allowedCharacters);
    int GetMaxLength() const { return m_maxLength; }
    const juce::String& GetAllowedCharacters() const { return m_allowedCharacters; }

    /** Called when the editor is about to close, after the label has hidden itself. */
    std::function<void()> onEditorHidden;

    void editorShown (juce::TextEditor* editor) override;
    void editorAboutToBeHidden (juce::TextEditor* editor) override;

private:
    int m_maxLength = 0; // 0: no limit
    juce::String m_allowedCharacters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AutoVisibleLabel)
};
