#pragma once

#include "tools/setlists/SetListTable.h"

class SongsModel;
class SongTablesOwner;

/** Carries out the set-list table's drops by the drop rules: a song from the songs
    table's selected row, or a set-list row, goes into the active set list as the owner
    last read it, each changed slot written through the owner. The songs dialog owns it
    and sets it as the table's listener. Message thread only. */
class SetListDropWriter : public SetListTable::Listener
{
public:
    SetListDropWriter (SongTablesOwner& owner, const SongsModel& songs) : m_owner (owner), m_songs (songs) {}

    /** Nothing without a selected song: a stale row under a search names none (issue 70). */
    void SongDropped (DROP_POSITION position, int row) override;
    void SetListRowMoved (DROP_POSITION position, int fromRow, int toRow) override;

private:
    void Write (const std::vector<SLOT_WRITE>& writes);

    SongTablesOwner& m_owner;
    const SongsModel& m_songs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetListDropWriter)
};
