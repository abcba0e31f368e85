#include "widgets/NameInputFilter.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
juce::String Printable() { return VortaneReadout::PROPERTIES::PrintableAscii(); }

// issue 138: a name box dropped an accented letter, and cut a long name, without a word.
TEST (NameInputFilter, KeepsTheBoxsCharactersAndLengthAndNamesWhatItLeftOut)
{
    struct Case
    {
        const char* what;
        juce::String typed;
        int room;
        juce::String kept, refused;
        bool cut;
    };
    const Case cases[] = {
        { "plain text", "Crunch 2", 10, "Crunch 2", "", false },
        { "accents", juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e"), 31, "Crme Brle",
          juce::CharPointer_UTF8 ("\xc3\xa8\xc3\xbb\xc3\xa9"), false },
        { "a repeated refusal named once", juce::CharPointer_UTF8 ("\xc3\xa9\xc3\xa9x"), 31, "x",
          juce::CharPointer_UTF8 ("\xc3\xa9"), false },
        { "past the room", "ABCDEFGH", 5, "ABCDE", "", true },
        { "no room", "A", 0, "", "", true },
        { "a tab and an accent past the room", juce::CharPointer_UTF8 ("a\tb\xc3\xa9" "cd"), 2, "ab",
          juce::CharPointer_UTF8 ("\t\xc3\xa9"), true },
    };
    for (const auto& c : cases)
    {
        NameInputFilter filter (31, Printable(), {});
        NAME_INPUT_REFUSAL refusal;
        EXPECT_EQ (filter.Filter (c.typed, c.room, refusal), c.kept) << c.what;
        EXPECT_EQ (refusal.characters, c.refused) << c.what;
        EXPECT_EQ (refusal.cut, c.cut) << c.what;
    }
}

TEST (NameInputFilter, AnEditorTellsEachRefusalAndTheWordsSayWhy)
{
    juce::TextEditor editor;
    std::vector<NAME_INPUT_REFUSAL> told;
    NameInputFilter filter (4, Printable(), [&] (const NAME_INPUT_REFUSAL& r) { told.push_back (r); });
    editor.setInputFilter (&filter, false);
    editor.insertTextAtCaret ("abc");
    EXPECT_TRUE (told.empty());
    editor.insertTextAtCaret (juce::CharPointer_UTF8 ("\xc3\xa9" "de"));
    EXPECT_EQ (editor.getText(), "abcd");
    ASSERT_EQ (told.size(), 1u);
    EXPECT_TRUE (told[0].cut);
    EXPECT_EQ (told[0].characters, juce::String (juce::CharPointer_UTF8 ("\xc3\xa9")));
    EXPECT_EQ (NameInputFilter::Explain (told[0], 4),
               juce::String (juce::CharPointer_UTF8 ("The unit shows plain letters, digits and symbols only, no accents: \"\xc3\xa9\" left out.\n"
                                                     "Up to 4 characters fit here, as on the unit: the rest was left out.")));
    EXPECT_EQ (NameInputFilter::Explain ({}, 4), "");
    editor.setInputFilter (nullptr, false);
}
} // namespace
