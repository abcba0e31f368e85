/*
 * Checks the folding that lets a search ignore case and accents, first as exact folded text and
 * then through FoldedContains, which is given the name as written and a search text already
 * folded.
 */
#include "core/SearchText.h"

#include <gtest/gtest.h>

namespace
{
// The literals hold UTF-8 bytes, which have to be decoded explicitly to become the intended
// characters.
juce::String U (const char* utf8) { return juce::String::fromUTF8 (utf8); }
} // namespace

// A search found "Æther" only as typed and no "Crème" for "creme".
TEST (SearchText, CaseAndAccentsFoldBeyondAscii)
{
    struct Case { const char* text; const char* folded; };
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x9f"
    // directly before "e" would be read as one longer escape. Folding may change the length, as ß
    // becomes "ss".
    const Case cases[] = {
        { "Plexi Lead", "plexi lead" },
        { "\xc3\x86ther", "\xc3\xa6ther" },                       // Æther
        { "Cr\xc3\xa8me Drive", "creme drive" },                  // Crème Drive
        { "CRE\xcc\x80ME", "creme" },                             // a combining grave
        { "Stra\xc3\x9f" "e", "strasse" },                        // Straße
        { "\xc3\x98rsted \xc5\x81\xc3\xb3" "d\xc5\xba", "orsted lodz" }, // Ørsted Łódź
        { "\xc3\x9c" "ber \xc3\x85" "ngstr\xc3\xb6m", "uber angstrom" },
        { "\xce\x91\xce\xa9 \xd0\x96\xd0\x81", "\xce\xb1\xcf\x89 \xd0\xb6\xd1\x91" }, // ΑΩ ЖЁ
        { "2 \xc3\x97 4", "2 \xc3\x97 4" },                       // the sign stays
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FoldForSearch (U (c.text)), U (c.folded)) << c.text;
}

TEST (SearchText, AFoldedSearchFindsEverySpellingOfTheName)
{
    struct Case { const char* text; const char* typed; bool found; };
    // Accents may be on either side: "crème" finds "Creme" and "creme" finds "Crème". An empty
    // search matches.
    const Case cases[] = {
        { "\xc3\x86ther Verb", "\xc3\xa6ther", true },  { "\xc3\x86ther Verb", "\xc3\x86THER", true },
        { "Cr\xc3\xa8me Drive", "creme", true },        { "Creme Drive", "cr\xc3\xa8me", true },
        { "Cr\xc3\xa8me Drive", "CR\xc3\x88ME", true },  { "Cr\xc3\xa8me Drive", "cream", false },
        { "Anything", "", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FoldedContains (U (c.text), FoldForSearch (U (c.typed))), c.found) << c.text << " / " << c.typed;
}
