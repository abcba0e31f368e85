/*
 * Shows a label only while its text editor is open and applies the stored input limits to each new
 * editor as it appears.
 */
#include "widgets/AutoVisibleLabel.h"

#include "widgets/NameInputFilter.h"

AutoVisibleLabel::AutoVisibleLabel()
{
    setVisible (false);
    setColour (juce::Label::backgroundColourId, juce::Colours::white);
}

void AutoVisibleLabel::SetRestrictions (int maxLength, const juce::String& allowedCharacters)
{
    // A negative length becomes 0, no limit; new limits reach only editors opened later.
    m_maxLength = juce::jmax (0, maxLength);
    m_allowedCharacters = allowedCharacters;
}

void AutoVisibleLabel::editorShown (juce::TextEditor* editor)
{
    if (editor != nullptr)
        RestrictNameInput (*editor, m_maxLength, m_allowedCharacters);
    setVisible (true);
}

void AutoVisibleLabel::editorAboutToBeHidden (juce::TextEditor*)
{
    setVisible (false);
    if (onEditorHidden)
        onEditorHidden();
}
