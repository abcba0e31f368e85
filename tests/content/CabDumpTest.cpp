/*
 * Checks how a cab block is turned into a run of SysEx messages and back: a header with the word
 * count, data chunks, then an end. There are three families, standard, high resolution and
 * captured IR, each with function codes of its own. The usual path is to encode a made-up block,
 * split the dump with Messages, inspect or damage single messages, join them and decode. Decoding
 * must give back the same block or fail and leave an empty one. Numbers travel as septets, seven
 * bits to a byte.
 */
#include "content/CabDump.h"

#include "content/IrCipher.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
juce::MemoryBlock Block (int words, uint8_t type = kCabTypeStandard, uint32_t seed = 1)
{
    juce::MemoryBlock b ((size_t) words * 4, true);
    auto* w = static_cast<uint32_t*> (b.getData());
    // The multiplier scatters the bits, wrapping at 32, so that neighbouring words differ and a
    // lost or swapped chunk shows. The result depends on the arguments alone, which lets tests
    // compare with a fresh Block (2048).
    for (int i = kCabHeaderWords; i < words; ++i)
        w[i] = (uint32_t) i * 2654435761u + seed;
    PackCabName (b, "Test Cab");
    static_cast<uint8_t*> (b.getData())[31] = type;
    return b;
}

std::vector<std::vector<uint8_t>> Messages (const juce::MemoryBlock& dump)
{
    std::vector<std::vector<uint8_t>> out;
    SysExMessageWalker walker (dump.getData(), (int) dump.getSize(), 0xFE);
    const uint8_t* m = nullptr;
    int size = 0;
    while (walker.Next (m, size))
        out.emplace_back (m, m + size);
    return out;
}

juce::MemoryBlock Join (const std::vector<std::vector<uint8_t>>& messages)
{
    juce::MemoryBlock b;
    for (const auto& m : messages)
        b.append (m.data(), m.size());
    return b;
}

DEVICE_INFO Info (uint8_t model, uint32_t major = 20)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    return info;
}

DEVICE_CAPS Caps (uint16_t user1 = 1024, uint16_t user2 = 1024)
{
    // words[1] and words[2] are the user slot counts from which slot values are built.
    DEVICE_CAPS caps;
    caps.words[1] = user1;
    caps.words[2] = user2;
    return caps;
}

// Re-seals a message after an edit so that only the edit itself can make it fail.
void Reseal (std::vector<uint8_t>& m) { m[m.size() - 2] = ComputeSysExChecksum (m.data(), (int) m.size() - 2); }
} // namespace

TEST (CabDump, HighResolutionDumpOfAStandardBlockHasItsGoldenHeaderAndDecodesWithItsSlot)
{
    const auto block = Block (2048);
    juce::MemoryBlock dump;
    ASSERT_TRUE (EncodeCabDump (block, 0x10, 2, 5, dump));
    const auto messages = Messages (dump);
    ASSERT_EQ (messages.size(), 10u);
    // Slot 5 is 05 00 and 2048 words are 00 10 00, lowest septet first: 0x10 * 128 = 2048. The
    // 0x58 is the XOR of all bytes before it, kept to seven bits.
    EXPECT_EQ (messages[0], (std::vector<uint8_t> { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x5A, 0x02, 0x05, 0x00, 0x00, 0x10, 0x00, 0x58, 0xF7 }));
    for (size_t i = 1; i <= 8; ++i)
    {
        EXPECT_EQ (messages[i][5], FUNC_HIGHRES_CAB_DATA);
        // Eight bytes of framing, two for the count and five for each of 256 words, since 32 bits
        // need five septets: 1290.
        EXPECT_EQ (messages[i].size(), 8u + 2u + 5u * 256u);
    }
    EXPECT_EQ (messages[9][5], FUNC_HIGHRES_CAB_END);

    juce::MemoryBlock back;
    uint16_t slot = 0;
    ASSERT_TRUE (DecodeCabDump (dump, back, &slot));
    EXPECT_EQ (back, block);
    // The decoder folds bank and slot into one number, 1024 slots to a bank.
    EXPECT_EQ (slot, 2 * 1024 + 5);
}

