/*
 * Checks the multi-message transfers of presets, cabs, captures and block data by building a
 * series, wrapping it in a finished transaction and reading it back. A series is a header with a
 * count, data chunks that each declare their own count, and an end message, which for presets and
 * cabs carries an XOR checksum over the words. Completed stands in for the exchange with a device,
 * and Image joins the same messages into the bytes a file would hold, so transaction readers and
 * file parsers meet the same data. Request layouts and expected reply counts depend on the model,
 * so those tests run from tables or pairs of models.
 */
#include "device/link/DeviceMessages.h"
#include "device/link/TransferMessages.h"
#include "support/ManualClock.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

namespace
{
// A completed transaction of the given request holding the replies.
std::unique_ptr<SysExTransaction> Completed (uint8_t request, const std::vector<juce::MidiMessage>& replies)
{
    // The expected count is set before the replies go in, and equals their number, so the
    // transaction is complete after the last one. The request's function matters too, since the
    // readers compare it with the kind of dump they read.
    auto t = std::make_unique<SysExTransaction> (FrameMessage (0x10, request), 3000);
    t->SetExpectedResponses ((int) replies.size());
    for (const auto& r : replies)
        t->AddResponse (r);
    return t;
}

constexpr uint8_t kModel = 0x10;

// Gives a header, one chunk for every 1024 words or part of them, and an end message. A
// checksumDelta other than zero spoils the checksum in the end message and leaves the data intact.
std::vector<juce::MidiMessage> PresetSeries (const std::vector<uint16_t>& words, int bank, int number, int checksumDelta = 0)
{
    std::vector<juce::MidiMessage> out;
    juce::MidiMessage m;
    BuildPresetDumpHeader (m, kModel, bank, number, (int) words.size());
    out.push_back (m);
    for (size_t i = 0; i < words.size(); i += 1024)
    {
        // The last chunk takes what is left: 3000 words go out as 1024, 1024 and 952.
        BuildPresetDumpData (m, kModel, words.data() + i, (int) juce::jmin ((size_t) 1024, words.size() - i));
        out.push_back (m);
    }
    BuildPresetDumpEnd (m, kModel, ComputeXorChecksum16 (words.data(), (int) words.size()) + (uint32_t) checksumDelta);
    out.push_back (m);
    return out;
}

std::vector<juce::MidiMessage> CabSeries (const std::vector<uint32_t>& words, int number)
{
    std::vector<juce::MidiMessage> out;
    juce::MidiMessage m;
    BuildCabIrHeader (m, kModel, number, (int) words.size());
    out.push_back (m);
    // Cab words are 32 bits wide and take five septets instead of three, and a chunk holds 256 of
    // them. 300 words go out as 256 and 44.
    for (size_t i = 0; i < words.size(); i += 256)
    {
        BuildCabIrData (m, kModel, words.data() + i, (int) juce::jmin ((size_t) 256, words.size() - i));
        out.push_back (m);
    }
    BuildCabIrEnd (m, kModel, ComputeXorChecksum32 (words.data(), (int) words.size()));
    out.push_back (m);
    return out;
}

juce::MemoryBlock Image (const std::vector<juce::MidiMessage>& messages)
{
    juce::MemoryBlock b;
    for (const auto& m : messages)
        b.append (m.getRawData(), (size_t) m.getRawDataSize());
    return b;
}
} // namespace

