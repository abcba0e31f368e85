/*
 * Exercises the base PresetTranslator, which turns a preset into a dump of SysEx messages and
 * back, reads preset names and converts between the older models. ParsePresetDump fills the source
 * side, Translate builds the target side from it, and EncodePresetDump writes the target side out,
 * so a test that only needs a dump sets the target directly through TestTranslator. Messages and
 * Join take a dump apart and put it together again. In between, tests damage single messages, with
 * Reseal renewing the checksum where the damage should get past it.
 */
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetHuffman.h"
#include "device/presets/PresetTranslator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

namespace
{
// Gives tests a target side of their choosing without going through Translate.
class TestTranslator : public PresetTranslator
{
public:
    void SetTarget (const juce::MemoryBlock& data, uint8_t model, uint16_t bank = 127, uint16_t number = 127)
    {
        m_targetData = data;
        m_targetModel = model;
        m_destBank = bank;
        m_destNumber = number;
    }
    void SetSource (const juce::MemoryBlock& data, uint8_t model)
    {
        m_sourceData = data;
        m_sourceModel = model;
    }
};

juce::MemoryBlock Pattern (size_t bytes, uint32_t seed)
{
    juce::MemoryBlock b (bytes, false);
    std::mt19937 rng (seed);
    for (size_t i = 0; i < bytes; ++i)
        static_cast<uint8_t*> (b.getData())[i] = uint8_t (rng());
    return b;
}

// Bank 3 and number 42 go into the header message, and the round-trip test expects them back.
juce::MemoryBlock Encode (const juce::MemoryBlock& data, uint8_t model)
{
    TestTranslator t;
    t.SetTarget (data, model, 3, 42);
    juce::MemoryBlock dump;
    EXPECT_TRUE (t.EncodePresetDump (dump));
    return dump;
}

// A good dump is one header message, the data messages and one end message, so the first data
// message is at index 1.
std::vector<juce::MemoryBlock> Messages (const juce::MemoryBlock& dump, uint8_t model)
{
    std::vector<juce::MemoryBlock> out;
    SysExMessageSplitter splitter;
    splitter.SetData (dump.getData(), (int) dump.getSize(), model);
    juce::MemoryBlock m;
    while (splitter.GetNextMessage (m))
        out.push_back (m);
    return out;
}

juce::MemoryBlock Join (const std::vector<juce::MemoryBlock>& messages)
{
    juce::MemoryBlock out;
    for (const auto& m : messages)
        out.append (m.getData(), m.getSize());
    return out;
}

// The checksum is the byte before the closing 0xF7 and covers all bytes before it. Call this after
// an edit when a later check is under test, otherwise parsing stops at the message checksum.
void Reseal (juce::MemoryBlock& msg)
{
    auto* d = static_cast<uint8_t*> (msg.getData());
    d[msg.getSize() - 2] = ComputeSysExChecksum (d, (int) (msg.getSize() - 2));
}

struct ERR
{
    int32_t code, kind, index;
};

ERR ErrorOf (const PresetTranslator& t)
{
    ERR e {};
    t.GetError (e.code, e.kind, e.index);
    return e;
}
} // namespace

TEST (PresetTranslator, RoundTripsEverySize)
{
    // Data messages carry 64 words for models 3 to 8 and 1024 for those from 16 on. So 4098 bytes,
    // or 2049 words, need 33 messages on model 6 and 3 on model 16. The header and end messages
    // add the 2 below.
    struct CASE { uint8_t model; size_t bytes; size_t dataMessages; };
    const CASE cases[] = {
        { 3, 4096, 32 }, { 3, 448, 4 }, { 5, 704, 6 }, { 6, 8192, 64 }, { 8, 8192, 64 }, { 6, 4098, 33 },
        { 16, 32768, 16 }, { 16, 4098, 3 }, { 17, 16384, 8 }, { 18, 16384, 8 }, { 20, 8192, 4 }, { 21, 2, 1 },
    };
    for (const auto& c : cases)
    {
        const auto data = Pattern (c.bytes, (uint32_t) c.bytes + c.model);
        const auto dump = Encode (data, c.model);
        EXPECT_EQ (Messages (dump, c.model).size(), c.dataMessages + 2) << int (c.model) << " " << c.bytes;

        PresetTranslator t;
        ASSERT_TRUE (t.ParsePresetDump (dump, c.model)) << t.GetErrorText();
        juce::MemoryBlock back;
        ASSERT_TRUE (t.GetData (back));
        EXPECT_EQ (back, data);
        EXPECT_EQ (t.GetWordCount(), int32_t (c.bytes / 2));
        int32_t bank = 0, number = 0;
        t.GetDestination (bank, number);
        EXPECT_EQ (bank, 3);
        EXPECT_EQ (number, 42);
    }
}

