/*
 * Checks how a song search maps table rows to songs. Each test fills a list of names, hands it to
 * SetSearchText and reads the rows back; the filter keeps which songs match, while the names are
 * passed in again whenever a row's text is wanted.
 */
#include "tools/setlists/SongListFilter.h"

#include <gtest/gtest.h>

namespace
{
juce::StringArray Names()
{
    juce::StringArray names;
    for (int i = 0; i < kNumSongs; ++i)
        names.add ({});
    names.set (4, "Rock");
    names.set (17, "  Intro ");
    names.set (30, "Ballad");
    names.set (31, "   ");
    return names;
}
} // namespace

TEST (SongListFilter, ASearchShowsTheMatchingSongsInOrderWhateverTheirCase)
{
    const auto names = Names();
    SongListFilter filter;
    // The blank before RO and the case are ignored, so Rock (song 4) and Intro (song 17) match;
    // their number texts count from 1.
    filter.SetSearchText (" RO", names);
    ASSERT_EQ (filter.GetNumRows(), 2);
    EXPECT_EQ (filter.GetNumberText (0), "005");
    EXPECT_EQ (filter.GetNumberText (1), "018");
    EXPECT_EQ (filter.GetNameText (1, names), "Intro");
    EXPECT_EQ (filter.RowToSong (1), 17);

    // issue 70: a stale selected row under a search named song 1; it names none.
    EXPECT_EQ (filter.RowToSong (2), -1);
    EXPECT_EQ (filter.RowToSong (-1), -1);
    EXPECT_EQ (filter.GetNumberText (5), "");

    filter.SetSearchText ("", names);
    EXPECT_EQ (filter.GetNumRows(), 128);
    EXPECT_EQ (filter.RowToSong (127), 127);
    EXPECT_EQ (filter.GetNumberText (127), "128");
    EXPECT_EQ (filter.RowToSong (128), -1);
}

TEST (SongListFilter, BlankNamesShowAsEmptyAndRenamesWaitForTheNextSearch)
{
    auto names = Names();
    SongListFilter filter;
    filter.SetSearchText ({}, names);
    EXPECT_EQ (filter.GetNameText (0, names), "<Empty>");
    EXPECT_EQ (filter.GetNameText (31, names), "<Empty>");
    EXPECT_EQ (filter.GetNameText (30, names), "Ballad");

    filter.SetSearchText ("ball", names);
    names.set (30, "Slow one");
    // The row found before the rename stays until SetSearchText runs again, though its text is
    // already the new one.
    EXPECT_EQ (filter.GetNumRows(), 1);
    EXPECT_EQ (filter.GetNameText (0, names), "Slow one");
    filter.SetSearchText ("ball", names);
    EXPECT_EQ (filter.GetNumRows(), 0);
}
