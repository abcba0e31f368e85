#pragma once

#include "tools/setlists/SongListFilter.h"
#include "tools/setlists/SongTableLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SongTablesOwner;

/** The songs table's model: the 128 song names with the number and name columns, the
    search filter, and the song of the selected row for the owner. The songs dialog owns
    it beside its plain table (`ConfigureTable`). Message thread only. */
class SongsModel : public juce::TableListBoxModel
{
public:
    static constexpr const char* kDragDescription = "SongTable";
    static constexpr int kRowHeight = 26;
    enum Column
    {
        kNumberColumn = 1,
        kNameColumn = 2
    };

    explicit SongsModel (const SkinManager* skin = nullptr);

    /** Gives the table its columns, row height and hidden header and this model; the
        model then reads the table's selection and rows. */
    void ConfigureTable (juce::TableListBox& table);

    void SetOwner (SongTablesOwner* owner) { m_owner = owner; }
    /** Rows outside 0 to 127 are ignored; the filter is not rebuilt (the rows stay put). */
    void SetSongName (int song, const juce::String& name);
    juce::String GetSongName (int song) const { return m_names[song]; }

    void SetSearchText (const juce::String& text);
    const juce::String& GetSearchText() const { return m_filter.GetSearchText(); }
    /** The song a row shows, or -1 for a row that shows none. */
    int RowToSong (int row) const { return m_filter.RowToSong (row); }
    juce::String GetNumberText (int row) const { return m_filter.GetNumberText (row); }
    juce::String GetNameText (int row) const { return m_filter.GetNameText (row, m_names); }
    /** The song of the table's selected row, or -1. */
    int GetSelectedSong() const;

    int getNumRows() override { return m_filter.GetNumRows(); }
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent& e) override;
    void selectedRowsChanged (int lastRowSelected) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;

private:
    juce::TableListBox* m_table = nullptr;
    SongTablesOwner* m_owner = nullptr;
    SONG_TABLE_FONT m_font;
    juce::StringArray m_names;
    SongListFilter m_filter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongsModel)
};
