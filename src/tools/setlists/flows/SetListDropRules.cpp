/*
 * Turns a drop on the set-list table into a list of slot writes without touching the table or the
 * device. `GetDropPosition` picks the position from the pointer, one of the two write builders
 * turns it into writes, and `ApplySlotWrites` gives the resulting list. Invalid rows or positions
 * yield no writes.
 */
#include "tools/setlists/flows/SetListDropRules.h"

#include <algorithm>

namespace
{
bool IsRow (int row) { return row >= 0 && row < kSetListSlots; }

bool IsInsert (DROP_POSITION position) { return position == DROP_BEFORE || position == DROP_AFTER; }

// The values with `value` inserted before index `at` (appended past the end).
std::vector<int32_t> Inserted (const SET_LIST_SLOTS& slots, int at, int32_t value)
{
    std::vector<int32_t> list (slots.begin(), slots.end());
    // Dropping after row 31 gives index 32, the end of the list, which is still a valid place to
    // insert.
    list.insert (list.begin() + std::min (at, (int) list.size()), value);
    return list;
}
} // namespace

DROP_POSITION GetDropPosition (int row, double fraction)
{
    if (row < 0)
        return DROP_NONE;
    if (fraction < 0.33)
        return DROP_BEFORE;
    if (fraction > 0.66 && row != kSetListSlots - 1)
        return DROP_AFTER;
    return DROP_ONTO;
}

std::vector<SLOT_WRITE> GetSongDropWrites (const SET_LIST_SLOTS& slots, DROP_POSITION position, int row, int songValue)
{
    if (! IsRow (row) || songValue < 1 || songValue > kNumSongs)
        return {};
    if (position == DROP_ONTO)
        return { { row, songValue } };
    if (! IsInsert (position))
        return {};
    const auto list = Inserted (slots, position == DROP_BEFORE ? row : row + 1, songValue);
    std::vector<SLOT_WRITE> writes;
    // `list` has 33 values here; writing the first 32 is what drops the last one.
    for (int i = 0; i < kSetListSlots; ++i)
        writes.push_back ({ i, list[(size_t) i] });
    return writes;
}

std::vector<SLOT_WRITE> GetRowMoveWrites (const SET_LIST_SLOTS& slots, DROP_POSITION position, int fromRow, int toRow)
{
    if (! IsRow (fromRow) || ! IsRow (toRow))
        return {};
    if (position == DROP_ONTO)
    {
        // A row dropped on itself gives one write of its own value, not an empty result.
        if (fromRow == toRow)
            return { { fromRow, slots[(size_t) fromRow] } };
        return { { fromRow, slots[(size_t) toRow] }, { toRow, slots[(size_t) fromRow] } };
    }
    if (! IsInsert (position))
        return {};
    auto list = Inserted (slots, position == DROP_BEFORE ? toRow : toRow + 1, slots[(size_t) fromRow]);
    // The old copy is still at `fromRow` when the value went in below it, otherwise one further
    // down. With 5, 6, 7, 8 and row 0 dropped before row 2, the insert gives 5, 6, 5, 7, 8 and the
    // erase 6, 5, 7, 8.
    list.erase (list.begin() + (fromRow < toRow ? fromRow : fromRow + 1));
    std::vector<SLOT_WRITE> writes;
    for (int i = std::min (fromRow, toRow); i <= std::max (fromRow, toRow); ++i)
        writes.push_back ({ i, list[(size_t) i] });
    return writes;
}

SET_LIST_SLOTS ApplySlotWrites (SET_LIST_SLOTS slots, const std::vector<SLOT_WRITE>& writes)
{
    for (const auto& w : writes)
        if (IsRow (w.slot))
            slots[(size_t) w.slot] = w.value;
    return slots;
}
