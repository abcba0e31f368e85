/*
 * Edits the grid words of the edit buffer in place. A word holds a block id in its low half and,
 * from bit 16 up, one bit for each row of the column to its left that feeds it. Moves are worked
 * out here in full, while connects and inserts are checked first and then mostly handed to the
 * plain handlers installed earlier. The selected cell ties the messages together: a move starts
 * from it and takes it along, and a shunt is inserted into it.
 */
#include "device/emulator/Vort3EmulatorGridEditing.h"
#include "device/emulator/EmulatorParamReply.h"

#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"

#include <utility>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kRows = 6, kColumns = 14;
// Example: 0x00050025 is block 37 fed by rows 0 and 2 of the column before.
constexpr uint32_t kIdMask = 0xFFFFu, kConnectionMask = 0xFFFF0000u;
constexpr int kConnect = 1, kDisconnect = 2, kOldDisconnect = 0;
constexpr int kFirstShunt = 1024, kShunts = 64;

// The order is the message's numbering and also indexes kSteps in AnswerMove, so both must change
// together.
enum MOVE_CODE { MOVE_LEFT, MOVE_RIGHT, MOVE_UP, MOVE_DOWN, COLUMN_LEFT, COLUMN_RIGHT, ROW_UP, ROW_DOWN };

bool Decode (const juce::MidiMessage& request, PARAM_MESSAGE& m)
{
    ParamMessageCodec codec;
    return codec.ReadParamMessage (&request, &m);
}

juce::MidiMessage Reply (const State& s, const PARAM_MESSAGE& asked, int result)
{
    return BuildEmulatorParamReply (s.model, asked, asked.value, result);
}

// Cells count down each column first: row 2 of column 3 is cell 20.
int Cell (int row, int column) { return row + kRows * column; }

// Cables belong to the place, not the block: 0x00010025 and 0x0002002A become 0x0001002A and
// 0x00020025. Both ids are read before either word is written.
void SwapIds (uint32_t* cells, int a, int b)
{
    const uint32_t idA = cells[a] & kIdMask, idB = cells[b] & kIdMask;
    cells[a] = (cells[a] & kConnectionMask) | idB;
    cells[b] = (cells[b] & kConnectionMask) | idA;
}

// Column a and its right neighbour trade places; both lose their inputs, and the column
// after them the inputs it took from the right one.
void SwapColumns (uint32_t* cells, int a)
{
    for (int r = 0; r < kRows; ++r)
    {
        SwapIds (cells, Cell (r, a), Cell (r, a + 1));
        cells[Cell (r, a)] &= kIdMask;
        cells[Cell (r, a + 1)] &= kIdMask;
        // With a = 12 the pair is the last two columns and nothing follows them to clear.
        if (a + 2 < kColumns)
            cells[Cell (r, a + 2)] &= kIdMask;
    }
}

// Row a and the row below trade places; neither keeps a cable in or out.
void SwapRows (uint32_t* cells, int a)
{
    // The input bits that name the two rows as sources: for a = 2, bits 18 and 19 (0x000C0000).
    // Clearing them in all rows of each column removes the cables out; the cables in go with the
    // two rows' own input bits.
    const uint32_t cut = (1u << (16 + a)) | (1u << (17 + a));
    for (int c = 0; c < kColumns; ++c)
    {
        SwapIds (cells, Cell (a, c), Cell (a + 1, c));
        cells[Cell (a, c)] &= kIdMask;
        cells[Cell (a + 1, c)] &= kIdMask;
        for (int r = 0; r < kRows; ++r)
            cells[Cell (r, c)] &= ~cut;
    }
}

Replies AnswerMove (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    int row = 0, column = 0;
    // The code is checked here because it indexes kSteps below, which has eight entries.
    if (! GridCellPosition (s.edit.selectedCell, row, column) || m.value < MOVE_LEFT || m.value > ROW_DOWN)
        return { Reply (s, m, RESULT_REFUSED) };
    static constexpr std::pair<int, int> kSteps[] = { { 0, -1 }, { 0, 1 }, { -1, 0 }, { 1, 0 },
                                                      { 0, -1 }, { 0, 1 }, { -1, 0 }, { 1, 0 } };
    const int toRow = row + kSteps[m.value].first, toColumn = column + kSteps[m.value].second;
    // Past this check both cells of the step lie on the grid, so the smaller index given to
    // SwapColumns or SwapRows has a neighbour after it.
    if (toRow < 0 || toRow >= kRows || toColumn < 0 || toColumn >= kColumns)
        return { Reply (s, m, RESULT_REFUSED) };
    auto* cells = s.edit.current.cells;
    switch (m.value)
    {
        // Moving column 4 left and column 3 right are the same trade, so both call SwapColumns
        // with 3.
        case COLUMN_LEFT: case COLUMN_RIGHT: SwapColumns (cells, juce::jmin (column, toColumn)); break;
        case ROW_UP: case ROW_DOWN: SwapRows (cells, juce::jmin (row, toRow)); break;
        // The single-block moves; an empty target has id 0, so the trade simply leaves the old
        // cell empty.
        default: SwapIds (cells, s.edit.selectedCell, Cell (toRow, toColumn)); break;
    }
    // The selection follows, so repeating the message carries the same block on. A refused move
    // leaves both the selection and the edited flag as they were.
    s.edit.selectedCell = Cell (toRow, toColumn);
    s.edit.edited = true;
    return { Reply (s, m, RESULT_OK) };
}

