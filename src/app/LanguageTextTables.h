#pragma once

#include "core/TableRows.h"

#include <juce_core/juce_core.h>

/** The editor's built-in prompt texts: the key of each text id, under which a language
    file may hold a translation, and its English text. Both tables hold the ids 0 to 128
    once each and end with the id -1; the application hands them to the language texts
    at start-up. Constant data, any thread. */
extern const ID_NAME kLanguageKeys[];
extern const ID_NAME kLanguageTexts[];

/** Number of ids in each table (the end row not counted). */
constexpr int kNumLanguageTexts = 129;

/** The row of `id` in a table ended by -1; empty for an id it does not hold. */
juce::String LookupLanguageTable (const ID_NAME* table, int id);

/** The English text of `id`; empty outside 0 to 128. */
inline juce::String GetBuiltInText (int id) { return LookupLanguageTable (kLanguageTexts, id); }
