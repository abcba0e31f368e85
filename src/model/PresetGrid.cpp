#include "model/PresetGrid.h"

int PresetGrid::GetCellEffectId (int index) const
{
    return juce::isPositiveAndBelow (index, m_cells.size()) ? (int) (uint16_t) m_cells.getReference (index).blockId : 0;
}

int PresetGrid::GetCellConnection (int index) const
{
    return juce::isPositiveAndBelow (index, m_cells.size()) ? (int) (uint16_t) m_cells.getReference (index).connection : 0;
}

bool PresetGrid::SetCellEffectId (int index, int blockId)
{
    if (! juce::isPositiveAndBelow (index, m_cells.size()))
        return false;
    m_cells.getReference (index).blockId = (int16_t) blockId;
    return true;
}

bool PresetGrid::SetCellConnection (int index, int connection)
{
    if (! juce::isPositiveAndBelow (index, m_cells.size()))
        return false;
    m_cells.getReference (index).connection = (int16_t) connection;
    return true;
}

bool PresetGrid::ContainsEffect (int blockId) const
{
    for (const auto& c : m_cells)
        if ((uint16_t) c.blockId == (uint16_t) blockId)
            return true;
    return false;
}

int PresetGrid::FindEmptyCell() const
{
    for (int i = 0; i < m_cells.size(); ++i)
        if (m_cells.getReference (i).blockId == 0)
            return i;
    return -1;
}

int PresetGrid::FindUnusedId (int count, int first, const juce::Array<int>* alsoUsed) const
{
    for (int id = first; id < first + count; ++id)
        if (! ContainsEffect (id) && (alsoUsed == nullptr || ! alsoUsed->contains (id)))
            return id;
    return -1;
}
