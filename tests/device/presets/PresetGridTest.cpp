/*
 * Exercises the preset grid, a list of cells that each hold an effect id and connection bits, with
 * a separate list of extra ids beside them. An id of 0 marks an empty cell. The tests cover
 * searching, moving, iterating, copying and the two output forms, a checksummed binary block and a
 * JSON fragment. Operations that fail are expected to leave the grid unchanged.
 */
#include "device/presets/PresetGrid.h"

#include <gtest/gtest.h>

namespace
{
// SetCells needs two lists of equal length, so the connections are passed as zeros. The grid ends
// up with as many cells as there are ids.
void Fill (PresetGrid& grid, std::vector<int16_t> ids)
{
    grid.SetCells (ids, std::vector<int16_t> (ids.size(), 0));
}
} // namespace

TEST (PresetGrid, FindUnusedIdSkipsCellsAndTheGivenList)
{
    PresetGrid grid;
    grid.Resize (84);
    grid.SetCellEffectId (0, 1024);
    grid.SetCellEffectId (7, 1025);
    const juce::Array<uint16_t> taken { 1026 };
    // The search covers 64 ids from 1024 on. Cells hold 1024 and 1025 and the list holds 1026,
    // which leaves 1027.
    EXPECT_EQ (grid.FindUnusedId (64, 1024, &taken), 1027);
    EXPECT_EQ (grid.FindUnusedId (0, 1024), -1);

    // Cells 0 to 63 now use up the whole range 1024 to 1087, so no id is left, and cell 64 is the
    // first empty one.
    for (int i = 0; i < 64; ++i)
        grid.SetCellEffectId (i, (int16_t) (1024 + i));
    EXPECT_EQ (grid.FindUnusedId (64, 1024), -1);
    EXPECT_EQ (grid.FindEmptyCell(), 64);
}

TEST (PresetGrid, FullGridHasNoEmptyCell)
{
    PresetGrid grid;
    Fill (grid, std::vector<int16_t> (84, 37));
    EXPECT_EQ (grid.FindEmptyCell(), -1);
}

TEST (PresetGrid, MoveCellLeavesTheOldConnectionBits)
{
    PresetGrid grid;
    grid.Resize (84);
    grid.SetCellEffectId (3, 46);
    grid.SetCellConnection (3, 5);
    // The target comes first: cell 3 moves to cell 10. The connection bits are copied, but only
    // the id is cleared at the old place.
    ASSERT_TRUE (grid.MoveCell (10, 3));
    EXPECT_EQ (grid.GetCellEffectId (10), 46);
    EXPECT_EQ (grid.GetCellConnection (10), 5);
    EXPECT_EQ (grid.GetCellEffectId (3), 0);
    EXPECT_EQ (grid.GetCellConnection (3), 5);
    // 84 is one past the last cell of an 84-cell grid.
    EXPECT_FALSE (grid.MoveCell (84, 3));
}

TEST (PresetGrid, IteratorSkipsEmptyCellsAndTheExcludedRange)
{
    PresetGrid grid;
    // 1024 and 1087 are the first and last ids of the excluded range, so an error of one at either
    // end would show in the walks below.
    Fill (grid, { 0, 1024, 37, 0, 1087, 46 });
    grid.AddExtraId (58);
    // Adding an extra id a second time has no effect.
    grid.AddExtraId (58);
    EXPECT_EQ (grid.GetNumExtraIds(), 1);

    auto walk = [&] (bool skip, bool cellsOnly)
    {
        PresetGridIterator it (grid);
        it.SetExcludedRange (64, 1024);
        it.SetCellsOnly (cellsOnly);
        std::vector<int> ids;
        int16_t id = 0;
        while (it.Next (skip, id))
            ids.push_back (id);
        return ids;
    };
    EXPECT_EQ (walk (true, true), (std::vector<int> { 37, 46 }));
    EXPECT_EQ (walk (false, true), (std::vector<int> { 1024, 37, 1087, 46 }));
    EXPECT_EQ (walk (true, false), (std::vector<int> { 37, 46, 58 }));
    // The count includes the extra id: 37, 46 and 58. With a range of length 0 nothing is
    // excluded, and 1024 and 1087 bring it to 5.
    EXPECT_EQ (CountGridBlocks (grid, 64, 1024), 3);
    EXPECT_EQ (CountGridBlocks (grid, 0, 1024), 5);

    PresetGridIterator detached;
    int16_t id = 0;
    EXPECT_FALSE (detached.Next (false, id));
}

