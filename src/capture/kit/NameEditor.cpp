/*
 * Draws a capture name in two colours over an ordinary text editor whose own glyphs are
 * transparent. The base class still handles typing, caret and selection, and the overlay asks it
 * where the characters lie. Both must therefore use the same font, which SetFontSize keeps in
 * step.
 */
#include "capture/kit/NameEditor.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitFields.h"

namespace ncu
{
NameEditor::NameEditor()
{
    StyleEditor (*this, false, {}, m_fontSize);
    setInputRestrictions (64);
    setColour (textColourId, juce::Colours::transparentBlack);
    applyColourToAllText (juce::Colours::transparentBlack);
}

void NameEditor::SetFontSize (float size)
{
    m_fontSize = size;
    const auto font = MakeFont (0, size);
    setFont (font);
    // setFont alone affects only text inserted later.
    applyFontToAllText (font);
    repaint();
}

void NameEditor::SetNeeded (bool needed)
{
    if (needed == m_needed)
        return;
    m_needed = needed;
    // Unqualified, the name would find this member instead of the free function.
    ncu::SetNeeded (*this, needed);
}

void NameEditor::paintOverChildren (juce::Graphics& g)
{
    juce::TextEditor::paintOverChildren (g);
    const auto text = getText();
    if (text.isEmpty())
        return;
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (getLocalBounds().reduced (2));
    const auto font = MakeFont (0, m_fontSize);

    auto drawFrom = [&] (int start, int end, juce::Colour colour) {
        // The first character's bounds follow the editor's scrolling, so the overlay moves with
        // it.
        const auto first = getTextBounds ({ start, start + 1 }).getBounds();
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (font, text.substring (start, end), (float) first.getX(),
                              (float) first.getY() + font.getAscent());
        g.setColour (colour);
        glyphs.draw (g);
    };
    // A name of 40 characters is drawn as 0 to 31 and 31 to 40.
    const int kept = juce::jmin (kKeptLength, text.length());
    drawFrom (0, kept, juce::Colour (isEnabled() ? 0xfff0f0f0 : 0xff8a8a8a));
    if (text.length() > kKeptLength)
        drawFrom (kKeptLength, text.length(), juce::Colour (0xff7a7a7a));
}
} // namespace ncu
