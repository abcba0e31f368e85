/*
 * Checks the filter that keeps a name box to a set of characters and a length, and the words that
 * tell the user what was left out. A typed text goes through Filter, which returns the kept part
 * and fills a NAME_INPUT_REFUSAL; Explain turns that into a sentence. The tests go from the bare
 * filter to one set on a text editor, and last to RestrictNameInput, which shows the sentence in a
 * bubble beside the editor.
 */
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
        // The label printed when a case fails; kept is compared with the returned text, refused
        // and cut with the refusal.
        const char* what;
        juce::String typed;
        int room;
        juce::String kept, refused;
        bool cut;
    };
    // Some literals are split, as in "\xa9" "e", because a hex escape takes in each hex digit that
    // follows: joined, the e would become part of the byte's code.
    const Case cases[] = {
        { "plain text", "Crunch 2", 10, "Crunch 2", "", false },
        { "accents", juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e"), 31, "Crme Brle",
          juce::CharPointer_UTF8 ("\xc3\xa8\xc3\xbb\xc3\xa9"), false },
        { "a repeated refusal named once", juce::CharPointer_UTF8 ("\xc3\xa9\xc3\xa9x"), 31, "x",
          juce::CharPointer_UTF8 ("\xc3\xa9"), false },
        { "past the room", "ABCDEFGH", 5, "ABCDE", "", true },
        { "no room", "A", 0, "", "", true },
        { "a pasted emoji between spaces leaves one space", juce::CharPointer_UTF8 ("Lead \xf0\x9f\x98\x80 Tone"), 31,
          "Lead Tone", juce::CharPointer_UTF8 ("\xf0\x9f\x98\x80"), false },
        { "spaces typed together stay", "a  b", 31, "a  b", "", false },
        { "a tab and an accent past the room", juce::CharPointer_UTF8 ("a\tb\xc3\xa9" "cd"), 2, "ab",
          juce::CharPointer_UTF8 ("\t\xc3\xa9"), true },
    };
    // In the last case the room is 2: a is kept, the tab is refused, b fills the room, the accent
    // is still named as refused, and c and d set cut.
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
    // Passing false leaves the filter with this test, as it lives on the stack and the editor must
    // not delete it.
    editor.setInputFilter (&filter, false);
    editor.insertTextAtCaret ("abc");
    EXPECT_TRUE (told.empty());
    // With abc in place one of 4 characters is free: the accent is refused, d fits and e is cut,
    // and both reasons arrive in a single call.
    editor.insertTextAtCaret (juce::CharPointer_UTF8 ("\xc3\xa9" "de"));
    EXPECT_EQ (editor.getText(), "abcd");
    ASSERT_EQ (told.size(), 1u);
    EXPECT_TRUE (told[0].cut);
    EXPECT_EQ (told[0].characters, juce::String (juce::CharPointer_UTF8 ("\xc3\xa9")));
    EXPECT_EQ (NameInputFilter::Explain (told[0], 4),
               juce::String (juce::CharPointer_UTF8 ("Names typed here take plain letters, digits and symbols: \"\xc3\xa9\" left out.\n"
                                                     "Up to 4 characters fit here, as on the unit: the rest was left out.")));
    EXPECT_EQ (NameInputFilter::Explain ({}, 4), "");
    // The filter is declared after the editor and so destroyed before it; taking it off first
    // leaves the editor no dangling pointer.
    editor.setInputFilter (nullptr, false);
}

// A character the bubble's font may not draw is named by its code.
TEST (NameInputFilter, TheWordsNameWhatTheFontMayNotDrawByItsCode)
{
    NAME_INPUT_REFUSAL refusal;
    refusal.characters = juce::CharPointer_UTF8 ("\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ (NameInputFilter::Explain (refusal, 31),
               juce::String (juce::CharPointer_UTF8 ("Names typed here take plain letters, digits and symbols: \"\xc3\xa9\" and U+1F600 left out.")));
    // With no drawable character to quote, the sentence takes its shorter form.
    refusal.characters = "\t";
    EXPECT_EQ (NameInputFilter::Explain (refusal, 31), "U+0009 cannot be used here.");
}

/** The bubble shown over the editor's top-level component, or null. */
const juce::BubbleComponent* ShownBubble (juce::Component& top)
{
    // Looks through direct children only, so the bubble has to be added to the top component
    // itself.
    for (auto* child : top.getChildren())
        if (auto* bubble = dynamic_cast<juce::BubbleComponent*> (child))
            return bubble;
    return nullptr;
}

// The bubble named only the first letter a box left out; those typed after it went unsaid.
TEST (NameInputFilter, TheBubbleNamesEveryLetterLeftOutInTheEdit)
{
    juce::Component top;
    top.setSize (400, 100);
    juce::TextEditor editor;
    editor.setBounds (10, 10, 200, 24);
    top.addAndMakeVisible (editor);
    RestrictNameInput (editor, 8, Printable());

    editor.insertTextAtCaret (juce::CharPointer_UTF8 ("Cr\xc3\xa8me"));
    const auto* bubble = ShownBubble (top);
    ASSERT_NE (bubble, nullptr);
    EXPECT_EQ (bubble->getTitle(),
               juce::String (juce::CharPointer_UTF8 ("Names typed here take plain letters, digits and symbols: \"\xc3\xa8\" left out.")));
    editor.insertTextAtCaret (juce::CharPointer_UTF8 (" Br\xc3\xbb"));
    EXPECT_EQ (ShownBubble (top)->getTitle(),
               juce::String (juce::CharPointer_UTF8 ("Names typed here take plain letters, digits and symbols: \"\xc3\xa8\xc3\xbb\" left out.")));
    EXPECT_EQ (editor.getText(), "Crme Br");

    // Nothing new: the bubble says nothing more; a cut is told once.
    const auto said = ShownBubble (top)->getTitle();
    // This letter is already named in the bubble, so refusing it again must leave the title
    // unchanged.
    editor.insertTextAtCaret (juce::CharPointer_UTF8 ("\xc3\xa8"));
    EXPECT_EQ (ShownBubble (top)->getTitle(), said);
    // Seven of 8 characters are taken, so l fits and ee is cut; the title now tells the cut and no
    // longer lists the letters.
    editor.insertTextAtCaret ("lee");
    EXPECT_EQ (editor.getText(), "Crme Brl");
    EXPECT_EQ (ShownBubble (top)->getTitle(), "Up to 8 characters fit here, as on the unit: the rest was left out.");
    top.removeAllChildren();
}
} // namespace
