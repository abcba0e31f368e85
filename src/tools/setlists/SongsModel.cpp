/*
 * Keeps the song names indexed by song number and sends each row lookup through the search filter,
 * so a row number has meaning only against the filter's current list. Painting, selection and the
 * context menu all turn a row into a song first and treat -1 as no song. `ConfigureTable` has to
 * run before the selection can be read, and the owner has to be set before clicks or selection
 * changes reach it.
 */
#include "tools/setlists/SongsModel.h"

#include "tools/setlists/SongTablesOwner.h"

SongsModel::SongsModel (const SkinManager* skin) : m_font (ReadSongTableFont (skin, "Widget-Songs"))
{
    // Fills all 128 places up front: `StringArray::set` appends when the index is past the end, so
    // a shorter array would break the match between index and song number.
    for (int i = 0; i < kNumSongs; ++i)
        m_names.add ({});
}

void SongsModel::ConfigureTable (juce::TableListBox& table)
{
    const int flags = juce::TableHeaderComponent::visible;
    table.getHeader().addColumn ("NUM", kNumberColumn, 58, 58, -1, flags);
    table.getHeader().addColumn ("NAME", kNameColumn, 156, 156, -1, flags);
    table.setHeaderHeight (0);
    table.setRowHeight (kRowHeight);
    table.setModel (this);
    m_table = &table;
}

void SongsModel::SetSongName (int song, const juce::String& name)
{
    if (song >= 0 && song < kNumSongs)
        m_names.set (song, name);
}

void SongsModel::SetSearchText (const juce::String& text)
{
    // Filters against the names as they are now. The table is not told here that its row count may
    // have changed.
    m_filter.SetSearchText (text, m_names);
}

int SongsModel::GetSelectedSong() const
{
    return m_table != nullptr ? RowToSong (m_table->getSelectedRow()) : -1;
}

void SongsModel::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    SongTablePaint::RowBackground (g, row, width, height, selected);
}

void SongsModel::paintCell (juce::Graphics& g, int row, int column, int width, int height, bool)
{
    if (RowToSong (row) < 0)
        return;
    const juce::Rectangle<int> cell (0, 0, width, height);
    if (column == kNumberColumn)
        SongTablePaint::CellText (g, m_font, GetNumberText (row), cell, juce::Justification::centred);
    else if (column == kNameColumn)
        SongTablePaint::CellText (g, m_font, GetNameText (row), cell, juce::Justification::centredLeft);
}

void SongsModel::cellClicked (int, int, const juce::MouseEvent& e)
{
    if (! e.mods.isRightButtonDown() || m_table == nullptr || m_owner == nullptr)
        return;
    // Takes the selected row, not the clicked one passed in, so the menu acts on the song
    // `GetSelectedSong` reports.
    const int row = m_table->getSelectedRow();
    const int song = RowToSong (row);
    // JUCE returns null for a row that is scrolled out of view; then no menu opens.
    auto* rowComponent = song >= 0 ? m_table->getComponentForRowNumber (row) : nullptr;
    if (rowComponent != nullptr)
        m_owner->ShowSongMenu (song, *rowComponent);
}

void SongsModel::selectedRowsChanged (int)
{
    if (m_owner != nullptr)
        m_owner->OnSongSelected();
}

juce::var SongsModel::getDragSourceDescription (const juce::SparseSet<int>&)
{
    // A non-void value is what makes the rows draggable. It names the table only, so a drop target
    // has to get the song from elsewhere, such as `GetSelectedSong`.
    return kDragDescription;
}
