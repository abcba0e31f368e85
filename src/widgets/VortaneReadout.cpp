/*
 * Shows a line of text with an optional unit and lets the user edit it in a text editor opened by
 * a child label. Text set from outside passes through SetText, which adds the unit; typed text
 * comes back through editorHidden or labelTextChanged into Commit, which validates it, stores it
 * and reports it. The flags m_escapePressed, m_discarding and m_hasCommittedOnClose decide whether
 * closing the editor commits, and keep one edit from being committed twice. A readout can also be
 * built from a skin: ReadSkinProperties fills a PROPERTIES record, CreateFromProperties builds
 * from it, and ApplySkinEditorColours adds the editor's colours.
 */
#include "widgets/VortaneReadout.h"

#include "core/GeneralHelpers.h"
#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/TextWidth.h"
#include "widgets/NameInputFilter.h"

#include <utility>

namespace
{
// The unit id for which SetText takes the unit out of the text instead of adding it.
constexpr int kUnitSamples = 14;
// The characters FilterNumericText keeps. The comma is not among them, so "1,250" becomes "1250".
const char* const kNumericChars = "0123456789.-";

} // namespace

juce::String VortaneReadout::PROPERTIES::PrintableAscii()
{
    // Runs from space (32) to tilde (126), 95 characters in all. The end lies below 127, so the
    // char counter cannot overflow.
    juce::String chars;
    for (char c = ' '; c <= '~'; ++c)
        chars << juce::String::charToString ((juce::juce_wchar) c);
    return chars;
}

VortaneReadout::VortaneReadout (int x, int y, int width, int height, const juce::String& name, float fontHeight,
                                const juce::Image& backgroundImage, const juce::Font* font, juce::Colour textColour,
                                juce::Justification justification, juce::Rectangle<int> textRect)
    : DimmedText (false, 0.5f),
      m_font ((font != nullptr ? *font : juce::Font()).withHeight (fontHeight)),
      m_textColour (textColour),
      m_highlightedTextColour (textColour),
      m_justification (justification)
{
    setName (name);
    // A width or height of 0 is taken from the image, and this has to be settled before the text
    // area and editor bounds are derived from it. With a 120 by 20 image and zeros elsewhere, the
    // control, its text area and its editor all become 120 by 20. Without an image a zero size
    // stays zero.
    if (backgroundImage.isValid())
    {
        m_backgroundImage = backgroundImage;
        if (width == 0)
            width = backgroundImage.getWidth();
        if (height == 0)
            height = backgroundImage.getHeight();
    }
    if (textRect.getWidth() == 0)
        textRect.setWidth (width);
    if (textRect.getHeight() == 0)
        textRect.setHeight (height);
    m_textRect = textRect;
    m_editorBounds = { 0, 0, width, height };

    m_editorLabel = std::make_unique<juce::Label>();
    m_editorLabel->setBounds (m_editorBounds);
    m_editorLabel->addListener (this);
    m_editorLabel->setFont (m_font);
    // Added as a hidden child; ShowEditor makes it visible for the length of an edit.
    addChildComponent (*m_editorLabel);

    setSize (width, height);
    setTopLeftPosition (x, y);
}

VortaneReadout::~VortaneReadout()
{
    // Must be set before hideEditor, which calls editorHidden on this object: with the flag on,
    // that call commits nothing. The listener is removed only afterwards, so that editorHidden can
    // still detach this object from the text editor.
    m_discarding = true;
    m_editorLabel->hideEditor (true);
    m_editorLabel->setVisible (false);
    if (m_hideWhenEditorClosed)
        setVisible (false);
    m_editorLabel->removeListener (this);
    m_editorLabel.reset();
}

