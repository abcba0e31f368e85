/*
 * Pins down the byte layout of the SysEx frames and the helpers that build, read, split and
 * retarget them. A frame is 0xF0, three maker bytes, model, function, payload, a checksum and
 * 0xF7, so an empty payload gives 8 bytes and the payload starts at index 6. Expected bytes come
 * either from literals or from the support function Frame, which the first test ties to literal
 * bytes so that later tests can lean on it. The tests share no state; bad input is expected to
 * give zero, an empty result or an untouched output.
 */
#include "device/link/SysExUtils.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <cstring>

TEST (SysExUtils, BuildsFirmwareQueryAndStatusQueryGoldenBytes)
{
    // The checksum is the XOR of the bytes before it, cut to seven bits: 0xF0 ^ 0x00 ^ 0x01 ^ 0x74
    // ^ 0x10 ^ 0x08 is 0x9D, and without the top bit 0x1D. A data byte inside a SysEx message must
    // stay below 0x80.
    EXPECT_EQ (Frame (0x10, 0x08), (Bytes { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x08, 0x1D, 0xF7 }));
    EXPECT_EQ (Frame (0x7F, 0x00), (Bytes { 0xF0, 0x00, 0x01, 0x74, 0x7F, 0x00, 0x7A, 0xF7 }));
}

TEST (SysExUtils, BuildReturnsTotalLengthAndChecksumCoversHeaderAndPayload)
{
    juce::MidiMessage m;
    const uint8_t payload[] = { 0x01, 0x02, 0x7F };
    EXPECT_EQ (BuildSysExMessage (m, 0x01, payload, 3, 0x10), 11);
    const auto b = ToBytes (m);
    // With three payload bytes the checksum lands at index 6 + 3 = 9 and covers indexes 0 to 8,
    // the leading 0xF0 included.
    EXPECT_EQ (b[9], ComputeSysExChecksum (b.data(), 9));
    EXPECT_EQ (b.back(), 0xF7);
    // A null payload counts as empty whatever length comes with it, and a negative length counts
    // as zero, so both calls yield the bare 8-byte frame.
    EXPECT_EQ (BuildSysExMessage (m, 0x01, nullptr, 5, 0x10), 8);
    EXPECT_EQ (BuildSysExMessage (m, 0x01, payload, -4, 0x10), 8);
}

TEST (SysExUtils, ChecksumNeverHasBitSeven)
{
    const uint8_t bytes[] = { 0xF0, 0x80, 0x00 };
    EXPECT_EQ (ComputeSysExChecksum (bytes, 3), 0x70);
    EXPECT_EQ (ComputeSysExChecksum (nullptr, 3), 0);
    EXPECT_EQ (ComputeSysExChecksum (bytes, 0), 0);
}

TEST (SysExUtils, HeaderWriterAndFinisherLayOutAFrame)
{
    juce::MemoryBlock block;
    // The function comes before the model here, while Frame takes the model first. The header
    // returns 6, the offset where a payload would start, and that value is what the finisher needs
    // to know where to put the checksum.
    EXPECT_EQ (WriteSysExHeader (block, 0x08, 0x10), 6);
    EXPECT_EQ (FinishSysExBlock (block, 6), 8);
    EXPECT_EQ (ToBytes (block), Frame (0x10, 0x08));
    EXPECT_EQ (FinishSysExBlock (block, -1), 0);
}

TEST (SysExUtils, ParsesHeaderOnlyForMakerMessagesOfSixBytes)
{
    struct Case { Bytes bytes; bool ok; uint8_t model; };
    const Case cases[] = {
        { { 0xF0, 0x00, 0x01, 0x74, 0x10 }, false, 0xAA },
        { { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x01 }, true, 0x10 },
        { { 0xF0, 0x00, 0x01, 0x75, 0x10, 0x01 }, false, 0xAA },
        { {}, false, 0xAA },
    };
    for (const auto& c : cases)
    {
        // The value 0xAA is a marker: a refused header must leave the output as it was, so the
        // failing rows expect 0xAA back and not zero.
        uint8_t model = 0xAA;
        EXPECT_EQ (ParseSysExHeaderModel (ToBlock (c.bytes), model), c.ok);
        EXPECT_EQ (model, c.model);
    }
    uint8_t function = 0;
    EXPECT_TRUE (ParseSysExHeaderFunction (ToBlock (Frame (0x10, 0x47)), function));
    EXPECT_EQ (function, 0x47);
}

