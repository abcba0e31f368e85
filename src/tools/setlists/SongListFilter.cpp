/*
 * Maps the rows of the songs table to song numbers, one to one or through the list of matches
 * built when the search text is set.
 */
#include "tools/setlists/SongListFilter.h"

#include "core/SearchText.h"

void SongListFilter::SetSearchText (const juce::String& text, const juce::StringArray& names)
{
    m_search = text.trim();
    m_matches.clear();
    // Blanks alone count as no search.
    if (m_search.isEmpty())
        return;
    const auto search = FoldForSearch (m_search);
    // Runs over every song number even if fewer names are given, since a StringArray returns an
    // empty string past its end.
    for (int song = 0; song < kNumSongs; ++song)
        if (FoldedContains (names[song], search))
            m_matches.push_back (song);
}

int SongListFilter::GetNumRows() const
{
    return m_search.isEmpty() ? kNumSongs : (int) m_matches.size();
}

int SongListFilter::RowToSong (int row) const
{
    if (row < 0 || row >= GetNumRows())
        return -1;
    // With matches 4 and 9, row 1 is song 9, numbered "010".
    return m_search.isEmpty() ? row : m_matches[(size_t) row];
}

juce::String SongListFilter::GetNumberText (int row) const
{
    const int song = RowToSong (row);
    return song < 0 ? juce::String() : juce::String::formatted ("%03d", song + 1);
}

juce::String SongListFilter::GetNameText (int row, const juce::StringArray& names) const
{
    const int song = RowToSong (row);
    return song < 0 ? juce::String() : SongDisplayName (names[song]);
}

juce::String SongDisplayName (const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String ("<Empty>") : trimmed;
}
