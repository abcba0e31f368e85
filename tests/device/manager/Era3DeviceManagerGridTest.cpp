/*
 * Checks how the device manager answers questions about the grid, preset names and clipboards
 * without any device traffic. The tests put a preset status, polled block states or finished job
 * results straight into the manager, then read them back through its getters. Many results depend
 * on whether a status exists yet, so several tests ask once before the first Place or EditStatus
 * and again after it. Outputs are often filled with a marker value first, to tell an untouched
 * output from one that was written.
 */
#include "device/family/BlockIds.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr uint16_t kCompressor1 = 46, kCompressor2 = 47, kCompressor3 = 48;
constexpr int kCompressorType = 7;

// Cells are numbered down the columns, six rows to each: row 1, column 1 is 1 + 6 = 7, and row 5,
// column 13 is 83, the last of the 84 cells.
int Cell (int row, int column) { return row + 6 * column; }

/** A finished job thread whose outcome the test sets. */
class FinishedJob final : public DeviceManagerThread
{
public:
    // The thread is never started; the tests fill its job data by hand and pass it to the manager
    // as if it had run.
    FinishedJob() : DeviceManagerThread ({}, {}) {}
    void Fail() { m_jobData.jobFailed = true; }
    void AddEntry (int type, uint16_t source)
    {
        auto* e = m_jobData.blockEntries.add (new BlockLibraryEntry (type));
        e->SetSourceEffectId (source);
    }
};

struct Grid : ::testing::Test
{
    static DEVICE_MANAGER_SERVICES Services (ScriptedTransport& t, Vort3EffectManager& e)
    {
        auto s = TestDeviceManager::Services (&t);
        s.effectManager = &e;
        return s;
    }

    // A cell's word has the block id in its low 16 bits and, from bit 16 up, one bit for each row
    // of the previous column that feeds it.
    void Place (int cell, uint32_t word)
    {
        dm.EditStatus ([=] (PRESET_STATUS& s) { s.cells[cell] = word; });
    }

    Vort3EffectManager effects;
    ScriptedTransport transport;
    TestDeviceManager dm { Services (transport, effects) };
};
} // namespace

TEST_F (Grid, CellStatesExistForEveryCellAndNoOther)
{
    // The 9 has to turn into 0 below, which shows that a valid cell without a stored state is
    // answered with zeros, not left alone.
    BLOCK_STATE out;
    out.words[3] = 9;
    EXPECT_FALSE (dm.GetCellState (84, out));
    EXPECT_FALSE (dm.GetCellState (-1, out));
    ASSERT_TRUE (dm.GetCellState (83, out));
    EXPECT_EQ (out.words[3], 0u);
}

TEST_F (Grid, BlockStatesAndChannelsComeFromTheCellHoldingTheBlock)
{
    BLOCK_STATE out;
    out.words[0] = 5;
    ASSERT_TRUE (dm.GetBlockState (0, out));
    EXPECT_EQ (out.words[0], 0u);

    uint32_t channel = 7;
    // Even 1024, which needs no cell once a status exists, is refused here.
    EXPECT_FALSE (dm.GetBlockChannel (1024, channel)); // no status yet

    Place (10, kCompressor1);
    dm.m_polledState.StoreBlockState (BlockStateOf (kCompressor1, 3));
    // Block 2 gets a state but no cell; its channel is still found in the cases below.
    dm.m_polledState.StoreBlockState (BlockStateOf (2, 2));
    EXPECT_FALSE (dm.GetBlockState (kCompressor2, out));
    ASSERT_TRUE (dm.GetBlockState (kCompressor1, out));
    EXPECT_EQ (out.words[4], 3u);

    struct Case { int blockId; bool ok; uint32_t channel; };
    // 1024 and 1 have no stored state and give channel 0, while 2 and the placed compressor give
    // their stored 2 and 3. The second compressor is in no cell, so the call fails and leaves the
    // 99 in place.
    const Case cases[] = { { 1024, true, 0 }, { 1, true, 0 }, { 2, true, 2 }, { kCompressor1, true, 3 },
                           { kCompressor2, false, 99 } };
    for (const auto& c : cases)
    {
        channel = 99;
        EXPECT_EQ (dm.GetBlockChannel (c.blockId, channel), c.ok) << c.blockId;
        EXPECT_EQ (channel, c.channel) << c.blockId;
    }
    EXPECT_EQ (dm.FindGridCell (kCompressor1), 10);
    EXPECT_EQ (dm.FindGridCell (kCompressor2), -1);
}