TEST (TransferMessages, RequestsSetExpectedResponsesByModel)
{
    // The counts include the header and end messages: 18 is 16 data messages plus 2, and 3 is a
    // single one plus 2. Model 11 expects -1 for a preset, which is no message count. The capture4
    // column belongs to kind 4 and capture5 to kind 8.
    struct Case { uint8_t model; int preset; int cab; int capture4; int capture5; };
    const Case cases[] = {
        { 3, 34, 66, 67, 259 }, { 5, 34, 66, 67, 259 }, { 6, 66, 66, 67, 259 }, { 8, 66, 66, 67, 259 },
        { 10, 34, 66, 67, 259 }, { 11, -1, 66, 67, 259 }, { 16, 18, 10, 3, 3 }, { 17, 10, 10, 3, 3 },
        { 18, 10, 10, 3, 3 }, { 20, 6, 66, 3, 3 }, { 21, 6, 66, 3, 3 },
    };
    for (const auto& c : cases)
    {
        SysExTransaction t;
        BuildRequestPresetDump (t, c.model, 0, 1);
        EXPECT_EQ (t.GetExpectedResponses(), c.preset) << (int) c.model;
        BuildRequestCabDump (t, c.model, 1);
        EXPECT_EQ (t.GetExpectedResponses(), c.cab) << (int) c.model;
        BuildRequestCaptureData (t, c.model, 4, 0);
        EXPECT_EQ (t.GetExpectedResponses(), c.capture4);
        BuildRequestCaptureData (t, c.model, 8, 0);
        EXPECT_EQ (t.GetExpectedResponses(), c.capture5);
        // Kind 2 is checked on a new transaction, because t still carries the count set by the
        // requests before it and could not show the default.
        SysExTransaction fresh;
        BuildRequestCaptureData (fresh, c.model, 2, 0);
        EXPECT_EQ (fresh.GetExpectedResponses(), 1); // the default
    }
}

TEST (TransferMessages, DumpRequestsCarryTheArgumentsInEachModelsForm)
{
    SysExTransaction t;
    BuildRequestPresetDump (t, 0x10, 2, 44, 1);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (0x10, 0x03, { 2, 44, 1 }));
    // The same cab number travels in three forms. Model 0x10 sends 300 as septets with the low one
    // first, 0x2C, 0x02; model 6 sends the high part first, 2 and 44; model 3 sends a single byte.
    BuildRequestCabDump (t, 0x10, 300);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (0x10, 0x19, { 0x2C, 0x02 }));
    BuildRequestHighResCabDump (t, 0x10, 1, 300);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (0x10, 0x1A, { 1, 0x2C, 0x02 }));
    EXPECT_EQ (t.GetExpectedResponses(), 3);
    BuildRequestNamModelDump (t, 0x10, 2, 5);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (0x10, 0x1C, { 2, 5, 0 }));
    BuildRequestBlockData (t, 0x10, 300);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (0x10, 0x1F, { 0x2C, 0x02 }));

    // Model 6 has no place for the last argument, so the 1 given here does not reach the payload.
    BuildRequestPresetDump (t, 6, 2, 44, 1);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (6, 0x03, { 2, 44 }));
    BuildRequestCabDump (t, 6, 300);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (6, 0x19, { 2, 44 }));
    BuildRequestCabDump (t, 3, 5);
    EXPECT_EQ (ToBytes (t.GetRequest()), Frame (3, 0x19, { 5 }));
}

TEST (TransferMessages, PresetOf3000WordsTravelsInFiveMessages)
{
    std::vector<uint16_t> words (3000);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (uint16_t) (i * 7919);
    const auto series = PresetSeries (words, 127, 127);
    ASSERT_EQ (series.size(), 5u);
    // A 16-bit word takes three septets: 8 bytes of frame, 2 of count and 1024 * 3 of data make
    // 3082.
    EXPECT_EQ (series[1].getRawDataSize(), 3082);
    EXPECT_EQ (series[3].getRawDataSize(), 3082); // room stays for 1024 words
    int count = 0;
    juce::MemoryBlock chunk;
    // The last chunk is as long as a full one, so its length says nothing about how many words it
    // holds. Just the declared count, 952, does.
    ASSERT_TRUE (ReadPresetDumpData (series[3], count, chunk));
    EXPECT_EQ (count, 952);

    const auto t = Completed (0x03, series);
    PRESET_DUMP dump;
    ASSERT_TRUE (ReadPresetDump (*t, dump, true));
    EXPECT_EQ (dump.bank, 127);
    EXPECT_EQ (dump.number, 127);
    ASSERT_EQ (dump.words.getSize(), 6000u);
    EXPECT_EQ (std::memcmp (dump.words.getData(), words.data(), 6000), 0);
}

