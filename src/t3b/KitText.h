#pragma once

#include "t3b/flows/CountText.h"
#include "t3k/Records.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The browser kit's text helpers: its one face, widths, short display texts and link
// opening. No state; message thread.
namespace t3b
{
enum FONT_STYLE
{
    FONT_PLAIN = 0,
    FONT_BOLD = 1,
    FONT_ITALIC = 2,
    FONT_UNDERLINED = 4
};

/** The kit's face at a point size; styleFlags combine FONT_STYLE bits. */
juce::Font MakeFont (float size, int styleFlags = FONT_PLAIN);
/** Width rounded up to whole pixels; 0 for an empty text. */
int TextWidth (const juce::Font& font, const juce::String& text);
/** Draws the text in the rectangle, ending in an ellipsis when it does not fit. */
void DrawText (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Colour colour,
               juce::Rectangle<int> area, juce::Justification justification);
/** U+2026 as one character. */
juce::String Ellipsis();
/** "today", "3d", "8w", "11mo", "1y" from the tone's publishing date on the wall clock;
    empty when the date cannot be read. */
juce::String RelativeDate (const t3k::Tone& tone);
/** The date part of published_at, empty when it is shorter. */
juce::String DateOnly (const t3k::Tone& tone);
/** Opens an http(s) address through WebPages; every other text is ignored. */
void OpenLink (const juce::String& text);
} // namespace t3b