TEST (SysExUtils, GetSysExFunctionIgnoresMakerButNeedsSysExOfSixBytes)
{
    // The function is the byte at index 5. Zero stands for "not a SysEx message of at least six
    // bytes", so a caller can't tell that apart from a real function 0.
    EXPECT_EQ (GetSysExFunction (ToMessage ({ 0xF0, 0x11, 0x22, 0x33, 0x44, 0x55 })), 0x55);
    EXPECT_EQ (GetSysExFunction (ToMessage ({ 0xF0, 0x00, 0x01, 0x74, 0x10 })), 0);
    EXPECT_EQ (GetSysExFunction (ToMessage ({ 0x90, 0x00, 0x01, 0x74, 0x10, 0x08 })), 0);
}

// Issue 46: pieces of a damaged file went into a MidiMessage whatever their length.
TEST (SysExUtils, MakeSysExMessageKeepsWholeMessagesAndRefusesFragments)
{
    const Bytes empty { 0xF0, 0xF7 };
    // Short messages pass when their length fits their status byte: three for 0x90, two for 0xC0,
    // one for 0xFE. Four bytes without a status byte are kept as they are, while shorter ones, and
    // status bytes with a wrong length, become the empty SysEx 0xF0 0xF7.
    const struct { Bytes in; Bytes out; } cases[] = {
        { { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x08, 0x1D, 0xF7 }, { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x08, 0x1D, 0xF7 } },
        { { 0x90, 0x40, 0x7F }, { 0x90, 0x40, 0x7F } },
        { { 0xC0, 0x05 }, { 0xC0, 0x05 } },
        { { 0xFE }, { 0xFE } },
        { { 0xF0, 0x01 }, { 0xF0, 0x01 } }, // a sysex cut short is still a sysex to its readers
        { { 0x2C, 0x02, 0x11, 0x7F }, { 0x2C, 0x02, 0x11, 0x7F } },
        { {}, empty },
        { { 0x01 }, empty },
        { { 0x2C, 0x02 }, empty },
        { { 0x00, 0x01, 0x74 }, empty },
        { { 0x90, 0x40 }, empty },
        { { 0xC0, 0x05, 0x06 }, empty },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ToBytes (ToMessage (c.in)), c.out) << ::testing::PrintToString (c.in);
    EXPECT_EQ (ToBytes (MakeSysExMessage (nullptr, 4)), empty);
}

TEST (SysExUtils, SeptetsRoundTripTable)
{
    struct Case { uint32_t value; int k; Bytes bytes; };
    // Septets are groups of seven bits, lowest first: 300 is 2 * 128 + 44, hence 0x2C, 0x02. A
    // full 32-bit value needs five, the last holding just the top four bits. 0x3F800000 is the bit
    // pattern of 1.0f.
    const Case cases[] = {
        { 300, 2, { 0x2C, 0x02 } },
        { 0xFFFFFFFFu, 5, { 0x7F, 0x7F, 0x7F, 0x7F, 0x0F } },
        { 0x3F800000u, 5, { 0x00, 0x00, 0x00, 0x7C, 0x03 } },
        { 0x3FFF, 2, { 0x7F, 0x7F } },
        { 0x4000, 2, { 0x00, 0x00 } }, // a field keeps only its low bits
        { 129, 1, { 0x01 } },
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block;
        WriteSeptets (block, 0, c.value, c.k);
        EXPECT_EQ (ToBytes (block), c.bytes) << c.value;
        // Five septets cover 35 bits, and shifting a 32-bit one by 35 would be undefined, so from
        // five up the value is compared whole. For two septets the mask is 0x3FFF, which turns
        // 0x4000 into 0.
        const auto masked = c.k >= 5 ? c.value : c.value & ((1u << (7 * c.k)) - 1);
        EXPECT_EQ (ReadSeptets (c.bytes.data(), (int) c.bytes.size(), 0, c.k), masked);
    }
}

TEST (SysExUtils, SealingAFrameWritesHeaderChecksumAndEndAroundThePayload)
{
    Bytes frame (11, 0);
    frame[6] = 0x01, frame[7] = 0x02, frame[8] = 0x7F;
    // The payload must already be in place from index 6, because sealing computes the checksum
    // over it. The buffer needs room for payload plus 8 bytes, here 3 + 8 = 11.
    EXPECT_EQ (SealSysExFrame (frame.data(), 0x01, 0x10, 3), 11);
    EXPECT_EQ (frame, Frame (0x10, 0x01, { 0x01, 0x02, 0x7F }));
}

TEST (SysExUtils, ReadingSeptetsPastTheEndGivesZeroNotAPartialNumber)
{
    const auto m = ToMessage ({ 0xF0, 0x7F, 0x7F });
    EXPECT_EQ (ReadSeptets (m, 1, 2), 0x3FFFu);
    // Two septets from index 2 would need index 3, which a three-byte message lacks. The result is
    // 0, not the 0x7F that could still be read.
    EXPECT_EQ (ReadSeptets (m, 2, 2), 0u);
    EXPECT_EQ (ReadSeptets (m, -1, 2), 0u);
    EXPECT_EQ (ReadSeptets (m, 0, 0), 0u);
    EXPECT_EQ (ReadSeptetsFloat (m, 1, 5), 0.0f);
    EXPECT_EQ (ReadSeptets (ToMessage ({ 0xFF, 0xFF }), 0, 2), 0x3FFFu); // top bits ignored
}

