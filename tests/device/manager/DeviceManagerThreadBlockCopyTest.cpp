/*
 * Runs copy and paste jobs on a real job thread against an emulated device, then checks both what
 * the thread sent and what the device holds. The fixture gives the emulator two compressors with
 * different images and a shunt. A copy job yields a library entry, a paste job sends that entry to
 * another block, and the emulator's record of received messages shows which requests went out.
 * That record is cleared before each paste, so counts taken afterwards belong to that paste alone.
 * Two further tests build block-data images in memory and need no job.
 */
#include "device/emulator/Vort3EmulatorBlockAnswers.h"
#include "device/family/BlockIds.h"
#include "support/JobRequests.h"

#include <gtest/gtest.h>

namespace
{
// Two blocks of one effect type, so an image copied from the first fits the second.
constexpr int kCompressor1 = 46, kCompressor2 = 47;
// An image is 4 * 37 = 148 values, channel after channel: channel c starts at index c * 37, so
// channel 1 is 37 to 73 and channel 3 is 111 to 147.
constexpr int kChannels = 4, kParams = 37; // the Compressor's
constexpr int kModParam = 3;

// Gives a ramp that depends on the seed: seed 1 starts 1000, 1017, 1034 and seed 2 starts 2000,
// 2017. Source and target therefore differ by 1000 at each index, and a value copied to the wrong
// place shows. The mask keeps the values within 16 bits.
std::vector<int32_t> Pattern (int size, int seed)
{
    std::vector<int32_t> values ((size_t) size);
    for (int i = 0; i < size; ++i)
        values[(size_t) i] = (seed * 1000 + i * 17) & 0xFFFF;
    return values;
}

// Takes the first id listed for effect type 3, or 0 when the list is empty.
int FirstModifierId()
{
    juce::Array<uint16_t> ids;
    GetEffectIdsOfType (3, ids);
    return ids.isEmpty() ? 0 : ids[0];
}

struct BlockCopy : ::testing::Test
{
    BlockCopy()
    {
        // The members source and target are declared further down but are already built when this
        // body runs. The shunt lies between the compressors so that a copy of the whole grid has
        // something to pass over.
        r.rig.emulator.WithState ([this] (VORT3_EMULATOR_STATE& s) {
            s.edit.current.cells[0] = kCompressor1;
            s.edit.current.cells[5] = kCompressor2;
            s.edit.current.cells[2] = 1024; // a shunt
            s.blockData.images[kCompressor1] = source;
            s.blockData.images[kCompressor2] = target;
        });
    }

    /** Copies the block (kind 13) and gives the first entry. */
    std::unique_ptr<BlockLibraryEntry> Copy (int blockId)
    {
        // The entry starts with effect type 0, which is what a test sees when the job copied
        // nothing.
        auto thread = r.MakeThread();
        EXPECT_TRUE (RunWithMessageLoop (*thread, DM_JOB_COPY_BLOCKS, blockId));
        auto entry = std::make_unique<BlockLibraryEntry> (0);
        thread->GetFirstBlockEntry (*entry);
        return entry;
    }

    /** Runs a paste job with the entry; its failure flag. */
    bool Paste (DM_JOB kind, const DM_JOB_ARGUMENT& argument, const BlockLibraryEntry* entry)
    {
        // A null entry is allowed here, and one test pastes it on purpose. The records are cleared
        // after the set-up and before the run.
        auto thread = r.MakeThread();
        thread->SetPasteEntry (entry);
        r.rig.emulator.ClearRecords();
        EXPECT_TRUE (RunWithMessageLoop (*thread, kind, argument));
        return thread->HasJobFailed();
    }

    /** Image reads get three replies that do not add up: a header announcing more
        values than the data message carries. */
    void BreakImageReads()
    {
        // The header promises 10 values and the data message brings 2. It names kCompressor2
        // whichever block was asked for, and the handler stays in place for the rest of the test.
        r.rig.emulator.SetHandler (0x1F, [] (const juce::MidiMessage&, VORT3_EMULATOR_STATE&) {
            juce::MidiMessage header, chunk, end;
            const int32_t values[2] = { 1, 2 };
            BuildBlockDataHeader (header, 0x10, kCompressor2, 10);
            BuildBlockDataChunk (chunk, 0x10, values, 2, 2);
            BuildBlockDataEnd (end, 0x10);
            return juce::Array<juce::MidiMessage> { header, chunk, end };
        });
    }

