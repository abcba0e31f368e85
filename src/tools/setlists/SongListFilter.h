#pragma once

#include "tools/setlists/flows/SongRecords.h"

#include <juce_core/juce_core.h>

#include <vector>

/** The songs table's rows: all 128 songs, or with a search text the songs whose names
    hold it (any letter case), in song order. The list is rebuilt only when the text is
    set, so renaming a song does not move the rows under the user. A plain value for
    the songs model; message thread, like its owner. */
class SongListFilter
{
public:
    /** `names` holds the song names by song number (missing ones count as empty). */
    void SetSearchText (const juce::String& text, const juce::StringArray& names);
    const juce::String& GetSearchText() const { return m_search; }

    int GetNumRows() const;
    /** The song of a row, or -1 for a row that shows none: a stale row under a search
        must not turn into song 0 and be dropped into a set list. */
    int RowToSong (int row) const;
    /** "001" to "128"; empty for a row without a song. */
    juce::String GetNumberText (int row) const;
    /** The song's trimmed name, "<Empty>" for a blank one; empty for a row without a song. */
    juce::String GetNameText (int row, const juce::StringArray& names) const;

private:
    juce::String m_search;
    std::vector<int> m_matches;
};

/** What the tables show for a blank name. */
juce::String SongDisplayName (const juce::String& name);