//==============================================================================
void VortaneReadout::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* read = StartSkinRecord (skin, element, out);
    if (read == nullptr)
        return;
    const auto& e = *read;
    auto& p = *out;
    p.bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    p.backgroundColour = ReadSkinColour (e, "backgroundColor");
    p.strokeWidth = (float) e.getDoubleAttribute ("strokeWidth");
    p.strokeColour = ReadSkinColour (e, "strokeColor");
    // Falls back on the normal stroke colour, which therefore has to be read first.
    p.strokeColourFocus = HasSkinValue (e, "strokeColorFocus") ? ReadSkinColour (e, "strokeColorFocus") : p.strokeColour;
    p.textRect = ParseSkinRectangle (e.getStringAttribute ("textRect"));
    if (HasSkinValue (e, "font"))
        p.font = ReadSkinFont (skin, e.getStringAttribute ("font"), p.font);
    p.fontSize = (float) e.getDoubleAttribute ("fontSize");
    p.fontColour = ReadSkinColour (e, "fontColor");
    p.justification = ParseSkinJustification (e.getStringAttribute ("textJustify"));
    p.minHorzScaling = (float) e.getDoubleAttribute ("minHorzScaling", 1.0);
    p.tooltip = e.getStringAttribute ("toolTip");
    p.accessibilityLabel = e.getStringAttribute ("accessibilityLabel");
    p.useAlpha = e.getBoolAttribute ("useAlpha");
    p.alpha = (float) e.getDoubleAttribute ("alpha", 1.0);
    p.useCharMask = e.getBoolAttribute ("useCharMask");
    p.charMaskIndex = e.getIntAttribute ("charMaskIndex");
    p.charMaskAlpha = (float) e.getDoubleAttribute ("charMaskAlpha", 1.0);
    p.editable = e.getBoolAttribute ("editable", true);
    // Restrictions apply only if the attribute is present. The allowed characters are not read
    // here and keep the value they have in the record.
    if (HasSkinValue (e, "input_restrictions_length"))
    {
        p.hasInputRestrictions = true;
        p.inputMaxLength = e.getIntAttribute ("input_restrictions_length");
    }
}

std::unique_ptr<VortaneReadout> VortaneReadout::CreateFromProperties (const PROPERTIES& p)
{
    // No background image is passed, so a zero width or height in the bounds is not replaced by an
    // image's size.
    auto readout = std::make_unique<VortaneReadout> (p.bounds.getX(), p.bounds.getY(), p.bounds.getWidth(),
                                                     p.bounds.getHeight(), juce::String(), p.fontSize, juce::Image(),
                                                     &p.font, juce::Colour (p.fontColour),
                                                     juce::Justification (p.justification), p.textRect);
    readout->SetBackgroundColour (juce::Colour (p.backgroundColour));
    // The same colour serves for normal and highlighted text, so in a readout built here only the
    // stroke can change colour on highlighting.
    readout->SetFontColours (juce::Colour (p.fontColour), juce::Colour (p.fontColour));
    readout->SetStroke (juce::Colour (p.strokeColour), juce::Colour (p.strokeColourFocus), p.strokeWidth);
    readout->SetMinimumHorizontalScale (p.minHorzScaling);
    if (p.useAlpha)
    {
        readout->SetUseAlpha (true);
        readout->SetAlpha (p.alpha);
    }
    readout->SetCharMask (p.useCharMask, p.charMaskIndex, p.charMaskAlpha);
    if (p.tooltip.isNotEmpty())
        readout->setTooltip (p.tooltip);
    readout->SetEditable (p.editable);
    if (p.hasInputRestrictions)
        readout->SetInputRestrictions (p.inputMaxLength, p.inputAllowedChars);
    readout->SetAccessibleName (p.accessibilityLabel);
    return readout;
}

void VortaneReadout::ApplySkinEditorColours (VortaneReadout* readout, const juce::XmlElement* element)
{
    if (readout == nullptr || element == nullptr)
        return;
    const auto& e = *element;
    // The colours are set on the readout, not on an editor, since none need be open yet.
    // editorShown copies them each time one opens, and it can tell from isColourSpecified which
    // attributes the skin left out.
    const std::pair<const char*, int> colours[] = {
        { "editBackgroundColor", juce::TextEditor::backgroundColourId },
        { "editTextColor", juce::TextEditor::textColourId },
        { "editHighlightColor", juce::TextEditor::highlightColourId },
        { "editHighlightedTextColor", juce::TextEditor::highlightedTextColourId },
        { "editCaretColor", juce::CaretComponent::caretColourId },
    };
    for (const auto& [attribute, id] : colours)
        if (HasSkinValue (e, attribute))
            readout->setColour (id, juce::Colour (ReadSkinColour (e, attribute)));
    if (HasSkinValue (e, "placeholderText"))
    {
        // The placeholder colour is looked at only if there is a placeholder text; without its own
        // attribute it is an opaque grey.
        const auto colour = e.hasAttribute ("placeholderColor") ? ReadSkinColour (e, "placeholderColor") : 0xff999999u;
        readout->SetPlaceholder (e.getStringAttribute ("placeholderText"), juce::Colour (colour));
    }
}