    std::vector<int32_t> Image (int blockId) const { return GetVort3EmulatorBlockImage (r.rig.emulator.GetState(), blockId); }

    // Counts the recorded messages with this function number, which is raw byte 5: F0, three id
    // bytes and the model byte come before it. The size test keeps shorter messages from being
    // read past their end.
    int Sent (int function) const
    {
        int n = 0;
        for (const auto& m : r.rig.emulator.GetReceived())
            n += m.getRawDataSize() > 5 && m.getRawData()[5] == function ? 1 : 0;
        return n;
    }

    JobThreadRig r;
    const std::vector<int32_t> source = Pattern (kChannels * kParams, 1);
    const std::vector<int32_t> target = Pattern (kChannels * kParams, 2);
};
} // namespace

// A data message takes at most 256 values, so 600 splits into 256 + 256 + 88. With 0 values there
// is no data message, yet the header and the end are still written, hence the chunk count plus 2
// below.
TEST (BlockDataImage, SixHundredValuesGoAsHeaderThreeDataMessagesAndEnd)
{
    struct Case { int values; std::vector<int> chunks; };
    const Case cases[] = { { 600, { 256, 256, 88 } }, { 256, { 256 } }, { 0, {} } };
    for (const auto& c : cases)
    {
        juce::MemoryBlock image;
        BuildBlockDataImage (0x10, 46, Pattern (c.values, 3), image);
        std::vector<int> functions, chunks;
        const auto* bytes = static_cast<const uint8_t*> (image.getData());
        // Cuts the image into messages at each F7. Data bytes in a SysEx message stay below 0x80,
        // so F7 can only be an end. The length i + 1 - start includes it.
        for (size_t start = 0, i = 0; i < image.getSize(); ++i)
            if (bytes[i] == 0xF7)
            {
                const juce::MidiMessage m (bytes + start, (int) (i + 1 - start));
                functions.push_back (bytes[start + 5]);
                std::vector<int32_t> values;
                if (bytes[start + 5] == FUNC_BLOCK_DATA_CHUNK && ReadBlockDataChunk (m, values))
                    chunks.push_back ((int) values.size());
                start = i + 1;
            }
        EXPECT_EQ (chunks, c.chunks) << c.values;
        // Stops the test here on a mismatch, since front and back need a list that is not empty.
        ASSERT_EQ (functions.size(), c.chunks.size() + 2);
        EXPECT_EQ (functions.front(), FUNC_BLOCK_DATA_HEADER);
        EXPECT_EQ (functions.back(), FUNC_BLOCK_DATA_END);
        BLOCK_DATA parsed;
        ASSERT_TRUE (ParseBlockDataMessages (image, parsed));
        EXPECT_EQ (parsed.values, Pattern (c.values, 3));
    }
}

// The block id is read back from the header, so moving an image to another block must leave its
// values alone.
TEST (BlockDataImage, RetargetingRewritesTheHeaderOnly)
{
    juce::MemoryBlock image;
    BuildBlockDataImage (0x10, 46, Pattern (10, 1), image);
    ASSERT_TRUE (RetargetBlockData (49, image));
    BLOCK_DATA parsed;
    ASSERT_TRUE (ParseBlockDataMessages (image, parsed));
    EXPECT_EQ (parsed.blockId, 49);
    EXPECT_EQ (parsed.values, Pattern (10, 1));

    // One complete message that is no block-data image. The length is given because the bytes
    // include zeros, which would end a C string.
    juce::MemoryBlock notAnImage ("\xF0\x00\x01\x74\x10\x75\x00\xF7", 8);
    const auto before = notAnImage;
    EXPECT_FALSE (RetargetBlockData (49, notAnImage));
    EXPECT_EQ (notAnImage, before);

    // A damaged image whose first message ends after one data byte (issue 46).
    juce::MemoryBlock damaged (image.getData(), 16);
    // The first message is now just 00 F7, too short to have a function byte at index 5. A refused
    // image must come back unchanged.
    damaged[0] = 0x00;
    damaged[1] = (char) 0xF7;
    const auto damagedBefore = damaged;
    EXPECT_FALSE (RetargetBlockData (49, damaged));
    EXPECT_EQ (damaged, damagedBefore);
}

