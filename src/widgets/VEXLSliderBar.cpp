/*
 * Shows a parameter as a flat bar with editable value text and turns the user's input into change
 * codes. The skin's XML is read into a record, from which the label, the glyph and the inner
 * slider are built, while the look-and-feel draws from its own copy of the slider style. Drags,
 * typed numbers, keys and presses leave through Send; device values come in through SetValue,
 * which moves the inner slider without a notification. Methods check for the slider before using
 * it, so they may be called before CreateSlider.
 */
#include "widgets/VEXLSliderBar.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinRectangle.h"

#include <cmath>

// The inner slider ------------------------------------------------------------------------

double VEXLSlider::getValueFromText (const juce::String& text)
{
    // The number is stored before the listeners run, because the bar answers with PCC_TEXT_ENTRY
    // and its owner fetches the number through GetValueAsFloat. Text without a leading number
    // gives 0.
    m_typedValue = text.getFloatValue();
    m_barListeners.call ([this] (BarListener& l) { l.TextValueEntered (*this); });
    // Typing never moves the bar: the device's answer does, through the owner.
    return getValue();
}

// The slider asks for its text here whenever it refreshes the text box. Ignoring the number keeps
// the device's own wording, such as a unit or a word, in place of a formatted slider value.
juce::String VEXLSlider::getTextFromValue (double)
{
    return m_displayText;
}

// Look-and-feel -------------------------------------------------------------------------

VEXLSliderBar::LnF::LnF()
{
    setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::white);
    setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);
    setColour (juce::TextEditor::backgroundColourId, juce::Colours::white);
    setColour (juce::TextEditor::textColourId, juce::Colours::black);
    setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    setColour (juce::TextEditor::highlightColourId, juce::Colours::black);
    setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::white);
    setColour (juce::TextEditor::shadowColourId, juce::Colour (0x00000000));
}

void VEXLSliderBar::LnF::SetBarColours (juce::uint32 border, juce::uint32 track)
{
    m_style.borderColour = border;
    m_style.trackColour = track;
}

// Paints in three layers: the background, the filled part in the track colour, then the border on
// top so the fill can't cover it. sliderPos is a pixel coordinate along the bar, not a proportion.
void VEXLSliderBar::LnF::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto fx = (float) x, fy = (float) y, fw = (float) width, fh = (float) height;
    g.setColour (juce::Colour (m_style.backgroundColour));
    g.fillRect (fx, fy, fw, fh);

    g.setColour (juce::Colour (m_style.trackColour));
    const bool horizontal = slider.isHorizontal();
    if (m_style.fillMode == 2)
    {
        // Centre mode fills between the middle and the slider position. On a bar from 0 to 200,
        // position 50 gives v = 0.25 and an extent of 50, filled from 50 to 100; position 150
        // gives the same extent, filled from 100 to 150. An empty bar counts as centred, which
        // avoids dividing by zero.
        const float length = horizontal ? fw : fh;
        const float origin = horizontal ? fx : fy;
        const float v = length > 0.0f ? (sliderPos - origin) / length : 0.5f;
        const float centre = origin + length / 2.0f;
        float from = centre, extent = 1.0f;
        // Within 0.01 of the middle the fill would be nearly invisible, so the defaults of a one
        // pixel mark at the centre stay.
        if (std::abs (v - 0.5f) > 0.01f)
        {
            extent = std::abs (v - 0.5f) * length;
            from = v < 0.5f ? sliderPos : centre;
        }
        if (horizontal)
            g.fillRect (from, fy, extent, fh);
        else
            g.fillRect (fx, from, fw, extent);
    }
    else if (horizontal)
    {
        // On a bar from 0 to 200 with the position at 150, mode 1 fills the 50 pixels on the right
        // and the other modes the 150 on the left.
        if (m_style.fillMode == 1)
            g.fillRect (sliderPos, fy, fx + fw - sliderPos, fh);
        else
            g.fillRect (fx, fy, sliderPos - fx, fh);
    }
    else
    {
        // Pixel coordinates grow downwards while the minimum lies at the bottom, so filling from
        // the maximum starts at the top edge and filling from the minimum ends at the bottom edge.
        if (m_style.fillMode == 1)
            g.fillRect (fx, fy, fw, sliderPos - fy);
        else
            g.fillRect (fx, sliderPos, fw, fy + fh - sliderPos);
    }

    g.setColour (juce::Colour (m_style.borderColour));
    g.drawRect (fx, fy, fw, fh, m_style.borderLineThickness);
}

