#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

struct GRID_CELL
{
    int16_t blockId = 0; // 0: empty
    int16_t connection = 0;
};

/** A preset's routing grid as a list of cells in cell order. A plain value; one thread at a time. */
class PresetGrid
{
public:
    PresetGrid() = default;

    void Clear() { m_cells.clear(); }
    void AddCell (const GRID_CELL& cell) { m_cells.add (cell); }
    int GetNumCells() const { return m_cells.size(); }
    int GetCellEffectId (int index) const;
    int GetCellConnection (int index) const;
    bool SetCellEffectId (int index, int blockId);
    bool SetCellConnection (int index, int connection);
    bool ContainsEffect (int blockId) const;
    int FindEmptyCell() const;
    /** First id of first .. first + count - 1 that no cell and no listed id uses; -1 when none. */
    int FindUnusedId (int count, int first, const juce::Array<int>* alsoUsed = nullptr) const;

private:
    juce::Array<GRID_CELL> m_cells;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetGrid)
};