TEST_F (BlockCopy, CopyingAShuntLeavesAnEmptyEntry)
{
    const auto entry = Copy (1024);
    EXPECT_EQ (entry->GetEffectType(), 0);
    EXPECT_EQ (entry->GetSourceEffectId(), 0);
    EXPECT_EQ (entry->GetNumBlockData(), 0);
}

// Argument 0 asks for all blocks. Cells 0 and 5 give the compressors, the shunt in cell 2 gives no
// entry, and blocks 2 and 201 follow although the fixture puts neither in a cell.
TEST_F (BlockCopy, CopyingEveryBlockGoesInCellOrderThenControllersAndPerformance)
{
    auto thread = r.MakeThread();
    ASSERT_TRUE (RunWithMessageLoop (*thread, DM_JOB_COPY_BLOCKS, 0));
    juce::OwnedArray<BlockLibraryEntry> entries;
    thread->AppendBlockEntries (entries);
    std::vector<int> sources;
    for (const auto* e : entries)
        sources.push_back (e->GetSourceEffectId());
    EXPECT_EQ (sources, (std::vector<int> { kCompressor1, kCompressor2, 2, 201 }));
}

TEST_F (BlockCopy, CopyThenPasteReproducesTheBlockAndItsModifier)
{
    const int modifier = FirstModifierId();
    auto modifierValues = Pattern (20, 5);
    // Value 8 of a modifier's image names the block it acts on, so the paste has to change it from
    // 46 to 47.
    modifierValues[8] = kCompressor1;
    r.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) {
        s.blockData.modifiers[{ kCompressor1, kModParam }] = modifier;
        s.blockData.images[modifier] = modifierValues;
    });
    PARAM_DEFINITION takesModifier;
    takesModifier.paramId = kModParam;
    takesModifier.flags = 1;
    r.catalogue.StoreParamDefinition (kCompressor1, takesModifier);

    const auto entry = Copy (kCompressor1);
    EXPECT_EQ (entry->GetEffectType(), GetEffectType (kCompressor1));
    ASSERT_EQ (entry->GetNumRecords(), 1);
    EXPECT_EQ (entry->GetRecord (0)->id, kModParam);

    EXPECT_FALSE (Paste (DM_JOB_PASTE_BLOCKS, kCompressor2, entry.get()));
    EXPECT_EQ (Image (kCompressor2), source);
    const auto state = r.rig.emulator.GetState();
    const auto attached = state.blockData.modifiers.find ({ kCompressor2, kModParam });
    ASSERT_NE (attached, state.blockData.modifiers.end());
    // The paste attaches a modifier of its own. Reusing the first one would take it away from the
    // source block, so the original image is checked as well.
    EXPECT_NE (attached->second, modifier);
    auto expected = modifierValues;
    expected[8] = kCompressor2;
    EXPECT_EQ (Image (attached->second), expected);
    EXPECT_EQ (Image (modifier), modifierValues);
    EXPECT_EQ (r.Received (57).size(), 1u);
    EXPECT_EQ (r.Received (58).size(), 1u);
}

// Issue 46: the jobs framed their block-data messages with the process-wide model
// byte, which the message thread may have put to another model in the meantime.
TEST_F (BlockCopy, JobsFrameTheirMessagesForTheDeviceTheyWereStartedFor)
{
    r.rig.emulator.ClearRecords();
    const auto entry = Copy (kCompressor1);
    // Taken before the paste, which clears the records.
    const auto copied = r.rig.emulator.GetReceived();
    entry->SetChannelState (true, 1);
    const bool failed = Paste (DM_JOB_PASTE_CHANNEL, BLOCK_CHANNEL_ARGS { kCompressor2, 3 }, entry.get());
    const auto pasted = r.rig.emulator.GetReceived();

    EXPECT_FALSE (failed);
    auto expected = target;
    // Source indices 37 to 73 land on 111 to 147; the other three channels keep the target's
    // values.
    for (int i = 0; i < kParams; ++i)
        expected[(size_t) (3 * kParams + i)] = source[(size_t) (kParams + i)];
    EXPECT_EQ (Image (kCompressor2), expected);
    // Makes sure block data was sent at all, or the loop over the model bytes would prove less
    // than it claims.
    ASSERT_GT (Sent (FUNC_BLOCK_DATA_HEADER), 0);
    for (const auto* received : { &copied, &pasted })
        for (const auto& m : *received)
            EXPECT_EQ (m.getRawData()[4], 0x10) << std::hex << (int) m.getRawData()[5];
    EXPECT_EQ (r.rig.emulator.GetNumDropped(), 0);
}