TEST (PresetTranslator, SplitsChunksByModel)
{
    const auto data = Pattern (2049 * 2, 5);
    const auto big = Messages (Encode (data, 16), 16);
    ASSERT_EQ (big.size(), 5u);
    const int expected[] = { 1024, 1024, 1 };
    for (int i = 0; i < 3; ++i)
    {
        const auto* d = static_cast<const uint8_t*> (big[(size_t) i + 1].getData());
        // The word count is two 7-bit groups, low one first: 1024 is 0x00, 0x08.
        EXPECT_EQ (d[6] | (d[7] << 7), expected[i]);
        // Each word takes three bytes, and 1024 * 3 plus 10 bytes of framing is 3082. The last
        // message has the same size though it holds one word, so a reader must go by the count and
        // not by the length.
        EXPECT_EQ (big[(size_t) i + 1].getSize(), 3082u);
    }
    EXPECT_EQ (Messages (Encode (data, 6), 6).size(), 35u);
}

TEST (PresetTranslator, RejectsBrokenDumps)
{
    const auto good = Messages (Encode (Pattern (300, 9), 16), 16); // header, data, end
    ASSERT_EQ (good.size(), 3u);

    auto badByte = good;
    static_cast<uint8_t*> (badByte[1].getData())[20] ^= 0x01; // checksum no longer holds

    // Byte 8 of the header message is the low part of the total word count, 150 here.
    auto badCount = good;
    static_cast<uint8_t*> (badCount[0].getData())[8] ^= 0x01;
    Reseal (badCount[0]);

    // Byte 6 of the end message is the low part of the check over all data words.
    auto badData = good;
    static_cast<uint8_t*> (badData[2].getData())[6] ^= 0x01;
    Reseal (badData[2]);

    auto badFunction = good;
    static_cast<uint8_t*> (badFunction[1].getData())[5] = 0x70;
    Reseal (badFunction[1]);

    // Where an error names a message kind, its index is the number of data messages met so far: a
    // second header fails at 0, a second end at 1.
    struct CASE { const char* what; juce::MemoryBlock dump; uint8_t model; ERR expected; };
    const CASE cases[] = {
        { "empty", {}, 16, { TERROR_NO_DATA, TERROR_MSG_NONE, 0 } },
        { "other model", Join (good), 17, { TERROR_INVALID_DEVICE_ID, TERROR_MSG_NONE, 0 } },
        { "message checksum", Join (badByte), 16, { TERROR_CHECKSUM_FAILURE, TERROR_MSG_NONE, 0 } },
        { "word count", Join (badCount), 16, { TERROR_DATA_COUNT_MISMATCH, TERROR_MSG_RAW, 1 } },
        { "data checksum", Join (badData), 16, { TERROR_CHECKSUM_FAILURE, TERROR_MSG_RAW, 1 } },
        { "function", Join (badFunction), 16, { TERROR_INVALID_MSG, TERROR_MSG_NONE, 0 } },
        { "two headers", Join ({ good[0], good[0], good[1], good[2] }), 16, { TERROR_INVALID_MSG, TERROR_MSG_START, 0 } },
        { "two ends", Join ({ good[0], good[1], good[2], good[2] }), 16, { TERROR_INVALID_MSG, TERROR_MSG_END, 1 } },
        // Issue 9: a dump missing its header or its end cannot be checked and is refused.
        { "data only", Join ({ good[1] }), 16, { TERROR_INVALID_MSG, TERROR_MSG_START, 1 } },
        { "no end", Join ({ good[0], good[1] }), 16, { TERROR_INVALID_MSG, TERROR_MSG_END, 1 } },
        { "no header", Join ({ good[1], good[2] }), 16, { TERROR_INVALID_MSG, TERROR_MSG_START, 1 } },
    };
    for (const auto& c : cases)
    {
        PresetTranslator t;
        EXPECT_FALSE (t.ParsePresetDump (c.dump, c.model)) << c.what;
        const ERR e = ErrorOf (t);
        EXPECT_EQ (e.code, c.expected.code) << c.what;
        EXPECT_EQ (e.kind, c.expected.kind) << c.what;
        EXPECT_EQ (e.index, c.expected.index) << c.what;
    }
}

