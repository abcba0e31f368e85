/*
 * Keeps the latest status and block states of the device and answers questions about preset,
 * scene, channels and cables from them. Grid block states are filed by cell, and the status's cell
 * words tell which block sits where, so a status has to come before those states. Storing calls
 * Advance only on a real change; clearing and invalidating call it every time. One non-recursive
 * lock covers it all, so FindRecord, FindCell and ClearRecords expect it held and must not take
 * it.
 */
#include "device/manager/PolledDeviceState.h"
#include "device/link/SysExUtils.h"

#include <cstring>

namespace
{
constexpr uint16_t kGlobalId = 1, kControllersId = 2, kFootControllerId = 199, kPerformanceId = 201;
constexpr uint32_t kBlockIdBits = 0xFFFF;

// The low 16 bits of a grid word are the block id, the bits above carry its cables: 0x0001003A is
// block 58 with an input from row 0.
uint16_t BlockIdOf (int value) { return (uint16_t) ((uint32_t) value & kBlockIdBits); }
} // namespace

// ---- Status ---------------------------------------------------------------------------

void PolledDeviceState::SetStatus (const PRESET_STATUS& status)
{
    // The valid flag is tested before the bytes, so that the same status arriving again after
    // InvalidateStatus still becomes valid and advances the generation.
    const std::lock_guard<std::mutex> lock (m_lock);
    // Most polls bring back what is already here; readers go by the generation.
    if (m_statusValid && std::memcmp (&m_status, &status, sizeof (status)) == 0)
        return;
    m_status = status;
    m_statusValid = true;
    Advance();
}

bool PolledDeviceState::GetStatus (PRESET_STATUS& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (m_statusValid)
        out = m_status;
    return m_statusValid;
}

PRESET_STATUS PolledDeviceState::GetStatusRecord() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Handed out whether valid or not: the last status after InvalidateStatus, an empty one after
    // Forget.
    return m_status;
}

bool PolledDeviceState::IsStatusValid() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_statusValid;
}

void PolledDeviceState::InvalidateStatus()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Only the flag falls; the status bytes and block records stay in place, where Forget clears
    // them as well.
    m_statusValid = false;
    Advance();
}

void PolledDeviceState::Forget()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_statusValid = false;
    m_status = {};
    ClearRecords();
    Advance();
}

bool PolledDeviceState::GetCurrentPreset (int32_t& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (m_statusValid)
        out = m_status.preset;
    return m_statusValid;
}

bool PolledDeviceState::GetCurrentScene (uint32_t& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (m_statusValid)
        out = m_status.scene;
    return m_statusValid;
}

bool PolledDeviceState::GetCurrentPresetName (juce::String& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (! m_statusValid)
        return false;
    out = Latin1OfField (m_status.name, sizeof (m_status.name));
    return true;
}

bool PolledDeviceState::IsPresetEdited() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_statusValid && m_status.edited != 0;
}

// ---- Block states ---------------------------------------------------------------------

void PolledDeviceState::ClearBlockStates()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    ClearRecords();
    Advance();
}

void PolledDeviceState::StoreBlockState (const BLOCK_STATE& state)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    auto* record = FindRecord (BlockIdOf ((int) state.words[0]));
    // A null record means the block isn't on the grid or there is no valid status, and the state
    // is dropped.
    if (record == nullptr || std::memcmp (record, &state, sizeof (state)) == 0)
        return;
    *record = state;
    Advance();
}

void PolledDeviceState::ReplaceBlockStates (const juce::Array<BLOCK_STATE>& states)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // The copy lets a refresh that ends up identical pass without Advance, although the records
    // were cleared on the way. Blocks absent from the list end up empty, and for a repeated id the
    // last state wins.
    const RECORDS before = m_records;
    ClearRecords();
    for (const auto& state : states)
        if (auto* record = FindRecord (BlockIdOf ((int) state.words[0])))
            *record = state;
    if (std::memcmp (&before, &m_records, sizeof (RECORDS)) != 0)
        Advance();
}

bool PolledDeviceState::GetBlockState (int blockId, BLOCK_STATE& out) const
{
    const auto id = BlockIdOf (blockId);
    const std::lock_guard<std::mutex> lock (m_lock);
    // Block 0 counts as known and gives an empty state, even without a status.
    if (id == 0)
    {
        out = {};
        return true;
    }
    if (const auto* record = FindRecord (id))
    {
        out = *record;
        return true;
    }
    return false;
}

