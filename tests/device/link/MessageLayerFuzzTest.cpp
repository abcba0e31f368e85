#include "device/link/DeviceMessages.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/ReplyMatching.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/TransferMessages.h"
#include "support/ManualClock.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <random>

// Random and mutated device messages into every parser and splitter: nothing may
// crash, read past the end or hang, and every answer stays in its range.
namespace
{
class Generator
{
public:
    explicit Generator (uint32_t seed) : m_rng (seed) {}

    int Int (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (m_rng); }

    Bytes Random (int maxLength)
    {
        Bytes b ((size_t) Int (0, maxLength));
        for (auto& x : b)
            x = (uint8_t) Int (0, 255);
        return b;
    }

    // A well-formed message of a function the system knows, then mutated.
    Bytes Mutated()
    {
        static const uint8_t functions[] = { 0x00, 0x01, 0x03, 0x08, 0x19, 0x1A, 0x1C, 0x1F, 0x40, 0x43, 0x46, 0x47, 0x51,
                                             0x54, 0x55, 0x56, 0x5A, 0x5B, 0x5C, 0x61, 0x64, 0x67, 0x68, 0x69, 0x74, 0x75,
                                             0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7F, 0x32, 0x0E };
        static const uint8_t models[] = { 3, 6, 7, 8, 16, 17, 18, 20, 0x7F };
        Bytes payload ((size_t) Int (0, 40));
        for (auto& x : payload)
            x = (uint8_t) Int (0, 127);
        auto b = Frame (models[Int (0, (int) std::size (models) - 1)], functions[Int (0, (int) std::size (functions) - 1)], payload);
        const int edits = Int (0, 4);
        for (int i = 0; i < edits && ! b.empty(); ++i)
        {
            const auto at = (size_t) Int (0, (int) b.size() - 1);
            switch (Int (0, 3))
            {
                case 0: b[at] = (uint8_t) Int (0, 255); break;
                case 1: b.erase (b.begin() + (long) at); break;
                case 2: b.insert (b.begin() + (long) at, (uint8_t) Int (0, 255)); break;
                default: b.resize (at); break;
            }
        }
        return b;
    }

    Bytes Any() { return Int (0, 2) == 0 ? Random (48) : Mutated(); }

private:
    std::mt19937 m_rng;
};

void FeedSingleReaders (const juce::MidiMessage& m)
{
    uint8_t a = 0, b = 0, two[2] = {};
    int i1 = 0, i2 = 0, i3 = 0;
    uint32_t u = 0;
    DEVICE_INFO info;
    DEVICE_CAPS caps;
    juce::MemoryBlock words;
    BLOCK_DATA header;
    std::vector<int32_t> values;

    ParseSysExHeaderModel (m, a);
    GetSysExFunction (m);
    ReadSysExString (m, 6);
    ReadStatusReply (m, two);
    ReadQueryReplyModel (m, a);
    ReadStatusReplyBytes (m, a, b);
    ReadFirmwareVersionReply (m, info);
    ReadDeviceCapsReply (m, caps, two);
    EXPECT_LE (caps.words[0], 0xFF);
    ReadTransferCount (m, i1);
    EXPECT_LT (i1, 1 << 21);
    ReadPresetBundleMarker (m, two);

    ReadPresetDumpHeader (m, i1, i2, i3);
    ReadCabIrHeader (m, i1, i2);
    ReadHighResCabIrHeader (m, i1, i2, i3);
    ReadGCabIrHeader (m, i1, i2);
    ReadBlockDataHeader (m, header);
    ReadPresetDumpEnd (m, u);
    ReadCabIrEnd (m, u);
    ReadHighResCabIrEnd (m, u);
    ReadGCabIrEnd (m, u);
    for (auto reader : { ReadPresetDumpData, ReadCabIrData, ReadHighResCabIrData, ReadGCabIrData })
    {
        if (reader (m, i1, words))
        {
            EXPECT_LE ((int) words.getSize(), m.getRawDataSize() * 2);
        }
    }
    if (ReadBlockDataChunk (m, values))
    {
        EXPECT_LE ((int) values.size(), m.getRawDataSize());
    }
}

void FeedParamReaders (ParamMessageCodec& codec, const juce::MidiMessage& m)
{
    PARAM_MESSAGE record {};
    codec.ReadParamMessage (&m, &record);
    EXPECT_GE (record.dataLength, 0);
    EXPECT_LE (record.dataLength, kParamMessageMaxData);
    EXPECT_LE (record.action, 0x3FFF);
    int32_t action = 0;
    if (ParamMessageCodec::ReadParamMessageAction (m, action))
    {
        EXPECT_LE (action, 0x3FFF);
    }

    int e = 0, p = 0, v = 0;
    float f = 0;
    juce::String text;
    juce::MemoryBlock block;
    char buffer[32];
    uint8_t curve[512];
    codec.ReadSetParamReply (&m, e, p, f, text);
    EXPECT_LE (text.length(), 31);
    codec.ReadParamValueReply (&m, e, p, f, buffer);
    EXPECT_EQ (buffer[31], 0);
    codec.ReadPresetNameReply (&m, v, text);
    EXPECT_LE (text.length(), 32);
    codec.ReadCabNameReply (&m, text, v);
    EXPECT_LE (text.length(), 31);
    codec.ReadBlockStringReply (&m, e, p, text);
    EXPECT_LE (text.length(), 32);
    codec.ReadAction46Reply (&m, block);
    EXPECT_LE (block.getSize(), (size_t) kParamMessageMaxData);
    codec.ReadGraphDataReply (&m, e, p, curve, (int) sizeof (curve));
    codec.ReadInsertBlockTypeReply (&m, v);
    codec.ReadAction115Reply (&m, e, v);
}
} // namespace