TEST (PresetTranslator, CorruptSecondDataMessageNamesItsIndex)
{
    auto msgs = Messages (Encode (Pattern (3000 * 2, 11), 16), 16);
    ASSERT_EQ (msgs.size(), 5u);
    auto* d = static_cast<uint8_t*> (msgs[2].getData());
    // Two groups of 0x7F give 127 * 128 + 127 = 16383 words, while the message has room for 1024.
    // Resealing lets it pass the checksum, so the count is what fails.
    d[6] = 0x7F; // a chunk count beyond the message's room
    d[7] = 0x7F;
    Reseal (msgs[2]);
    PresetTranslator t;
    EXPECT_FALSE (t.ParsePresetDump (Join (msgs), 16));
    EXPECT_EQ (ErrorOf (t).code, TERROR_PARSING_FAILURE);
    EXPECT_EQ (t.GetErrorText(), "Code: TERROR_PARSING_FAILURE Msg: TERROR_MSG_DATA Message Index: 2");
}

TEST (PresetTranslator, ChunkCountBeyondTheBytesPresentFails)
{
    auto msgs = Messages (Encode (Pattern (20, 2), 5), 5);
    // The 30 bytes are 8 of header, 20 of data and 2 at the end, which is room for 6 words and not
    // for 10. The cut loses the old checksum and 0xF7, so both are written anew.
    juce::MemoryBlock cut (msgs[1].getData(), 30); // header of the chunk claims 10 words
    auto* d = static_cast<uint8_t*> (cut.getData());
    d[28] = ComputeSysExChecksum (d, (int) (28));
    d[29] = 0xF7;
    PresetTranslator t;
    EXPECT_FALSE (t.ParsePresetDump (Join ({ msgs[0], cut, msgs[2] }), 5));
    EXPECT_EQ (ErrorOf (t).code, TERROR_PARSING_FAILURE);
}

TEST (PresetTranslator, ErrorTextNamesUnknownValues)
{
    PresetTranslator t;
    EXPECT_EQ (t.GetErrorText(), "");
    EXPECT_FALSE (t.ParsePresetDump ({}, 3));
    EXPECT_EQ (t.GetErrorText(), "Code: TERROR_NO_DATA Msg: TERROR_MSG_NONE");
}

