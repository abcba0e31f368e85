/*
 * Draws plain text in one fitted call, or builds it word by word as attributed text when there are
 * words to highlight.
 */
#include "widgets/SlcEmptyText.h"

void SLC_EMPTY_TEXT::Paint (juce::Graphics& g) const
{
    if (text.isEmpty())
        return;
    if (highlightWords.isEmpty())
    {
        g.setFont (font);
        g.setColour (colour);
        g.drawFittedText (text, area, justification, 100);
        return;
    }
    juce::AttributedString attributed;
    attributed.setJustification (justification);
    attributed.setWordWrap (juce::AttributedString::byWord);
    const auto words = juce::StringArray::fromTokens (text, " ", "");
    for (int i = 0; i < words.size(); ++i)
    {
        // Splitting drops the spaces, so they are put back between the words.
        if (i > 0)
            attributed.append (" ", font, colour);
        const auto bare = words[i].trimCharactersAtEnd (".,;:!?");
        // The full word is appended, so its punctuation takes the highlight colour too.
        attributed.append (words[i], font, highlightWords.contains (bare) ? highlightColour : colour);
    }
    juce::TextLayout layout;
    layout.createLayout (attributed, (float) area.getWidth());
    layout.draw (g, area.toFloat());
}
