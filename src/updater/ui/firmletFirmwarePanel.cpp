#include "updater/ui/firmletFirmwarePanel.h"

#include "skin/SkinRectangle.h"
#include "skin/TextWidth.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"

#include <cmath>

firmletFirmwarePanel::firmletFirmwarePanel (const SkinManager* skin)
{
    if (skin == nullptr || ! skin->IsLoaded() || skin->GetSkinXml() == nullptr)
        return;
    m_regular = GetFirmletTypeface (skin, "regular");
    m_bold = GetFirmletTypeface (skin, "bold");
    auto* section = FindFirmletSection (skin, "firmletFirmwarePanel");
    if (section != nullptr)
        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = e->getStringAttribute ("name");
            const auto bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
            if (name == "btnDownload" || name == "btnSkip")
            {
                auto& slot = name == "btnDownload" ? m_download : m_skip;
                if (slot != nullptr)
                    removeChildComponent (slot.get());
                slot = CreateFirmletButton (skin, e);
                if (slot == nullptr)
                    continue;
                slot->setWantsKeyboardFocus (false);
                slot->addListener (this);
                addAndMakeVisible (*slot);
            }
            else if (name == "editorReleaseNotes")
            {
                if (m_notes != nullptr)
                    removeChildComponent (m_notes.get());
                m_notes = std::make_unique<juce::TextEditor> (juce::String());
                auto& t = *m_notes;
                t.setBounds (bounds);
                StyleFirmletNotesField (t, m_regular);
                addAndMakeVisible (t);
            }
            else if (name == "checkSkip")
            {
                if (m_skipBox != nullptr)
                    removeChildComponent (m_skipBox.get());
                const auto text = e->getStringAttribute ("text");
                m_skipBox = std::make_unique<juce::ToggleButton> (text);
                m_skipBox->setColour (juce::ToggleButton::textColourId, juce::Colour (0xffd2d2d2));
                m_skipBox->setWantsKeyboardFocus (false);
                // The label decides the width, whatever the skin gives.
                const int width = (int) std::ceil (GetTextWidth (Font (false, 16.4f), text)) + 24;
                m_skipBox->setBounds (bounds.getX(), bounds.getY(), width, bounds.getHeight());
                addAndMakeVisible (*m_skipBox);
            }
        }
    setWantsKeyboardFocus (true);
}

firmletFirmwarePanel::~firmletFirmwarePanel() = default;

juce::Font firmletFirmwarePanel::Font (bool bold, float height) const
{
    return MakeFirmletFont (bold ? m_bold : m_regular, height);
}

void firmletFirmwarePanel::SetInfo (const DEVICE_INFO& installed, const FIRMWARE_INFO& offered)
{
    juce::String name, installedText, offeredText;
    FormatFirmwareVersion (installed, name, installedText);
    DEVICE_INFO offer {};
    offer.major = (uint32_t) offered.version.major;
    offer.minor = (uint32_t) offered.version.minor;
    offer.model = (uint8_t) offered.modelId;
    FormatFirmwareVersion (offer, name, offeredText);
    m_versionLine = "Firmware " + offeredText + " is available. You have " + installedText + " installed.";
    repaint();
    if (m_notes != nullptr)
        m_notes->setText (offered.releaseNotes, false);
    if (m_skipBox != nullptr)
        m_skipBox->setToggleState (false, juce::dontSendNotification);
}

bool firmletFirmwarePanel::IsSkipChecked() const
{
    return m_skipBox != nullptr && m_skipBox->getToggleState();
}

void firmletFirmwarePanel::paint (juce::Graphics& g)
{
    const auto r = Font (false, 16.4f), b = Font (true, 16.4f), h = Font (true, 21.1f);
    auto text = [&g] (juce::uint32 colour, const juce::Font& font, const juce::String& s, int x, int y, int w, int height)
    {
        g.setColour (juce::Colour (colour));
        g.setFont (font);
        g.drawText (s, x, y, w, height, juce::Justification::centredLeft, false);
    };
    text (0xffd2d2d2, h, "NEW FIRMWARE AVAILABLE", 25, 20, 560, 22);
    text (0xffd2d2d2, r, m_versionLine, 25, 58, 560, 22);
    text (0xfff47125, b, "Important:", 25, 84, 560, 20);
    const int d = juce::roundToInt (GetTextWidth (b, "Important:") + GetTextWidth (r, " "));
    text (0xffaaaaaa, r, "New features and fixes can change the sound of existing presets.", 25 + d, 84, 560 - d, 20);
    text (0xffaaaaaa, r, "Read the notes below before deciding whether to install this update.", 25, 104, 560, 20);
}

bool firmletFirmwarePanel::keyPressed (const juce::KeyPress& key)
{
    juce::Button* button = nullptr;
    if (key == juce::KeyPress::escapeKey)
        button = m_skip.get();
    else if (key == juce::KeyPress::returnKey)
        button = m_download.get();
    if (button == nullptr)
        return false;
    button->triggerClick();
    return true;
}

void firmletFirmwarePanel::buttonClicked (juce::Button* button)
{
    auto* listener = GetListener();
    if (button == m_download.get())
    {
        CanClose();
        if (listener != nullptr)
            listener->panelOkay();
    }
    else if (button == m_skip.get())
    {
        CanCancel();
        if (listener != nullptr)
            listener->panelCancel();
    }
}