TEST (PresetTranslator, ReadsNamesOfBothGenerations)
{
    struct CASE { uint8_t model; std::vector<uint16_t> words; const char* name; };
    // One character per word from word 2, in the low byte; the 0x12 above it must be ignored. The
    // words behind the text hold 0xFF, which must not show up in the name.
    auto legacy = [] (const char* text)
    {
        std::vector<uint16_t> w (34, 0x00FF);
        for (size_t i = 0; text[i] != 0; ++i)
            w[2 + i] = uint16_t (0x1200 | uint8_t (text[i]));
        return w;
    };
    // Two characters per word from word 4, low byte first, so the C of Clean lands in the low half
    // and the l in the high half. A name counts only with the marker 0xAA55 in word 1, and the
    // last case below is cut at 31 characters.
    auto era3 = [] (const char* text, uint16_t marker)
    {
        std::vector<uint16_t> w (40, 0);
        w[1] = marker;
        for (size_t i = 0; text[i] != 0; ++i)
            w[4 + i / 2] |= uint16_t (uint8_t (text[i]) << (8 * (i % 2)));
        return w;
    };
    const CASE cases[] = {
        { 3, legacy ("  Lead  "), "Lead" },
        { 3, legacy (""), "EMPTY" },
        { 3, std::vector<uint16_t> (10, 0x41), "EMPTY" }, // too short for the name field
        { 16, era3 (" Clean Rig ", 0xAA55), "Clean Rig" },
        { 16, era3 ("Clean", 0x1234), "EMPTY" },
        { 16, era3 ("0123456789012345678901234567890123", 0xAA55), "0123456789012345678901234567890" },
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock data (c.words.size() * 2, false);
        for (size_t i = 0; i < c.words.size(); ++i)
        {
            static_cast<uint8_t*> (data.getData())[2 * i] = uint8_t (c.words[i]);
            static_cast<uint8_t*> (data.getData())[2 * i + 1] = uint8_t (c.words[i] >> 8);
        }
        TestTranslator t;
        t.SetSource (data, c.model);
        juce::String name;
        t.GetPresetName (name);
        EXPECT_EQ (name, c.name);
    }
}

TEST (PresetTranslator, LegacyTemplatesLoadAndTranslateOnlyToCompatibleModels)
{
    PresetTranslator t;
    // A template asked for as model 6 loads as a 4096-byte preset of model 3, so the source model
    // can differ from the request.
    ASSERT_TRUE (t.LoadTemplate (6));
    EXPECT_EQ (t.GetSourceModel(), 3);
    EXPECT_EQ (t.GetDataSize(), 4096);
    juce::String name;
    t.GetPresetName (name);
    EXPECT_EQ (name, ""); // spaces only: empty, not "EMPTY"

    ASSERT_TRUE (t.Translate (7));
    juce::MemoryBlock wide, source;
    ASSERT_TRUE (t.GetTranslatedData (wide));
    ASSERT_TRUE (t.GetData (source));
    ASSERT_EQ (wide.getSize(), 8192u);
    // The wide preset begins with the whole source, followed by the source's second 2048 bytes
    // once more.
    EXPECT_EQ (std::memcmp (wide.getData(), source.getData(), 4096), 0);
    EXPECT_EQ (std::memcmp (static_cast<uint8_t*> (wide.getData()) + 4096, static_cast<uint8_t*> (source.getData()) + 2048, 2048), 0);

    ASSERT_TRUE (t.LoadTemplate (8));
    EXPECT_FALSE (t.Translate (3));
    EXPECT_EQ (ErrorOf (t).code, TERROR_INVALID_DEVICE_ID);
    EXPECT_FALSE (t.LoadTemplate (9));
    EXPECT_FALSE (t.LoadTemplate (4));
    ASSERT_TRUE (t.LoadTemplate (10));
    EXPECT_TRUE (t.Translate (5));
    EXPECT_EQ (t.GetTargetModel(), 5);
}