TEST (CabDump, PlenixBlockNeedsTheCountsThirdSeptetAnd256Chunks)
{
    const auto block = Block (65536, kCabTypePlenix);
    juce::MemoryBlock dump;
    ASSERT_TRUE (EncodeCabDump (block, 0x10, 6, 3, dump));
    const auto messages = Messages (dump);
    ASSERT_EQ (messages.size(), 258u);
    // 65536 is 4 * 16384, so its two lower septets are zero and the third holds 4; a two-septet
    // count ends at 16383.
    EXPECT_EQ (std::vector<uint8_t> (messages[0].begin() + 9, messages[0].begin() + 12), (std::vector<uint8_t> { 0x00, 0x00, 0x04 }));
    EXPECT_EQ (messages.back()[5], FUNC_HIGHRES_CAB_END);
    juce::MemoryBlock back;
    ASSERT_TRUE (DecodeCabDump (dump, back));
    EXPECT_EQ (back, block);
}

TEST (CabDump, StandardDumpIsLaidOutForTheModel)
{
    struct CASE
    {
        uint8_t model;
        size_t chunks, payload;
        std::vector<uint8_t> header;
        uint16_t slot;
    };
    // Model 16 takes 256 words a chunk, 2 + 5 * 256 = 1282 bytes; model 6 takes 32, 2 + 5 * 32 =
    // 162, so 2048 words need 64 chunks. In the first header 05 10 is the slot value 5 + 16 * 128
    // = 2053.
    const CASE cases[] = {
        { 16, 8, 1282, { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x7A, 0x05, 0x10, 0x00, 0x10, 0x6A, 0xF7 }, 2053 },
        { 6, 64, 162, {}, 5 },
    };
    const auto block = Block (2048);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.model);
        juce::MemoryBlock dump;
        ASSERT_TRUE (EncodeCabDumpForModel (block, 2, 5, Info (c.model), Caps(), dump));
        const auto messages = Messages (dump);
        ASSERT_EQ (messages.size(), c.chunks + 2);
        if (! c.header.empty())
        {
            EXPECT_EQ (messages[0], c.header);
        }
        for (size_t i = 1; i <= c.chunks; ++i)
        {
            EXPECT_EQ (messages[i][5], FUNC_CAB_DATA);
            EXPECT_EQ (messages[i].size() - 8, c.payload);
        }
        juce::MemoryBlock back;
        uint16_t slot = 0;
        ASSERT_TRUE (DecodeCabDump (dump, back, &slot));
        EXPECT_EQ (back, block);
        EXPECT_EQ (slot, c.slot);
    }
}

