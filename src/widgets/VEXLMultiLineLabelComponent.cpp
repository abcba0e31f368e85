/*
 * Configures a text editor once, in its constructor, so that it looks and acts like a wrapped
 * label. Colours and font are set before the text, because the editor applies them to text as it
 * is inserted.
 */
#include "widgets/VEXLMultiLineLabelComponent.h"

VEXLMultiLineLabelComponent::VEXLMultiLineLabelComponent (const SkinManager* skin, int x, int y, int width, int height,
                                                          const juce::String& componentName, const juce::String& text,
                                                          juce::uint32 backgroundColour, juce::uint32 textColour,
                                                          const juce::String& fontName)
    : juce::TextEditor ({}, 0), m_designWidth (width), m_designHeight (height)
{
    // The selection and shadow take the text's and background's colours, so neither shows.
    setColour (textColourId, juce::Colour (textColour));
    setColour (highlightedTextColourId, juce::Colour (textColour));
    setColour (backgroundColourId, juce::Colour (backgroundColour));
    setColour (shadowColourId, juce::Colour (backgroundColour));
    setColour (highlightColourId, juce::Colour (backgroundColour));
    setName (componentName);
    setBounds (x, y, width, height);
    setMultiLine (true, true);
    setReadOnly (true);
    setCaretVisible (false);
    setMouseCursor (juce::MouseCursor::NormalCursor);
    if (fontName.isNotEmpty())
    {
        // A missing store or an unknown typeface leaves this default font in place.
        m_textFont = juce::Font();
        if (skin != nullptr)
            if (auto* typeface = skin->GetTypeface (fontName))
                m_textFont = juce::Font (juce::Typeface::Ptr (typeface));
        // Affects only text added later, so it must come before setText.
        setFont (m_textFont);
    }
    // The false keeps the editor from sending a change notification for this first text.
    setText (text, false);
}