TEST (TransferMessages, PresetChecksumIsComparedOnlyWhenAsked)
{
    // The delta of 1 makes the end message disagree with the data. The reader still hands over the
    // three words when it returns false, so a caller must look at the result before using them.
    const auto t = Completed (0x03, PresetSeries ({ 1, 2, 3 }, 0, 5, 1));
    PRESET_DUMP dump;
    EXPECT_FALSE (ReadPresetDump (*t, dump, true));
    EXPECT_EQ (dump.words.getSize(), 6u); // the data as received
    EXPECT_TRUE (ReadPresetDump (*t, dump, false));
}

TEST (TransferMessages, WholeReadersRefuseIncompleteOrForeignTransactions)
{
    auto series = PresetSeries ({ 1, 2, 3 }, 0, 5);
    // Three replies are expected and one arrives, so the transaction never completes. The 99 shows
    // that a refusal at this stage leaves the output alone.
    SysExTransaction timedOut (FrameMessage (0x10, 0x03), 3000);
    timedOut.SetExpectedResponses (3);
    timedOut.AddResponse (series[0]);
    PRESET_DUMP dump;
    dump.bank = 99;
    EXPECT_FALSE (ReadPresetDump (timedOut, dump, false));
    EXPECT_EQ (dump.bank, 99);

    const auto wrongRequest = Completed (0x19, series);
    EXPECT_FALSE (ReadPresetDump (*wrongRequest, dump, false));

    // The status message sits between the header and the first chunk. The expected count includes
    // it, so the transaction is complete and the refusal comes from the order of the messages.
    std::vector<juce::MidiMessage> withStatus { series[0], FrameMessage (0x10, 0x64, { 0x03, 0x00 }) };
    withStatus.insert (withStatus.end(), series.begin() + 1, series.end());
    EXPECT_FALSE (ReadPresetDump (*Completed (0x03, withStatus), dump, false));
}

TEST (TransferMessages, DataChunkCountLargerThanItsDataIsRefused)
{
    // 1000 words declared in a message that holds three.
    const auto chunk = FrameMessage (0x10, 0x78, { 0x68, 0x07, 1, 0, 0, 2, 0, 0, 3, 0, 0 });
    int count = -1;
    juce::MemoryBlock words;
    EXPECT_FALSE (ReadPresetDumpData (chunk, count, words));
    EXPECT_EQ (count, -1);
    // Two septets of 0x7F declare 16383 words, the most the field can hold, with no data behind
    // them.
    EXPECT_FALSE (ReadCabIrData (FrameMessage (0x10, 0x7B, { 0x7F, 0x7F }), count, words));
    std::vector<int32_t> values;
    EXPECT_FALSE (ReadBlockDataChunk (FrameMessage (0x10, 0x75, { 0x05, 0x00, 1, 0, 0 }), values));
}

TEST (TransferMessages, CabSeriesOfModel16ReadsBackEveryWord)
{
    std::vector<uint32_t> words (300);
    // Odd indexes set the top bit as well as low ones, for example 3 gives 0x80000003. The top bit
    // travels in the fifth septet, so a reader that takes four would fail here.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = 0x80000001u * (uint32_t) i;
    const auto series = CabSeries (words, 300);
    // A full cab chunk is 8 + 2 + 256 * 5 = 1290 bytes, and the second one has the same length
    // though it holds 44 words.
    EXPECT_EQ (series[1].getRawDataSize(), 1290);
    EXPECT_EQ (series[2].getRawDataSize(), 1290);
    CAB_DUMP dump;
    ASSERT_TRUE (ReadCabDump (*Completed (0x19, series), dump));
    EXPECT_EQ (dump.number, 300);
    ASSERT_EQ (dump.words.getSize(), 1200u);
    EXPECT_EQ (std::memcmp (dump.words.getData(), words.data(), 1200), 0);
}

