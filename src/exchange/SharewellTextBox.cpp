/*
 * Swaps a label for an editor while text is being typed, and back again afterwards. Begin shows
 * the editor, Finish copies its text to the label and hides it, and onCommitted hands the text on.
 * Widgets are looked up by name at each use, and a missing one is skipped.
 */
#include "exchange/SharewellTextBox.h"

#include "widgets/VEXLLabelComponent.h"

void SharewellTextBox::SetVisible (const juce::String& name, bool visible)
{
    if (auto* widget = m_find (name))
        widget->setVisible (visible);
}

void SharewellTextBox::Begin()
{
    if (m_editor == nullptr)
        return;
    m_editor->setVisible (true);
    SetVisible (m_labelName, false);
    SetVisible (m_clearName, false);
    // JUCE expects a component to be on screen before it takes the focus.
    if (m_editor->isShowing())
        m_editor->grabKeyboardFocus();
}

void SharewellTextBox::Finish()
{
    Show (Text());
    SetVisible (m_labelName, true);
    SetVisible (m_clearName, true);
    if (m_editor != nullptr)
        m_editor->setVisible (false);
}

void SharewellTextBox::Show (const juce::String& text)
{
    auto* label = dynamic_cast<VEXLLabelComponent*> (m_find (m_labelName));
    if (label == nullptr)
        return;
    const bool real = text.isNotEmpty();
    label->setText (real ? text : (m_search ? m_look.placeholderText : juce::String()), juce::dontSendNotification);
    label->SetTextColour (real ? m_look.text : m_look.placeholder);
}

void SharewellTextBox::Clear()
{
    if (m_editor != nullptr)
        m_editor->clear();
    Show ({});
}

void SharewellTextBox::ReturnPressed()
{
    Finish();
    if (m_search && onCommitted)
        onCommitted (Text());
    else if (! m_search)
        FocusLost();
}

// Keeps the typed text; in search mode it is shown but not committed.
void SharewellTextBox::EscapePressed()
{
    Finish();
    if (! m_search)
        FocusLost();
}

void SharewellTextBox::FocusLost()
{
    // Return and Escape have already hidden the editor, so Finish is not repeated here.
    if (m_editor != nullptr && m_editor->isVisible())
        Finish();
    if (! m_search && onCommitted)
        onCommitted (Text());
}
