/*
 * Shows a slot's metadata in two read-only text editors, labels on the left and values on the
 * right, or in one editor with just the note. CreateFromProperties styles and places the editors
 * and fixes the mode, which SetMetadata then follows. In the two-column mode nothing but the line
 * count ties a value to its label, so both texts need the same order and the same line spacing.
 */
#include "editor/controls/NamMetadataText.h"

#include "core/SkinValueParsers.h"
#include "editor/controls/NamTypeHelpers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

#include <cmath>

namespace
{
// Halves go to the even neighbour, so widths 10 split 2 and 8.
int RoundHalfEven (double value) { return (int) std::nearbyint (value); }

void SetUpEditor (juce::TextEditor& editor, juce::Justification justification)
{
    // Read-only stops the user's typing; setText and insertTextAtCaret still work from code.
    editor.setReadOnly (true);
    editor.setMultiLine (true, true);
    editor.setCaretVisible (false);
    editor.setLineSpacing (1.75f);
    // Shows the parent's cursor instead of the text beam, as there is nothing to edit.
    editor.setMouseCursor (juce::MouseCursor::ParentCursor);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x00000000));
    editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff000000));
    editor.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xffffffff));
    editor.setJustification (justification);
}

void StyleEditor (juce::TextEditor& editor, const NamMetadataText::PROPERTIES& style, juce::uint32 textColour)
{
    // setFont and the text colour id count for text inserted later, the two apply calls for text
    // already there. Both are needed for a style that does not depend on when it is set.
    editor.setFont (style.font);
    editor.applyFontToAllText (style.font);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (style.backgroundColour));
    editor.setColour (juce::TextEditor::textColourId, juce::Colour (textColour));
    editor.applyColourToAllText (juce::Colour (textColour));
}
} // namespace

NamMetadataText::NamMetadataText()
{
    // Labels align right and values left, so the two meet at the edge between the editors.
    SetUpEditor (m_labelEditor, juce::Justification::topRight);
    SetUpEditor (m_valueEditor, juce::Justification::topLeft);
    addAndMakeVisible (m_labelEditor);
    addAndMakeVisible (m_valueEditor);
}

NamMetadataText::~NamMetadataText() = default;

void NamMetadataText::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    const auto* e = StartSkinRecord (skin, element, &out);
    if (e == nullptr)
        return;
    ReadBoundsAndFont (*skin, *e, out.bounds, out.font);
    if (e->hasAttribute ("clrBackground"))
        out.backgroundColour = ReadSkinColour (*e, "clrBackground");
    if (e->hasAttribute ("clrTextLabel"))
        out.labelColour = ReadSkinColour (*e, "clrTextLabel");
    if (e->hasAttribute ("clrTextValue"))
        out.valueColour = ReadSkinColour (*e, "clrTextValue");
    // Unlike the colours, a missing "noteOnly" sets false rather than keeping the old value.
    out.noteOnly = e->hasAttribute ("noteOnly") && ParseSkinBoolean (e->getStringAttribute ("noteOnly"));
    if (e->hasAttribute ("textJustify"))
        out.noteJustification = ParseSkinJustification (e->getStringAttribute ("textJustify"));
}

void NamMetadataText::ReadBoundsAndFont (const SkinManager& skin, const juce::XmlElement& e, juce::Rectangle<int>& bounds,
                                         juce::Font& font)
{
    if (HasSkinValue (e, "bounds"))
        bounds = ReadSkinPosition (e);
    // The new typeface takes over the current height. A name the skin does not know leaves the
    // font unchanged.
    if (HasSkinValue (e, "font"))
        if (auto* typeface = skin.GetTypeface (e.getStringAttribute ("font")))
            font = juce::Font (juce::Typeface::Ptr (typeface)).withHeight (font.getHeight());
    // Read after the typeface, so that the size counts whether or not a font was named.
    if (HasSkinValue (e, "fontSize"))
        font.setHeight ((float) ParseRealNumber (e.getStringAttribute ("fontSize")));
}

std::unique_ptr<NamMetadataText> NamMetadataText::CreateFromProperties (const PROPERTIES& style)
{
    auto control = std::make_unique<NamMetadataText>();
    control->setBounds (style.bounds);
    control->m_noteOnly = style.noteOnly;
    control->m_labelColour = juce::Colour (style.labelColour);

    const int w = style.bounds.getWidth(), h = style.bounds.getHeight();
    StyleEditor (control->m_labelEditor, style, style.labelColour);
    StyleEditor (control->m_valueEditor, style, style.valueColour);
    if (style.noteOnly)
    {
        // The label editor stays a child but hidden; the value editor takes the full area.
        control->m_labelEditor.setVisible (false);
        control->m_valueEditor.setBounds (0, 0, w, h);
        // Replaces the top-left justification given in the constructor.
        control->m_valueEditor.setJustification (juce::Justification (style.noteJustification));
    }
    else
    {
        // Each width is rounded by itself. For a width of 333, 49.95 gives 50 and 283.05 gives
        // 283, together 333 again.
        const int labelWidth = RoundHalfEven (0.15 * w);
        control->m_labelEditor.setBounds (0, 0, labelWidth, h);
        control->m_valueEditor.setBounds (labelWidth, 0, RoundHalfEven (0.85 * w), h);
    }
    return control;
}

void NamMetadataText::InsertInColour (const juce::String& text, juce::Colour colour)
{
    // The editor gives inserted text the colour that its text colour id has at that moment. The id
    // is therefore changed just for the insertion and put back, or later text would take this
    // colour too.
    const auto kept = m_valueEditor.findColour (juce::TextEditor::textColourId);
    m_valueEditor.moveCaretToEnd();
    m_valueEditor.setColour (juce::TextEditor::textColourId, colour);
    m_valueEditor.insertTextAtCaret (text);
    m_valueEditor.setColour (juce::TextEditor::textColourId, kept);
}

void NamMetadataText::SetMetadata (const NAM_SLOT_INFO& record)
{
    const auto texts = ReadNamSlotTexts (record);
    const auto note = GetNamTypeLabel (texts.gearType);
    if (m_noteOnly)
    {
        m_valueEditor.clear();
        // Without a note the view stays blank instead of showing "Note: " alone.
        if (note.isEmpty())
            return;
        InsertInColour ("Note: ", m_labelColour);
        m_valueEditor.moveCaretToEnd();
        // InsertInColour has restored the value colour, so the note itself appears in that one.
        m_valueEditor.insertTextAtCaret (note);
        return;
    }
    // Nine lines, in the order of the eight values below plus the note. Moving a label means
    // moving its value as well.
    m_labelEditor.setText ("Name:\nAuthor:\nGear Make:\nGear Model:\nGear Type:\nTone Type:\nTrainer:\nCalibrated:\nNote:\n", false);
    juce::String values;
    // An empty value still adds its line break; without it, each value after it would slip up one
    // row.
    for (const auto& value : { texts.name.isNotEmpty() ? texts.name : m_fallbackName, texts.author, texts.gearMake,
                               texts.gearModel, texts.gearType, texts.toneType, texts.trainer,
                               juce::String (texts.calibrated ? "Yes" : "No") })
        values << value << "\n";
    // Replaces the old text, including an earlier note, before the new note is appended.
    m_valueEditor.setText (values, false);
    if (note.isNotEmpty())
        InsertInColour (note + "\n", juce::Colour (kNoteColour));
}