TEST (PresetGrid, StoredBlockRoundTripsAndRejectsAnyChangedByte)
{
    PresetGrid grid;
    Fill (grid, { 0, 1024, -3, 37 });
    grid.SetCellConnection (2, 0x7FFF);
    grid.AddExtraId (9);
    juce::MemoryBlock block;
    grid.WriteToBlock (block);
    // The block has 4 bytes for the cell count, 4 for each of the 4 cells and 1 for the checksum,
    // 21 in all. Extra ids are not stored, so they are absent after reading.
    ASSERT_EQ (block.getSize(), 4u + 4 * 4 + 1);

    PresetGrid back;
    ASSERT_TRUE (back.ReadFromBlock (block));
    ASSERT_EQ (back.GetNumCells(), 4);
    EXPECT_EQ (back.GetCellEffectId (2), -3);
    EXPECT_EQ (back.GetCellConnection (2), 0x7FFF);
    EXPECT_EQ (back.GetNumExtraIds(), 0);

    for (size_t i = 0; i < block.getSize(); ++i)
    {
        auto damaged = block;
        // One flipped bit is tried at each position, including the count and the checksum itself.
        // At byte 0 the count of 4 turns into 0, which must be refused as well.
        damaged[i] = (char) (damaged[i] ^ 0x04);
        EXPECT_FALSE (back.ReadFromBlock (damaged)) << i;
    }
    EXPECT_EQ (back.GetNumCells(), 4); // unchanged by the failed reads
    EXPECT_FALSE (back.ReadFromBlock (juce::MemoryBlock()));
}

// issue 13: a stored grid is outside input; its cell count must not drive the allocation.
TEST (PresetGrid, HugeStoredCountIsBoundedByTheData)
{
    // The count reads as 0x7FFFFFFF in little-endian order, but only one cell follows, with id 37
    // and connection 2.
    const uint8_t raw[] = { 0xFF, 0xFF, 0xFF, 0x7F, 37, 0, 2, 0 };
    juce::MemoryBlock block (raw, sizeof (raw));
    uint8_t x = 0;
    // The checksum is the XOR of all the bytes before it, cut to 7 bits, here 0x27. It has to
    // match, or the block would be refused before its count mattered.
    for (auto b : raw)
        x ^= b;
    x &= 0x7F;
    block.append (&x, 1);
    PresetGrid grid;
    ASSERT_TRUE (grid.ReadFromBlock (block));
    EXPECT_LE (grid.GetNumCells(), 2);
    EXPECT_EQ (grid.GetCellEffectId (0), 37);
    EXPECT_EQ (grid.GetCellConnection (0), 2);
}

TEST (PresetGrid, JsonListsOnlyCellsInUse)
{
    PresetGrid grid;
    grid.Resize (84);
    juce::String json = "old";
    grid.WriteJson (json);
    // WriteJson replaces what the string held before.
    EXPECT_EQ (json, "\"grid\":[]");

    grid.SetCellEffectId (15, 37);
    grid.SetCellConnection (15, 2);
    grid.WriteJson (json);
    EXPECT_EQ (json, "\"grid\":[{\"index\":15,\"effectId\":37,\"connection\":2}]");

    // Connection bits alone put a cell in use, so cell 20 is listed although its id is 0.
    grid.SetCellConnection (20, -1);
    grid.WriteJson (json);
    EXPECT_EQ (json, "\"grid\":[{\"index\":15,\"effectId\":37,\"connection\":2},"
                     "{\"index\":20,\"effectId\":0,\"connection\":-1}]");
    // The output is one object member without braces, so they are added before parsing.
    auto parsed = juce::JSON::parse ("{" + json + "}");
    EXPECT_EQ (parsed["grid"].size(), 2);
}

TEST (PresetGrid, SetCellsWithUnequalListsChangesNothing)
{
    PresetGrid grid;
    Fill (grid, { 1, 2 });
    EXPECT_FALSE (grid.SetCells (std::vector<int16_t> (84, 0), std::vector<int16_t> (83, 0)));
    EXPECT_EQ (grid.GetNumCells(), 2);

    PresetGrid copy;
    copy.AddExtraId (5);
    grid.AddExtraId (5);
    grid.AddExtraId (6);
    copy.CopyFrom (grid);
    EXPECT_EQ (copy.GetNumCells(), 2);
    // Both grids hold extra id 5, and it appears only once after the copy.
    EXPECT_EQ (copy.GetNumExtraIds(), 2);
}
