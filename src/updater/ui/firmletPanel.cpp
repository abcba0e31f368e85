#include "updater/ui/firmletPanel.h"

#include "updater/ui/FirmletSkin.h"
#include "updater/ui/firmletSheet.h"

firmletPanel::firmletPanel()
{
    setOpaque (false);
    setBounds (229, 8, 610, 502);
}

void firmletPanel::CheckAll (const std::vector<juce::Button*>& buttons)
{
    for (auto* b : buttons)
        if (b != nullptr)
            b->setToggleState (true, juce::dontSendNotification);
}

void firmletPanel::UncheckAll (const std::vector<juce::Button*>& buttons)
{
    for (auto* b : buttons)
        if (b != nullptr)
            b->setToggleState (false, juce::dontSendNotification);
}

void firmletPanel::InvertChecks (const std::vector<juce::Button*>& buttons)
{
    for (auto* b : buttons)
        if (b != nullptr)
            b->setToggleState (! b->getToggleState(), juce::dontSendNotification);
}

// Panel text -------------------------------------------------------------------------------

firmletPanelText::firmletPanelText (const juce::String& text, const juce::Font& font, juce::Colour colour,
                                    int lineHeight)
    : m_font (font), m_colour (colour), m_lineHeight (lineHeight)
{
    setInterceptsMouseClicks (false, false);
    SetText (text);
}

void firmletPanelText::SetText (const juce::String& text)
{
    m_lines = juce::StringArray::fromLines (text);
    repaint();
}

void firmletPanelText::paint (juce::Graphics& g)
{
    g.setFont (m_font);
    g.setColour (m_colour);
    for (int i = 0; i < m_lines.size(); ++i)
        g.drawText (m_lines[i], 0, i * m_lineHeight, getWidth(), m_lineHeight, juce::Justification::centredLeft, false);
}

// Info button ------------------------------------------------------------------------------

firmletInfoButton::firmletInfoButton (const juce::Font& font) : juce::Button ("info"), m_font (font)
{
    setSize (18, 18);
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
}

void firmletInfoButton::paintButton (juce::Graphics& g, bool over, bool down)
{
    g.setColour (juce::Colour (down ? 0xff191919 : over ? 0xff5a5a5a : 0xff444444));
    g.fillEllipse (getLocalBounds().toFloat());
    g.setColour (juce::Colour ((down || over) ? 0xffffffff : 0xffe6e6e6));
    g.setFont (m_font);
    g.drawText ("i", getLocalBounds(), juce::Justification::centred, false);
}

// Text panel -------------------------------------------------------------------------------

firmletTextPanel::firmletTextPanel()
    : m_regular (GetFirmletTypeface (firmletSheet::GetHostSkin(), "regular")),
      m_bold (GetFirmletTypeface (firmletSheet::GetHostSkin(), "bold"))
{
    setWantsKeyboardFocus (true);
}

firmletTextPanel::~firmletTextPanel() = default;

void firmletTextPanel::SetTitle (const juce::String& text)
{
    m_title = text;
    repaint();
}

void firmletTextPanel::AddLine (const juce::String& text, juce::Colour colour, int y)
{
    m_lines.push_back ({ text, colour, y });
    repaint();
}

void StyleFirmletNotesField (juce::TextEditor& f, const juce::Typeface::Ptr& regular)
{
    f.setMultiLine (true, true);
    f.setReadOnly (true);
    f.setCaretVisible (false);
    f.setScrollbarsShown (true);
    f.setWantsKeyboardFocus (false);
    f.setMouseClickGrabsKeyboardFocus (false);
    f.setIndents (14, 10);
    f.setBorder ({});
    f.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0c0c0c));
    f.setColour (juce::TextEditor::textColourId, juce::Colour (0xffd2d2d2));
    f.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    f.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    f.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff444444));
    f.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    f.getProperties().set ("firmletFieldRadius", 3);
    const auto font = MakeFirmletFont (regular, ScaleFontSize (13.0f));
    f.setFont (font);
    f.setLineSpacing (juce::jmax (1.0f, 18.0f / font.getHeight()));
}

void firmletTextPanel::StyleTextField()
{
    StyleFirmletNotesField (*m_field, m_regular);
}

void firmletTextPanel::SetTextField (const juce::String& text, juce::Rectangle<int> bounds)
{
    if (m_field == nullptr)
    {
        m_field = std::make_unique<juce::TextEditor>();
        StyleTextField();
        addAndMakeVisible (*m_field);
    }
    m_field->setBounds (bounds);
    m_field->setText (text, false);
}

void firmletTextPanel::SetButtons (const juce::String& primaryText, const juce::String& cancelText, bool grey)
{
    auto* skin = firmletSheet::GetHostSkin();
    m_primary = CreateSheetButton (skin, grey ? "btnPrimaryGray" : "btnPrimary", primaryText);
    m_cancel.reset();
    if (cancelText.isNotEmpty())
        m_cancel = CreateSheetButton (skin, "btnCancel", cancelText);
    for (auto* b : { m_primary.get(), m_cancel.get() })
        if (b != nullptr)
        {
            b->addListener (this);
            addAndMakeVisible (b);
        }
    if (m_cancel != nullptr)
    {
        PlaceSheetButton (m_cancel.get(), 218, 456);
        PlaceSheetButton (m_primary.get(), 312, 456);
    }
    else
        PlaceSheetButton (m_primary.get(), 265, 456);
}

int firmletTextPanel::RunModal()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (! firmletSheet::IsHostShowing())
        return 0;
    m_runningModal = true;
    firmletSheet::NotifyHost (this, true);
    const int result = runModalLoop();
    firmletSheet::NotifyHost (this, false);
    m_runningModal = false;
    return result;
}

void firmletTextPanel::Finish (int result)
{
    if (m_runningModal)
    {
        exitModalState (result);
        return;
    }
    if (m_listener == nullptr)
        return;
    if (result == 1)
        m_listener->panelOkay();
    else
        m_listener->panelCancel();
}

void firmletTextPanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffd2d2d2));
    g.setFont (MakeFirmletFont (m_bold, 21.1f));
    g.drawText (m_title, 25, 20, 560, 22, juce::Justification::centredLeft, true);
    g.setFont (MakeFirmletFont (m_regular, 16.4f));
    for (const auto& line : m_lines)
    {
        g.setColour (line.colour);
        g.drawText (line.text, 25, line.y, 560, 22, juce::Justification::centredLeft, false);
    }
}

bool firmletTextPanel::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::returnKey)
    {
        Finish (1);
        return true;
    }
    if (key == juce::KeyPress::escapeKey)
    {
        Finish (m_cancel != nullptr ? 0 : 1);
        return true;
    }
    return false;
}

void firmletTextPanel::buttonClicked (juce::Button* button)
{
    if (button == m_primary.get())
        Finish (1);
    else if (button == m_cancel.get())
        Finish (0);
}
