/*
 * Checks the store of the last polled status and block states: whole copies across threads, what a
 * resync and a switch-off leave behind, how block states follow the grid, and when the generation
 * moves. A status holds the grid, and a block on it is found through its cell, so the tests set a
 * status before they store such a block's state. The test records are built from one number each,
 * which makes a mixed or stale copy visible.
 */
#include "device/manager/PolledDeviceState.h"

#include "support/PolledRecords.h"
#include "support/ReadWhileWriting.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
/** A status whose every field carries n, so that a copy mixing two shows. */
PRESET_STATUS StatusOf (int32_t n)
{
    PRESET_STATUS s;
    s.preset = n;
    s.edited = n;
    s.scene = (uint32_t) n;
    // The letter repeats every 26 numbers, so 1 and 27 both give 'B'; the numeric fields still
    // tell them apart. Every character is filled, which leaves no terminating zero.
    for (auto& c : s.name)
        c = (char) ('A' + n % 26);
    for (auto& cell : s.cells)
        cell = (uint32_t) n;
    return s;
}

// Takes the preset number as the reference and holds every other field against it. It fits only
// records from StatusOf that were not changed afterwards.
bool IsWhole (const PRESET_STATUS& s)
{
    bool whole = s.edited == s.preset && s.scene == (uint32_t) s.preset;
    for (const auto c : s.name)
        whole = whole && c == (char) ('A' + s.preset % 26);
    for (const auto cell : s.cells)
        whole = whole && cell == (uint32_t) s.preset;
    return whole;
}
} // namespace

TEST (PolledDeviceState, AJobThreadReadingTheStatusGetsOnePollsRecord)
{
    PolledDeviceState polled;
    // Stored before the two sides start, so the reader finds a record from its first read on.
    polled.SetStatus (StatusOf (1));
    const auto seen = ReadWhileWriting (
        [&] {
            // A read that returns no status counts as whole, since there is no copy that could be
            // mixed.
            PRESET_STATUS copy;
            return ! polled.GetStatus (copy) || IsWhole (copy);
        },
        [&] (int round) { polled.SetStatus (StatusOf (2 + round)); }, 100000);
    // Without this check the next one would also pass if the reader had never run.
    EXPECT_GT (seen.reads, 0);
    EXPECT_EQ (seen.mixed, 0);
}

TEST (PolledDeviceState, AResyncKeepsTheLastRecordButSwitchingOffZeroesEverything)
{
    PolledDeviceState polled;
    auto status = StatusOf (0);
    status.preset = 12;
    status.cells[4] = 58;
    polled.SetStatus (status);
    polled.StoreBlockState (BlockStateOf (58, 3));
    // Block 199 is in no cell of this grid, yet its state is kept and found by its id, even after
    // the status is invalidated.
    polled.StoreBlockState (BlockStateOf (199, 2));

    polled.InvalidateStatus();
    PRESET_STATUS out;
    EXPECT_FALSE (polled.GetStatus (out));
    EXPECT_FALSE (polled.IsPresetEdited());
    EXPECT_EQ (polled.GetStatusRecord().preset, 12) << "the revert step reads the last preset";
    BLOCK_STATE state;
    ASSERT_TRUE (polled.GetCellState (4, state));
    EXPECT_EQ (state.words[4], 3u) << "a resync keeps the block states";
    EXPECT_FALSE (polled.GetBlockState (58, state)) << "but without a status no grid block is found";
    ASSERT_TRUE (polled.GetBlockState (199, state));
    EXPECT_EQ (state.words[4], 2u);

    polled.Forget();
    EXPECT_EQ (polled.GetStatusRecord().preset, 0);
    EXPECT_EQ (polled.GetStatusRecord().cells[4], 0u);
    // Both lookups still succeed after Forget and hand out zeroed records, so a true result does
    // not mean that a state was read from the device.
    ASSERT_TRUE (polled.GetCellState (4, state));
    EXPECT_EQ (state.words[0], 0u);
    ASSERT_TRUE (polled.GetBlockState (199, state));
    EXPECT_EQ (state.words[4], 0u);
}