// While the label is being edited just its background and outline are painted, since the editor on
// top shows the text.
void VEXLSliderBar::LnF::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));
    juce::Colour frame;
    if (! label.isBeingEdited())
    {
        const float alpha = label.isEnabled() ? 1.0f : 0.5f;
        const auto font = getLabelFont (label);
        const auto area = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
        // As many lines as fit: an area 40 high with a font height of 12 allows 3. The lower limit
        // of 1 still draws text in a box shorter than the font.
        const int lines = juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight()));
        const auto textColour = label.findColour (juce::Label::textColourId);
        g.setFont (font);
        // A shadow in the opposite shade keeps the text legible over the fill and the bare track.
        g.setColour (textColour.contrasting (1.0f).withMultipliedAlpha (alpha));
        // The shadow sits one pixel left and one down, and has to be drawn before the text so that
        // the text covers it.
        g.drawFittedText (label.getText(), area.translated (-1, 1), label.getJustificationType(), lines,
                          label.getMinimumHorizontalScale());
        g.setColour (textColour.withMultipliedAlpha (alpha));
        g.drawFittedText (label.getText(), area, label.getJustificationType(), lines, label.getMinimumHorizontalScale());
        frame = label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha);
        g.setColour (frame);
    }
    else if (label.isEnabled())
        g.setColour (label.findColour (juce::Label::outlineColourId));
    g.drawRect (label.getLocalBounds());
}

// Called by the slider when it builds its text box, which includes the moment it gets this
// look-and-feel. The colours and font are copied from m_style at that time, so a later SetStyle
// doesn't restyle a box that already exists.
juce::Label* VEXLSliderBar::LnF::createSliderTextBox (juce::Slider& slider)
{
    auto* box = juce::LookAndFeel_V4::createSliderTextBox (slider);
    box->setJustificationType (juce::Justification (m_style.justification));
    box->setColour (juce::Label::backgroundColourId, juce::Colour (m_style.textBackgroundColour));
    box->setColour (juce::Label::textColourId, juce::Colour (m_style.textColour));
    box->setColour (juce::Label::outlineColourId, juce::Colour (m_style.textOutlineColour));
    box->setFont (m_style.font.withHeight (m_style.fontHeight));
    // Listening to the label is what brings editorShown here when the user starts typing.
    box->addListener (this);
    return box;
}

// Both areas come from the skin, in the slider's own coordinates, and may overlap; that is how the
// value text can lie on the bar itself.
juce::Slider::SliderLayout VEXLSliderBar::LnF::getSliderLayout (juce::Slider&)
{
    juce::Slider::SliderLayout layout;
    layout.sliderBounds = m_style.sliderArea;
    layout.textBoxBounds = m_style.textBoxArea;
    return layout;
}

// Runs each time the editor opens, after it has received the label's text. The colours belong to
// the editor, which is new for each edit, so they are set again here.
void VEXLSliderBar::LnF::editorShown (juce::Label*, juce::TextEditor& editor)
{
    editor.setInputRestrictions (8, ".-0123456789");
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (m_style.editBackgroundColour));
    editor.setColour (juce::TextEditor::textColourId, juce::Colour (m_style.editTextColour));
    editor.setColour (juce::TextEditor::highlightColourId, juce::Colour (m_style.editHighlightColour));
    editor.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (m_style.editHighlightedTextColour));
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (m_style.editOutlineColour));
    if (m_unitText.isEmpty())
        return;
    // "12.5 dB" opens as "12.5", ready to be typed over.
    const auto text = editor.getText();
    auto reduced = text.retainCharacters ("0123456789.-");
    // Text without any digit, point or minus, such as "Off", reduces to nothing and is then kept
    // whole rather than opening an empty editor.
    if (reduced.isEmpty())
        reduced = text;
    if (reduced != text)
    {
        // Replacing the text drops the selection, so the whole number is selected again; the first
        // key typed then replaces it. No change message is sent.
        editor.setText (reduced, false);
        editor.setHighlightedRegion ({ 0, reduced.length() });
    }
}

// The bar -------------------------------------------------------------------------------

VEXLSliderBar::VEXLSliderBar()
{
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
}

VEXLSliderBar::~VEXLSliderBar()
{
    // The slider holds a pointer to m_lnf, and JUCE requires that no component still uses a
    // look-and-feel when it is destroyed, so the link is cut before the slider goes.
    if (m_slider != nullptr)
        m_slider->setLookAndFeel (nullptr);
    m_slider.reset();
    m_label.reset();
}

