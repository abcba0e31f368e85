/*
 * Turns a drop on the set-list table into the slot writes the drop rules work out, and sends each
 * to the owner for the active set list.
 */
#include "tools/setlists/SetListDropWriter.h"

#include "tools/setlists/SongTablesOwner.h"
#include "tools/setlists/SongsModel.h"

void SetListDropWriter::SongDropped (DROP_POSITION position, int row)
{
    const int song = m_songs.GetSelectedSong();
    // A slot stores the song number plus one: song 0 goes in as 1.
    if (song >= 0)
        Write (GetSongDropWrites (m_owner.GetActiveSlots(), position, row, song + 1));
}

void SetListDropWriter::SetListRowMoved (DROP_POSITION position, int fromRow, int toRow)
{
    Write (GetRowMoveWrites (m_owner.GetActiveSlots(), position, fromRow, toRow));
}

void SetListDropWriter::Write (const std::vector<SLOT_WRITE>& writes)
{
    const int setList = m_owner.GetActiveSetList();
    for (const auto& w : writes)
        m_owner.WriteSetListSlot (setList, w.slot, w.value);
}
