/*
 * Checks the Huffman encoder and its two decoders against fixed bytes, round trips and damaged
 * streams. A stream is the code tree in pre-order, a 0 bit for an inner node and a 1 bit plus the
 * 8-bit symbol for a leaf, followed at once by the codes, high bit first. The encoder returns the
 * byte count, or 0 on failure. That count goes to the decoder together with the number of symbols
 * wanted, since the stream itself does not hold it.
 */
#include "device/presets/PresetHuffman.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST (PresetHuffman, EncodesAbcToGoldenBytes)
{
    const uint8_t in[] = { 'a', 'b', 'c' };
    uint8_t out[16] {};
    ASSERT_EQ (HuffmanEncode (in, out, 3, sizeof (out)), 5u);
    // The tree takes 29 bits: two inner nodes and three leaves of 9 bits. It gives a = 0, c = 10
    // and b = 11, so the codes are 0 11 10 and the total is 34 bits, or 5 bytes.
    const uint8_t golden[] = { 0x58, 0x56, 0x3B, 0x13, 0x80 };
    EXPECT_EQ (std::vector<uint8_t> (out, out + 5), std::vector<uint8_t> (golden, golden + 5));
}

TEST (PresetHuffman, LoneSymbolGetsOneBitCodeAndDecodesWithoutReadingCodes)
{
    const uint8_t in[] = { 7, 7, 7, 7, 7 };
    uint8_t out[8] {};
    ASSERT_EQ (HuffmanEncode (in, out, 5, sizeof (out)), 2u); // 9 tree bits + 5 code bits
    EXPECT_EQ (out[0], 0x83);
    EXPECT_EQ (out[1] & 0xFC, 0x80);
    uint8_t back[5] {};
    ASSERT_TRUE (HuffmanDecode (out, back, 2, 5));
    for (auto b : back)
        EXPECT_EQ (b, 7);
    // The root leaf consumes no code bits, so the 9-bit tree alone is enough.
    const uint8_t treeOnly[] = { out[0], uint8_t (out[1] & 0x80) };
    ASSERT_TRUE (HuffmanDecode (treeOnly, back, 2, 5));
}

TEST (PresetHuffman, KeepsTheBufferBitsBehindTheLastCode)
{
    const uint8_t in[] = { 'a', 'b', 'c' };
    uint8_t out[8];
    std::fill (std::begin (out), std::end (out), 0xFF);
    ASSERT_EQ (HuffmanEncode (in, out, 3, sizeof (out)), 5u);
    EXPECT_EQ (out[4], 0xBF); // 10 then the old 111111
}

TEST (PresetHuffman, RoundTripsAssortedInputs)
{
    std::mt19937 rng (1234);
    struct CASE { size_t size; int alphabet; };
    const CASE cases[] = { { 1, 1 }, { 2, 2 }, { 100, 3 }, { 8124, 256 }, { 5000, 16 }, { 32768, 200 } };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> in (c.size);
        std::geometric_distribution<int> skew (0.2);
        for (auto& b : in)
            b = uint8_t (skew (rng) % c.alphabet);
        // A full tree of 256 symbols needs 256 * 9 + 255 = 2559 bits, or 320 bytes, so the extra
        // 400 leave room for it even when the input is tiny.
        std::vector<uint8_t> packed (c.size * 2 + 400);
        const uint32_t n = HuffmanEncode (in.data(), packed.data(), (uint32_t) in.size(), (uint32_t) packed.size());
        ASSERT_GT (n, 0u) << c.size;
        std::vector<uint8_t> back (c.size);
        ASSERT_TRUE (HuffmanDecode (packed.data(), back.data(), n, (uint32_t) back.size()));
        EXPECT_EQ (back, in) << c.size;

        std::vector<uint32_t> units (packed.begin(), packed.begin() + n);
        for (auto& u : units)
            u |= 0xABCD00u; // upper bits are ignored
        std::vector<uint32_t> symbols (c.size);
        ASSERT_TRUE (HuffmanDecodeWords (units.data(), symbols.data(), n, (uint32_t) symbols.size()));
        for (size_t i = 0; i < c.size; ++i)
            ASSERT_EQ (symbols[i] & 0xFF, in[i]);
    }
}

TEST (PresetHuffman, EncodeRefusesAnOutputTooSmall)
{
    const uint8_t in[] = { 'a', 'b', 'c' };
    uint8_t out[4] {};
    EXPECT_EQ (HuffmanEncode (in, out, 3, sizeof (out)), 0u);
    EXPECT_EQ (HuffmanEncode (in, out, 0, sizeof (out)), 0u);
}

TEST (PresetHuffman, DecodeReportsMalformedStreams)
{
    uint8_t out[64] {};
    const uint8_t zeros[200] {};          // inner nodes only: passes the node limit
    EXPECT_FALSE (HuffmanDecode (zeros, out, sizeof (zeros), 4));
    const uint8_t cut[] = { 0x58, 0x56 }; // "abc" stream cut inside its tree
    EXPECT_FALSE (HuffmanDecode (cut, out, sizeof (cut), 3));
    const uint8_t abc[] = { 0x58, 0x56, 0x3B, 0x13, 0x80 };
    // 29 of the 40 bits are tree, which leaves 11, too few for 64 symbols of at least one bit
    // each.
    EXPECT_FALSE (HuffmanDecode (abc, out, sizeof (abc), 64)); // more symbols than bits
    EXPECT_TRUE (HuffmanDecode (abc, out, 0, 3));               // length 0: nothing done
}
