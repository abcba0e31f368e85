/*
 * Edits the emulator's grid over the link and checks cables, moves and the CPU limit on inserts.
 * Each link test puts a known grid straight into the state, sends requests, then compares result
 * codes and the cell words left behind. A cell word has the block id in its low 16 bits and the
 * cell's input cables in the bits above. Moves and inserts act on the selected cell, so a Select
 * has to come first. The last test uses no link, just a state of its own.
 */
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorGridEditing.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "support/EmulatorRig.h"

#include <gtest/gtest.h>

namespace
{
const uint32_t kAmp = (uint32_t) GetEffectIdOfType (10), kCab = (uint32_t) GetEffectIdOfType (11),
               kReverb = (uint32_t) GetEffectIdOfType (12), kDelay = (uint32_t) GetEffectIdOfType (13);

// The cable bit for a source in the given row of the column to the left, rows counted from 0:
// Input (2) is bit 18, so a cell at (2, 3) with it set is fed from (2, 2).
uint32_t Input (int row) { return 1u << (16 + row); }

struct GridEditingOnEmulator : ::testing::Test, EmulatorRig
{
    GridEditingOnEmulator() { StartTransport(); }

    /** The result code of the device's answer to one request. */
    int Result (const juce::MidiMessage& request)
    {
        auto t = Queue (request);
        EXPECT_TRUE (Finished (*t));
        juce::MidiMessage reply;
        t->GetResponse (0, reply);
        PARAM_MESSAGE m {};
        // A reply that cannot be read gives -1, so it is not mistaken for a zero result code.
        return codec.ReadParamMessage (&reply, &m) ? m.result : -1;
    }

    int Select (int row, int column)
    {
        juce::MidiMessage m;
        codec.BuildSelectBlock (m, GridCellIndex ((unsigned) row, (unsigned) column));
        return Result (m);
    }

    int Move (int code)
    {
        juce::MidiMessage m;
        codec.BuildMoveSelectedBlock (m, code);
        return Result (m);
    }

    // Clears all cells before placing the listed ones, so no block or cable of an earlier case is
    // left. The selection is not touched.
    void SetGrid (std::initializer_list<std::tuple<int, int, uint32_t>> cells)
    {
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
            std::fill (std::begin (s.edit.current.cells), std::end (s.edit.current.cells), 0u);
            for (const auto& [row, column, word] : cells)
                s.edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)] = word;
        });
    }

    // Reads the state directly, so a check does not depend on the emulator's status answer.
    uint32_t Word (int row, int column) const
    {
        return emulator.GetState().edit.current.cells[GridCellIndex ((unsigned) row, (unsigned) column)];
    }

    ParamMessageCodec codec;
};
} // namespace

TEST_F (GridEditingOnEmulator, OneJoinsTwoAndZeroCutAndOtherValuesAreRefused)
{
    struct Case { int value; int result; uint32_t inputs; };
    const Case cases[] = {
        { 1, RESULT_OK, Input (2) },       // join (2, 3) to (4, 4)
        { 2, RESULT_OK, 0 },               // and cut it
        { 1, RESULT_OK, Input (2) },
        { 0, RESULT_OK, 0 },               // the older cut
        { 3, RESULT_REFUSED, 0 },          // no such action: nothing changes
        { -1, RESULT_REFUSED, 0 },
    };
    // The grid is set once for the whole table: each case starts from what the one before left, so
    // a cut has a cable to remove and the order of the cases matters.
    SetGrid ({ { 2, 3, kAmp }, { 4, 4, kCab } });
    for (const auto& c : cases)
    {
        juce::MidiMessage m;
        codec.BuildAction53 (m, GridCellIndex (2, 3), GridCellIndex (4, 4), c.value);
        EXPECT_EQ (Result (m), c.result) << c.value;
        // The cable is recorded in the fed cell alone; the source cell's word must stay the bare
        // block id.
        EXPECT_EQ (Word (4, 4), kCab | c.inputs) << c.value;
        EXPECT_EQ (Word (2, 3), kAmp) << c.value;
    }
}