Replies AnswerConnect (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m) || ! plain)
        return {};
    if (m.value == kConnect || m.value == kOldDisconnect)
        return plain (request, s);
    if (m.value != kDisconnect)
        return { Reply (s, m, RESULT_REFUSED) };
    // The plain answer knows the old form of a cut.
    ParamMessageCodec codec;
    // The request is rebuilt with value 0 for the same model and the same two cells, the first two
    // data bytes, whose presence is checked before they are read.
    codec.SetModel (s.model);
    juce::MidiMessage cut;
    if (m.dataLength < 2 || ! codec.BuildAction53 (cut, m.data[0], m.data[1], kOldDisconnect))
        return { Reply (s, m, RESULT_REFUSED) };
    return plain (cut, s);
}

// Id 0 would match any empty cell, so callers ask for real ids.
bool InGrid (const State& s, int blockId)
{
    for (const auto word : s.edit.current.cells)
        if ((int) (word & kIdMask) == blockId)
            return true;
    return false;
}

// Shunts are no blocks of the family's list, but the device places them like any other.
Replies AnswerInsertType (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m) || ! plain)
        return {};
    if (m.value != GetEffectType ((uint16_t) kFirstShunt))
        return plain (request, s);
    // Gives an id without placing it: with 1024 and 1025 on the grid the answer is 1026. The
    // placing is left to AnswerInsert.
    for (int id = kFirstShunt; id < kFirstShunt + kShunts; ++id)
        if (! InGrid (s, id))
            return { BuildEmulatorParamReply (s.model, m, id, RESULT_OK) };
    return { BuildEmulatorParamReply (s.model, m, -1, RESULT_NONE_FREE) };
}

Replies AnswerInsert (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m) || ! plain)
        return {};
    if (IsShunt ((uint16_t) m.effectId))
    {
        auto& cell = s.edit.current.cells[s.edit.selectedCell];
        // A shunt id may stand on the grid once, and it does not push out a block already in the
        // cell.
        if (InGrid (s, m.effectId) || (cell & kIdMask) != 0)
            return { Reply (s, m, RESULT_REFUSED) };
        // Keeps the input bits, so cables already drawn into the empty cell now feed the shunt.
        cell = (cell & kConnectionMask) | (uint32_t) m.effectId;
        s.edit.edited = true;
        return { Reply (s, m, RESULT_OK) };
    }
    const auto block = s.blocks.find (m.effectId);
    // Filling the budget exactly is allowed: a load of 60 and a cost of 22 pass at a budget of 82
    // and are refused at 81. An id missing from s.blocks skips the check and is left to the plain
    // handler.
    if (block != s.blocks.end()
        && GetVort3EmulatorCpuLoad (s) + GetVort3EmulatorCpuCost (block->second.effectType) > s.cpuBudget)
        return { Reply (s, m, RESULT_NO_CPU) };
    return plain (request, s);
}

template <typename Answer>
void Wrap (Vort3Emulator& emulator, int action, Answer answer)
{
    emulator.SetParamHandler (action, [plain = emulator.FindParamHandler (action), answer] (const juce::MidiMessage& r, State& s) {
        return answer (r, s, plain);
    });
}
} // namespace

int GetVort3EmulatorCpuCost (int effectType)
{
    // Rough shares of the processor by effect type; shunts and the fixed blocks are free.
    struct Cost { int type, percent; };
    static constexpr Cost kCosts[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 6, 0 }, { 10, 18 }, { 11, 10 }, { 12, 9 },
                                       { 13, 5 }, { 14, 8 }, { 15, 8 }, { 23, 12 }, { 56, 0 }, { 57, 0 }, { 60, 22 } };
    for (const auto& c : kCosts)
        if (c.type == effectType)
            return c.percent;
    // The cost of any type the table lacks, so a new type that should be free needs its own entry.
    return 3;
}

int GetVort3EmulatorCpuLoad (const VORT3_EMULATOR_STATE& state)
{
    int load = 0;
    // Empty cells are skipped. Types 10 and 11 with one unlisted type add up to 18 + 10 + 3 = 31.
    for (const auto word : state.edit.current.cells)
        if (const int id = (int) (word & kIdMask); id != 0)
            load += GetVort3EmulatorCpuCost (GetEffectType ((uint16_t) id));
    return load;
}

void InstallVort3EmulatorGridEditing (Vort3Emulator& emulator)
{
    // The move handler stands alone, but the three wrapped below answer nothing at all when no
    // plain handler was registered before them.
    emulator.SetParamHandler (ACTION_MOVE_SELECTED_BLOCK, AnswerMove);
    Wrap (emulator, ACTION_CONNECT_CELLS, AnswerConnect);
    Wrap (emulator, ACTION_INSERT_BLOCK, AnswerInsert);
    Wrap (emulator, ACTION_INSERT_BLOCK_TYPE, AnswerInsertType);
}
