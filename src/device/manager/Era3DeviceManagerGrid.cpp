// Questions about the current preset answered from the polled records, the name lists
// of the effect catalogue, and the clipboards the copy jobs fill.
#include "device/manager/Era3DeviceManager.h"

#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

#include <cstring>

namespace
{
constexpr uint16_t kGlobalId = 1, kControllersId = 2, kFootControllerId = 199, kPerformanceId = 201;
constexpr uint16_t kPresetNameParam = 0xFFFF;
constexpr uint16_t kCabEffect = 62, kCabNamesA = 0xFFF3, kCabNamesB = 0xFFF4;
constexpr int kLastEffectBlock = 209;
constexpr int kRows = 6, kColumns = 14;
} // namespace

bool Era3DeviceManager::GetCellState (int cell, BLOCK_STATE& out) const
{
    if (! juce::isPositiveAndBelow (cell, kGridCells))
        return false;
    const std::lock_guard<std::recursive_mutex> lock (m_gridLock);
    out = m_blockStates[cell];
    return true;
}

bool Era3DeviceManager::GetBlockChannel (int blockId, uint32_t& channel) const
{
    if (! m_presetStatusValid)
        return false;
    const auto id = (uint16_t) (blockId & 0xFFFF);
    if (IsShunt (id) || id == kGlobalId)
    {
        channel = 0;
        return true;
    }
    if (id == kControllersId || id == kFootControllerId || id == kPerformanceId)
    {
        channel = FindBlockStateRecord (id)->words[4];
        return true;
    }
    const std::lock_guard<std::recursive_mutex> lock (m_gridLock);
    if (const auto* record = FindBlockStateRecord (id))
    {
        channel = record->words[4];
        return true;
    }
    return false;
}

void Era3DeviceManager::GetGridBlocks (juce::Array<int32_t>& out) const
{
    const std::lock_guard<std::recursive_mutex> lock (m_presetStatusLock);
    if (! m_presetStatusValid)
        return;
    out.clearQuick();
    for (const auto word : m_presetStatus.cells)
        out.add ((int32_t) word);
}

int Era3DeviceManager::FindGridCell (int blockId) const
{
    if (! m_presetStatusValid)
        return -1;
    for (int cell = 0; cell < kGridCells; ++cell)
        if ((m_presetStatus.cells[cell] & 0xFFFF) == (uint32_t) (blockId & 0xFFFF))
            return cell;
    return -1;
}

bool Era3DeviceManager::GetCellCables (int cell, juce::Array<int>& inputs, juce::Array<int>& outputs) const
{
    int row = 0, column = 0;
    if (! m_presetStatusValid || ! GridCellPosition (cell, row, column))
        return false;
    const auto cellAt = [] (int r, int c) { return r + kRows * c; };
    bool found = false;
    if (column > 0)
        for (int r = 0; r < kRows; ++r)
            if ((m_presetStatus.cells[cell] & (1u << (16 + r))) != 0)
            {
                inputs.add (cellAt (r, column - 1));
                found = true;
            }
    if (column < kColumns - 1)
        for (int r = 0; r < kRows; ++r)
            if ((m_presetStatus.cells[cellAt (r, column + 1)] & (1u << (16 + row))) != 0)
            {
                outputs.add (cellAt (r, column + 1));
                found = true;
            }
    return found;
}

bool Era3DeviceManager::FindFreeInstance (int effectType, uint16_t& blockId) const
{
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (effectType, ids);
    for (const auto id : ids)
        if (id <= kLastEffectBlock && m_blockAvailable[id] && FindGridCell (id) < 0)
        {
            blockId = id;
            return true;
        }
    return false;
}

bool Era3DeviceManager::FindInstanceForCell (int effectType, uint16_t& blockId, int cell)
{
    uint32_t cells[kGridCells] = {};
    {
        const std::lock_guard<std::recursive_mutex> lock (m_presetStatusLock);
        if (m_presetStatusValid)
            std::memcpy (cells, m_presetStatus.cells, sizeof (cells));
    }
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
    out.clearQuick();
    if (m_effectManager == nullptr)
        return;
    if (auto list = m_effectManager->GetValueList (kGlobalId, kPresetNameParam))
        for (const auto& name : list->GetStrings())
            out.add (name.trim().isEmpty() ? juce::String ("<EMPTY>") : name.trim());

    PRESET_STATUS status;
    if (withLiveName && GetPresetStatus (status) && status.edited != 0
        && juce::isPositiveAndBelow (status.preset, out.size()))
        out.set (status.preset, Latin1ToString (reinterpret_cast<const uint8_t*> (status.name),
                                                (int) ::strnlen (status.name, sizeof (status.name))));
}

void Era3DeviceManager::SetPresetNameInList (int preset, const juce::String& name)
{
    const std::lock_guard<std::mutex> lock (m_nameListLock);
    if (m_effectManager == nullptr)
        return;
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

// ---- Clipboards ------------------------------------------------------------------------

void Era3DeviceManager::GetChannelClipboardName (juce::String& out) const
{
    out = {};
    if (! HasChannelClipboard())
        return;
    int32_t channel = 0;
    m_channelClipboard.GetChannelState (channel);
    GetBlockName (m_channelClipboard.GetSourceEffectId(), out);
    out << juce::String::formatted ("-%c", (char) ('A' + channel));
}

void Era3DeviceManager::GetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& out) const
{
    for (const auto* entry : m_libraryEntries)
        *out.add (new BlockLibraryEntry()) = *entry;
}

void Era3DeviceManager::ClearLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& entries)
{
    entries.clear();
}

void Era3DeviceManager::GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const
{
    if (&out != &m_switchClipboard)
        out = m_switchClipboard;
}

void Era3DeviceManager::GetLayoutClipboard (juce::Array<PEDL_LAYOUT>& out) const
{
    if (&out != &m_layoutClipboard)
        out = m_layoutClipboard;
}

// ---- Job inputs and results of the copy and paste steps -----------------------------------

void Era3DeviceManager::GiveJobInputs (int step, PresetStateMachine&, DeviceManagerThread& thread)
{
    switch (step)
    {
        case 57:
        case 59: thread.SetPasteEntry (&m_pasteSource); break;
        case 63: thread.SetLayouts (m_layoutClipboard); break;
        case 66:
        case 70: thread.SetSwitches (m_switchClipboard); break;
        default: break;
    }
}

void Era3DeviceManager::TakeJobResults (int step, PresetStateMachine& op, DeviceManagerThread& thread)
{
    switch (step)
    {
        case 55:
            ClearLibraryEntries (m_libraryEntries);
            thread.AppendBlockEntries (m_libraryEntries);
            break;
        case 56:
            thread.GetFirstBlockEntry (m_blockClipboard);
            break;
        case 58:
            thread.GetFirstBlockEntry (m_channelClipboard);
            m_channelClipboard.SetChannelState (true, op.m_channel);
            break;
        case 30: // the batch parameter job
        case 57:
        case 59:
            // Nothing to paste, or a source without its settings, is no success.
            if (thread.HasJobFailed())
                op.Finish (OPERATION_FAILED);
            break;
        case 62: thread.GetLayouts (m_layoutClipboard); break;
        case 65:
        case 69: thread.GetSwitches (m_switchClipboard); break;
        default: break;
    }
}
