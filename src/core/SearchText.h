#pragma once

#include <juce_core/juce_core.h>

/*  How a search box compares what the user types with the names listed: letter case is
    folded for every script the names hold (not ASCII only), and accents are dropped, so
    "aether" finds "Æther" and "creme" finds "Crème". One rule for the librarian, the
    pickers, the browser pane and the songs. Pure; any thread. */

/** The text in the form searches compare: lower case, accents and combining marks
    dropped ("Crème" gives "creme", "STRASSE" and "Straße" give "strasse"). */
juce::String FoldForSearch (const juce::String& text);

/** True when the folded text holds `foldedSearch` (a FoldForSearch result); an empty
    search is held by every text. */
bool FoldedContains (const juce::String& text, const juce::String& foldedSearch);