//==============================================================================
void VortaneReadout::SetText (const juce::String& text)
{
    // Text that arrives during an edit is dropped, not kept for later, so updates from outside
    // cannot disturb what the user is typing.
    if (IsBeingEdited())
        return;
    auto shown = text;
    const auto& unit = GetUnitText();
    // With the unit "dB", "3.5" becomes "3.5 dB", while "3.5 dB" is left alone, so setting a shown
    // text again does not double the unit. Empty text stays empty and gets no unit on its own.
    if (shown.isNotEmpty() && unit.isNotEmpty())
    {
        if (GetUnitId() == kUnitSamples)
            shown = shown.replace (unit, "").trim();
        else if (! shown.endsWith (unit))
            shown << " " << unit;
    }
    SetName (shown);
}

void VortaneReadout::SetValue (float value)
{
    // Goes through SetText, so the unit is added, and the value is dropped while an edit is open.
    SetText (juce::String (value));
}

float VortaneReadout::GetValueAsFloat()
{
    // JUCE reads the number at the start of the text and gives 0 if there is none.
    return GetValueText().trim().getFloatValue();
}

void VortaneReadout::SetUnits (const juce::String& units)
{
    const auto id = FindUnitId (units);
    if (id >= 0)
    {
        // A known unit is held by its id, so any unit text set before is cleared first. The cast
        // selects the overload that takes an id. An unknown name is kept as the unit text itself.
        SetUnitText ({});
        SetUnits ((int32_t) id);
    }
    else
    {
        SetUnitText (units);
    }
}

void VortaneReadout::UnitsChanged()
{
    // With a unit on show, the editor is to open on the bare number; FilterNumericText reads this
    // flag.
    m_numericOnly = GetUnitText().isNotEmpty();
}

//==============================================================================
void VortaneReadout::ShowEditor()
{
    // A second call during an edit must not replace what has been typed so far.
    if (m_editorLabel->isVisible())
        return;
    const auto trimmed = GetText().trim();
    juce::String text;
    // For a readout with a unit, "-6.0 dB" opens in the editor as "-6.0".
    FilterNumericText (trimmed, text);
    // Sent without notification, or labelTextChanged would commit the old text as if the user had
    // typed it.
    m_editorLabel->setText (text, juce::dontSendNotification);
    m_editorLabel->setVisible (true);
    m_editorLabel->showEditor();
    // The whole text is lit, so that typing replaces it, as a unit's name entry does.
    if (auto* editor = OpenEditor())
        editor->selectAll();
}

void VortaneReadout::HideEditor()
{
    // Makes editorHidden, which runs inside hideEditor, skip the commit. The setter puts the
    // former value back on leaving, so the next edit commits as usual.
    const juce::ScopedValueSetter<bool> discarding (m_discarding, true);
    m_editorLabel->hideEditor (true);
    m_editorLabel->setVisible (false);
    if (m_hideWhenEditorClosed)
        setVisible (false);
    repaint();
}

bool VortaneReadout::IsBeingEdited() const
{
    // The label is null until the constructor has made it and again once the destructor has reset
    // it.
    return m_editorLabel != nullptr && m_editorLabel->isBeingEdited();
}

void VortaneReadout::SetNumericInput (bool validate, bool allowDecimal, bool allowSign, bool clamp, float minValue,
                                      float maxValue)
{
    // The limits take effect only if both validate and clamp are on. minValue must not be above
    // maxValue, because mouseWheelMove hands them to juce::jlimit, which requires that order.
    m_validateNumber = validate;
    m_allowDecimal = allowDecimal;
    m_allowSign = allowSign;
    m_clampNumber = clamp;
    m_minValue = minValue;
    m_maxValue = maxValue;
}

void VortaneReadout::SetInputRestrictions (int maxLength, const juce::String& allowedChars)
{
    m_inputMaxLength = maxLength;
    m_inputAllowedChars = allowedChars;
    // An editor that is open now gets the new limits at once; later ones get them in editorShown.
    if (auto* editor = OpenEditor())
        RestrictNameInput (*editor, maxLength, allowedChars);
}