namespace
{
// An area less than one pixel wide or high becomes the whole slider. The result starts at 0, 0
// because it is relative to the slider: bounds of 100 by 30 at 10, 20 give 0, 0, 100, 30.
juce::Rectangle<int> AreaOrWhole (const juce::XmlElement& element, const char* attribute, juce::Rectangle<int> bounds)
{
    const auto area = ParseSkinRectangle (element.getStringAttribute (attribute));
    if (area.getWidth() < 1 || area.getHeight() < 1)
        return { 0, 0, bounds.getWidth(), bounds.getHeight() };
    return area;
}

// bounds must be read first, as the two inner areas fall back on its size. fillMode isn't read
// from the skin and keeps what the record held, which is 0 after ReadSkinProperties has reset it.
void ReadSliderStyle (const SkinManager* skin, const juce::XmlElement& e, SLIDER_BAR_STYLE& s)
{
    s.bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    s.sliderArea = AreaOrWhole (e, "boundsSlider", s.bounds);
    s.textBoxArea = AreaOrWhole (e, "boundsTextBox", s.bounds);
    s.backgroundColour = ReadSkinColour (e, "backgroundColour");
    s.trackColour = ReadSkinColour (e, "trackColour");
    s.borderColour = ReadSkinColour (e, "borderColour");
    s.borderLineThickness = (float) e.getDoubleAttribute ("borderLineThickness", 1.0);
    s.textBackgroundColour = ReadSkinColour (e, "textBackgroundColour");
    s.textColour = ReadSkinColour (e, "textColour");
    s.textOutlineColour = ReadSkinColour (e, "textOutlineColour");
    s.editBackgroundColour = ReadSkinColour (e, "textEditBackgroundColour");
    s.editTextColour = ReadSkinColour (e, "textEditColour");
    s.editHighlightColour = ReadSkinColour (e, "textEditHighlightColour");
    s.editHighlightedTextColour = ReadSkinColour (e, "textEditHighlightedTextColour");
    s.editOutlineColour = ReadSkinColour (e, "textEditOutlineColour");
    s.justification = ParseSkinJustification (e.getStringAttribute ("textJustify"));
    s.font = ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font());
    s.fontHeight = (float) e.getDoubleAttribute ("fontSize", 0.0);
}
} // namespace

void VEXLSliderBar::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    if (out == nullptr)
        return;
    *out = {};
    // The record has already been reset at this point, so a missing skin or element yields
    // defaults and not the leftovers of an earlier read.
    if (skin == nullptr || element == nullptr)
        return;
    out->bounds = ParseSkinRectangle (element->getStringAttribute ("bounds"));
    // Children are told apart by their name attribute, in whatever order they come. Other names
    // are skipped, and a missing child leaves its part of the record at the defaults.
    for (auto* child : element->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
        else if (name == "modifier")
            ModifierGlyph::ReadSkinProperties (child, &out->modifier);
        else if (name == "slider")
            ReadSliderStyle (skin, *child, out->slider);
    }
}

// The label is added before the slider, so the slider lies in front where they overlap. The caller
// owns the result.
std::unique_ptr<VEXLSliderBar> VEXLSliderBar::CreateFromProperties (const PROPERTIES& properties)
{
    auto bar = std::make_unique<VEXLSliderBar>();
    bar->setBounds (properties.bounds);
    bar->SetLabel (properties.label);
    bar->SetModifierGlyph (properties.modifier);
    bar->CreateSlider (properties.slider);
    return bar;
}

void VEXLSliderBar::SetLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    m_labelStyle = properties;
    // The old label leaves the child list before it is destroyed. A new one is added in front of
    // the existing children, the slider included.
    if (m_label != nullptr)
    {
        removeChildComponent (m_label.get());
        m_label.reset();
    }
    m_label = VEXLLabelComponent::CreateFromProperties (properties);
    if (m_label == nullptr)
        return;
    // Presses on the caption fall through to the bar and reach its mouseDown.
    m_label->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*m_label);
}

void VEXLSliderBar::SetModifierGlyph (const ModifierGlyph::PROPERTIES& glyph)
{
    m_modifierGlyph = glyph;
    repaint();
}

