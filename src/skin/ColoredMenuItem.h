#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A popup-menu item that fills itself with its own colour and shows its text centred
    in its own font and text colour (the colour menu shows each colour choice so).
    Owned by the list that builds the items; message thread only. */
class ColoredMenuItem : public juce::Component
{
public:
    ColoredMenuItem (const juce::String& text, juce::uint32 colour);

    /** Stores the font, its text colour and height, and repaints. */
    void SetFont (const juce::Font& font, juce::uint32 textColour, float height);
    /** Repaints only when the colour changes. */
    void SetColour (juce::uint32 colour);

    juce::uint32 GetColour() const { return m_colour; }
    const juce::String& GetText() const { return m_text; }
    const juce::Font& GetFont() const { return m_font; }
    juce::uint32 GetTextColour() const { return m_textColour; }

    /** Paints the item, with the focus outline when `focused`. */
    void Draw (juce::Graphics& g, bool focused) const;

    void mouseEnter (const juce::MouseEvent&) override { repaint(); }
    void mouseExit (const juce::MouseEvent&) override { repaint(); }
    void paint (juce::Graphics& g) override;

private:
    juce::String m_text;
    juce::uint32 m_colour;
    juce::Font m_font;
    float m_fontHeight = 16.0f;
    juce::uint32 m_textColour = 0xff000000;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColoredMenuItem)
};