void VortaneReadout::SetEditorBounds (juce::Rectangle<int> bounds)
{
    m_editorBounds = bounds;
    m_editorLabel->setBounds (bounds);
}

bool VortaneReadout::ValidateNumericText (juce::String& text) const
{
    // With validation off any text passes unchanged, whatever the clamp setting.
    if (! m_validateNumber)
        return true;
    if (! IsNumericText (text, m_allowSign, m_allowDecimal))
        return false;
    if (m_clampNumber)
    {
        // Clamping corrects the number instead of refusing it: with limits 0 and 10, "12" becomes
        // 10. The text is rewritten from the float even when the number was within the limits, so
        // its spelling may change.
        auto value = text.getFloatValue();
        if (value < m_minValue)
            value = m_minValue;
        else if (value > m_maxValue)
            value = m_maxValue;
        text = juce::String (value);
    }
    return true;
}

void VortaneReadout::FilterNumericText (const juce::String& text, juce::String& out) const
{
    if (! m_numericOnly)
    {
        out = text;
        return;
    }
    out = text.retainCharacters (kNumericChars);
    // Text without any numeric character, such as "Off", would leave the editor empty, so the
    // whole text is used. This needs text and out to be two different strings, or there would be
    // nothing left to copy back.
    if (out.isEmpty())
        out = text;
}

bool VortaneReadout::IsPlaceholderShowing() const
{
    if (m_placeholderText.isEmpty())
        return false;
    // While an editor is open its content decides, since the readout's own text does not follow
    // the typing.
    if (auto* editor = m_editorLabel->getCurrentTextEditor())
        return editor->isEmpty();
    return GetText().isEmpty();
}

//==============================================================================
void VortaneReadout::SetBackgroundColour (juce::Colour colour)
{
    if (colour == m_backgroundColour)
        return;
    m_backgroundColour = colour;
    repaint();
}

void VortaneReadout::SetOverlayImage (const juce::Image& image, juce::Rectangle<int> area)
{
    m_overlayImage = image;
    m_overlayRect = area;
    repaint();
}

void VortaneReadout::SetTextRect (juce::Rectangle<int> area)
{
    m_textRect = area;
    repaint();
}

void VortaneReadout::SetFontColours (juce::Colour normal, juce::Colour highlighted)
{
    m_textColour = normal;
    m_highlightedTextColour = highlighted;
    repaint();
}

void VortaneReadout::SetStroke (juce::Colour colour, juce::Colour focusColour, float width)
{
    m_strokeColour = colour;
    m_strokeColourFocus = focusColour;
    m_strokeWidth = width;
    repaint();
}

void VortaneReadout::SetMinimumHorizontalScale (float scale)
{
    if (scale == m_minHorzScale)
        return;
    m_minHorzScale = scale;
    repaint();
}

void VortaneReadout::SetPlaceholder (const juce::String& text, juce::Colour colour)
{
    m_placeholderText = text;
    m_placeholderColour = colour;
    repaint();
}

//==============================================================================
void VortaneReadout::mouseEnter (const juce::MouseEvent&)
{
    m_mouseOver = true;
    repaint();
}

void VortaneReadout::mouseExit (const juce::MouseEvent&)
{
    m_mouseOver = false;
    repaint();
}

void VortaneReadout::mouseDown (const juce::MouseEvent& event)
{
    // Accepts only clicks on the readout itself, not events passed on from another component. It
    // must also be enabled, editable and set to open on a click.
    if (event.eventComponent != this || ! isEnabled() || ! m_editable || ! IsClickToEdit())
        return;
    // The editor is opened first, so whoever receives PCC_CLICK finds the edit already started.
    ShowEditor();
    SendParamChange (PCC_CLICK, false, 0);
}

