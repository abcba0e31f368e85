/*
 * Keeps a preset's routing cells in grid order beside a list of ids that have no cell, and edits,
 * searches, stores and walks them. An effect id of 0 stands for an empty place. The stored bytes
 * and the JSON carry the cells alone, and ReadFromBlock clears both lists, so extra ids have to be
 * added again after it. PresetGridIterator goes through the getters with one running position,
 * cells first and extras behind them, and needs the grid to outlive the walk.
 */
#include "device/presets/PresetGrid.h"

#include "device/link/SysExUtils.h"

#include <algorithm>

void PresetGrid::Clear()
{
    m_cells.clear();
    m_extraIds.clear();
}

void PresetGrid::Resize (int n)
{
    Clear();
    m_cells.resize ((size_t) juce::jmax (0, n));
}

bool PresetGrid::SetCells (const std::vector<int16_t>& effectIds, const std::vector<int16_t>& connections)
{
    if (effectIds.size() != connections.size())
        return false;
    Clear();
    for (size_t i = 0; i < effectIds.size(); ++i)
        m_cells.push_back ({ effectIds[i], connections[i] });
    return true;
}

void PresetGrid::CopyFrom (const PresetGrid& other)
{
    // Without this, Clear would empty the very cells that are about to be copied.
    if (this == &other)
        return;
    const auto extras = other.m_extraIds;
    Clear();
    m_cells = other.m_cells;
    for (auto id : extras)
        AddExtraId (id);
}

// The pointer leads into m_cells, so AddCell, Resize, Clear or a read can invalidate it. The
// setters and MoveCell rely on the null result as their bounds check.
GRID_CELL* PresetGrid::GetCell (int index)
{
    return index >= 0 && index < (int) m_cells.size() ? &m_cells[(size_t) index] : nullptr;
}

const GRID_CELL* PresetGrid::GetCell (int index) const
{
    return index >= 0 && index < (int) m_cells.size() ? &m_cells[(size_t) index] : nullptr;
}

int16_t PresetGrid::GetCellEffectId (int index) const
{
    const auto* c = GetCell (index);
    return c != nullptr ? c->effectId : (int16_t) 0;
}

bool PresetGrid::SetCellEffectId (int index, int16_t id)
{
    auto* c = GetCell (index);
    if (c == nullptr)
        return false;
    c->effectId = id;
    return true;
}

int16_t PresetGrid::GetCellConnection (int index) const
{
    const auto* c = GetCell (index);
    return c != nullptr ? c->connection : (int16_t) 0;
}

bool PresetGrid::SetCellConnection (int index, int16_t bits)
{
    auto* c = GetCell (index);
    if (c == nullptr)
        return false;
    c->connection = bits;
    return true;
}

bool PresetGrid::ContainsEffect (int16_t id) const
{
    return std::any_of (m_cells.begin(), m_cells.end(), [id] (const GRID_CELL& c) { return c.effectId == id; });
}

int PresetGrid::FindEmptyCell() const
{
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i].effectId == 0)
            return (int) i;
    return -1;
}

bool PresetGrid::MoveCell (int to, int from)
{
    auto* target = GetCell (to);
    auto* source = GetCell (from);
    if (target == nullptr || source == nullptr)
        return false;
    *target = *source;
    // Only the id is cleared: the source keeps its connection bits, so WriteJson still lists it
    // when they are not 0.
    source->effectId = 0;
    return true;
}

int PresetGrid::FindUnusedId (int count, int first, const juce::Array<uint16_t>* taken) const
{
    if (count <= 0)
        return -1;
    // One flag per id of the range, so the lowest free one wins: with count 3 and first 100, cells
    // holding 100 and 102 give 101. Ids outside the range are ignored, and a full range gives -1.
    std::vector<bool> used ((size_t) count, false);
    auto mark = [&] (int id)
    {
        if (id != 0 && IsIdInRange (id, count, first))
            used[(size_t) (id - first)] = true;
    };
    for (const auto& c : m_cells)
        mark (c.effectId);
    if (taken != nullptr)
        for (auto id : *taken)
            mark (id);
    for (int i = 0; i < count; ++i)
        if (! used[(size_t) i])
            return first + i;
    return -1;
}

void PresetGrid::AddExtraId (uint16_t id)
{
    if (! ContainsExtraId (id))
        m_extraIds.push_back (id);
}

uint16_t PresetGrid::GetExtraId (int index) const
{
    return index >= 0 && index < (int) m_extraIds.size() ? m_extraIds[(size_t) index] : (uint16_t) 0;
}

bool PresetGrid::ContainsExtraId (uint16_t id) const
{
    return std::find (m_extraIds.begin(), m_extraIds.end(), id) != m_extraIds.end();
}

