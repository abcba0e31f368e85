/*
 * Draws one line of text that is either a message or a number, a name and a description side by
 * side. SetTexts and SetText each empty the other's strings, so paint can tell the two modes apart
 * by whether the message is empty. The setters store their values and ask for a repaint; fonts,
 * widths and positions are worked out afresh on each paint.
 */
#include "widgets/SLCStatusLine.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/TextWidth.h"

SLCStatusLine::SLCStatusLine()
{
    setInterceptsMouseClicks (false, false);
}

std::unique_ptr<SLCStatusLine> SLCStatusLine::CreateFromSkin (const SkinManager* skin, const juce::XmlElement& e,
                                                              const juce::String& message)
{
    auto line = std::make_unique<SLCStatusLine>();
    const auto colour = [&e] (const char* n, const char* absent) {
        return juce::Colour (ParseSkinColour (e.getStringAttribute (n, absent)));
    };
    const float size = (float) e.getDoubleAttribute ("fontSize", 16.0);
    // The final withHeight makes "fontSize" win over whatever height the skin font came with. An
    // absent colour attribute falls back to the hex string beside it, parsed the same way as a
    // skin value.
    line->SetStyle (ReadSkinFont (skin, e.getStringAttribute ("font"), juce::Font (size)).withHeight (size),
                    colour ("numberColor", "ff8c8c8c"), colour ("nameColor", "ffe4e4e4"), colour ("descriptionColor", "ff6f6f6f"),
                    colour ("emptyColor", "ff8c8c8c"), size, (float) e.getDoubleAttribute ("descriptionFontSize", 13.0),
                    e.getIntAttribute ("gap", 10));
    line->SetText (message);
    return line;
}

void SLCStatusLine::SetStyle (const juce::Font& font, juce::Colour numberColour, juce::Colour nameColour,
                              juce::Colour descriptionColour, juce::Colour messageColour, float fontSize,
                              float descriptionFontSize, int gap)
{
    m_font = font;
    m_numberColour = numberColour;
    m_nameColour = nameColour;
    m_descriptionColour = descriptionColour;
    m_messageColour = messageColour;
    m_fontSize = fontSize;
    m_descriptionSize = descriptionFontSize;
    m_gap = gap;
    repaint();
}

void SLCStatusLine::SetTexts (const juce::String& number, const juce::String& name, const juce::String& description)
{
    const auto n = number.trim(), a = name.trim(), d = description.trim();
    // The message must be empty too: three blank texts arriving while a message shows match the
    // stored ones, yet the message still has to go.
    if (n == m_number && a == m_name && d == m_description && m_message.isEmpty())
        return;
    m_number = n;
    m_name = a;
    m_description = d;
    m_message.clear();
    repaint();
}

void SLCStatusLine::SetText (const juce::String& message)
{
    if (message == m_message && m_number.isEmpty() && m_name.isEmpty() && m_description.isEmpty())
        return;
    m_number.clear();
    m_name.clear();
    m_description.clear();
    m_message = message;
    repaint();
}

void SLCStatusLine::paint (juce::Graphics& g)
{
    const auto main = m_font.withHeight (m_fontSize);
    const auto small = m_font.withHeight (m_descriptionSize);
    const float ascent = main.getAscent();
    // Centres the main font's line vertically and finds its baseline: height 24, font height 16
    // and ascent 12 give (24 - 16) / 2 + 12 = 16. The smaller description is drawn on this same
    // baseline.
    const int baseline = juce::roundToInt (((float) getHeight() - main.getHeight()) / 2.0f + ascent);
    g.setFont (main);
    if (m_message.isNotEmpty())
    {
        g.setColour (m_messageColour);
        g.drawSingleLineText (m_message, 0, baseline);
        return;
    }
    int x = 0;
    if (m_number.isNotEmpty())
    {
        g.setColour (m_numberColour);
        g.drawSingleLineText (m_number, 0, baseline);
        x = GetTextWidthCeil (main, m_number) + m_gap;
    }
    if (m_name.isNotEmpty())
    {
        const int reserved = m_description.isNotEmpty() ? m_gap + GetTextWidthCeil (small, m_description) : 0;
        // The name gets what the number and description leave, never more than its own width nor
        // less than 0. With width 200, x 40, gap 10 and a description of 50, reserved is 60 and
        // 100 remain: a name of 140 is cut to 100, and the description starts at 150 and ends at
        // 200.
        const int box = juce::jlimit (0, GetTextWidthCeil (main, m_name), getWidth() - x - reserved);
        g.setColour (m_nameColour);
        // The extra pixel gives a name that just fits some slack before the ellipsis sets in.
        g.drawText (m_name, juce::Rectangle<float> ((float) x, (float) baseline - ascent, (float) box + 1.0f, main.getHeight()),
                    juce::Justification::centredLeft, true);
        x += box + m_gap;
    }
    if (m_description.isNotEmpty())
    {
        g.setFont (small);
        g.setColour (m_descriptionColour);
        g.drawSingleLineText (m_description, x, baseline);
    }
}