void VortaneReadout::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    auto* editor = OpenEditor();
    // The wheel works only during an edit and changes the editor's text, not the stored value;
    // that follows when the edit is committed.
    if (editor != nullptr && m_mouseWheelEnabled && IsMouseWheelEnabled() && event.eventComponent == this
        && m_editable)
    {
        const auto text = editor->getText();
        // With validation off a sign is accepted whatever m_allowSign says, while m_allowDecimal
        // applies in both cases.
        const auto allowSign = m_validateNumber ? m_allowSign : true;
        if (IsNumericText (text, allowSign, m_allowDecimal))
        {
            auto up = wheel.deltaY > 0.0f;
            if (IsMouseWheelReversed())
                up = ! up;
            // Steps by 1 and keeps the fraction: "4.5" goes up to 5.5. With limits 0 and 10 and
            // clamping on, 9.5 goes up to 10.
            auto value = text.getFloatValue() + (up ? 1.0f : -1.0f);
            if (m_validateNumber && m_clampNumber)
                value = juce::jlimit (m_minValue, m_maxValue, value);
            editor->setText (juce::String (value), true);
        }
    }
    juce::Component::mouseWheelMove (event, wheel);
}

//==============================================================================
void VortaneReadout::editorShown (juce::Label*, juce::TextEditor& editor)
{
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    // A colour set on the readout wins; otherwise the editor has black text on white. The
    // highlight and caret colours below are copied only if set, so the editor keeps its own for
    // the rest.
    editor.setColour (juce::TextEditor::textColourId, isColourSpecified (juce::TextEditor::textColourId)
                                                          ? findColour (juce::TextEditor::textColourId)
                                                          : juce::Colours::black);
    editor.setColour (juce::TextEditor::backgroundColourId, isColourSpecified (juce::TextEditor::backgroundColourId)
                                                                ? findColour (juce::TextEditor::backgroundColourId)
                                                                : juce::Colours::white);
    for (auto id : { (int) juce::TextEditor::highlightColourId, (int) juce::TextEditor::highlightedTextColourId,
                     (int) juce::CaretComponent::caretColourId })
        if (isColourSpecified (id))
            editor.setColour (id, findColour (id));
    // paint draws the placeholder on the readout, behind the editor, so the background has to be
    // see-through. This must come after the background colour was set above.
    if (m_placeholderText.isNotEmpty())
        editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

    editor.setBorder (juce::BorderSize<int> (0));
    RestrictNameInput (editor, m_inputMaxLength, m_inputAllowedChars);
    editor.addListener (this);
    // Starts a new edit: the text is saved so that editorHidden can tell whether anything changed,
    // and the marks of the last edit are cleared.
    m_savedEditorText = editor.getText();
    m_escapePressed = false;
    m_hasCommittedOnClose = false;
}

void VortaneReadout::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // Only notes the key; editorHidden reads the mark when the label closes the editor.
    m_escapePressed = true;
}

void VortaneReadout::textEditorTextChanged (juce::TextEditor&)
{
    // Typing the first character or deleting the last one hides or shows the placeholder, which
    // the readout draws and not the editor.
    if (m_placeholderText.isNotEmpty())
        repaint();
}

void VortaneReadout::editorHidden (juce::Label*, juce::TextEditor& editor)
{
    // Taken first, while the editor still exists; the label deletes it after this call.
    const auto typed = editor.getText();
    editor.removeListener (this);
    m_editorLabel->setVisible (false);
    if (m_hideWhenEditorClosed)
        setVisible (false);

    // Escape reports PCC_NONE, so listeners learn that the edit ended without a value. A changed
    // text is committed here if m_commitOnClose is on; an unchanged or discarded one sends
    // nothing.
    if (m_escapePressed)
    {
        SendParamChange (PCC_NONE, false, 0);
    }
    else if (! m_discarding && m_commitOnClose && typed != m_savedEditorText)
    {
        // The label reports the same text once the editor has gone (closed with Return or by
        // losing focus); that report is the one already committed here, so the edit counts once.
        Commit (typed);
        // Keeps the text as typed, not as corrected by Commit, because that is what the label will
        // report: "12" clamped to 10 still comes back as "12".
        m_committedOnClose = typed;
        m_hasCommittedOnClose = true;
    }
    if (m_placeholderText.isNotEmpty())
        repaint();
}

void VortaneReadout::labelTextChanged (juce::Label* label)
{
    if (label != m_editorLabel.get())
        return;
    const auto text = label->getText();
    // exchange stands first so that the mark is cleared even if the texts differ; it can hold back
    // one report at most.
    if (std::exchange (m_hasCommittedOnClose, false) && text == m_committedOnClose)
        return;
    Commit (text);
}

