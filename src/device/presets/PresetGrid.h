#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/** One routing-grid cell: the block placed in it and its connection bits. */
struct GRID_CELL
{
    int16_t effectId = 0; // 0 = empty
    int16_t connection = 0;
};

/** The editor model's copy of one preset's routing grid (84 cells for the 6 by 14
    grid) plus the block ids that belong to the preset without a cell. Not locked:
    the device manager guards its own copy and hands out copies. */
class PresetGrid
{
public:
    PresetGrid() = default;

    void Clear();
    int GetNumCells() const { return (int) m_cells.size(); }
    void AddCell (const GRID_CELL& cell) { m_cells.push_back (cell); }
    void Resize (int n);
    bool SetCells (const std::vector<int16_t>& effectIds, const std::vector<int16_t>& connections);
    void CopyFrom (const PresetGrid& other);

    GRID_CELL* GetCell (int index);
    const GRID_CELL* GetCell (int index) const;
    int16_t GetCellEffectId (int index) const;
    bool SetCellEffectId (int index, int16_t id);
    int16_t GetCellConnection (int index) const;
    bool SetCellConnection (int index, int16_t bits);
    bool ContainsEffect (int16_t id) const;
    int FindEmptyCell() const;
    bool MoveCell (int to, int from);
    int FindUnusedId (int count, int first, const juce::Array<uint16_t>* taken = nullptr) const;

    void AddExtraId (uint16_t id);
    int GetNumExtraIds() const { return (int) m_extraIds.size(); }
    uint16_t GetExtraId (int index) const;
    bool ContainsExtraId (uint16_t id) const;

    /** Appends the stored form (cell count, cells, check byte); give it an empty block. */
    void WriteToBlock (juce::MemoryBlock& block) const;
    /** Reads the stored form; a missing or wrong check byte leaves the grid as it was. */
    bool ReadFromBlock (const juce::MemoryBlock& block);
    void WriteJson (juce::String& text) const;

private:
    std::vector<GRID_CELL> m_cells;
    std::vector<uint16_t> m_extraIds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetGrid)
};

/** Walks the block ids of a grid, skipping empty cells and optionally a range of ids
    (as a rule the shunts). Local to one walk; does not own the grid. */
class PresetGridIterator
{
public:
    PresetGridIterator() = default;
    explicit PresetGridIterator (const PresetGrid& grid) { Reset (grid); }

    void Reset (const PresetGrid& grid);
    void SetExcludedRange (int count, int first);
    void SetCellsOnly (bool cellsOnly);
    bool IsExcluded (int id) const;
    bool Next (bool skipExcluded, int16_t& id);

private:
    bool m_cellsOnly = true;
    int32_t m_position = 0;
    int32_t m_excludedCount = 0;
    int32_t m_excludedFirst = 0;
    int32_t m_excludedLast = 0;
    const PresetGrid* m_grid = nullptr;
};

bool IsIdInRange (int id, int count, int first);
int CountGridBlocks (const PresetGrid& grid, int excludedCount, int excludedFirst);