// Replaces any earlier slider with a fresh one. The new slider has no display text, sits at its
// minimum and knows nothing of an earlier SetWheelEnabled, so the owner has to give these again.
void VEXLSliderBar::CreateSlider (const SLIDER_BAR_STYLE& style)
{
    m_sliderStyle = style;
    if (m_slider != nullptr)
    {
        m_slider->setLookAndFeel (nullptr);
        removeChildComponent (m_slider.get());
        m_slider.reset();
    }
    m_slider = std::make_unique<VEXLSlider>();
    addAndMakeVisible (*m_slider);
    m_slider->addListener (this);
    m_slider->AddBarListener (this);
    m_slider->setBounds (style.bounds);
    m_slider->setSliderStyle (juce::Slider::LinearBar);
    // This style makes the text box exist and be editable; the 60 by 18 size has no effect on the
    // layout, which getSliderLayout takes from the skin.
    m_slider->setTextBoxStyle (juce::Slider::TextBoxLeft, false, 60, 18);
    m_slider->setNumDecimalPlacesToDisplay (4);
    // Presses on the bar and its text box reach our mouseDown as well as the slider's.
    m_slider->addMouseListener (this, true);
    // The style has to be in place before the look-and-feel is set, because setting it rebuilds
    // the text box through createSliderTextBox, which reads the style.
    m_lnf.SetStyle (style);
    m_slider->setLookAndFeel (&m_lnf);
}

// Hands the whole of m_sliderStyle to the look-and-feel, so that copy must be kept up to date. The
// mode isn't limited here as in SetOrientation; values other than 1 and 2 are drawn from the
// minimum.
void VEXLSliderBar::SetFillMode (int mode)
{
    if (mode == m_sliderStyle.fillMode)
        return;
    m_sliderStyle.fillMode = mode;
    m_lnf.SetStyle (m_sliderStyle);
    repaint();
}

void VEXLSliderBar::SetBarColours (juce::uint32 border, juce::uint32 track)
{
    const auto& style = m_lnf.GetStyle();
    // style refers to the look-and-feel's live copy, so the comparison must come before
    // SetBarColours overwrites it; afterwards it would never find a difference.
    const bool changed = style.borderColour != border || style.trackColour != track;
    m_lnf.SetBarColours (border, track);
    // Kept in our copy too, so a later fill mode change does not bring the old colours back.
    m_sliderStyle.borderColour = border;
    m_sliderStyle.trackColour = track;
    if (changed)
        repaint();
}

void VEXLSliderBar::SetWheelEnabled (bool enabled)
{
    if (m_slider != nullptr)
        m_slider->setScrollWheelEnabled (enabled);
}

// Value ---------------------------------------------------------------------------------

void VEXLSliderBar::SetValuePart (float normalized)
{
    // The user's drag wins over the device's echo.
    if (m_slider == nullptr || m_slider->getThumbBeingDragged() < 0)
    {
        if (m_slider != nullptr)
        {
            const auto low = m_slider->getMinimum(), high = m_slider->getMaximum();
            // The proportion is limited to 0 to 1 and spread over the slider's range: with a range
            // of 0 to 10, 0.25 sets 2.5 and 1.3 sets 10. Without dontSendNotification the device's
            // value would come back through sliderValueChanged and be sent out again as PCC_VALUE.
            m_slider->setValue (low + (high - low) * juce::jlimit (0.0, 1.0, (double) normalized),
                                juce::dontSendNotification);
        }
        UpdateAccessibilityTitle();
    }
}

// During a drag the position is held back but the text still changes, so the user sees the
// device's reading of the value being dragged.
void VEXLSliderBar::SetValue (const juce::String& text, float normalized)
{
    SetValuePart (normalized);
    SetValueText (text);
}

void VEXLSliderBar::SetValueText (const juce::String& text)
{
    ApplyDisableRule (text);
    if (m_slider != nullptr)
    {
        // The text must be stored before updateText, which fetches it through getTextFromValue.
        m_slider->SetDisplayText (text);
        m_slider->updateText();
    }
}

void VEXLSliderBar::SetNormalizedValue (float normalized)
{
    SetValuePart (normalized);
}

// Gives where the bar stands now, whoever moved it. GetNormalizedValue differs: it gives the
// proportion stored at the last notified movement, which SetValuePart leaves untouched. An empty
// range gives 0.
float VEXLSliderBar::GetSliderProportion() const
{
    if (m_slider == nullptr)
        return 0.0f;
    const auto low = m_slider->getMinimum(), high = m_slider->getMaximum();
    return high > low ? (float) ((m_slider->getValue() - low) / (high - low)) : 0.0f;
}

uint16_t VEXLSliderBar::GetParamValue()
{
    if (m_slider == nullptr)
        return 0;
    // Scales to 0 to 65534, so the middle is exactly 32767 and the result fits 16 bits.
    return (uint16_t) std::nearbyint ((double) GetSliderProportion() * 65534.0);
}

// This is the last typed number, in the units of the text, not the bar's position. It stays until
// the next entry.
float VEXLSliderBar::GetValueAsFloat()
{
    return m_slider != nullptr ? m_slider->GetTypedValue() : 0.0f;
}

