#include "device/link/SeptetBlocks.h"
#include "support/SysExBytes.h"

#include <gtest/gtest.h>

#include <vector>

// The block codec of the dumps must lay words out exactly as the one-word functions do,
// in its fast layouts (16-bit words in 3 septets, 32-bit in 5) and in any other.
TEST (SeptetBlocks, WholeBuffersMatchTheOneWordLayout)
{
    struct Case { int wordBytes, k, count; };
    // The 16-bit layout goes eight, four and one word at a time: counts cover each tail.
    const Case cases[] = { { 2, 3, 514 }, { 2, 3, 13 }, { 2, 3, 7 }, { 2, 3, 4 }, { 2, 3, 1 },
                           { 4, 5, 257 }, { 1, 2, 1028 }, { 2, 2, 514 }, { 3, 4, 342 }, { 4, 4, 257 } };
    constexpr uint8_t kUntouched = 0xEE;
    constexpr int kSlack = 16; // must stay as it was behind both buffers
    for (const auto& c : cases)
    {
        std::vector<uint8_t> words ((size_t) (c.count * c.wordBytes));
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = uint8_t (i * 151 + 7);
        std::vector<uint8_t> packed ((size_t) (c.count * c.k + kSlack), kUntouched);
        PackSeptetWords (words.data(), c.count, c.wordBytes, c.k, packed.data());
        juce::MemoryBlock oneByOne;
        for (int i = 0; i < c.count; ++i)
        {
            uint32_t w = 0;
            for (int b = 0; b < c.wordBytes; ++b)
                w |= (uint32_t) words[(size_t) (i * c.wordBytes + b)] << (8 * b);
            WriteSeptets (oneByOne, i * c.k, w, c.k);
        }
        oneByOne.append (std::vector<uint8_t> (kSlack, kUntouched).data(), kSlack);
        ASSERT_EQ (packed, ToBytes (oneByOne)) << c.wordBytes << "/" << c.k << " x" << c.count;

        std::vector<uint8_t> back ((size_t) (c.count * c.wordBytes + kSlack), kUntouched);
        UnpackSeptetWords (packed.data(), c.count, c.k, back.data(), c.wordBytes);
        for (int i = 0; i < c.count; ++i)
        {
            const auto w = ReadSeptets (packed.data(), (int) packed.size(), i * c.k, c.k);
            for (int b = 0; b < c.wordBytes; ++b)
                ASSERT_EQ (back[(size_t) (i * c.wordBytes + b)], uint8_t (w >> (8 * b))) << c.wordBytes << "/" << c.k << " word " << i;
        }
        for (size_t i = words.size(); i < back.size(); ++i)
            ASSERT_EQ (back[i], kUntouched) << "written past the words, " << c.wordBytes << "/" << c.k;
    }

    const uint8_t word[] = { 0xCD, 0xAB };
    uint8_t septets[3] = {};
    PackSeptetWords (word, 1, 2, 3, septets);
    EXPECT_EQ (Bytes (septets, septets + 3), (Bytes { 0x4D, 0x57, 0x02 }));
    const uint8_t withTopBits[] = { 0xCD, 0xD7, 0x7E }; // bit 7 is never data
    uint8_t out[2] = {};
    UnpackSeptetWords (withTopBits, 1, 3, out, 2);
    EXPECT_EQ (Bytes (out, out + 2), (Bytes { 0xCD, 0xAB }));
}

