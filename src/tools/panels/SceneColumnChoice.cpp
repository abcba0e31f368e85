/*
 * Keeps a block id for each of the four columns and re-derives them from the sorted block list.
 * OnGrid and Reset both clear the columns and refill them left to right through Choose, then
 * compare with a copy taken before. Select and Track change one column and leave the rest as they
 * are.
 */
#include "tools/panels/SceneColumnChoice.h"

#include "device/family/BlockIds.h"

#include <algorithm>
#include <cstring>

std::vector<int> SceneColumnChoice::OnGrid (const uint32_t (&cells)[84])
{
    if (m_haveCells && std::memcmp (cells, m_cells, sizeof (m_cells)) == 0)
        return {};
    std::memcpy (m_cells, cells, sizeof (m_cells));
    m_haveCells = true;
    ++m_rebuilds;
    m_list = BuildBlockList (cells);

    const auto before = m_blocks;
    std::vector<int> changed;
    // Cleared first, so that HeldByOther sees just the columns already chosen in this pass and not
    // the old blocks of later ones.
    m_blocks.fill (0);
    for (int c = 0; c < kColumns; ++c)
    {
        m_blocks[(size_t) c] = Choose (c, before[(size_t) c]);
        if (m_blocks[(size_t) c] != before[(size_t) c])
            changed.push_back (c);
    }
    return changed;
}

bool SceneColumnChoice::Select (int column, int blockId)
{
    if (column < 0 || column >= kColumns || ! InList (blockId))
        return false;
    m_blocks[(size_t) column] = blockId;
    return true;
}

std::vector<int> SceneColumnChoice::Reset()
{
    const auto before = m_blocks;
    m_blocks.fill (0);
    std::vector<int> changed;
    for (int c = 0; c < kColumns; ++c)
    {
        m_blocks[(size_t) c] = Choose (c, 0);
        if (m_blocks[(size_t) c] != before[(size_t) c])
            changed.push_back (c);
    }
    return changed;
}

bool SceneColumnChoice::Track (int selectedBlockId)
{
    if (selectedBlockId == 0 || IsShunt ((uint16_t) selectedBlockId) || selectedBlockId == m_blocks[0])
        return false;
    return Select (0, selectedBlockId);
}

bool SceneColumnChoice::InList (int blockId) const
{
    return std::any_of (m_list.begin(), m_list.end(), [blockId] (const BLOCK_LIST_ENTRY& e) { return e.blockId == blockId; });
}

bool SceneColumnChoice::HeldByOther (int column, int blockId) const
{
    for (int c = 0; c < kColumns; ++c)
        if (c != column && m_blocks[(size_t) c] == blockId)
            return true;
    return false;
}

// A listed preferred block is kept even if another column shows it too; the test for duplicates
// covers the default and the search. With 62 not in the list, column index 1 takes the first entry
// no other column holds, or 0 when none is left.
int SceneColumnChoice::Choose (int column, int preferred)
{
    if (preferred != 0 && InList (preferred))
        return preferred;
    const int fallback = kDefaults[(size_t) column];
    if (! HeldByOther (column, fallback) && InList (fallback))
        return fallback;
    for (const auto& e : m_list)
        if (! HeldByOther (column, e.blockId))
            return e.blockId;
    return 0;
}