// Mode 0 turns the rule off and other modes act alike. Nothing is checked here; the rule takes
// effect at the next SetValueText.
void VEXLSliderBar::SetDisableRule (juce::uint8 mode, int character)
{
    m_disableRuleMode = mode;
    m_disableRuleCharacter = character;
}

void VEXLSliderBar::ApplyDisableRule (const juce::String& text)
{
    if (m_disableRuleMode == 0)
        return;
    // Just the first character counts. With 45, the code of '-', both "-" and "-3" disable the
    // bar, while "3" or an empty text enables it.
    const bool enable = text.isEmpty() || (int) text[0] != m_disableRuleCharacter;
    if (enable == isEnabled())
        return;
    // The tooltips swap only on a change, so a repeated disabling text keeps the saved one.
    if (! enable)
    {
        m_savedTooltip = getTooltip();
        setTooltip (m_disabledTooltip);
        if (m_slider != nullptr)
            m_slider->setTooltip (m_disabledTooltip);
    }
    else
    {
        // Puts back the tooltip that was saved when the bar was disabled.
        setTooltip (m_savedTooltip);
        if (m_slider != nullptr)
            m_slider->setTooltip (m_savedTooltip);
    }
    setEnabled (enable);
}

// Input ---------------------------------------------------------------------------------

void VEXLSliderBar::mouseDown (const juce::MouseEvent& event)
{
    // Presses arrive from the bar itself and, through the mouse listener, from the slider and its
    // text box. Just the button and the click count are read, so it doesn't matter whose
    // coordinates the event carries. A double click sends PCC_CLICK for its first press and
    // PCC_RESET for its second.
    if (! isEnabled())
        return;
    if (event.mods.isRightButtonDown())
        Send (IsStandalone() && IsModifiable() ? PCC_MODIFIER : PCC_CONTEXT_MENU);
    else
        Send (event.getNumberOfClicks() >= 2 ? PCC_RESET : PCC_CLICK);
}

// Returning false lets the key travel on to the parent component; true ends it here.
bool VEXLSliderBar::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    const auto character = key.getTextCharacter();
    if (character == 'm' || character == 'M')
    {
        if (key.getModifiers().isCtrlDown() || ! IsModifiable())
            return false;
        Send (PCC_MODIFIER);
        return true;
    }
    if (key.isKeyCode (juce::KeyPress::returnKey))
    {
        if (m_slider != nullptr)
            m_slider->showTextBox();
        return false;
    }
    const bool up = key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::rightKey);
    const bool down = key.isKeyCode (juce::KeyPress::downKey) || key.isKeyCode (juce::KeyPress::leftKey);
    if (! up && ! down)
        return false;
    // The binding may have no step code for this direction. Nothing is sent then, but the arrow
    // key still counts as used.
    if (const auto code = GetStepChangeCode (up); code != PCC_NONE)
        Send (code);
    return true;
}

void VEXLSliderBar::focusGained (FocusChangeType cause)
{
    // Focus given by a direct call in the program sends nothing; otherwise moving the focus from
    // code would look like a click by the user.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        Send (PCC_CLICK);
}

void VEXLSliderBar::sliderValueChanged (juce::Slider* slider)
{
    if (slider == nullptr)
        return;
    const auto low = slider->getMinimum(), high = slider->getMaximum();
    // The proportion is stored before the code goes out, so an owner that answers PCC_VALUE by
    // calling GetNormalizedValue gets the new position.
    m_lastProportion = high > low ? (float) ((slider->getValue() - low) / (high - low)) : 0.0f;
    Send (PCC_VALUE);
}

void VEXLSliderBar::TextValueEntered (VEXLSlider&)
{
    Send (PCC_TEXT_ENTRY);
}

// The label and slider are children and paint themselves afterwards, so they cover the glyph where
// they overlap it.
void VEXLSliderBar::paint (juce::Graphics& g)
{
    if (IsModifiable())
        DrawModifierGlyph (g, m_modifierGlyph, IsModifierEnabled());
}

std::unique_ptr<juce::AccessibilityHandler> VEXLSliderBar::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::slider);
}

void VEXLSliderBar::NameChanged()
{
    if (m_label != nullptr)
        m_label->setText (GetName(), juce::dontSendNotification);
}

// The look-and-feel uses the unit text to decide whether an opened editor is reduced to its
// number, see editorShown.
void VEXLSliderBar::UnitsChanged()
{
    m_lnf.SetUnitText (GetUnitText());
}
