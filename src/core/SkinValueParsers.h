#pragma once

#include <juce_core/juce_core.h>

/** The value readers every skin and layout reader shares: colours, justifications and
    the integer, boolean and item-list conventions of the skin format. Stateless;
    any thread. */

/** A named colour (exact case) or the hexadecimal digits of the text as 32-bit ARGB;
    characters that are not hexadecimal digits are skipped, so "" gives 0. */
juce::uint32 ParseSkinColour (const juce::String& text);

/** Every hexadecimal digit of the text, shifted in as 32 bits; other characters are
    skipped, so "" gives 0. */
juce::uint32 ParseSkinHexDigits (const juce::String& text);

/** A justification name (exact case) or the text's leading decimal integer. */
int ParseSkinJustification (const juce::String& text);

/** A leading decimal integer with optional sign after leading blanks; the rest is
    ignored and text without a number gives 0. Values beyond int range saturate. */
int ParseSkinInteger (const juce::String& text);

/** The leading decimal number, as juce::String::getDoubleValue reads it; false, and
    `value` 0, when its exponent has more than four digits past leading zeros: the
    framework sums them in an int, which overflows. For numbers in any text from
    outside, the skin's and others. */
bool ReadRealNumber (const juce::String& text, double& value);
/** As ReadRealNumber, 0 when it refuses. */
double ParseRealNumber (const juce::String& text);

/** True when the first non-blank character is 1, t, T, y or Y. */
bool ParseSkinBoolean (const juce::String& text);

/** Leading white space removed, then split at every comma, semicolon, space, tab, CR
    and LF; adjacent separators give empty items. */
juce::StringArray SplitSkinValueItems (const juce::String& text);

/** Split at every one of the characters in `separators`; adjacent separators give
    empty items and nothing is trimmed. */
juce::StringArray SplitAtEach (const juce::String& text, const char* separators);