TEST (TransferMessages, CabHeaderOfEachModelReadsBackItsNumberAndCount)
{
    // The number takes the model's own form, while the count of 16 is two septets with the low one
    // first in all three rows. The reader gets no model argument and has to take it from the
    // message.
    struct Case { uint8_t model; int number; Bytes payload; };
    const Case cases[] = {
        { 16, 300, { 0x2C, 0x02, 0x10, 0x00 } },
        { 7, 300, { 2, 44, 0x10, 0x00 } },
        { 3, 5, { 5, 0x10, 0x00 } },
    };
    for (const auto& c : cases)
    {
        juce::MidiMessage m;
        BuildCabIrHeader (m, c.model, c.number, 16);
        EXPECT_EQ (ToBytes (m), Frame (c.model, 0x7A, c.payload));
        int number = 0, count = 0;
        ASSERT_TRUE (ReadCabIrHeader (m, number, count));
        EXPECT_EQ (number, c.number);
        EXPECT_EQ (count, 16);
    }
}

TEST (TransferMessages, HighResSeriesReadsBackAndCapturedHeadersGiveKindAndCount)
{
    juce::MemoryBlock bytes;
    for (uint32_t w : { 0x01020304u, 0xA0B0C0D0u })
        bytes.append (&w, 4);
    std::vector<juce::MidiMessage> series (3);
    BuildHighResCabIrHeader (series[0], kModel, 1, 300, 2);
    BuildHighResCabIrData (series[1], kModel, bytes);
    BuildHighResCabIrEnd (series[2], kModel, 0x01020304u ^ 0xA0B0C0D0u);
    // 8 bytes of frame, 2 of count and two words of five septets each.
    EXPECT_EQ (series[1].getRawDataSize(), 8 + 2 + 10);

    HIGHRES_CAB_DUMP dump;
    ASSERT_TRUE (ReadHighResCabDump (*Completed (0x1A, series), dump));
    EXPECT_EQ (dump.first, 1);
    EXPECT_EQ (dump.slot, 300);
    EXPECT_EQ (ToBytes (dump.words), ToBytes (bytes));

    int kind = 0, count = 0;
    ASSERT_TRUE (ReadGCabIrHeader (FrameMessage (0x10, 0x67, { 0x01, 0x00, 0x00 }), kind, count));
    EXPECT_EQ (count, 16384);
    // For model 3 the payload is the kind, 4, followed by the count in septets, low first: 0x10 +
    // 0 * 128 = 16.
    ASSERT_TRUE (ReadGCabIrHeader (FrameMessage (0x03, 0x67, { 0x04, 0x10, 0x00 }), kind, count));
    EXPECT_EQ (kind, 4);
    EXPECT_EQ (count, 16);
}

TEST (TransferMessages, CaptureDataRunsTheReaderOfItsHeaderAndKeepsStatus)
{
    std::vector<juce::MidiMessage> series { FrameMessage (0x10, 0x64, { 0x40, 0x00 }) };
    for (const auto& m : CabSeries ({ 5, 6, 7 }, 2))
        series.push_back (m);
    SysExTransaction t;
    BuildRequestCaptureData (t, kModel, 2, 9);
    // This must follow the request builder, which leaves the count at 1 for kind 2. The four
    // replies are the status message plus the three of the cab series. A status ahead of the
    // header is kept in the result and does not cause a refusal.
    t.SetExpectedResponses ((int) series.size());
    for (const auto& m : series)
        t.AddResponse (m);
    CAPTURE_DATA data;
    ASSERT_TRUE (ReadCaptureData (t, data));
    EXPECT_EQ (data.kind, 2);
    EXPECT_EQ (data.index, 9);
    EXPECT_EQ (data.status[0], 0x40);
    EXPECT_EQ (data.cab.number, 2);
    EXPECT_EQ (data.cab.words.getSize(), 12u);
}