void VortaneReadout::Commit (const juce::String& typed)
{
    auto text = typed;
    // Refused text ends here: the readout keeps its old text and no change is sent. The copy is
    // needed because validation may rewrite the number.
    if (! ValidateNumericText (text))
        return;
    // The value text is stored without the unit and SetText then adds it for display: "7" is
    // stored, "7 dB" is shown. Both are done before the change is sent, so a listener reads the
    // new value.
    SetValueText (text);
    SetText (text);
    SendParamChange (PCC_TEXT_ENTRY, false, 0);
}

//==============================================================================
void VortaneReadout::paint (juce::Graphics& g)
{
    // Draws from back to front: background colour, background image, stroke, text or placeholder,
    // and last the overlay image. The disabled text and alpha replace the normal ones only while
    // the readout is disabled.
    auto text = GetText();
    float alpha = 1.0f;
    if (! isEnabled())
    {
        if (GetDisabledText().isNotEmpty())
            text = GetDisabledText();
        if (GetUseAlpha())
            alpha = GetAlpha();
    }
    const auto w = (float) getWidth(), h = (float) getHeight();

    if (m_backgroundColour.getAlpha() != 0)
    {
        g.setColour (m_backgroundColour);
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, 1.0f);
    }
    if (m_backgroundImage.isValid())
        g.drawImage (m_backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    if (m_strokeWidth != 0.0f)
    {
        g.setColour (Highlighted() ? m_strokeColourFocus : m_strokeColour);
        // The outline lies one pixel inside the edges; the lower limit of 0 keeps a readout less
        // than 2 pixels wide or high from giving a negative size.
        g.drawRoundedRectangle (1.0f, 1.0f, juce::jmax (0.0f, w - 2.0f), juce::jmax (0.0f, h - 2.0f), 1.0f,
                                m_strokeWidth);
    }

    g.setFont (m_font);
    const auto colour = Highlighted() ? m_highlightedTextColour : m_textColour;
    auto* editor = OpenEditor();
    // The open editor draws what is being typed; the old text under it would show through
    // a see-through editor.
    if (editor != nullptr)
        text = {};
    // Asks GetText() and not the local text, which is blanked during an edit and may hold the
    // disabled text.
    const bool drawPlaceholder = m_placeholderText.isNotEmpty() && (editor != nullptr ? editor->isEmpty() : GetText().isEmpty());

    if (drawPlaceholder)
    {
        // Scales the placeholder colour's own alpha, whereas the text colours below have theirs
        // replaced.
        g.setColour (m_placeholderColour.withMultipliedAlpha (alpha));
        g.drawFittedText (m_placeholderText, m_textRect, m_justification, 1, m_minHorzScale);
    }
    else if (UseCharMask())
    {
        DrawMasked (g, text, m_textRect.toFloat(), m_justification, m_font, colour.withAlpha (alpha),
                              colour.withAlpha (CharMaskAlpha()), false);
    }
    else
    {
        g.setColour (colour.withAlpha (alpha));
        g.drawFittedText (text, m_textRect, m_justification, 1, m_minHorzScale);
    }

    if (m_overlayImage.isValid())
        g.drawImage (m_overlayImage, m_overlayRect.toFloat());
}

void VortaneReadout::UpdateAccessibilityTitle()
{
    // Line breaks become spaces, so the title is a single line, for example "Gain: 3 dB, Modifier
    // Enabled".
    auto title = GetText().replaceCharacter ('\r', ' ').replaceCharacter ('\n', ' ');
    if (GetAccessibleName().isNotEmpty())
        title = GetAccessibleName() + ": " + title;
    if (IsModifiable())
        title << ", " << (IsModifierEnabled() ? "Modifier Enabled" : "Modifier Disabled");
    setTitle (title);
}

void VortaneReadout::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    if (applyTransform)
    {
        // The result goes into a local, and m_editorBounds keeps the unscaled bounds. A later
        // rescale starts from those again: a width of 80 gives 120 at 1.5 and then 160 at 2, not
        // 240.
        juce::Rectangle<int> scaled;
        ScaleRectangle (m_editorBounds, scaled, m_scaleFactor);
        m_editorLabel->setBounds (scaled);
    }
}

std::unique_ptr<juce::AccessibilityHandler> VortaneReadout::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::editableText);
}
