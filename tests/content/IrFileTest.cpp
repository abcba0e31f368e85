/*
 * Writes impulse responses with WriteIrFile, reads them back with ReadIrFile, and shortens or
 * alters the bytes in between to see what the reader refuses. The tests rely on a header with the
 * name from byte 0, the sample count at 64 and a type byte at 112, followed by 32-bit samples from
 * kIrFileHeaderBytes on. Ramp supplies the samples and WordAt looks at a stored word. The cipher
 * is also checked alone against fixed words, since a round trip cannot show that the stored form
 * is the right one.
 */
#include "content/IrCipher.h"
#include "content/IrFile.h"

#include "content/CabDump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Values run from -0.5 to 0.5 in steps of 1/16. Floats hold these exactly, so a file of 32-bit
// samples can give back the same doubles byte for byte.
std::vector<double> Ramp (int count)
{
    std::vector<double> s ((size_t) count);
    for (int i = 0; i < count; ++i)
        s[(size_t) i] = (double) (float) ((i % 17) / 16.0 - 0.5);
    return s;
}

uint32_t WordAt (const juce::MemoryBlock& b, size_t offset)
{
    uint32_t w = 0;
    std::memcpy (&w, static_cast<const uint8_t*> (b.getData()) + offset, 4);
    return w;
}
} // namespace

TEST (IrCipher, KnownAnswerAndDecipherUndoesEncipher)
{
    // Computed with an XTEA written apart from this one (it gives 497df3d0 72612cb5 for
    // the published vector: key 00..0f, block 41..48 as big-endian words).
    uint32_t words[5] = { 0, 0, 0x3F800000, 0xBF000000, 0x12345678 };
    EncipherIrSamples (reinterpret_cast<uint8_t*> (words), 5);
    EXPECT_EQ (words[0], 0x67e6130fu);
    EXPECT_EQ (words[1], 0xdd41cd55u);
    EXPECT_EQ (words[2], 0x3b89f261u);
    EXPECT_EQ (words[3], 0xbd175e38u);
    EXPECT_EQ (words[4], 0x12345678u) << "an odd last word stays plain";
    DecipherIrSamples (reinterpret_cast<uint8_t*> (words), 5);
    EXPECT_EQ (words[0], 0u);
    EXPECT_EQ (words[2], 0x3F800000u);
    EXPECT_EQ (words[3], 0xBF000000u);
    // Passes if the call returns without touching the null pointer.
    EncipherIrSamples (nullptr, 4);
}

TEST (IrFile, WrittenFileReadsBack)
{
    for (const bool processed : { false, true })
    {
        const auto samples = Ramp (2047);
        juce::MemoryBlock file;
        ASSERT_TRUE (WriteIrFile ("Captured Rig", samples.data(), (int) samples.size(), processed, file));
        ASSERT_EQ (file.getSize(), (size_t) kIrFileHeaderBytes + 4 * 2047);
        // The odd last sample is stored plain; the others are not.
        const float last = (float) samples.back(), first = (float) samples[1];
        EXPECT_EQ (std::memcmp (static_cast<const uint8_t*> (file.getData()) + file.getSize() - 4, &last, 4), 0);
        uint32_t firstBits = 0;
        std::memcpy (&firstBits, &first, 4);
        // Sample 1 is 1/16 - 0.5 = -0.4375 and lies in the first enciphered pair, so its stored
        // word must differ from the plain float.
        EXPECT_NE (WordAt (file, kIrFileHeaderBytes + 4), firstBits);

        juce::MemoryBlock read;
        int32_t count = 0;
        // Starts as the opposite of the expected flag, so a reader that leaves it alone fails.
        bool flag = ! processed;
        juce::String name;
        ASSERT_TRUE (ReadIrFile (file, read, count, flag, name));
        EXPECT_EQ (name, "Captured Rig");
        EXPECT_EQ (count, 2047);
        EXPECT_EQ (flag, processed);
        ASSERT_EQ (read.getSize(), 2047 * sizeof (double));
        EXPECT_EQ (std::memcmp (read.getData(), samples.data(), read.getSize()), 0);
        juce::String raw;
        ASSERT_TRUE (GetCabNameFromRaw (file, raw));
        EXPECT_EQ (raw, "Captured Rig");
    }
}