TEST (TransferMessages, BlockDataCountMustMatch)
{
    std::vector<int32_t> values (299, 0x1234);
    std::vector<juce::MidiMessage> series (4);
    BuildBlockDataHeader (series[0], kModel, 42, 300);
    // The last two arguments are the values available and the count to declare. When more are
    // declared than available, the rest is sent as zeros, which the later call with 43 and 44
    // relies on.
    BuildBlockDataChunk (series[1], kModel, values.data(), 256, 256);
    BuildBlockDataChunk (series[2], kModel, values.data() + 256, 43, 43);
    BuildBlockDataEnd (series[3], kModel);
    BLOCK_DATA block;
    // The header announces 300 values and the chunks bring 256 + 43 = 299. The read fails but the
    // values received stay in the result.
    EXPECT_FALSE (ReadBlockData (*Completed (0x1F, series), block));
    EXPECT_EQ (block.values.size(), 299u);

    BuildBlockDataChunk (series[2], kModel, values.data() + 256, 43, 44); // the 300th value is 0
    ASSERT_TRUE (ReadBlockData (*Completed (0x1F, series), block));
    // The same object is read into twice. Index 299 holding 0 shows that the 299 values of the
    // failed read were replaced; had the new ones been added behind them, it would hold 0x1234.
    EXPECT_EQ (block.blockId, 42);
    EXPECT_EQ (block.values[299], 0);
    EXPECT_EQ (block.values[0], 0x1234);

    BLOCK_DATA fromFile;
    ASSERT_TRUE (ParseBlockDataMessages (Image (series), fromFile));
    EXPECT_EQ (fromFile.values, block.values);
    EXPECT_FALSE (ParseBlockDataMessages (Image ({ series[0], FrameMessage (0x10, 0x77, { 0 }) }), fromFile));
}

TEST (TransferMessages, LegacyBlockHeaderReadsItsFlagsAndFlagNumber)
{
    BLOCK_DATA header;
    // 0x5D is 101 1101 in seven bits. The expected flags, true, false, true, agree with the upper
    // three and the flag number 13 with the lower four.
    ASSERT_TRUE (ReadBlockDataHeader (FrameMessage (3, 0x74, { 1, 0, 2, 0, 0x5D }), header));
    EXPECT_TRUE (header.flags[0]);
    EXPECT_FALSE (header.flags[1]);
    EXPECT_TRUE (header.flags[2]);
    EXPECT_EQ (header.flagNumber, 8 + 5);
}

TEST (TransferMessages, PresetBundleImageSplitsIntoPresetAndCabBlocksAfterTheMarker)
{
    SysExTransaction markerHolder;
    BuildPresetBundleMarker (markerHolder, kModel, 3, 1);
    // Index 0 is the marker, 1 to 3 are the preset's header, chunk and end, and the cab series
    // follows. The comparisons below depend on these positions.
    auto messages = std::vector<juce::MidiMessage> { markerHolder.GetRequest() };
    for (const auto& m : PresetSeries ({ 1, 2 }, 0, 1))
        messages.push_back (m);
    const auto cab = CabSeries ({ 9 }, 4);
    messages.insert (messages.end(), cab.begin(), cab.end());

    uint8_t marker[2] = {};
    std::vector<juce::MemoryBlock> blocks;
    ASSERT_TRUE (ParsePresetBundleSysEx (Image (messages), 0x10, marker, blocks));
    EXPECT_EQ (marker[0], 3);
    EXPECT_EQ (marker[1], 1);
    ASSERT_EQ (blocks.size(), 2u);
    EXPECT_EQ (ToBytes (blocks[0]), ToBytes (Image ({ messages[1], messages[2], messages[3] })));
    EXPECT_EQ (ToBytes (blocks[1]), ToBytes (Image (cab)));

    // A chunk straight after the marker belongs to no block.
    blocks.clear();
    ASSERT_TRUE (ParsePresetBundleSysEx (Image ({ messages[0], messages[2], messages[1], messages[3] }), 0x10, marker, blocks));
    ASSERT_EQ (blocks.size(), 1u);
    // The misplaced chunk is dropped without failing the parse, so the block is made of the header
    // and the end message alone.
    EXPECT_EQ (blocks[0].getSize(), (size_t) (messages[1].getRawDataSize() + messages[3].getRawDataSize()));

    // Any other function empties the list.
    blocks.clear();
    ASSERT_FALSE (ParsePresetBundleSysEx (Image ({ messages[0], messages[1], FrameMessage (0x10, 0x08) }), 0x10, marker, blocks));
    EXPECT_TRUE (blocks.empty());
}