TEST_F (Grid, TheFirstFreeInstanceSkipsPlacedAndMissingBlocks)
{
    for (auto id : { kCompressor1, kCompressor2, kCompressor3 })
        dm.m_blockAvailable[id] = true;
    uint16_t id = 0;
    ASSERT_TRUE (dm.FindFreeInstance (kCompressorType, id)); // no status: nothing counts as used
    EXPECT_EQ (id, kCompressor1);

    Place (0, kCompressor1);
    // The extra bit is a cable from row 0; the block must count as placed all the same, so the id
    // has to be separated from the cable bits.
    Place (7, kCompressor2 | (1u << 16));
    ASSERT_TRUE (dm.FindFreeInstance (kCompressorType, id));
    EXPECT_EQ (id, kCompressor3);
    ASSERT_TRUE (dm.FindInstanceForCell (kCompressorType, id, 20));
    EXPECT_EQ (id, kCompressor3);

    // Two instances are placed and the third is now unavailable, so nothing is left to offer.
    dm.m_blockAvailable[kCompressor3] = false;
    EXPECT_FALSE (dm.FindFreeInstance (kCompressorType, id));
}

TEST_F (Grid, CablesFollowTheInputBitsOfTheNextColumn)
{
    // (row 2, col 0) feeds (row 1, col 1) and (row 4, col 1); (row 3, col 12) feeds (row 0, col 13).
    Place (Cell (2, 0), 100);
    Place (Cell (1, 1), 101 | (1u << (16 + 2)));
    // Two input bits, for rows 2 and 5. Row 5 of column 0 holds no block, yet it is listed as an
    // input because the bits alone decide.
    Place (Cell (4, 1), 102 | (1u << (16 + 2)) | (1u << (16 + 5)));
    Place (Cell (0, 13), 103 | (1u << (16 + 3)));

    struct Case { int cell; std::vector<int> inputs, outputs; bool any; };
    const Case cases[] = {
        { Cell (2, 0), {}, { Cell (1, 1), Cell (4, 1) }, true },
        { Cell (4, 1), { Cell (2, 0), Cell (5, 0) }, {}, true },
        { Cell (0, 13), { Cell (3, 12) }, {}, true },
        { Cell (3, 3), {}, {}, false },
        { 84, {}, {}, false },
    };
    // Cell (3, 3) is empty and unconnected, and 84 is one past the grid; both report no cables and
    // leave the lists empty.
    for (const auto& c : cases)
    {
        juce::Array<int> inputs, outputs;
        EXPECT_EQ (dm.GetCellCables (c.cell, inputs, outputs), c.any) << c.cell;
        EXPECT_EQ (std::vector<int> (inputs.begin(), inputs.end()), c.inputs) << c.cell;
        EXPECT_EQ (std::vector<int> (outputs.begin(), outputs.end()), c.outputs) << c.cell;
    }
}

TEST_F (Grid, GridWordsAreCopiedOnlyWithAStatus)
{
    // Two words that must survive the first call, since without a status the array is not even
    // cleared.
    juce::Array<int32_t> words { 1, 2 };
    dm.GetGridBlocks (words);
    EXPECT_EQ (words.size(), 2);
    Place (5, 46 | (1u << 17));
    dm.GetGridBlocks (words);
    ASSERT_EQ (words.size(), 84);
    EXPECT_EQ (words[5], (int32_t) (46 | (1u << 17)));
}

