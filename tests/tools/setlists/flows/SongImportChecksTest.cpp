/*
 * Checks how imported songs and set lists are fitted to what the unit can hold, and how the user
 * is told. Single values go through the Checked functions and NameAsKept; SongImportChanges and
 * SetListImportChanges gather what would change into counted lines. WithImportChanges then puts
 * those lines into the overwrite question, and SongsTheUnitTakes gives the number of songs that
 * question is about.
 */
#include "tools/setlists/flows/SongImportChecks.h"

#include <gtest/gtest.h>

namespace
{
SONG Song (int id, const juce::String& name)
{
    SONG song;
    song.id = id;
    song.name = name;
    return song;
}
} // namespace

TEST (SongImportChecks, ValuesTheUnitCannotHoldBecomeNoneDefaultOrEmpty)
{
    struct Case { int value, preset, scene, slot; };
    // Each limit is tried on both sides: scenes end at 8, set-list slots at song 128, and presets
    // at the 512 passed in. Anything outside becomes 0, which is also what 0 itself gives, so none
    // of these values is clamped to the nearest limit.
    for (const auto& c : { Case { 0, 0, 0, 0 }, Case { 1, 1, 1, 1 }, Case { 8, 8, 8, 8 }, Case { 9, 9, 0, 9 },
                           Case { 512, 512, 0, 0 }, Case { 513, 0, 0, 0 }, Case { 128, 128, 0, 128 }, Case { 129, 129, 0, 0 },
                           Case { -1, 0, 0, 0 } })
    {
        EXPECT_EQ (CheckedSongPreset (c.value, 512), c.preset) << c.value;
        EXPECT_EQ (CheckedSongScene (c.value), c.scene) << c.value;
        EXPECT_EQ (CheckedSetListSlot (c.value), c.slot) << c.value;
    }
}

