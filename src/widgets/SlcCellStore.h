#pragma once

#include "widgets/ScrollableListCell.h"

#include <memory>
#include <vector>

/** A list's items and the cells made of them: one record per index (padding included),
    and a cell only for indices that need one now. A record holds the item while its index
    has no cell; once a cell went, its record holds what the cell held (its texts, flags
    and the rename and drop state it was given). Message thread only. */
class SlcCellStore
{
public:
    /** What a cell that went kept of what it was given after it was made. */
    struct SAVED_CELL
    {
        bool saved = false, renameEnabled = false, acceptsFileDrops = true;
    };

    /** Records for the items, padded to `total` with empty ones; no cell. */
    void Assign (const std::vector<SLC_ITEM>& items, int total);
    /** Every cell made, for the owner to detach; the store is empty after. */
    std::vector<std::unique_ptr<ScrollableListCell>> TakeAll();

    int Size() const { return (int) m_cells.size(); }
    /** Items given; the rest pad the grid. */
    int ItemCount() const { return m_itemCount; }
    bool IsEmpty() const { return m_cells.empty(); }

    ScrollableListCell* CellAt (int index) const { return m_cells[(size_t) index].get(); }
    /** Where the cell of index is kept, for the owner that makes it. */
    std::unique_ptr<ScrollableListCell>& Slot (int index) { return m_cells[(size_t) index]; }
    const std::vector<std::unique_ptr<ScrollableListCell>>& Cells() const { return m_cells; }

    /** The item at index as its cell holds it, whether or not a cell is made. */
    const SLC_ITEM& Record (int index) const;
    /** The stored record, which a made cell does not read again. */
    SLC_ITEM& StoredRecord (int index) { return m_items[(size_t) index]; }
    const SAVED_CELL& Saved (int index) const { return m_saved[(size_t) index]; }
    void SetRenameEnabledForSaved (bool on);

    /** Takes the cell of index out, keeping in its record what it held. */
    std::unique_ptr<ScrollableListCell> Release (int index);

    int MadeCount() const;
    bool HasTextAt (int index) const;
    bool IsSelectedAt (int index) const;
    /** Index of the cell, tried first at `guess`; -1 when it is none of these. */
    int IndexOf (const ScrollableListCell* cell, int guess) const;

private:
    std::vector<std::unique_ptr<ScrollableListCell>> m_cells;
    std::vector<SLC_ITEM> m_items;
    std::vector<SAVED_CELL> m_saved;
    int m_itemCount = 0;
};