TEST_F (GridEditingOnEmulator, MoveCodesStepTheSelectedCellItsColumnOrItsRowOnce)
{
    struct Cell { int row, column; uint32_t word; };
    // Codes 0 to 3 move the selected cell left, right, up and down; 5 moves its column right, 6
    // and 7 its row up and down.
    struct Case
    {
        const char* what;
        int row, column, code;
        int result;
        // Cells not listed here are not compared.
        std::vector<Cell> after;  // checked words
        // The selection travels with what was moved and stays where it was when the move is
        // refused.
        int selectedRow, selectedColumn;
    };
    // Amp at (2, 3) fed from (2, 2) and feeding (2, 4) and (1, 4); Cab at (2, 2); Reverb at (3, 3).
    const Case cases[] = {
        { "right onto an empty cell keeps the cells' cables", 2, 3, 1, RESULT_OK,
          { { 2, 4, kAmp | Input (2) }, { 2, 3, Input (2) } }, 2, 4 },
        { "left onto a block trades places", 2, 3, 0, RESULT_OK,
          { { 2, 2, kAmp }, { 2, 3, kCab | Input (2) } }, 2, 2 },
        { "down onto a block trades places", 2, 3, 3, RESULT_OK,
          { { 3, 3, kAmp }, { 2, 3, kReverb | Input (2) } }, 3, 3 },
        { "up off the top is refused", 0, 0, 2, RESULT_REFUSED, { { 0, 0, 0 } }, 0, 0 },
        { "left off the edge is refused", 2, 0, 0, RESULT_REFUSED, { { 2, 0, 0 } }, 2, 0 },
        { "column 3 right: both columns and the next lose their inputs", 2, 3, 5, RESULT_OK,
          { { 2, 4, kAmp }, { 3, 4, kReverb }, { 2, 3, 0 }, { 1, 4, 0 }, { 1, 3, 0 }, { 1, 5, kDelay }, { 2, 2, kCab } }, 2, 4 },
        { "column 13 right is refused", 0, 13, 5, RESULT_REFUSED, { { 0, 13, 0 } }, 0, 13 },
        { "row 2 up: rows 1 and 2 trade and lose every cable", 2, 0, 6, RESULT_OK,
          { { 1, 3, kAmp }, { 1, 2, kCab }, { 2, 3, 0 }, { 2, 4, 0 }, { 1, 4, 0 }, { 3, 3, kReverb } }, 1, 0 },
        { "row 5 down is refused", 5, 0, 7, RESULT_REFUSED, { { 5, 0, 0 } }, 5, 0 },
        { "code 8 is no move", 2, 3, 8, RESULT_REFUSED, { { 2, 3, kAmp | Input (2) } }, 2, 3 },
    };
    for (const auto& c : cases)
    {
        // Rebuilt for each case, so the moves do not add up. Cell moves carry the block ids and
        // leave the input bits in place: moving the amp left gives (2, 2) the bare kAmp, as that
        // cell had no input, while the cab arriving at (2, 3) takes over Input (2) there. Column
        // and row moves drop the inputs concerned instead, since an input bit names a source row
        // in the column before and would point at the wrong block afterwards.
        SetGrid ({ { 2, 2, kCab }, { 2, 3, kAmp | Input (2) }, { 2, 4, Input (2) }, { 1, 4, Input (2) },
                   { 3, 3, kReverb }, { 1, 5, kDelay } });
        ASSERT_EQ (Select (c.row, c.column), RESULT_OK) << c.what;
        EXPECT_EQ (Move (c.code), c.result) << c.what;
        for (const auto& cell : c.after)
            EXPECT_EQ (Word (cell.row, cell.column), cell.word) << c.what << " at " << cell.row << "," << cell.column;
        EXPECT_EQ (emulator.GetState().edit.selectedCell, GridCellIndex ((unsigned) c.selectedRow, (unsigned) c.selectedColumn))
            << c.what;
    }
}

TEST_F (GridEditingOnEmulator, RepeatedRowStepsCarryTheRowAndShiftTheOthersTowardsItsStart)
{
    SetGrid ({ { 1, 0, kAmp }, { 2, 0, kCab }, { 3, 0, kReverb } });
    // Selected just once: the selection follows the row, so the second step carries the same row
    // on. Rows 1 to 3 go from amp, cab, reverb to cab, amp, reverb and then to cab, reverb, amp.
    ASSERT_EQ (Select (1, 0), RESULT_OK);
    EXPECT_EQ (Move (7), RESULT_OK);
    EXPECT_EQ (Move (7), RESULT_OK);
    EXPECT_EQ (Word (3, 0), kAmp);
    EXPECT_EQ (Word (1, 0), kCab);
    EXPECT_EQ (Word (2, 0), kReverb);
}

TEST_F (GridEditingOnEmulator, AnInsertPastTheCpuBudgetIsRefusedWithSeven)
{
    SetGrid ({ { 0, 0, kAmp } });
    // Costs go by effect type; 10 and 11 are the types kAmp and kCab were looked up from.
    const int load = GetVort3EmulatorCpuCost (10);
    ASSERT_GT (load, 0);
    const int cab = GetVort3EmulatorCpuCost (11);
    struct Case { int budget; int result; uint32_t placed; };
    // One unit short of the sum is refused and the exact sum is accepted, so the budget itself may
    // be used up. The refused case comes first because it leaves the cell empty for the second.
    for (const auto& c : { Case { load + cab - 1, RESULT_NO_CPU, 0 }, Case { load + cab, RESULT_OK, kCab } })
    {
        emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.cpuBudget = c.budget; });
        ASSERT_EQ (Select (0, 1), RESULT_OK);
        juce::MidiMessage m;
        codec.BuildInsertBlock (m, (int) kCab);
        EXPECT_EQ (Result (m), c.result) << c.budget;
        EXPECT_EQ (Word (0, 1), c.placed) << c.budget;
    }
    EXPECT_EQ (GetVort3EmulatorCpuLoad (emulator.GetState()), load + cab);
}

TEST (GridEditingCpuBudget, TheDemoPresetsLeaveRoomForAnotherAmp)
{
    // Tests and showcases insert into the demo presets: an amp more must still fit.
    VORT3_EMULATOR_STATE s;
    PlaceVort3EmulatorDemoPresets (s);
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE (s.edit.stored.empty());
    for (const auto& [number, preset] : s.edit.stored)
    {
        // The load is worked out from the edit buffer, so each stored preset has to be copied
        // there first.
        s.edit.current = preset;
        EXPECT_LE (GetVort3EmulatorCpuLoad (s) + GetVort3EmulatorCpuCost (10), s.cpuBudget) << number;
    }
}
