/*
 * Shows one line of text in two states. Idle, the component draws the text itself and the editor
 * is hidden; while editing, the editor lies over the text area and the component draws just the
 * frame and the clear icon. The editor holds the text in both states, so there is no second copy
 * to keep in step. A click or gained focus leads to BeginEditing, and the editor losing focus
 * leads to EndEditing.
 */
#include "t3b/TextField.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace t3b
{
namespace
{
constexpr int kClearWidth = 24;
}

TextField::TextField (const TextFieldStyle& style, const juce::String& placeholder, const juce::String& title)
    : m_style (style), m_placeholder (placeholder)
{
    setTitle (title);
    setWantsKeyboardFocus (true);
    // A click in the clear area must not start editing through the focus it would grab;
    // mouseDown starts editing itself everywhere else.
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::IBeamCursor);

    m_editor.setTitle (title);
    m_editor.setMultiLine (false);
    m_editor.setReturnKeyStartsNewLine (false);
    m_editor.setFont (MakeFont (m_style.fontSize));
    m_editor.setJustification (juce::Justification::centredLeft);
    m_editor.setIndents (0, 0);
    m_editor.setBorder ({});
    // The editor is fully transparent so that the rounded fill and border drawn by paint() show
    // through it.
    const juce::Colour clear (0x00000000);
    m_editor.setColour (juce::TextEditor::backgroundColourId, clear);
    m_editor.setColour (juce::TextEditor::outlineColourId, clear);
    m_editor.setColour (juce::TextEditor::focusedOutlineColourId, clear);
    m_editor.setColour (juce::TextEditor::shadowColourId, clear);
    m_editor.setColour (juce::TextEditor::textColourId, m_style.text);
    m_editor.setColour (juce::CaretComponent::caretColourId, m_style.text);
    m_editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (colours::primaryBorder));
    m_editor.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    m_editor.setTextToShowWhenEmpty (m_placeholder, m_style.placeholder);
    m_editor.addListener (this);
    addChildComponent (m_editor);
}

TextField::~TextField()
{
    m_editor.removeListener (this);
}

juce::String TextField::GetText() const
{
    return m_editor.getText();
}

void TextField::SetText (const juce::String& text)
{
    // With false the editor sends no change message, so textEditorTextChanged does not run and the
    // repaint is requested here.
    m_editor.setText (text, false);
    repaint();
}

void TextField::SetPlaceholder (const juce::String& text, const juce::String& title)
{
    m_placeholder = text;
    m_editor.setTextToShowWhenEmpty (text, m_style.placeholder);
    setTitle (title);
    repaint();
}

void TextField::SetEditing (bool shouldEdit)
{
    if (shouldEdit)
        BeginEditing();
    else
        EndEditing();
}

juce::Rectangle<int> TextField::GetTextArea() const
{
    // Each step is clamped at 0 so a narrow field never gets a negative width. With width 200,
    // insets of 12 and a clear button the text spans 12 to 164 and the clear area 164 to 188. The
    // room stays reserved while the text is empty, so typing does not shift it.
    int width = juce::jmax (0, juce::jmax (0, getWidth() - m_style.leftInset) - m_style.rightInset);
    if (m_style.clearButton)
        width = juce::jmax (0, width - kClearWidth);
    return { m_style.leftInset, 0, width, getHeight() };
}

juce::Rectangle<int> TextField::GetClearArea() const
{
    if (! m_style.clearButton || m_editor.isEmpty())
        return {};
    return { getWidth() - m_style.rightInset - kClearWidth, 0, kClearWidth, getHeight() };
}

void TextField::paint (juce::Graphics& g)
{
    // The half-pixel inset puts the 1 px stroke on whole pixels and inside the component.
    const juce::Rectangle<float> body (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1),
                                       (float) juce::jmax (0, getHeight() - 1));
    g.setColour (m_style.fill);
    g.fillRoundedRectangle (body, m_style.cornerRadius);
    g.setColour (m_editing ? m_style.focusedBorder : m_style.border);
    g.drawRoundedRectangle (body, m_style.cornerRadius, 1.0f);

    if (! m_editing)
    {
        const auto text = GetText();
        DrawText (g, text.isEmpty() ? m_placeholder : text, MakeFont (m_style.fontSize),
                  text.isEmpty() ? m_style.placeholder : m_style.text, GetTextArea(),
                  juce::Justification::centredLeft);
    }
    const auto clearArea = GetClearArea();
    if (! clearArea.isEmpty())
        DrawIcon (g, CLOSE, m_style.placeholder, clearArea.toFloat().withSizeKeepingCentre (14.0f, 14.0f), false);
}

void TextField::resized()
{
    m_editor.setBounds (GetTextArea());
}

void TextField::UpdateCursor (juce::Point<int> position)
{
    setMouseCursor (GetClearArea().contains (position) ? juce::MouseCursor::NormalCursor
                                                       : juce::MouseCursor::IBeamCursor);
}

void TextField::mouseMove (const juce::MouseEvent& e)
{
    UpdateCursor (e.getPosition());
}

void TextField::mouseEnter (const juce::MouseEvent& e)
{
    UpdateCursor (e.getPosition());
}

void TextField::mouseDown (const juce::MouseEvent& e)
{
    if (GetClearArea().contains (e.getPosition()))
    {
        // clear() does not notify the listener, so onChange is called by hand; it runs before
        // onClear.
        m_editor.clear();
        repaint();
        if (onChange)
            onChange();
        if (onClear)
            onClear();
        // The clear area is now empty, so the I-beam returns without waiting for a mouse move.
        UpdateCursor (e.getPosition());
        return;
    }
    BeginEditing();
}

void TextField::focusGained (FocusChangeType)
{
    BeginEditing();
}

void TextField::BeginEditing()
{
    if (m_editing)
        return;
    // Set before the focus moves, so a nested call returns at the guard. The editor must be
    // visible before it can take the focus.
    m_editing = true;
    m_editor.setVisible (true);
    setWantsKeyboardFocus (false);
    m_editor.grabKeyboardFocus();
    m_editor.moveCaretToEnd();
    repaint();
}

void TextField::EndEditing()
{
    if (! m_editing)
        return;
    // Cleared first, because hiding a focused editor can bring textEditorFocusLost back here. The
    // field accepts focus again only after the hiding; otherwise it could catch the released focus
    // and restart editing.
    m_editing = false;
    m_editor.setVisible (false);
    setWantsKeyboardFocus (true);
    repaint();
}

void TextField::textEditorTextChanged (juce::TextEditor&)
{
    repaint();
    if (onChange)
        onChange();
}

void TextField::textEditorReturnKeyPressed (juce::TextEditor&)
{
    if (onReturn)
        onReturn();
}

void TextField::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // Escape keeps the typed text; losing the focus then ends editing through textEditorFocusLost.
    m_editor.giveAwayKeyboardFocus();
}

void TextField::textEditorFocusLost (juce::TextEditor&)
{
    EndEditing();
}
} // namespace t3b