TEST (IrFile, ShortFilesAreRefusedAfterWhatTheyHold)
{
    const auto samples = Ramp (2048);
    juce::MemoryBlock file;
    ASSERT_TRUE (WriteIrFile ("Short", samples.data(), 2048, true, file));

    // Four known bytes show that a refusal leaves the caller's block as it was, although name,
    // count and flag are already given out.
    juce::MemoryBlock read ("kept", 4);
    int32_t count = 0;
    bool processed = false;
    juce::String name;
    EXPECT_FALSE (ReadIrFile (juce::MemoryBlock (file.getData(), file.getSize() - 1), read, count, processed, name));
    EXPECT_EQ (name, "Short");
    EXPECT_EQ (count, 2048);
    EXPECT_TRUE (processed);
    EXPECT_EQ (read, juce::MemoryBlock ("kept", 4));

    struct CASE
    {
        size_t size;
        bool named, flagged;
    };
    // The sizes sit on both sides of two field ends. The count fills bytes 64 to 67, so 68 bytes
    // give name and count together; the flag needs the four bytes from 112, so 115 is too few and
    // 116 enough.
    for (const auto& c : { CASE { 67, false, false }, CASE { 68, true, false }, CASE { 115, true, false }, CASE { 116, true, true } })
    {
        name = "none";
        count = -5;
        processed = false;
        EXPECT_FALSE (ReadIrFile (juce::MemoryBlock (file.getData(), c.size), read, count, processed, name)) << c.size;
        EXPECT_EQ (name == "Short", c.named) << c.size;
        EXPECT_EQ (count == 2048, c.named) << c.size;
        EXPECT_EQ (processed, c.flagged) << c.size;
    }
    EXPECT_FALSE (GetCabNameFromRaw (juce::MemoryBlock (file.getData(), 63), name));
}

// Issue 43: 176 + 4 x count was formed in 32 bits, so a huge count passed the size test.
TEST (IrFile, AHugeCountInAShortFileIsRefused)
{
    // In 32 bits, 0x40000000 x 4 wraps to 0, leaving 176, and 0x3FFFFFD4 x 4 + 176 wraps to
    // exactly 0; both are below the 400 bytes present. 0x80000000 is also negative as an int32_t.
    for (const uint32_t huge : { 0x40000000u, 0x3FFFFFD4u, 0x7FFFFFFFu, 0x80000000u })
    {
        juce::MemoryBlock file (400, true);
        std::memcpy (static_cast<uint8_t*> (file.getData()) + 64, &huge, 4);
        juce::MemoryBlock read;
        int32_t count = 0;
        bool processed = false;
        juce::String name;
        EXPECT_FALSE (ReadIrFile (file, read, count, processed, name)) << std::hex << huge;
        EXPECT_TRUE (read.isEmpty());
    }
}

TEST (IrFile, HeaderFieldsByTheirRules)
{
    // The zeroed count makes this a complete file without samples, which the reader accepts.
    juce::MemoryBlock file (kIrFileHeaderBytes, true);
    auto* b = static_cast<uint8_t*> (file.getData());
    std::memset (b, ' ', 64);
    struct CASE
    {
        uint8_t type;
        bool processed;
    };
    for (const auto& c : { CASE { 1, true }, CASE { 2, false }, CASE { 3, true } })
    {
        b[112] = c.type;
        juce::MemoryBlock read;
        int32_t count = -1;
        bool processed = ! c.processed;
        juce::String name ("x");
        ASSERT_TRUE (ReadIrFile (file, read, count, processed, name));
        EXPECT_EQ (name, "") << "an all-space name is empty";
        EXPECT_EQ (count, 0);
        EXPECT_EQ (processed, c.processed) << (int) c.type;
    }

    const auto samples = Ramp (65536);
    juce::MemoryBlock plenix;
    ASSERT_TRUE (WriteIrFile ("Big", samples.data(), 65536, false, plenix));
    bool isPlenix = false;
    EXPECT_TRUE (IsCabDumpPlenix (plenix, isPlenix));
    EXPECT_TRUE (isPlenix);
    // The writer refuses a count of zero, though the reader accepts one.
    EXPECT_FALSE (WriteIrFile ("None", samples.data(), 0, false, plenix));
}