TEST (SysExUtils, WriteSeptetsGrowsWithZerosAndFloatsTravelAsBitPatterns)
{
    juce::MemoryBlock block;
    // Writing no septets at offset 3 still grows the block to that offset and fills the gap with
    // zeros, so fields can be written beyond the current end.
    WriteSeptets (block, 3, 1, 0);
    EXPECT_EQ (ToBytes (block), (Bytes { 0, 0, 0 }));
    // 0.5f has the bit pattern 0x3F000000. Bits 24 to 27 give 0x78 in the fourth septet and bits
    // 28 and 29 give 0x03 in the fifth. The write from index 1 overwrites two old bytes and grows
    // the block to six.
    WriteSeptetsFloat (block, 1, 5, 0.5f);
    EXPECT_EQ (ToBytes (block), (Bytes { 0, 0x00, 0x00, 0x00, 0x78, 0x03 }));
    EXPECT_EQ (ReadSeptetsFloat (MakeSysExMessage (block), 1, 5), 0.5f);
}

TEST (SysExUtils, ReadsZeroTerminatedAndSeptetTexts)
{
    const auto m = ToMessage ({ 0xF0, 'a', 'b', 0x00, 'c', 0xE9 });
    EXPECT_EQ (ReadSysExString (m, 1), "ab");
    // Without a terminator the text runs to the end of the message. 0xE9 becomes one character by
    // its code and is not decoded as UTF-8.
    EXPECT_EQ (ReadSysExString (m, 4), juce::String ("c") + juce::String::charToString ((juce::juce_wchar) 0xE9));
    EXPECT_EQ (ReadSysExString (m, 6), "");
    EXPECT_EQ (ReadSysExString (m, 99), "");

    const uint8_t septets[] = { 0x48, 0x00, 0x69, 0x00, 0x00, 0x00, 0x21, 0x00 };
    // Each character takes two septets, so the four are 0x48, 0x69, 0 and 0x21. A zero character
    // is left out and does not end the text, unlike in ReadSysExString, which is why the "!" still
    // appears.
    EXPECT_EQ (ReadSeptetString (septets, 8, 4, 2), "Hi!");
    EXPECT_EQ (ReadSeptetString (septets, 8, 0, 2), "");
    EXPECT_EQ (ReadSeptetString (nullptr, 8, 4, 2), "");
    // A count larger than the bytes present reads only what is there.
    EXPECT_EQ (ReadSeptetString (septets, 3, 100, 2), "H");
}

TEST (SysExUtils, XorChecksumsFoldEveryWordAndNullOrEmptyGiveZero)
{
    const uint16_t w16[] = { 0x1234, 0xFF00, 0x0F0F };
    EXPECT_EQ (ComputeXorChecksum16 (w16, 3), (uint16_t) (0x1234 ^ 0xFF00 ^ 0x0F0F));
    EXPECT_EQ (ComputeXorChecksum16 (nullptr, 3), 0);
    const uint32_t w32[] = { 0xDEADBEEF, 0x12345678 };
    EXPECT_EQ (ComputeXorChecksum32 (w32, 2), 0xDEADBEEFu ^ 0x12345678u);
    EXPECT_EQ (ComputeXorChecksum32 (w32, 0), 0u);
}

TEST (SysExUtils, Crc16MatchesGoldenValuesAndAnEmptyRangeKeepsTheSeed)
{
    const auto* digits = reinterpret_cast<const uint8_t*> ("123456789");
    // Seeds 0 and 0xFFFF over these nine digits give the well-known check values of the CRC-16
    // with polynomial 0x1021, highest bit first.
    EXPECT_EQ (ComputeCrc16 (0, digits, 9), 0x31C3);
    EXPECT_EQ (ComputeCrc16 (0xFFFF, digits, 9), 0x29B1);
    EXPECT_EQ (ComputeCrc16 (0, reinterpret_cast<const uint8_t*> ("abc"), 3), 0x9DD6);
    EXPECT_EQ (ComputeCrc16 (0x1234, digits, 0), 0x1234);
    EXPECT_EQ (ComputeCrc16 (0x1234, digits, -5), 0x1234);
    const uint8_t one = 1, two = 2, ff = 0xFF;
    // Single bytes expose the polynomial: from seed 0 the one set bit of 1 leaves the register on
    // the last of eight shifts, which gives 0x1021 itself. For 2 it leaves one shift earlier,
    // which gives 0x1021 << 1 = 0x2042.
    EXPECT_EQ (ComputeCrc16 (0, &one, 1), 0x1021);
    EXPECT_EQ (ComputeCrc16 (0, &two, 1), 0x2042);
    EXPECT_EQ (ComputeCrc16 (0, &ff, 1), 0x1EF0);
}

