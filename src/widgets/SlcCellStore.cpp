/*
 * Keeps three parallel vectors with one entry per index: the records, the saved state and the
 * cells, which may be null. Assign sizes them together, the owner fills a slot, and Release writes
 * a cell's state back before handing it out. Callers pass indices within Size(); the guess given
 * to IndexOf is the one that is checked.
 */
#include "widgets/SlcCellStore.h"

#include <algorithm>

void SlcCellStore::Assign (const std::vector<SLC_ITEM>& items, int total)
{
    // No item is cut off: 5 items with a total of 3 give 5 records, and with a total of 8 three
    // empty ones follow.
    total = juce::jmax (total, (int) items.size());
    m_itemCount = (int) items.size();
    m_items.assign (items.begin(), items.end());
    m_items.resize ((size_t) total);
    m_saved.assign ((size_t) total, {});
    m_cells.clear();
    m_cells.resize ((size_t) total);
}

std::vector<std::unique_ptr<ScrollableListCell>> SlcCellStore::TakeAll()
{
    std::vector<std::unique_ptr<ScrollableListCell>> made;
    for (auto& cell : m_cells)
        if (cell != nullptr)
            made.push_back (std::move (cell));
    m_cells.clear();
    m_items.clear();
    m_saved.clear();
    m_itemCount = 0;
    return made;
}

const SLC_ITEM& SlcCellStore::Record (int index) const
{
    // The cell comes first because the record gets the cell's changes back only in Release.
    const auto& cell = m_cells[(size_t) index];
    return cell != nullptr ? cell->Item() : m_items[(size_t) index];
}

void SlcCellStore::SetRenameEnabledForSaved (bool on)
{
    for (auto& saved : m_saved)
        saved.renameEnabled = on;
}

std::unique_ptr<ScrollableListCell> SlcCellStore::Release (int index)
{
    // The index must have a cell, as it is read right below. Moving it out leaves the slot null.
    auto cell = std::move (m_cells[(size_t) index]);
    auto& record = m_items[(size_t) index];
    // What is read only when building stays the owner's.
    SLC_ITEM held = cell->Item();
    // These must be copied before the record is overwritten with the held item.
    held.hasNameColour = record.hasNameColour;
    held.nameColour = record.nameColour;
    held.hasRenameLimits = record.hasRenameLimits;
    held.renameMaxLength = record.renameMaxLength;
    held.renameAllowedCharacters = record.renameAllowedCharacters;
    record = std::move (held);
    m_saved[(size_t) index] = { true, cell->IsRenameEnabled(), cell->AcceptsFileDrops() };
    return cell;
}

int SlcCellStore::MadeCount() const
{
    return (int) std::count_if (m_cells.begin(), m_cells.end(), [] (const auto& cell) { return cell != nullptr; });
}

bool SlcCellStore::HasTextAt (int index) const
{
    const auto& item = Record (index);
    return item.number.isNotEmpty() || item.name.isNotEmpty();
}

bool SlcCellStore::IsSelectedAt (int index) const
{
    const auto& cell = m_cells[(size_t) index];
    return cell != nullptr && cell->IsSelected();
}

int SlcCellStore::IndexOf (const ScrollableListCell* cell, int guess) const
{
    if (cell == nullptr)
        return -1;
    // A right guess saves the search through the whole list.
    if (guess >= 0 && guess < Size() && m_cells[(size_t) guess].get() == cell)
        return guess;
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].get() == cell)
            return (int) i;
    return -1;
}
