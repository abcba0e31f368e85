#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The one-line status bar under a list: the selected item as number, name and
    description in their own colours (the name shortened to fit between the others),
    or one message. Ignores the mouse; the owner sets its texts. Message thread. */
class SLCStatusLine : public juce::Component
{
public:
    SLCStatusLine();

    /** Styled from a skin element ("font", "fontSize", "descriptionFontSize", "gap" and the
        four colours), showing `message`; the caller places it. */
    static std::unique_ptr<SLCStatusLine> CreateFromSkin (const SkinManager* skin, const juce::XmlElement& e,
                                                          const juce::String& message);

    void SetStyle (const juce::Font& font, juce::Colour numberColour, juce::Colour nameColour,
                   juce::Colour descriptionColour, juce::Colour messageColour, float fontSize,
                   float descriptionFontSize, int gap);
    /** Trimmed; clears a message. */
    void SetTexts (const juce::String& number, const juce::String& name, const juce::String& description);
    /** Clears the three texts. Not trimmed. */
    void SetText (const juce::String& message);
    const juce::String& GetMessage() const { return m_message; }
    const juce::String& GetNumber() const { return m_number; }
    const juce::String& GetName() const { return m_name; }

    void paint (juce::Graphics& g) override;

private:
    juce::String m_number, m_name, m_description, m_message;
    juce::Font m_font;
    float m_fontSize = 16.0f, m_descriptionSize = 13.0f;
    juce::Colour m_numberColour { 0xFF8C8C8C }, m_nameColour { 0xFFE4E4E4 }, m_descriptionColour { 0xFF6F6F6F },
        m_messageColour { 0xFF8C8C8C };
    int m_gap = 10;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SLCStatusLine)
};