TEST (SysExUtils, FindBytePatternGivesTheFirstMatchOrMinusOne)
{
    struct Case { Bytes data; Bytes pattern; int expected; };
    // The first and third rows overlap a failed partial match with the real one. In 61 61 61 62
    // the try at index 0 fails on its third byte, yet the match starts at index 1, so a search
    // must not skip the bytes it has compared.
    const Case cases[] = {
        { { 0x61, 0x61, 0x61, 0x62 }, { 0x61, 0x61, 0x62 }, 1 },
        { { 0x61, 0x61, 0x61, 0x62 }, { 0x63 }, -1 },
        { { 0x61, 0x62, 0x61, 0x62, 0x61, 0x63 }, { 0x61, 0x62, 0x61, 0x63 }, 2 },
        { { 0x61 }, { 0x61, 0x61 }, -1 },
        { {}, { 0x61 }, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FindBytePattern (c.data.data(), (int) c.data.size(), c.pattern.data(), (int) c.pattern.size()), c.expected);
    EXPECT_EQ (FindBytePattern (nullptr, 4, cases[0].pattern.data(), 3), -1);
    EXPECT_EQ (FindBytePattern (cases[0].data.data(), 4, nullptr, 3), -1);
}

TEST (SysExUtils, SplitSysExMessagesKeepsStrayBytesAsTheirOwnPiece)
{
    const auto a = Frame (0x10, 0x77, { 1, 2 });
    const auto b = Frame (0x10, 0x78, { 3 });
    const auto image = Concat ({ { 0x11, 0x22 }, a, b });
    std::vector<juce::MemoryBlock> pieces;
    // With 0xFF any function starts a new piece. The two bytes ahead of the first header are kept
    // as a piece too, so no input is lost.
    SplitSysExMessages (ToBlock (image), 0xFF, 0x10, pieces);
    ASSERT_EQ (pieces.size(), 3u);
    EXPECT_EQ (ToBytes (pieces[0]), (Bytes { 0x11, 0x22 }));
    EXPECT_EQ (ToBytes (pieces[1]), a);
    EXPECT_EQ (ToBytes (pieces[2]), b);

    pieces.clear();
    SplitSysExMessages (ToBlock (image), 0x78, 0x10, pieces); // only 0x78 starts a piece
    ASSERT_EQ (pieces.size(), 2u);
    EXPECT_EQ (ToBytes (pieces[1]), b);

    pieces.clear();
    SplitSysExMessages (ToBlock ({ 1, 2, 3 }), 0xFF, 0x10, pieces);
    EXPECT_EQ (pieces.size(), 1u);
    pieces.clear();
    SplitSysExMessages (juce::MemoryBlock(), 0xFF, 0x10, pieces);
    EXPECT_TRUE (pieces.empty());
}

TEST (SysExUtils, RetargetChangesOnlyModelAndChecksum)
{
    const auto same = Frame (0x11, 0x78, { 5, 6, 7 });
    const auto other = Frame (0x10, 0x79, { 1, 2, 3 });
    juce::MemoryBlock out;
    // The return value is the model that was replaced: 0x10 from the second message, although the
    // first already carries 0x11. It is 0 when nothing was found to retarget, and then the output
    // stays empty.
    EXPECT_EQ (RetargetSysExModel (ToBlock (Concat ({ same, other })), 0x11, out), 0x10);
    const auto result = ToBytes (out);
    ASSERT_EQ (result.size(), same.size() + other.size());
    EXPECT_EQ (Bytes (result.begin(), result.begin() + (long) same.size()), same);
    EXPECT_EQ (Bytes (result.begin() + (long) same.size(), result.end()), Frame (0x11, 0x79, { 1, 2, 3 }));

    juce::MemoryBlock none;
    EXPECT_EQ (RetargetSysExModel (ToBlock ({ 1, 2, 3 }), 0x11, none), 0);
    EXPECT_EQ (none.getSize(), 0u);
}

// A cut-off message shorter than a frame must keep its maker header intact.
TEST (SysExUtils, RetargetDoesNotWriteAChecksumIntoTheHeaderOfAShortMessage)
{
    juce::MemoryBlock out;
    // A frame's checksum sits second from the end. In a message of six bytes that is index 4, the
    // model byte itself, so writing one there would destroy the 0x11 just set.
    RetargetSysExModel (ToBlock ({ 0xF0, 0x00, 0x01, 0x74, 0x10, 0x05 }), 0x11, out);
    EXPECT_EQ (ToBytes (out), (Bytes { 0xF0, 0x00, 0x01, 0x74, 0x11, 0x05 }));
}
