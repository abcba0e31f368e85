#include "updater/ui/VEXLSpinControl.h"

#include "core/SkinValueParsers.h"
#include "updater/ui/FirmletSkin.h"

VEXLSpinButton::VEXLSpinButton (const juce::String& name, const juce::String& symbol, bool leftSide,
                                const juce::Font& font)
    : juce::Button (name), m_symbol (symbol), m_leftSide (leftSide), m_font (font)
{
}

void VEXLSpinButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    juce::Path p;
    p.addRoundedRectangle (0.0f, 0.0f, (float) getWidth(), (float) getHeight(), 3.0f, 3.0f, m_leftSide, ! m_leftSide,
                           m_leftSide, ! m_leftSide);
    g.setColour (juce::Colour (down ? 0xff191919 : highlighted ? 0xff555555 : 0xff444444));
    g.fillPath (p);
    g.setColour (juce::Colour (down ? 0xff09ad71 : 0xffe6e6e6));
    g.setFont (m_font);
    g.drawText (m_symbol, getLocalBounds(), juce::Justification::centred, false);
}

VEXLSpinControl::VEXLSpinControl (const SkinManager* skin, int, int minimum, int maximum, int interval,
                                  int initialValue, const juce::String& allowedCharacters, int maximumLength)
    : m_minimum (minimum), m_maximum (maximum), m_interval (interval), m_initialValue (initialValue),
      m_rememberedValue (initialValue), m_allowedCharacters (allowedCharacters)
{
    const auto regular = MakeFirmletFont (GetFirmletTypeface (skin, "regular"), 15.2f);
    const auto medium = MakeFirmletFont (GetFirmletTypeface (skin, "medium"), 17.6f);

    m_editor = std::make_unique<juce::TextEditor> ("Spin Control Text Editor");
    auto& e = *m_editor;
    addAndMakeVisible (e);
    e.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0c0c0c));
    e.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    e.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    e.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    e.setColour (juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    e.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff444444));
    e.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    e.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    e.setFont (regular);
    e.setBorder ({});
    e.setIndents (0, 0);
    e.setJustification (juce::Justification::centred);
    e.setSelectAllWhenFocused (true);
    e.setInputRestrictions (juce::jmax (0, maximumLength), allowedCharacters);
    e.addListener (this);
    e.addKeyListener (this);
    e.setBounds (24, 0, 44, 26);
    SetValue (initialValue);

    m_minus = std::make_unique<VEXLSpinButton> ("Decrement Button", juce::String::fromUTF8 ("\xe2\x88\x92"), true, medium);
    m_plus = std::make_unique<VEXLSpinButton> ("Increment Button", "+", false, medium);
    for (auto* b : { m_minus.get(), m_plus.get() })
    {
        b->setWantsKeyboardFocus (false);
        b->setMouseClickGrabsKeyboardFocus (false);
        addAndMakeVisible (b);
        b->addListener (this);
        b->addKeyListener (this);
        b->setRepeatSpeed (300, 100, 0);
    }
    m_minus->setBounds (0, 0, 24, 26);
    m_plus->setBounds (68, 0, 24, 26);

    m_textOverlay = std::make_unique<juce::Label> ("Spin Control Text Editor Overlay", juce::String());
    m_plusOverlay = std::make_unique<juce::Label> ("Spin Control Increment Button Overlay", juce::String());
    m_minusOverlay = std::make_unique<juce::Label> ("Spin Control Decrement Button Overlay", juce::String());
    m_textOverlay->setBounds (24, 0, 44, 26);
    m_plusOverlay->setBounds (68, 0, 24, 26);
    m_minusOverlay->setBounds (0, 0, 24, 26);
    for (auto* o : { m_textOverlay.get(), m_plusOverlay.get(), m_minusOverlay.get() })
    {
        o->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        addAndMakeVisible (o);
        o->addMouseListener (this, false);
    }

    setSize (92, 26);
    SetControlEnabled (false);
}

VEXLSpinControl::~VEXLSpinControl()
{
    m_plus.reset();
    m_minus.reset();
    m_editor.reset();
    m_textOverlay.reset();
    m_plusOverlay.reset();
    m_minusOverlay.reset();
}

int VEXLSpinControl::GetValue() const
{
    const auto text = m_editor->getText();
    if (text.isEmpty())
        return -1;
    // Saturating: the framework's reader wraps, so "4294967297" would read 1 and pass a
    // range check.
    return ParseSkinInteger (text);
}

juce::String VEXLSpinControl::GetText() const { return m_editor->getText(); }