bool PolledDeviceState::GetCellState (int cell, BLOCK_STATE& out) const
{
    if (! juce::isPositiveAndBelow (cell, kGridCells))
        return false;
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_records.cells[cell];
    return true;
}

bool PolledDeviceState::GetBlockChannel (int blockId, uint32_t& channel) const
{
    const auto id = BlockIdOf (blockId);
    const std::lock_guard<std::mutex> lock (m_lock);
    if (! m_statusValid)
        return false;
    if (IsShunt (id) || id == kGlobalId)
    {
        channel = 0;
        return true;
    }
    if (const auto* record = FindRecord (id))
    {
        channel = record->words[4];
        return true;
    }
    return false;
}

// Folds every unknown into 0; a caller that must tell channel 0 from no answer needs
// GetBlockChannel.
int PolledDeviceState::GetParamChannel (int effectId) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (! m_statusValid || effectId == kGlobalId || IsShunt ((uint16_t) effectId))
        return 0;
    const auto* record = FindRecord (BlockIdOf (effectId));
    return record != nullptr ? (int) record->words[4] : 0;
}

// ---- Grid -----------------------------------------------------------------------------

void PolledDeviceState::GetGridBlocks (juce::Array<int32_t>& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Without a status, out keeps what it had; otherwise it is refilled with whole cell words,
    // cable bits included.
    if (! m_statusValid)
        return;
    out.clearQuick();
    for (const auto word : m_status.cells)
        out.add ((int32_t) word);
}

bool PolledDeviceState::GetGridCells (uint32_t (&cells)[kGridCells]) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // cells is a reference to an array, so sizeof covers the whole grid; a pointer parameter would
    // give only the pointer's size.
    if (m_statusValid)
        std::memcpy (cells, m_status.cells, sizeof (cells));
    return m_statusValid;
}

int PolledDeviceState::FindGridCell (int blockId) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_statusValid ? FindCell (BlockIdOf (blockId)) : -1;
}

bool PolledDeviceState::GetCellCables (int cell, juce::Array<int>& inputs, juce::Array<int>& outputs) const
{
    // Found cells are appended and neither array is cleared first. A false result can also mean
    // that the cell simply has no cables.
    const std::lock_guard<std::mutex> lock (m_lock);
    int row = 0, column = 0;
    if (! m_statusValid || ! GridCellPosition (cell, row, column))
        return false;
    // Bit 16 + r of a cell's word: it takes input from row r of the column before.
    const auto cellAt = [] (int r, int c) { return r + kGridRows * c; };
    bool found = false;
    if (column > 0)
        for (int r = 0; r < kGridRows; ++r)
            if ((m_status.cells[cell] & (1u << (16 + r))) != 0)
            {
                inputs.add (cellAt (r, column - 1));
                found = true;
            }
    // A cell's word records only its inputs, so outputs are found by asking each cell of the next
    // column whether it takes from this row; for row 1 that is bit 17.
    if (column < kGridColumns - 1)
        for (int r = 0; r < kGridRows; ++r)
            if ((m_status.cells[cellAt (r, column + 1)] & (1u << (16 + row))) != 0)
            {
                outputs.add (cellAt (r, column + 1));
                found = true;
            }
    return found;
}

// ---- Records --------------------------------------------------------------------------

const BLOCK_STATE* PolledDeviceState::FindRecord (uint16_t blockId) const
{
    return const_cast<PolledDeviceState*> (this)->FindRecord (blockId);
}

// The three fixed blocks are found even without a status; a grid block needs one, because its
// record lies under the cell where the status puts it.
BLOCK_STATE* PolledDeviceState::FindRecord (uint16_t blockId)
{
    if (blockId == kControllersId)
        return &m_records.control;
    if (blockId == kFootControllerId)
        return &m_records.footController;
    if (blockId == kPerformanceId)
        return &m_records.performance;
    // 0 is refused here because FindCell would match it with the first cell whose id bits are 0.
    if (blockId == 0 || ! m_statusValid)
        return nullptr;
    const int cell = FindCell (blockId);
    return cell >= 0 ? &m_records.cells[cell] : nullptr;
}

int PolledDeviceState::FindCell (uint16_t blockId) const
{
    for (int cell = 0; cell < kGridCells; ++cell)
        if ((m_status.cells[cell] & kBlockIdBits) == blockId)
            return cell;
    return -1;
}

// Leaves Advance to the caller, so that ReplaceBlockStates can compare before it decides.
void PolledDeviceState::ClearRecords()
{
    for (auto& state : m_records.cells)
        state = {};
    m_records.control = {};
    m_records.footController = {};
    m_records.performance = {};
}
