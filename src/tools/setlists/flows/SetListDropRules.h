#pragma once

#include "tools/setlists/flows/SongRecords.h"

#include <array>
#include <vector>

/** Where a dragged song or set-list row lands on the set-list table. */
enum DROP_POSITION : int
{
    DROP_NONE = 0,
    DROP_ONTO = 1,   // replace, or swap with the row
    DROP_BEFORE = 2, // insert above the row
    DROP_AFTER = 3   // insert below the row
};

/** One slot of the active set list to write, in the order given. */
struct SLOT_WRITE
{
    int slot = 0;
    int32_t value = 0;

    bool operator== (const SLOT_WRITE&) const = default;
};

using SET_LIST_SLOTS = std::array<int32_t, kSetListSlots>;

/** The drop rules of the set-list table as pure functions over the slot values as last
    read; each returns the slot writes that carry the drop out. Any thread. */

/** The position for a pointer at `fraction` (0 top, 1 bottom) of row `row`; no row
    (negative) gives none. The lower third of the last row counts as onto: there is no
    slot below it to insert into. */
DROP_POSITION GetDropPosition (int row, double fraction);

/** A song (slot value `songValue`, 1 to 128) dropped at the row: onto replaces that
    slot; before or after inserts it and rewrites every slot, the last value falling
    off. Nothing for position none, a row outside the list or a value that names no
    song (a stale selection gives 0). */
std::vector<SLOT_WRITE> GetSongDropWrites (const SET_LIST_SLOTS& slots, DROP_POSITION position, int row, int songValue);

/** Set-list row `fromRow` dropped at `toRow`: onto swaps the two slots; before or after
    moves the value and rewrites the slots from the lower row to the higher. */
std::vector<SLOT_WRITE> GetRowMoveWrites (const SET_LIST_SLOTS& slots, DROP_POSITION position, int fromRow, int toRow);

/** The slot values after the writes. */
SET_LIST_SLOTS ApplySlotWrites (SET_LIST_SLOTS slots, const std::vector<SLOT_WRITE>& writes);