TEST (CabDump, SlotValuesByModelAndKind)
{
    // U = slot + user slots: 1024 for models 3 to 8 on firmware 20, 1024 + 1024 from model 16.
    struct CASE
    {
        uint8_t model;
        int kind, slot, value;
    };
    // The kind picks whether the user slots are added, and this changes with the model: kind 2
    // adds them on 17 but not on 21. Some kinds give the highest value of the field instead, 127
    // for one septet or 0x3FFF for two. The sum is cut to 16 bits, 65535 + 2048 becoming 2047, so
    // that -1 remains free to mean a model without slot values.
    const CASE cases[] = {
        { 3, 1, 5, 1029 },   { 3, 2, 0x105, 5 },  { 3, 3, 5, 127 },     { 3, 0, 5, 127 },
        { 6, 1, 5, 1029 },   { 7, 2, 300, 300 },  { 8, 3, 5, 0x3FFF },  { 6, 0, 5, 0x3FFF },
        { 16, 1, 5, 2053 },  { 17, 2, 5, 2053 },  { 18, 3, 700, 700 },  { 16, 0, 5, 0x3FFF },
        { 20, 1, 5, 2053 },  { 21, 2, 5, 5 },     { 20, 3, 9, 9 },      { 21, 7, 5, 0x3FFF },
        { 16, 2, 65535, (65535 + 2048) & 0xFFFF },
        { 5, 1, 5, -1 },     { 0, 2, 5, -1 },     { 22, 2, 5, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetCabSlotValue (Info (c.model), Caps(), c.kind, c.slot), c.value)
            << "model " << (int) c.model << " kind " << c.kind;
}

// Issue 43: an unknown model got slot value 0 and the dump was sent to slot 0, over a user's cab.
TEST (CabDump, NoStandardDumpForAModelWithoutSlotValues)
{
    // Starts out filled, to show that a refusal also empties the target.
    juce::MemoryBlock dump ("x", 1);
    EXPECT_FALSE (EncodeCabDumpForModel (Block (2048), 2, 5, Info (5), Caps(), dump));
    EXPECT_TRUE (dump.isEmpty());
}

TEST (CabDump, EncodersRefuseWhatNoDecoderWouldTake)
{
    juce::MemoryBlock dump;
    EXPECT_FALSE (EncodeCabDump ({}, 16, 2, 5, dump));
    EXPECT_FALSE (EncodeCabDump (juce::MemoryBlock (28, true), 16, 2, 5, dump)); // 7 words: no header
    EXPECT_FALSE (EncodeCabDump (juce::MemoryBlock (2048 * 4 + 2, true), 16, 2, 5, dump));
    // A bank has one septet, so 127 is its highest; a slot has two, so 0x4000 is one too many.
    EXPECT_FALSE (EncodeCabDump (Block (2048), 16, 128, 5, dump));
    EXPECT_FALSE (EncodeCabDump (Block (2048), 16, 2, 0x4000, dump));
    // The standard count has two septets; a slot of a one-septet header cannot exceed 127.
    EXPECT_FALSE (EncodeCabDumpWithSlotValue (Block (65536), 16, 5, dump));
    EXPECT_FALSE (EncodeCabDumpWithSlotValue (Block (2048), 3, 128, dump));
    EXPECT_TRUE (dump.isEmpty());
    EXPECT_TRUE (EncodeCabDumpWithSlotValue (Block (2048), 3, 127, dump));
}

// Issue 43: a dump without its end, data before the header or a second end decoded as good.
TEST (CabDump, OnlyAWholeDumpDecodesAndAFailureLeavesNothing)
{
    juce::MemoryBlock good;
    ASSERT_TRUE (EncodeCabDumpForModel (Block (2048), 2, 5, Info (16), Caps(), good));
    const auto whole = Messages (good);
    juce::MemoryBlock other;
    // The same block in the other family, so that the mixed dump differs in its message types and
    // not in its samples.
    ASSERT_TRUE (EncodeCabDump (Block (2048), 16, 2, 5, other));
    const auto highRes = Messages (other);

    using M = std::vector<std::vector<uint8_t>>;
    struct CASE
    {
        const char* what;
        M messages;
    };
    // Works on a copy, as changed does, because whole is captured by reference and must stay
    // intact for the next case.
    auto without = [&] (size_t index) { M m = whole; m.erase (m.begin() + (long) index); return m; };
    auto changed = [&] (size_t index, size_t at, bool reseal) {
        M m = whole;
        // Flips one bit. Byte 20 lies in the chunk's third word: words start at byte 8, after six
        // of frame and two of count, and take five each, so the third spans 18 to 22. Once
        // resealed the message is valid by itself, and the checksum in the end message has to give
        // it away.
        m[index][at] ^= 0x01;
        if (reseal)
            Reseal (m[index]);
        return m;
    };
    M dataFirst = whole;
    std::swap (dataFirst[0], dataFirst[1]);
    M twoEnds = whole;
    twoEnds.push_back (whole.back());
    M twoHeaders = whole;
    twoHeaders.insert (twoHeaders.begin() + 1, whole[0]);
    M mixed = whole;
    mixed.back() = highRes.back();
    M truncated = whole;
    truncated.back().pop_back();

    const CASE cases[] = {
        { "no end", without (whole.size() - 1) },
        { "a chunk missing", without (3) },
        { "no header", without (0) },
        { "data before the header", dataFirst },
        { "two ends", twoEnds },
        { "two headers", twoHeaders },
        { "an end of the other family", mixed },
        { "a sample changed", changed (2, 20, true) },
        { "a wrong frame checksum", changed (2, 20, false) },
        { "the end cut short", truncated },
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock out ("stale", 5);
        // A failure empties out but leaves the slot as it was, so a caller must go by the return
        // value.
        uint16_t slot = 77;
        EXPECT_FALSE (DecodeCabDump (Join (c.messages), out, &slot)) << c.what;
        EXPECT_TRUE (out.isEmpty()) << c.what;
        EXPECT_EQ (slot, 77) << c.what;
    }
    juce::MemoryBlock out;
    EXPECT_FALSE (DecodeCabDump ({}, out));
    EXPECT_FALSE (DecodeCabDump (juce::MemoryBlock ("\xF0\x00\x01\x74\x10", 5), out));
}

TEST (CabDump, ReadersRefuseBlocksWithoutTheirHeader)
{
    // A whole, consistent dump of seven words.
    juce::MemoryBlock seven (7 * 4, true), dump;
    juce::MidiMessage m;
    // Built by hand since the encoders refuse seven words. The end's checksum of 0 is right for
    // words that are all zero, so the lack of room for a cab header is the one reason to refuse.
    ASSERT_TRUE (BuildCabIrHeader (m, 16, 2053, 7));
    dump.append (m.getRawData(), (size_t) m.getRawDataSize());
    ASSERT_TRUE (BuildCabIrData (m, 16, static_cast<const uint32_t*> (seven.getData()), 7));
    dump.append (m.getRawData(), (size_t) m.getRawDataSize());
    ASSERT_TRUE (BuildCabIrEnd (m, 16, 0));
    dump.append (m.getRawData(), (size_t) m.getRawDataSize());
    juce::MemoryBlock out;
    EXPECT_FALSE (DecodeCabDump (dump, out));
    juce::String name ("kept");
    EXPECT_FALSE (GetCabDumpName (dump, name));
    EXPECT_EQ (name, "kept");
}

TEST (CabDump, RetargetByFirmwareAndKind)
{
    juce::MemoryBlock source;
    ASSERT_TRUE (EncodeCabDumpForModel (Block (2048), 2, 5, Info (16, 20), Caps(), source));
    juce::MemoryBlock highRes;
    ASSERT_TRUE (EncodeCabDump (Block (2048), 16, 3, 9, highRes));

    struct CASE
    {
        const juce::MemoryBlock* dump;
        uint32_t major;
        int kind, slot;
        uint8_t function;
        uint16_t slotValue;
    };
    // On firmware 22 the standard dump is written anew in high resolution, with the bank chosen by
    // kind: 5 for kind 1, 2 for kind 2. Kind 3 comes out as the slot number it was given. Kind 0
    // gives the highest bank and slot, 127 and 0x3FFF, whose decoded sum wraps to 15359. On 21 the
    // dump stays standard and gets 2048 + 7.
    const CASE cases[] = {
        { &source, 22, 2, 7, FUNC_HIGHRES_CAB_HEADER, 2 * 1024 + 7 },
        { &source, 22, 3, 3 * 1024 + 7, FUNC_HIGHRES_CAB_HEADER, 3 * 1024 + 7 },
        { &source, 22, 0, 7, FUNC_HIGHRES_CAB_HEADER, (127 * 1024 + 0x3FFF) & 0xFFFF },
        { &source, 22, 1, 7, FUNC_HIGHRES_CAB_HEADER, 5 * 1024 + 7 },
        { &source, 21, 2, 7, FUNC_CAB_HEADER, 2048 + 7 },
        { &source, 21, 1, 7, FUNC_CAB_HEADER, 2048 + 7 },
        // Below firmware 22 a high-resolution dump keeps its own bank and slot.
        { &highRes, 21, 2, 7, FUNC_HIGHRES_CAB_HEADER, 3 * 1024 + 9 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "firmware " << c.major << " kind " << c.kind);
        juce::MemoryBlock out, back;
        ASSERT_TRUE (RetargetCabDump (*c.dump, c.kind, c.slot, Info (16, c.major), Caps(), out));
        EXPECT_EQ (static_cast<const uint8_t*> (out.getData())[5], c.function);
        uint16_t slot = 0;
        ASSERT_TRUE (DecodeCabDump (out, back, &slot));
        EXPECT_EQ (slot, c.slotValue);
        EXPECT_EQ (back, Block (2048));
    }
    juce::MemoryBlock out;
    // One byte short, so without the closing 0xF7. The next call fails because model 5 has no slot
    // values, even on firmware 22.
    EXPECT_FALSE (RetargetCabDump (juce::MemoryBlock (source.getData(), source.getSize() - 1), 2, 7, Info (16, 22), Caps(), out));
    EXPECT_FALSE (RetargetCabDump (source, 2, 7, Info (5, 22), Caps(), out));
    EXPECT_TRUE (out.isEmpty());
}

TEST (CabDump, EmptySlotAndPlenixKind)
{
    auto emptyBlock = Block (2048);
    // Two 0xFF bytes where the name starts mark an empty slot.
    static_cast<uint8_t*> (emptyBlock.getData())[0] = 0xFF;
    static_cast<uint8_t*> (emptyBlock.getData())[1] = 0xFF;
    juce::MemoryBlock emptyDump, fullDump, plenixDump;
    ASSERT_TRUE (EncodeCabDumpForModel (emptyBlock, 2, 5, Info (16), Caps(), emptyDump));
    ASSERT_TRUE (EncodeCabDumpForModel (Block (2048), 2, 5, Info (16), Caps(), fullDump));
    ASSERT_TRUE (EncodeCabDump (Block (2048), 16, 2, 5, plenixDump));

    bool empty = false;
    EXPECT_TRUE (IsCabDumpEmpty (emptyDump, empty));
    EXPECT_TRUE (empty);
    // The flag is set for an empty slot but not cleared for a full one, so a caller has to start
    // it at false; the return value says whether the dump could be read.
    empty = true;
    EXPECT_TRUE (IsCabDumpEmpty (fullDump, empty));
    EXPECT_TRUE (empty) << "left as it was";
    empty = false;
    EXPECT_FALSE (IsCabDumpEmpty (juce::MemoryBlock (emptyDump.getData(), 40), empty));
    EXPECT_FALSE (empty);

    // Not a dump but a plain 176-byte block with a count at byte 64, low byte first.
    juce::MemoryBlock ir (176, true);
    ir[64] = 0x00; ir[65] = 0x00; ir[66] = 0x01; // 65536
    juce::MemoryBlock otherIr (176, true);
    otherIr[65] = 0x08; // 2048
    juce::MemoryBlock foreignSysEx ("\xF0\x00\x01\x74\x10\x03\x00\xF7", 8);
    struct CASE
    {
        const juce::MemoryBlock* data;
        bool before, result, after;
    };
    const juce::MemoryBlock tiny ("\xF0\x00\x01\x74", 4);
    // Where before and after differ, the call must have written the flag. The high-resolution dump
    // counts as Plenix although its block has the standard type byte, so the header decides. Four
    // bytes are too few to tell, and the flag stays.
    const CASE cases[] = {
        { &plenixDump, false, true, true }, { &fullDump, true, true, false }, { &foreignSysEx, true, true, true },
        { &ir, false, true, true },         { &otherIr, true, true, false },  { &tiny, true, false, true },
    };
    for (const auto& c : cases)
    {
        bool plenix = c.before;
        EXPECT_EQ (IsCabDumpPlenix (*c.data, plenix), c.result);
        EXPECT_EQ (plenix, c.after);
    }
}

TEST (CabDump, CapturedIrDumpIsDecipheredAndMustHoldItsWholePayload)
{
    // The device's captured-IR dump of model 16: count in bytes 6-8 as high, low, middle.
    auto build = [] (int words, bool withEnd) {
        juce::MemoryBlock samples ((size_t) words * 4, true);
        auto* w = static_cast<float*> (samples.getData());
        for (int i = 0; i < words; ++i)
            w[i] = (float) i / (float) words;
        // Copied before the samples are enciphered in place; this is what decoding has to give
        // back.
        auto plain = samples;
        EncipherIrSamples (static_cast<uint8_t*> (samples.getData()), words);
        juce::MemoryBlock dump;
        juce::MidiMessage m;
        // For 4096 words this is 0, 0, 32, as 32 * 128 = 4096.
        const uint8_t header[] = { (uint8_t) ((words >> 14) & 0x7F), (uint8_t) (words & 0x7F), (uint8_t) ((words >> 7) & 0x7F) };
        BuildSysExMessage (m, FUNC_GCAB_HEADER, header, 3, 16);
        dump.append (m.getRawData(), (size_t) m.getRawDataSize());
        const auto* sw = static_cast<const uint32_t*> (samples.getData());
        for (int first = 0; first < words; first += 256)
        {
            const int n = juce::jmin (256, words - first);
            juce::MemoryBlock payload;
            // Two septets of count come first, then five for each word, so word i starts at 2 + 5
            // * i.
            WriteSeptets (payload, 0, (uint32_t) n, 2);
            for (int i = 0; i < n; ++i)
                WriteSeptets (payload, 2 + 5 * i, sw[first + i], 5);
            BuildSysExMessage (m, FUNC_GCAB_DATA, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(), 16);
            dump.append (m.getRawData(), (size_t) m.getRawDataSize());
        }
        if (withEnd)
        {
            juce::MemoryBlock payload;
            // The checksum is taken over the enciphered words, as they are sent.
            WriteSeptets (payload, 0, ComputeXorChecksum32 (sw, words), 5);
            BuildSysExMessage (m, FUNC_GCAB_END, static_cast<const uint8_t*> (payload.getData()), 5, 16);
            dump.append (m.getRawData(), (size_t) m.getRawDataSize());
        }
        return std::make_pair (dump, plain);
    };

    const auto [dump, plain] = build (kCapturedIrWords, true);
    juce::MemoryBlock out;
    ASSERT_TRUE (DecodeCabDumpG (dump, out));
    EXPECT_EQ (out, plain);

    EXPECT_FALSE (DecodeCabDumpG (build (kCapturedIrWords, false).first, out));
    EXPECT_TRUE (out.isEmpty());
    // Complete and consistent, yet refused: 4096 is not the word count the decoder asks for.
    EXPECT_FALSE (DecodeCabDumpG (build (4096, true).first, out));
    EXPECT_TRUE (out.isEmpty());
    // Nor does a captured-IR dump pass for a cab dump.
    EXPECT_FALSE (DecodeCabDump (dump, out));
}

// Issue 43: the encoders set a process-wide model byte for the length of an encode, so
// a message another thread built meanwhile carried the wrong model.
TEST (CabDump, EncodesForTwoModelsAtOnceEachKeepTheirModel)
{
    const auto block = Block (2048);
    juce::MemoryBlock expected16, expected6;
    ASSERT_TRUE (EncodeCabDumpForModel (block, 2, 5, Info (16), Caps(), expected16));
    ASSERT_TRUE (EncodeCabDumpForModel (block, 2, 5, Info (6), Caps(), expected6));
    // Each thread has a counter and an expected dump of its own, and block is only read. The two
    // models' dumps differ in chunk size, so a mix-up shows as a mismatch.
    auto run = [&] (uint8_t model, const juce::MemoryBlock& expected, int& mismatches) {
        for (int i = 0; i < 200; ++i)
        {
            juce::MemoryBlock dump;
            if (! EncodeCabDumpForModel (block, 2, 5, Info (model), Caps(), dump) || dump != expected)
                ++mismatches;
        }
    };
    int bad16 = 0, bad6 = 0;
    std::thread a (run, (uint8_t) 16, std::cref (expected16), std::ref (bad16));
    std::thread b (run, (uint8_t) 6, std::cref (expected6), std::ref (bad6));
    // The threads refer to locals of this test, so both must end before the counts are read and
    // the test returns.
    a.join();
    b.join();
    EXPECT_EQ (bad16, 0);
    EXPECT_EQ (bad6, 0);
}