TEST (SongImportChecks, NamesAreKeptAsTheUnitHoldsThem)
{
    EXPECT_EQ (NameAsKept ("  Opener "), "Opener");
    // Twelve characters are cut to the first ten; the ampersand counts as one.
    EXPECT_EQ (NameAsKept ("Rock & Roll!"), "Rock & Rol");
    // The last e is joined on separately because a hex escape takes every hex digit that follows:
    // written in one literal, \xa9e would be read as a single escape.
    EXPECT_EQ (NameAsKept (juce::String::fromUTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9") + "e"),
               juce::String::fromUTF8 ("Cr\xc3\xa8me Br\xc3\xbbl")) << "Latin-1 letters stay";
    // The euro sign has no place in Latin-1 and becomes a question mark, while the accented e
    // stays.
    EXPECT_EQ (NameAsKept (juce::String::fromUTF8 ("Caf\xc3\xa9 \xe2\x82\xac")), juce::String::fromUTF8 ("Caf\xc3\xa9 ?"));
    EXPECT_EQ (NameAsKept (""), "");
}

TEST (SongImportChecks, AFileTheUnitTakesAsItStandsChangesNothing)
{
    std::vector<SONG> songs { Song (0, "Opener"), Song (127, "Encore") };
    // Preset 512 and scene 8 are the highest values allowed, as are song id 127, slot value 128
    // and four set lists, so an off-by-one in a limit would produce a line here.
    songs[0].sections[0] = { "Intro", 512, 8 };
    EXPECT_TRUE (SongImportChanges (songs, 512).isEmpty());
    SETLIST list;
    list.name = "Gig";
    list.songs[0] = 128;
    EXPECT_TRUE (SetListImportChanges ({ list, list, list, list }).isEmpty());
    EXPECT_EQ (WithImportChanges ("You are about to overwrite 2 songs.\nDo you want to continue?", {}),
               "You are about to overwrite 2 songs.\nDo you want to continue?");
}

// An import turned out-of-range numbers into None, Default or <Empty> and cut names,
// without a word.
TEST (SongImportChecks, EachChangeIsSaidOnceWithItsCount)
{
    std::vector<SONG> songs { Song (0, juce::String::fromUTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9") + "e"), Song (1, "Ballad"),
                              Song (200, "Far away"), Song (-1, "Before") };
    // Presets 9999 and 600 make the count of two for None; scenes 12 and -2 make the two for
    // Default. Song ids count from 0, so 200 and -1 are left out, although the message speaks of
    // songs 1 to 128.
    songs[0].sections[0] = { "Intro", 9999, 12 };
    songs[0].sections[1] = { "Verse", 600, 3 };
    songs[1].sections[5] = { "A very long name", 3, -2 };
    songs[2].sections[0] = { "Ignored", 9999, 99 }; // left out whole: says nothing more
    EXPECT_EQ (SongImportChanges (songs, 512),
               (juce::StringArray {
                   "2 songs are left out: the unit's songs are numbered 1 to 128.",
                   "2 sections' presets become None: the unit has no such preset.",
                   "2 sections' scenes become Default: scenes are 1 to 8.",
                   juce::String::fromUTF8 ("2 names change to what the unit can hold (ten characters): \"Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9")
                       + "e\" becomes \"" + juce::String::fromUTF8 ("Cr\xc3\xa8me Br\xc3\xbbl")
                       + "\", \"A very long name\" becomes \"A very lon\"." }));

    // Only the first four lists are examined: the 500 in the fifth adds nothing to the count of
    // slots, which stays at the one 129.
    std::vector<SETLIST> lists (5);
    lists[0].songs[3] = 129;
    lists[4].songs[3] = 500; // the fifth is left out
    lists[1].name = "Weekend gigs";
    EXPECT_EQ (SetListImportChanges (lists),
               (juce::StringArray { "1 set list is left out: the unit holds 4.", "1 slot names no song of the unit and becomes <Empty>.",
                                    "1 name changes to what the unit can hold (ten characters): \"Weekend gigs\" becomes \"Weekend gi\"." }));

    // The lines go between the statement and the closing question, so the question stays last.
    EXPECT_EQ (WithImportChanges ("You are about to overwrite 1 songs.\nDo you want to continue?", { "One.", "Two." }),
               "You are about to overwrite 1 songs.\n\nOn the way to the unit:\n- One.\n- Two.\n\nDo you want to continue?");
}

TEST (SongImportChecks, ManyChangedNamesShowTheFirstThree)
{
    std::vector<SONG> songs;
    // "Long name 0" has eleven characters; the cut to ten leaves a blank at the end, which is
    // trimmed as well, giving "Long name".
    for (int i = 0; i < 5; ++i)
        songs.push_back (Song (i, "Long name " + juce::String (i)));
    const auto lines = SongImportChanges (songs, 512);
    ASSERT_EQ (lines.size(), 1);
    EXPECT_TRUE (lines[0].startsWith ("5 names change")) << lines[0];
    EXPECT_TRUE (lines[0].contains ("\"Long name 2\" becomes \"Long name\", ...")) << lines[0];
    EXPECT_FALSE (lines[0].contains ("Long name 3")) << lines[0];
}

TEST (SongImportChecks, TheSongsTakenAreTheDistinctNumbersTheUnitHas)
{
    struct Case { std::vector<int> ids; int taken; };
    // In the last case 1 counts once and 128 is beyond the highest id, 127, which leaves 0, 1 and
    // 2.
    for (const auto& c : { Case { {}, 0 }, Case { { 0, 127 }, 2 }, Case { { 3, 3, 3 }, 1 }, Case { { -1, 128, 5000 }, 0 },
                           Case { { 0, 1, 1, 128, 2 }, 3 } })
    {
        std::vector<SONG> songs;
        for (const int id : c.ids)
            songs.push_back (Song (id, "x"));
        EXPECT_EQ (SongsTheUnitTakes (songs), c.taken) << c.ids.size();
    }
    std::vector<SONG> many;
    // Ids repeat after 127, so every song of the unit occurs many times and must still be counted
    // once.
    for (int i = 0; i < 12765; ++i)
        many.push_back (Song (i % 128, "x"));
    EXPECT_EQ (SongsTheUnitTakes (many), 128);
}

// A long song name ran the import question wider than the main window: it wraps.
TEST (SongImportChecks, ALongNameInTheQuestionIsBrokenOntoLines)
{
    const auto longName = juce::String::repeatedString ("Overdrive", 20); // 180 characters, no blank
    const auto lines = SongImportChanges ({ Song (0, longName) }, 512);
    ASSERT_EQ (lines.size(), 1);
    const auto question = WithImportChanges ("You are about to overwrite 1 songs.\nDo you want to continue?", lines);
    // The name has no blank to break at, so it must be split inside the word; checking words
    // rather than lines catches a piece left too long.
    for (const auto& line : juce::StringArray::fromLines (question))
        for (const auto& word : juce::StringArray::fromTokens (line, " ", ""))
            EXPECT_LE (word.length(), 42) << word; // forty and the quotes around the name
    // With the line breaks taken out, the text must equal the unwrapped one: wrapping may insert
    // breaks but not drop or replace a character.
    EXPECT_EQ (question.removeCharacters ("\n").replace ("- ", ""),
               ("You are about to overwrite 1 songs.On the way to the unit:" + lines[0] + "Do you want to continue?").replace ("- ", ""))
        << "nothing lost on the way";
    EXPECT_EQ (WithImportChanges ("Q.\nA?", { "Short words stay as they are." }), "Q.\n\nOn the way to the unit:\n- Short words stay as they are.\n\nA?");
}