TEST (PolledDeviceState, NewBlockStatesReplaceAllAndFindTheirCellsInTheNewGrid)
{
    PolledDeviceState polled;
    auto status = StatusOf (0);
    status.cells[1] = 46;
    polled.SetStatus (status);
    polled.StoreBlockState (BlockStateOf (46, 1));

    status.cells[1] = 0;
    status.cells[9] = 46 | (1u << 18); // moved, with a connection bit
    status.cells[2] = 58;
    // The new grid has to be in place first, because ReplaceBlockStates puts each record where the
    // current grid has its block.
    polled.SetStatus (status);
    polled.ReplaceBlockStates ({ BlockStateOf (46, 2), BlockStateOf (77, 3), BlockStateOf (2, 1) });

    BLOCK_STATE state;
    ASSERT_TRUE (polled.GetCellState (1, state));
    EXPECT_EQ (state.words[0], 0u) << "the old cell's record was cleared";
    ASSERT_TRUE (polled.GetCellState (9, state));
    EXPECT_EQ (state.words[4], 2u);
    EXPECT_FALSE (polled.GetBlockState (77, state)) << "a block not in the grid has no record";
    ASSERT_TRUE (polled.GetBlockState (58, state));
    EXPECT_EQ (state.words[0], 0u) << "58 was in no reply: its record stays clear";

    struct Case { int effectId; int channel; };
    // The bit at 0x10000 does not take part in the lookup, so 46 | 0x10000 = 65582 still gives
    // block 46's channel 2. Blocks without a record give 0, the same answer as for a block on
    // channel 0.
    const Case cases[] = { { 46, 2 }, { 46 | 0x10000, 2 }, { 2, 1 }, { 1, 0 }, { 1024, 0 }, { 77, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ (polled.GetParamChannel (c.effectId), c.channel) << c.effectId;
}

// Issue 45: the grid reads every cell on each tick unless the generation says nothing
// changed; a change that left it still would leave a tile showing an old state.
TEST (PolledDeviceState, EveryChangeMovesTheGenerationAndNoRepeatOrQuestionDoes)
{
    PolledDeviceState polled;
    BLOCK_STATE amp;
    amp.words[0] = 3; // the block every cell of status 3 holds
    struct CASE
    {
        const char* what;
        std::function<void()> call;
        bool moves;
    };
    // The cases run in this order on one object and build on each other. "the same block again" is
    // a repeat only because "one block" stored it, and "clear blocks" has something to clear only
    // because the case before put the block back.
    const CASE cases[] = {
        { "status", [&] { polled.SetStatus (StatusOf (3)); }, true },
        // A store of what is already there leaves readers that go by the generation idle.
        { "same status again", [&] { polled.SetStatus (StatusOf (3)); }, false },
        { "another preset number", [&] { auto other = StatusOf (3); other.preset = 9; polled.SetStatus (other); }, true },
        { "one block", [&] { polled.StoreBlockState (amp); }, true },
        { "the same block again", [&] { polled.StoreBlockState (amp); }, false },
        { "all blocks, the same", [&] { polled.ReplaceBlockStates ({ amp }); }, false },
        { "all blocks, one gone", [&] { polled.ReplaceBlockStates ({}); }, true },
        { "all blocks, one back", [&] { polled.ReplaceBlockStates ({ amp }); }, true },
        { "clear blocks", [&] { polled.ClearBlockStates(); }, true },
        { "resync", [&] { polled.InvalidateStatus(); }, true },
        { "switch off", [&] { polled.Forget(); }, true },
        { "questions", [&] {
              // These run after Forget, so they also cover questions asked without a valid status.
              PRESET_STATUS s;
              BLOCK_STATE b;
              uint32_t channel = 0;
              juce::Array<int32_t> words;
              polled.GetStatus (s);
              polled.GetCellState (0, b);
              polled.GetBlockState (58, b);
              polled.GetBlockChannel (58, channel);
              polled.GetGridBlocks (words);
              polled.FindGridCell (58);
          }, false },
    };
    for (const auto& c : cases)
    {
        // Only a difference counts; by how much the generation moves is left open.
        const auto before = polled.GetGeneration();
        c.call();
        EXPECT_EQ (polled.GetGeneration() != before, c.moves) << c.what;
    }
}
