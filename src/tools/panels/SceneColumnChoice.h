#pragma once

#include "tools/panels/BlockListEntries.h"

#include <array>
#include <cstdint>
#include <vector>

/** The scene manager's four block columns over the sorted block list: which block each
    column shows, chosen again when the preset's grid changes, reset to the defaults, and
    followed by the grid's selected block in column 1. Reports the columns whose block
    changed, for the rows. Owned by the panel; message thread. */
class SceneColumnChoice
{
public:
    static constexpr int kColumns = 4;
    /** Amp 1, Cab 1, Drive 1, Delay 1. */
    static constexpr std::array<int, kColumns> kDefaults { 58, 62, 118, 70 };

    /** The 84 grid words of a valid status; rebuilds only when they differ from the last.
        Returns the columns whose block changed (the others keep theirs silently). */
    std::vector<int> OnGrid (const uint32_t (&cells)[84]);
    /** The status was lost: the next valid one rebuilds; lists and blocks stay. */
    void OnStatusLost() { m_haveCells = false; }

    /** The user picked a block in a column; true when it is in the list. */
    bool Select (int column, int blockId);
    /** Every column back to its default, or the first free entry. */
    std::vector<int> Reset();
    /** The grid's selected block goes to column 1; returns whether it changed. */
    bool Track (int selectedBlockId);

    int GetBlock (int column) const { return m_blocks[(size_t) column]; }
    const std::vector<BLOCK_LIST_ENTRY>& GetList() const { return m_list; }
    int GetRebuilds() const { return m_rebuilds; }

private:
    bool InList (int blockId) const;
    bool HeldByOther (int column, int blockId) const;
    int Choose (int column, int preferred);

    std::vector<BLOCK_LIST_ENTRY> m_list;
    std::array<int, kColumns> m_blocks {};
    uint32_t m_cells[84] = {};
    bool m_haveCells = false;
    int m_rebuilds = 0;
};