void VEXLSpinControl::SetValue (int value)
{
    juce::String text;
    if (m_formatter == nullptr || ! m_formatter->TextForValue (*this, value, text))
    {
        text = juce::String (value);
        const int digits = m_digits == -1 ? juce::String (m_maximum).length() : m_digits;
        if (digits > 0 && value >= 0)
            text = text.paddedLeft ('0', digits);
    }
    m_editor->setText (text, false);
}

void VEXLSpinControl::SetRange (int minimum, int maximum, int interval)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_interval = interval;
    if (! m_editor->isEmpty() && m_digits != 0)
        SetValue (GetValue());
}

void VEXLSpinControl::SetMaximum (int maximum)
{
    m_maximum = maximum;
    if (! m_editor->isEmpty() && m_digits != 0)
        SetValue (GetValue());
}

void VEXLSpinControl::SetDigits (int digits)
{
    m_digits = digits;
    if (! m_editor->isEmpty())
        SetValue (GetValue());
}

int VEXLSpinControl::ValueOfText (const juce::String& text) const
{
    int value = 0;
    if (m_formatter != nullptr && m_formatter->ValueForText (*this, text, value))
        return value;
    return ParseSkinInteger (text);
}

void VEXLSpinControl::SetControlEnabled (bool enabled)
{
    const auto text = m_editor->getText();
    m_editor->setEnabled (enabled);
    m_plus->setEnabled (enabled);
    m_minus->setEnabled (enabled);
    for (auto* o : { m_textOverlay.get(), m_plusOverlay.get(), m_minusOverlay.get() })
        o->setVisible (! enabled);
    setAlpha (enabled ? 1.0f : 0.35f);
    if (enabled)
        return;
    if (text.isNotEmpty())
    {
        m_rememberedValue = ValueOfText (text);
        return;
    }
    m_rememberedValue = m_rememberedValue > m_maximum ? m_maximum : m_rememberedValue < m_minimum ? m_minimum
                                                                                                  : m_rememberedValue;
    SetValue (m_rememberedValue);
}

void VEXLSpinControl::Increment()
{
    const auto text = m_editor->getText().toUpperCase();
    // Widened: an empty field counts as minimum - 1, and a typed number may sit at INT_MAX.
    const juce::int64 value = text.isEmpty() ? (juce::int64) m_minimum - 1 : (juce::int64) ValueOfText (text);
    if (value < m_maximum)
        SetValue ((int) (value + 1));
}

void VEXLSpinControl::Decrement()
{
    const auto text = m_editor->getText().toUpperCase();
    const juce::int64 value = text.isEmpty() ? (juce::int64) m_minimum + 1 : (juce::int64) ValueOfText (text);
    if (value > m_minimum)
        SetValue ((int) (value - 1));
}

void VEXLSpinControl::FocusEditor()
{
    m_editor->setWantsKeyboardFocus (true);
    // Only a field on screen can hold the focus.
    if (m_editor->isShowing())
        m_editor->grabKeyboardFocus();
}

void VEXLSpinControl::NotifyChange (int origin)
{
    m_changeOrigin = origin;
    sendChangeMessage();
}

void VEXLSpinControl::buttonClicked (juce::Button* button)
{
    if (button == m_plus.get())
        Increment();
    else if (button == m_minus.get())
        Decrement();
}

void VEXLSpinControl::textEditorReturnKeyPressed (juce::TextEditor&) { NotifyChange (1); }
void VEXLSpinControl::textEditorEscapeKeyPressed (juce::TextEditor&) { NotifyChange (1); }

bool VEXLSpinControl::StepKey (const juce::KeyPress& key)
{
    const auto c = key.getTextCharacter();
    if (key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::numberPadAdd) || c == '+')
    {
        Increment();
        return true;
    }
    if (key.isKeyCode (juce::KeyPress::downKey) || key.isKeyCode (juce::KeyPress::numberPadSubtract) || c == '-')
    {
        Decrement();
        return true;
    }
    return false;
}

bool VEXLSpinControl::keyPressed (const juce::KeyPress& key) { return StepKey (key); }
bool VEXLSpinControl::keyPressed (const juce::KeyPress& key, juce::Component*) { return StepKey (key); }

void VEXLSpinControl::mouseDown (const juce::MouseEvent& e)
{
    auto* from = e.eventComponent;
    if (from != m_textOverlay.get() && from != m_plusOverlay.get() && from != m_minusOverlay.get())
        return;
    SetControlEnabled (true);
    if (from == m_textOverlay.get())
        FocusEditor();
    else if (from == m_plusOverlay.get())
        Increment();
    else
        Decrement();
    NotifyChange (0);
}