TEST_F (BlockCopy, PastingOneChannelWritesOnlyThatChannel)
{
    const auto entry = Copy (kCompressor1);
    entry->SetChannelState (true, 1);
    EXPECT_FALSE (Paste (DM_JOB_PASTE_CHANNEL, BLOCK_CHANNEL_ARGS { kCompressor2, 3 }, entry.get()));

    auto expected = target;
    for (int i = 0; i < kParams; ++i)
        expected[(size_t) (3 * kParams + i)] = source[(size_t) (kParams + i)];
    EXPECT_EQ (Image (kCompressor2), expected);
}

TEST_F (BlockCopy, CopyingAChannelToAllFillsEveryChannel)
{
    auto thread = r.MakeThread();
    ASSERT_TRUE (RunWithMessageLoop (*thread, DM_JOB_COPY_CHANNEL_TO_ALL, BLOCK_CHANNEL_ARGS { kCompressor1, 1 }));
    std::vector<int32_t> expected;
    // Channel 1 four times over, including channel 1 itself.
    for (int c = 0; c < kChannels; ++c)
        expected.insert (expected.end(), source.begin() + kParams, source.begin() + 2 * kParams);
    EXPECT_EQ (Image (kCompressor1), expected);
}

// Issue 8: an entry without its settings pastes nothing and the paste is a failure.
TEST_F (BlockCopy, PastingAnEntryWithoutDataFailsAndSendsNoImage)
{
    // This entry has the right effect type, so only its lack of data can make the paste fail.
    BlockLibraryEntry empty (GetEffectType (kCompressor1));
    EXPECT_TRUE (Paste (DM_JOB_PASTE_BLOCKS, kCompressor2, &empty));
    EXPECT_EQ (Sent (FUNC_BLOCK_DATA_HEADER), 0);
    EXPECT_TRUE (Paste (DM_JOB_PASTE_BLOCKS, kCompressor2, nullptr));
    EXPECT_TRUE (Paste (DM_JOB_PASTE_CHANNEL, BLOCK_CHANNEL_ARGS { kCompressor2, 0 }, &empty));
    EXPECT_EQ (Sent (FUNC_BLOCK_DATA_HEADER), 0);
    EXPECT_EQ (Image (kCompressor2), target);
}

// Issue 8: when a read behind a channel paste fails, no made-up image goes out.
TEST_F (BlockCopy, AChannelPasteWhoseReadsFailSendsNoImage)
{
    // The copy comes first because it needs whole image replies.
    const auto entry = Copy (kCompressor1);
    entry->SetChannelState (true, 1);
    BreakImageReads();
    EXPECT_TRUE (Paste (DM_JOB_PASTE_CHANNEL, BLOCK_CHANNEL_ARGS { kCompressor2, 2 }, entry.get()));
    // The image is asked for three times before the job gives up.
    EXPECT_EQ (Sent (0x1F), 3);
    EXPECT_EQ (Sent (FUNC_BLOCK_DATA_HEADER), 0);
    EXPECT_EQ (Image (kCompressor2), target);

    // A copy whose image could not be read cannot be spread over the channels either.
    auto thread = r.MakeThread();
    // This job runs without the Paste helper, so the records are cleared by hand.
    r.rig.emulator.ClearRecords();
    ASSERT_TRUE (RunWithMessageLoop (*thread, DM_JOB_COPY_CHANNEL_TO_ALL, BLOCK_CHANNEL_ARGS { kCompressor1, 1 }));
    EXPECT_EQ (Sent (FUNC_BLOCK_DATA_HEADER), 0);
    EXPECT_EQ (Image (kCompressor1), source);
}