TEST (PresetTranslator, ExpandsCompressedModel3Presets)
{
    // A body of 8124 bytes packed behind the 68-byte header, as model-3 units store it.
    std::vector<uint8_t> body (8124);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = uint8_t ((i / 64) % 7);
    std::vector<uint8_t> packed (8000);
    const uint32_t n = HuffmanEncode (body.data(), packed.data(), (uint32_t) body.size(), (uint32_t) packed.size());
    ASSERT_GT (n, 0u);
    // 4096 - 68 leaves 4028 bytes, but the largest accepted length is 4027; the first bad case
    // below uses 4028.
    ASSERT_LE (n, 4027u);

    juce::MemoryBlock preset (4096, true);
    auto* d = static_cast<uint8_t*> (preset.getData());
    d[2] = uint8_t (n & 0xFF);
    d[3] = uint8_t (n >> 8);
    d[4] = 'X';
    std::memcpy (d + 68, packed.data(), n);
    // Seven symbols of nearly equal count need 69 tree bits and 23160 code bits, 2904 bytes in
    // all. Behind the header the stream ends at byte 2972, so this fill, which starts at 3000,
    // does not touch it.
    std::memset (d + 3000, 0x5A, 1096);

    TestTranslator t;
    t.SetSource (preset, 3);
    ASSERT_TRUE (t.Translate (6)) << t.GetErrorText();
    juce::MemoryBlock out;
    ASSERT_TRUE (t.GetTranslatedData (out));
    ASSERT_EQ (out.getSize(), 8192u);
    const auto* o = static_cast<const uint8_t*> (out.getData());
    EXPECT_EQ (o[4], 'X');
    // 68 + 8124 is 8192, the size of the wide preset, yet only the first 4028 bytes of the body
    // are expected, because stored bytes replace the part from 4096 on.
    EXPECT_EQ (std::memcmp (o + 68, body.data(), 4096 - 68), 0);
    EXPECT_EQ (std::memcmp (o + 4096, d + 2048, 2048), 0); // the stored second half wins there

    struct BAD { uint16_t length; uint8_t fill; };
    // The first two lengths exceed the limit. The other two reach the decoder, where zero bits
    // read as inner nodes only, so the tree is never finished.
    const BAD bad[] = { { 4028, 0x00 }, { 0xFFFF, 0x00 }, { 100, 0x00 }, { 2, 0x00 } };
    for (const auto& b : bad)
    {
        juce::MemoryBlock broken (4096, true);
        auto* p = static_cast<uint8_t*> (broken.getData());
        p[2] = uint8_t (b.length & 0xFF);
        p[3] = uint8_t (b.length >> 8);
        std::memset (p + 68, b.fill, 4096 - 68);
        t.SetSource (broken, 3);
        EXPECT_FALSE (t.Translate (7)) << b.length;
        EXPECT_EQ (ErrorOf (t).code, TERROR_UNCOMPRESSION_FAILED) << b.length;
    }

    t.SetSource (juce::MemoryBlock (100, true), 3);
    EXPECT_FALSE (t.Translate (6));
    EXPECT_EQ (ErrorOf (t).code, TERROR_RAW_DATA_SIZE_MISMATCH);
}

TEST (PresetTranslator, TwoThreadsCodeAtOnce)
{
    const auto a = Encode (Pattern (8192, 1), 8);
    const auto b = Encode (Pattern (4096, 2), 3);
    auto work = [] (const juce::MemoryBlock& dump, uint8_t model, bool& ok)
    {
        ok = true;
        PresetTranslator t;
        for (int i = 0; i < 20 && ok; ++i)
        {
            juce::MemoryBlock again;
            // Translating to the dump's own model must not change a byte, and bank and number must
            // travel along, or the new dump would differ from the first.
            ok = t.ParsePresetDump (dump, model) && t.Translate (model) && t.EncodePresetDump (again) && again == dump;
        }
    };
    bool okA = false, okB = false;
    std::thread ta (work, std::cref (a), uint8_t (8), std::ref (okA));
    std::thread tb (work, std::cref (b), uint8_t (3), std::ref (okB));
    ta.join();
    tb.join();
    EXPECT_TRUE (okA);
    EXPECT_TRUE (okB);
}

