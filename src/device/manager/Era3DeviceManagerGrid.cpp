// Questions about the current preset, passed on to the polled records, the free block
// instances, the name lists of the effect catalogue.
#include "device/manager/Era3DeviceManager.h"

#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

#include <cstring>

namespace
{
constexpr uint16_t kGlobalId = 1;
constexpr uint16_t kPresetNameParam = 0xFFFF;
constexpr uint16_t kCabEffect = 62, kCabNamesA = 0xFFF3, kCabNamesB = 0xFFF4;
// Highest block id that FindFreeInstance and FindInstanceForCell accept. Both compare against it
// before they index m_blockAvailable.
constexpr int kLastEffectBlock = 209;
} // namespace

bool Era3DeviceManager::GetCellState (int cell, BLOCK_STATE& out) const
{
    return m_polledState.GetCellState (cell, out);
}

bool Era3DeviceManager::GetBlockChannel (int blockId, uint32_t& channel) const
{
    return m_polledState.GetBlockChannel (blockId, channel);
}

void Era3DeviceManager::GetGridBlocks (juce::Array<int32_t>& out) const { m_polledState.GetGridBlocks (out); }
int Era3DeviceManager::FindGridCell (int blockId) const { return m_polledState.FindGridCell (blockId); }

bool Era3DeviceManager::GetCellCables (int cell, juce::Array<int>& inputs, juce::Array<int>& outputs) const
{
    return m_polledState.GetCellCables (cell, inputs, outputs);
}

// Takes the first id, in the order GetEffectIdsOfType returns them, that is marked available and
// sits in no grid cell. A negative result from FindGridCell means the block is not placed. When
// nothing qualifies the result is false and blockId keeps its old value.
bool Era3DeviceManager::FindFreeInstance (int effectType, uint16_t& blockId) const
{
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (effectType, ids);
    // The range test has to come first: && stops there, so an id of 210 or more never indexes
    // m_blockAvailable.
    for (const auto id : ids)
        if (id <= kLastEffectBlock && m_blockAvailable[id] && FindGridCell (id) < 0)
        {
            blockId = id;
            return true;
        }
    return false;
}

// Same search as FindFreeInstance, with the extra condition that CanPlaceBlock accepts the id at
// the given cell. An early id that does not fit there is passed over for a later one of the same
// type.
bool Era3DeviceManager::FindInstanceForCell (int effectType, uint16_t& blockId, int cell)
{
    // One copy of the grid, read before the loop, serves every CanPlaceBlock call.
    uint32_t cells[kGridCells] = {};
    m_polledState.GetGridCells (cells);
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (effectType, ids);
    for (const auto id : ids)
        if (id <= kLastEffectBlock && m_blockAvailable[id] && FindGridCell (id) < 0 && CanPlaceBlock (id, cells, cell))
        {
            blockId = id;
            return true;
        }
    return false;
}

// ---- Names ------------------------------------------------------------------------------

void Era3DeviceManager::GetPresetName (int preset, juce::String& out) const
{
    if (m_effectManager != nullptr)
        m_effectManager->GetValueString (kGlobalId, kPresetNameParam, preset, out);
}

void Era3DeviceManager::GetPresetNames (juce::StringArray& out, bool withLiveName) const
{
    // Cleared before the null check, so without an effect manager the caller gets an empty list
    // and not its old contents.
    out.clearQuick();
    if (m_effectManager == nullptr)
        return;
    // Blank names become a placeholder instead of being dropped, because the position in the list
    // is the preset number.
    if (auto list = m_effectManager->GetValueList (kGlobalId, kPresetNameParam))
        for (const auto& name : list->GetStrings())
            out.add (name.trim().isEmpty() ? juce::String ("<EMPTY>") : name.trim());

    PRESET_STATUS status;
    // An edited preset shows its name from the status record in place of the listed one. This
    // changes only the caller's copy, not the catalogue list. The bounds test covers a list
    // shorter than the preset number: with 3 names and preset 5 nothing is replaced.
    if (withLiveName && GetPresetStatus (status) && status.edited != 0
        && juce::isPositiveAndBelow (status.preset, out.size()))
        out.set (status.preset, Latin1OfField (status.name, sizeof (status.name)));
}

void Era3DeviceManager::SetPresetNameInList (int preset, const juce::String& name)
{
    if (m_effectManager == nullptr)
        return;
    // Only an existing entry is overwritten. A negative index, or one at or past the end, is
    // ignored, so the list never grows here.
    if (auto list = m_effectManager->GetValueList (kGlobalId, kPresetNameParam))
        if (juce::isPositiveAndBelow (preset, list->GetNumStrings()))
            list->SetString (preset, name);
}

void Era3DeviceManager::ClearPresetNameList()
{
    if (m_effectManager != nullptr)
        if (auto list = m_effectManager->GetValueList (kGlobalId, kPresetNameParam))
            list->ClearStrings();
}

void Era3DeviceManager::ClearCabNameLists()
{
    if (m_effectManager == nullptr)
        return;
    for (const auto param : { kCabNamesA, kCabNamesB })
        if (auto list = m_effectManager->GetValueList (kCabEffect, param))
        {
            list->ClearStrings();
            list->ClearNumbers();
        }
}