void PresetGrid::WriteToBlock (juce::MemoryBlock& block) const
{
    {
        // The stream may hold spare room in the block until it is destroyed, so this scope must
        // end before the size is read for the check byte.
        juce::MemoryOutputStream out (block, true);
        out.writeInt ((int) m_cells.size());
        for (const auto& c : m_cells)
        {
            out.writeShort (c.effectId);
            out.writeShort (c.connection);
        }
    }
    const auto check = ComputeSysExChecksum (static_cast<const uint8_t*> (block.getData()), (int) (block.getSize()));
    block.append (&check, 1);
}

bool PresetGrid::ReadFromBlock (const juce::MemoryBlock& block)
{
    const auto* bytes = static_cast<const uint8_t*> (block.getData());
    const size_t size = block.getSize();
    if (bytes == nullptr || size == 0 || ComputeSysExChecksum (bytes, (int) (size - 1)) != bytes[size - 1])
        return false;

    Clear();
    if (size <= 4)
        return true;
    auto readShort = [&] (size_t at) { return (int16_t) (bytes[at] | (bytes[at + 1] << 8)); };
    const auto stored = (uint32_t) (bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | ((uint32_t) bytes[3] << 24));
    // A field that is cut short reads as 0, but the stored count is not trusted past
    // the cells the block has room for: a damaged count must not allocate millions.
    const size_t present = (size - 4 + 3) / 4;
    // The room is rounded up and includes the check byte: one cell is stored in 9 bytes, present
    // becomes 2, and the stored count of 1 decides.
    const size_t n = juce::jmin ((size_t) stored, present);
    for (size_t i = 0; i < n; ++i)
    {
        GRID_CELL c;
        // Strictly less, so that the check byte is never read as part of a field: with 9 bytes,
        // cell 0 takes bytes 4 to 7 and byte 8 is the check.
        if (6 + 4 * i < size)
            c.effectId = readShort (4 + 4 * i);
        if (8 + 4 * i < size)
            c.connection = readShort (6 + 4 * i);
        m_cells.push_back (c);
    }
    return true;
}

void PresetGrid::WriteJson (juce::String& text) const
{
    text = "\"grid\":[";
    bool first = true;
    for (size_t i = 0; i < m_cells.size(); ++i)
    {
        const auto& c = m_cells[i];
        // Wholly empty cells are left out, which is why each entry carries its index.
        if (c.effectId == 0 && c.connection == 0)
            continue;
        if (! first)
            text << ",";
        first = false;
        text << "{\"index\":" << (int) i << ",\"effectId\":" << (int) c.effectId << ",\"connection\":"
             << (int) c.connection << "}";
    }
    text << "]";
}

void PresetGridIterator::Reset (const PresetGrid& grid)
{
    m_grid = &grid;
    m_cellsOnly = true;
    m_position = 0;
}

// The range includes both ends: count 36 and first 200 exclude 200 to 235, and a count of 0
// excludes nothing. This also rewinds and returns to cells only, so SetCellsOnly (false) has to
// come afterwards.
void PresetGridIterator::SetExcludedRange (int count, int first)
{
    m_excludedCount = count;
    m_excludedFirst = first;
    m_excludedLast = first + count - 1;
    m_cellsOnly = true;
    m_position = 0;
}

void PresetGridIterator::SetCellsOnly (bool cellsOnly)
{
    m_cellsOnly = cellsOnly;
    m_position = 0;
}

bool PresetGridIterator::IsExcluded (int id) const
{
    return m_excludedCount != 0 && id >= m_excludedFirst && id <= m_excludedLast;
}

bool PresetGridIterator::Next (bool skipExcluded, int16_t& id)
{
    if (m_grid == nullptr)
        return false;
    for (;;)
    {
        int16_t candidate = 0;
        const int cells = m_grid->GetNumCells();
        // With 84 cells and 2 extra ids, positions 0 to 83 are cells and 84 and 85 are extras.
        if (m_position < cells)
            candidate = m_grid->GetCellEffectId (m_position);
        else if (m_cellsOnly || m_position - cells >= m_grid->GetNumExtraIds())
            return false;
        else
            candidate = (int16_t) m_grid->GetExtraId (m_position - cells);
        ++m_position;

        if (candidate == 0)
            continue;
        if (skipExcluded && IsExcluded (candidate))
            continue;
        id = candidate;
        return true;
    }
}

bool IsIdInRange (int id, int count, int first)
{
    // The sum is taken in 64 bits, since first + count could overflow an int. The upper end is
    // exclusive, and a count of 0 or less matches nothing.
    return id >= first && (juce::int64) id < (juce::int64) first + count;
}

// Extra ids count like cells, and an id present in both is counted twice.
int CountGridBlocks (const PresetGrid& grid, int excludedCount, int excludedFirst)
{
    auto counts = [&] (int id) { return id != 0 && (excludedCount == 0 || ! IsIdInRange (id, excludedCount, excludedFirst)); };
    int n = 0;
    for (int i = 0; i < grid.GetNumCells(); ++i)
        n += counts (grid.GetCellEffectId (i)) ? 1 : 0;
    for (int i = 0; i < grid.GetNumExtraIds(); ++i)
        n += counts (grid.GetExtraId (i)) ? 1 : 0;
    return n;
}