TEST (MessageLayerFuzz, EveryReaderSurvivesRandomMessagesAndKeepsCountsInRange)
{
    ManualClock clock;
    Generator gen (20261218);
    ParamMessageCodec codec;
    const uint8_t requests[] = { 0x01, 0x03, 0x08, 0x19, 0x1A, 0x1C, 0x1F, 0x40, 0x43, 0x46, 0x47, 0x2B, 0x0E };

    for (int round = 0; round < 4000; ++round)
    {
        const auto bytes = gen.Any();
        const auto m = ToMessage (bytes);
        FeedSingleReaders (m);
        FeedParamReaders (codec, m);

        SysExTransaction t (ToMessage (Frame (0x10, requests[gen.Int (0, (int) std::size (requests) - 1)], { 0, 0, 0 })), 3000);
        t.SetExpectedResponses (5);
        MatchReplyEra3 (&t, m);
        MatchReplyLegacy (&t, m);
        const int expected = t.GetExpectedResponses();
        EXPECT_GE (expected, -1);
        EXPECT_LE (expected, (1 << 21) / 64 + 3 + 4 * 66 + 67);
    }
}

TEST (MessageLayerFuzz, SplittersAndFileReadersSurviveRandomStreamsAndLoseNoBytes)
{
    ManualClock clock;
    Generator gen (7);
    const uint8_t selectors[] = { 0xFF, 0xFE, 0x10, 0x03 };

    for (int round = 0; round < 600; ++round)
    {
        Bytes stream;
        const int parts = gen.Int (1, 12);
        for (int i = 0; i < parts; ++i)
        {
            const auto part = gen.Any();
            stream.insert (stream.end(), part.begin(), part.end());
        }
        const auto block = ToBlock (stream);

        for (auto selector : selectors)
        {
            SysExMessageSplitter s;
            if (! s.SetData (stream.data(), (int) stream.size(), selector))
            {
                EXPECT_TRUE (stream.empty());
                continue;
            }
            EXPECT_LE (s.GetCount(), (int) stream.size());
            juce::MemoryBlock message;
            size_t total = 0;
            int messages = 0;
            while (s.GetNextMessage (message))
            {
                EXPECT_GE (message.getSize(), selector == 0xFF ? 2u : 5u);
                total += message.getSize();
                ASSERT_LE (++messages, (int) stream.size());
            }
            EXPECT_LE (total, stream.size());
            EXPECT_LE (messages, s.GetCount()); // starts without an F7 before them merge
        }

        std::vector<juce::MemoryBlock> pieces;
        SplitSysExMessages (block, gen.Int (0, 1) ? 0xFF : 0x78, 0x10, pieces);
        juce::MemoryBlock joined;
        for (const auto& piece : pieces)
        {
            EXPECT_GT (piece.getSize(), 0u);
            joined.append (piece.getData(), piece.getSize());
        }
        EXPECT_EQ (ToBytes (joined), stream);

        juce::MemoryBlock retargeted;
        RetargetSysExModel (block, 0x11, retargeted);
        EXPECT_LE (retargeted.getSize(), stream.size());

        const auto type = GetSysExFileType (block);
        EXPECT_GE ((int) type, 0);
        EXPECT_LE ((int) type, 11);
        juce::String text;
        DescribeSysExFile (block, text);

        BLOCK_DATA blockData;
        ParseBlockDataMessages (block, blockData);
        uint8_t marker[2] = {};
        std::vector<juce::MemoryBlock> bundle;
        if (! ParsePresetBundleSysEx (block, 0x10, marker, bundle))
        {
            EXPECT_TRUE (bundle.empty());
        }
    }
}

TEST (MessageLayerFuzz, TransactionReadersSurviveRandomRepliesWithinTheirSizeBounds)
{
    ManualClock clock;
    Generator gen (99);
    const uint8_t requests[] = { 0x03, 0x19, 0x1A, 0x1F, 0x40 };

    for (int round = 0; round < 800; ++round)
    {
        const int n = gen.Int (0, 8);
        SysExTransaction t (ToMessage (Frame (0x10, requests[gen.Int (0, 4)], { (uint8_t) gen.Int (0, 9), 0 })), 3000);
        t.SetExpectedResponses (n);
        for (int i = 0; i < n; ++i)
            t.AddResponse (ToMessage (gen.Any()));

        PRESET_DUMP preset;
        CAB_DUMP cab;
        HIGHRES_CAB_DUMP highRes;
        GCAB_DUMP captured;
        CAPTURE_DATA capture;
        BLOCK_DATA blockData;
        ReadPresetDump (t, preset, gen.Int (0, 1) == 1);
        ReadCabDump (t, cab);
        ReadHighResCabDump (t, highRes);
        ReadGCabDump (t, captured);
        ReadCaptureData (t, capture);
        ReadBlockData (t, blockData);
        EXPECT_LE (preset.words.getSize(), (size_t) n * 3082);
        EXPECT_LE (blockData.values.size(), (size_t) n * 16384);
    }
}