TEST_F (Grid, PresetNamesShowEmptyOnesAndTheLiveName)
{
    // The trailing space in "Clean " is trimmed, and a name made of blanks is shown as <EMPTY>.
    for (const char* name : { "Clean ", "  ", "Lead" })
        effects.AppendValueString (1, 0xFFFF, name);
    juce::StringArray names;
    dm.GetPresetNames (names, true);
    EXPECT_EQ (names, juce::StringArray ({ "Clean", "<EMPTY>", "Lead" }));

    // The live name replaces the entry at the status's preset index, here 2, and only when the
    // second argument is true; the stored "Lead" stays as it was.
    dm.EditStatus ([] (PRESET_STATUS& s) {
        s.preset = 2;
        s.edited = 1;
        std::strcpy (s.name, "Lead edited");
    });
    dm.GetPresetNames (names, true);
    EXPECT_EQ (names[2], "Lead edited");
    dm.GetPresetNames (names, false);
    EXPECT_EQ (names[2], "Lead");
    // The single byte e8 is read as the character U+00E8, which takes the two bytes c3 a8 in
    // UTF-8.
    dm.EditStatus ([] (PRESET_STATUS& s) { std::strcpy (s.name, "Cr\xe8me"); }); // Latin-1, as the device sends it (issue 46)
    dm.GetPresetNames (names, true);
    EXPECT_EQ (names[2], juce::String (juce::CharPointer_UTF8 ("Cr\xc3\xa8me")));

    dm.SetPresetNameInList (1, "Rhythm");
    dm.SetPresetNameInList (3, "Beyond");
    juce::String name;
    dm.GetPresetName (1, name);
    EXPECT_EQ (name, "Rhythm");
    dm.ClearPresetNameList();
    dm.GetPresetNames (names, false);
    EXPECT_TRUE (names.isEmpty());
}

TEST_F (Grid, ChannelClipboardNameGivesBlockAndChannelLetter)
{
    juce::String name = "x";
    dm.Content().GetChannelClipboardName (name);
    EXPECT_TRUE (name.isEmpty());
    EXPECT_FALSE (dm.Content().GetChannelClipboardType() != 0);

    BlockLibraryEntry clip (kCompressorType);
    clip.SetSourceEffectId (kCompressor1);
    // Channels count from 0, so 1 becomes the letter B in the name.
    clip.SetChannelState (true, 1);
    dm.Content().Clipboards().SetChannelClipboard (clip);
    juce::String block;
    GetBlockName (kCompressor1, block);
    dm.Content().GetChannelClipboardName (name);
    EXPECT_EQ (name, block + "-B");
    EXPECT_EQ (dm.Content().GetChannelClipboardType(), kCompressorType);
}

TEST_F (Grid, CopyStepsFillTheClipboards)
{
    FinishedJob job;
    job.AddEntry (kCompressorType, kCompressor1);
    job.AddEntry (9, 60);
    PresetStateMachine op;
    op.m_channel = 2;

    // `op` supplies what the job does not carry: its m_channel of 2 ends up in the channel
    // clipboard at step 58.
    dm.TakeJobResults (55, op, job);
    dm.TakeJobResults (55, op, job); // a second read replaces the first
    juce::OwnedArray<BlockLibraryEntry> entries;
    dm.Content().GetLibraryEntries (entries);
    ASSERT_EQ (entries.size(), 2);
    EXPECT_EQ (entries[1]->GetSourceEffectId(), 60);

    dm.TakeJobResults (56, op, job);
    // The job has entries of types 7 and 9; the block clipboard takes the first.
    EXPECT_EQ (dm.Content().GetBlockClipboardType(), kCompressorType);
    dm.TakeJobResults (58, op, job);
    BlockLibraryEntry clip (0);
    dm.Content().Clipboards().GetChannelClipboard (clip);
    int32_t channel = 0;
    EXPECT_TRUE (clip.GetChannelState (channel));
    EXPECT_EQ (channel, 2);
}

TEST_F (Grid, APasteJobThatFailedFailsItsOperation)
{
    FinishedJob job;
    dm.GiveJobInputs (57, dm.m_opBlockPaste, job);
    EXPECT_EQ (job.GetNumBlockEntries(), 1); // the paste source

    // The operation has to be queued to be active, or the check after the successful result would
    // prove nothing: success leaves it running, and only the failed job ends it.
    dm.QueueOperation (&dm.m_opBlockPaste);
    dm.TakeJobResults (57, dm.m_opBlockPaste, job);
    EXPECT_TRUE (dm.m_opBlockPaste.IsActive());
    job.Fail();
    dm.TakeJobResults (57, dm.m_opBlockPaste, job);
    EXPECT_FALSE (dm.m_opBlockPaste.IsActive());
    EXPECT_EQ (dm.m_opBlockPaste.GetResult(), OPERATION_FAILED);
}
