// Questions about the current preset, passed on to the polled records, the free block
// instances, the name lists of the effect catalogue, and the clipboards the copy jobs fill.
#include "device/manager/Era3DeviceManager.h"

#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

#include <cstring>

namespace
{
constexpr uint16_t kGlobalId = 1;
constexpr uint16_t kPresetNameParam = 0xFFFF;
constexpr uint16_t kCabEffect = 62, kCabNamesA = 0xFFF3, kCabNamesB = 0xFFF4;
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
    out.clearQuick();
    if (m_effectManager == nullptr)
        return;
    if (auto list = m_effectManager->GetValueList (kGlobalId, kPresetNameParam))
        for (const auto& name : list->GetStrings())
            out.add (name.trim().isEmpty() ? juce::String ("<EMPTY>") : name.trim());

    PRESET_STATUS status;
    if (withLiveName && GetPresetStatus (status) && status.edited != 0
        && juce::isPositiveAndBelow (status.preset, out.size()))
        out.set (status.preset, Latin1OfField (status.name, sizeof (status.name)));
}

void Era3DeviceManager::SetPresetNameInList (int preset, const juce::String& name)
{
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


// ---- Job inputs and results of the copy and paste steps -----------------------------------

void Era3DeviceManager::GiveJobInputs (int step, PresetStateMachine&, DeviceManagerThread& thread)
{
    switch (step)
    {
        case 57:
        case 59:
        {
            BlockLibraryEntry source (0);
            m_content.Clipboards().GetPasteSource (source);
            thread.SetPasteEntry (&source);
            break;
        }
        case 63:
        {
            juce::Array<PEDL_LAYOUT> layouts;
            m_pedl.GetLayoutClipboard (layouts);
            thread.SetLayouts (layouts);
            break;
        }
        case 66:
        case 70:
        {
            juce::Array<PEDL_SWITCH> switches;
            m_pedl.GetSwitchClipboard (switches);
            thread.SetSwitches (switches);
            break;
        }
        default: break;
    }
}

// The job has ended when its results are taken, so its lists are there to copy. A
// copy job that found no block leaves the block clipboards as they were.
void Era3DeviceManager::TakeJobResults (int step, PresetStateMachine& op, DeviceManagerThread& thread)
{
    switch (step)
    {
        case 55:
        {
            juce::OwnedArray<BlockLibraryEntry> entries;
            thread.AppendBlockEntries (entries);
            m_content.Clipboards().SetLibraryEntries (entries);
            break;
        }
        case 56:
        {
            BlockLibraryEntry clip (0);
            m_content.Clipboards().GetBlockClipboard (clip);
            thread.GetFirstBlockEntry (clip);
            m_content.Clipboards().SetBlockClipboard (clip);
            break;
        }
        case 58:
        {
            BlockLibraryEntry clip (0);
            m_content.Clipboards().GetChannelClipboard (clip);
            thread.GetFirstBlockEntry (clip);
            clip.SetChannelState (true, op.m_channel);
            m_content.Clipboards().SetChannelClipboard (clip);
            break;
        }
        case 30: // the batch parameter job
        case 57:
        case 59:
            // Nothing to paste, or a source without its settings, is no success.
            if (thread.HasJobFailed())
                op.Finish (OPERATION_FAILED);
            break;
        case 62:
        {
            juce::Array<PEDL_LAYOUT> layouts;
            thread.GetLayouts (layouts);
            m_pedl.SetLayoutClipboard (layouts);
            break;
        }
        case 65:
        case 69:
        {
            juce::Array<PEDL_SWITCH> switches;
            thread.GetSwitches (switches);
            m_pedl.SetSwitchClipboard (switches);
            break;
        }
        default: break;
    }
}