TEST (PresetTranslator, SurvivesMutatedDumps)
{
    const juce::MemoryBlock seeds[] = { Encode (Pattern (5000, 3), 16), Encode (Pattern (4096, 4), 6) };
    const uint8_t models[] = { 16, 6 };
    std::mt19937 rng (20261218);
    int accepted = 0;
    for (int round = 0; round < 600; ++round)
    {
        const size_t which = (size_t) round % 2;
        juce::MemoryBlock dump = seeds[which];
        auto* d = static_cast<uint8_t*> (dump.getData());
        const int edits = 1 + int (rng() % 8);
        for (int e = 0; e < edits; ++e)
        {
            const size_t at = rng() % dump.getSize();
            switch (rng() % 4)
            {
                case 0: d[at] = uint8_t (rng()); break;
                case 1: d[at] ^= uint8_t (1u << (rng() % 8)); break;
                // setSize may move the block, so d is fetched again. The new size can be 0, and
                // the check below then leaves the loop before rng() % 0 is reached.
                case 2: dump.setSize (at, false); d = static_cast<uint8_t*> (dump.getData()); break;
                default: d[at] = 0xF7; break;
            }
            if (dump.getSize() == 0)
                break;
        }
        PresetTranslator t;
        if (t.ParsePresetDump (dump, models[which]))
            ++accepted;
        else
            EXPECT_NE (ErrorOf (t).code, TERROR_NONE);
        EXPECT_LE (t.GetDataSize(), 2 * PresetTranslator::kMaxDumpWords);
    }
    // Some edits change nothing, for example a random byte equal to the old one, so a few of the
    // 600 dumps may pass.
    EXPECT_LT (accepted, 60); // nearly every mutation is caught by a check
}

TEST (PresetTranslator, SavesSourceTargetAndDump)
{
    TempFolder temp;
    const auto& dir = temp.Get();
    TestTranslator t;
    const auto data = Pattern (128, 8);
    t.SetSource (data, 3);
    t.SetTarget (Pattern (64, 9), 3);
    // The test does not make the folder a, so SaveData has to create it. SaveData writes the
    // source side, SaveEncoded the target side as a dump.
    ASSERT_TRUE (t.SaveData (dir.getChildFile ("a/source.bin")).wasOk());
    ASSERT_TRUE (t.SaveEncoded (dir.getChildFile ("dump.syx"), true).wasOk());
    juce::MemoryBlock saved, dump;
    dir.getChildFile ("a/source.bin").loadFileAsData (saved);
    dir.getChildFile ("dump.syx").loadFileAsData (dump);
    EXPECT_EQ (saved, data);
    PresetTranslator back;
    EXPECT_TRUE (back.ParsePresetDump (dump, 3));
    t.Reset();
    EXPECT_EQ (t.GetDataSize(), 0);
}

TEST (PresetTranslator, EndMessageCarriesTheWordCheck)
{
    const uint8_t words[] = { 0x34, 0x12, 0xFF, 0x00 }; // 0x1234 ^ 0x00FF = 0x12CB
    const auto msgs = Messages (Encode (juce::MemoryBlock (words, 4), 16), 16);
    ASSERT_EQ (msgs.size(), 3u);
    // Split into 7-bit groups, low one first, 0x12CB is 0x4B, 0x25, 0x00. The checksum 0x02 is the
    // XOR of all bytes before it, 0x82, cut to 7 bits.
    const uint8_t end[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x79, 0x4B, 0x25, 0x00, 0x02, 0xF7 };
    EXPECT_EQ (msgs[2], juce::MemoryBlock (end, sizeof (end)));
    // After the function byte come bank 3, number 42 as 0x2A, and the count of 2 words, low group
    // first.
    const uint8_t header[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x77, 0x03, 0x2A, 0x02, 0x00, 0x00 };
    EXPECT_EQ (juce::MemoryBlock (msgs[0].getData(), 11), juce::MemoryBlock (header, sizeof (header)));
}

TEST (PresetTranslator, RefusesDumpsLargerThanAnyPreset)
{
    const auto dump = Encode (Pattern (2 * (PresetTranslator::kMaxDumpWords + 1), 12), 16);
    PresetTranslator t;
    EXPECT_FALSE (t.ParsePresetDump (dump, 16));
    const ERR e = ErrorOf (t);
    EXPECT_EQ (e.code, TERROR_DATA_COUNT_MISMATCH);
    EXPECT_EQ (e.kind, TERROR_MSG_DATA);
    // The size is checked as data comes in: 32 full messages hold 32768 words, and the 33rd goes
    // over the limit.
    EXPECT_EQ (e.index, 33);
}
