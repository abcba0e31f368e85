/*
 * Checks the conversions between a cab block, an array of 32-bit words, and its name, type byte
 * and samples. A block starts with eight header words, where bytes 0 to 30 hold the name and byte
 * 31 the type; samples follow from word 8. The type byte decides how those sample words are read.
 * Blocks too short for the header are refused, with the outputs left alone.
 */
#include "content/CabData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
juce::MemoryBlock Header (const char* bytes, size_t n, size_t words = 8)
{
    // Zero filled, so the bytes past a short name end it. The length is passed in because a name
    // with a zero byte inside would look shorter to strlen.
    juce::MemoryBlock b (words * 4, true);
    std::memcpy (b.getData(), bytes, juce::jmin (n, words * 4));
    return b;
}
} // namespace

TEST (CabData, NamesReadAndWrittenByTheirRules)
{
    struct CASE
    {
        const char* what;
        juce::String written, read;
    };
    const CASE cases[] = {
        { "40 characters keep 31", "0123456789abcdefghijABCDEFGHIJklmnopqrst", "0123456789abcdefghijABCDEFGHIJk" },
        { "padding is trimmed", "  Greenback 4x12", "Greenback 4x12" },
        { "a leading control character", juce::String::charToString (0x07) + "Hidden", "" },
        { "empty", "", "" },
        { "Latin-1 is kept", juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc2\xbd")), juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc2\xbd")) },
        // Issue 120: "Amp \u20ac 2" read back as "Amp \u00ac 2", the euro's low byte.
        { "beyond Latin-1 becomes ?", juce::String (juce::CharPointer_UTF8 ("Amp \xe2\x82\xac 2")), "Amp ? 2" },
    };
    for (const auto& c : cases)
    {
        auto block = Header ("", 0);
        // The type goes in first, so a PackCabName that wrote a 32nd name byte would be caught: of
        // the 40 characters, 31 fit before byte 31.
        static_cast<uint8_t*> (block.getData())[31] = kCabTypePlenix;
        ASSERT_TRUE (PackCabName (block, c.written));
        // A reader that returned true without writing would leave this text behind and fail the
        // empty cases.
        juce::String name ("stale");
        ASSERT_TRUE (GetCabNameFromData (block, name));
        EXPECT_EQ (name, c.read) << c.what;
        uint8_t type = 0;
        ASSERT_TRUE (GetCabDataTypeByte (block, type));
        EXPECT_EQ (type, kCabTypePlenix) << "the type byte stays: " << c.what;
    }
    // The name ends at the first zero byte.
    juce::String name;
    ASSERT_TRUE (GetCabNameFromData (Header ("Cab\0Rest", 8), name));
    EXPECT_EQ (name, "Cab");
}

TEST (CabData, ReadersRefuseBlocksWithoutTheirHeader)
{
    // Seven words are 28 bytes, so the type byte at 31 lies outside the block.
    const auto shortBlock = Header ("Name", 4, 7);
    juce::String name ("kept");
    uint8_t type = 9;
    juce::MemoryBlock samples ("kept", 4);
    auto writable = shortBlock;
    EXPECT_FALSE (GetCabNameFromData (shortBlock, name));
    EXPECT_FALSE (GetCabDataTypeByte (shortBlock, type));
    EXPECT_FALSE (PackCabName (writable, "New"));
    EXPECT_FALSE (CabDataToSamples (shortBlock, samples));
    EXPECT_EQ (name, "kept");
    EXPECT_EQ (type, 9);
    EXPECT_EQ (samples, juce::MemoryBlock ("kept", 4));
    EXPECT_EQ (writable, shortBlock);
}

TEST (CabData, SamplesAreFloatOrFixedPointByTheTypeByte)
{
    struct CASE
    {
        uint8_t type;
        uint32_t word;
        double sample;
    };
    // Types 0x00 and 0x7F hold a signed fraction of 2^31: 1 << 30 gives 0.5 and 0xC0000000, which
    // is -2^30, gives -0.5. With the type's top bit set the word holds float bits, so 0x3F000000
    // is 0.5.
    const CASE cases[] = {
        { 0x00, 1u << 30, 0.5 },      { 0x00, 0x80000000u, -1.0 }, { 0x7F, 0xC0000000u, -0.5 },
        { 0x80, 0x3F000000u, 0.5 },  { 0xB0, 0xBF800000u, -1.0 },
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block (10 * 4, true);
        static_cast<uint8_t*> (block.getData())[31] = c.type;
        static_cast<uint32_t*> (block.getData())[8] = c.word;
        juce::MemoryBlock samples;
        ASSERT_TRUE (CabDataToSamples (block, samples));
        // One double comes out for each of the block's ten words, though just two of them are
        // samples; the end is filled with zeros.
        ASSERT_EQ (samples.getSize(), 10 * sizeof (double));
        const auto* s = static_cast<const double*> (samples.getData());
        EXPECT_EQ (s[0], c.sample) << "type " << (int) c.type;
        for (int i = 2; i < 10; ++i)
            EXPECT_EQ (s[i], 0.0);
    }
}

TEST (CabData, SamplesToCabDataFillsWhatFitsAndReadsBack)
{
    const double samples[] = { 0.25, -0.125, 1.0 };
    juce::MemoryBlock block;
    // Ten words less eight of header leave room for two samples.
    ASSERT_TRUE (SamplesToCabData (samples, 3, kCabTypeStandard, "Room", 10, block));
    ASSERT_EQ (block.getSize(), 40u);
    juce::String name;
    GetCabNameFromData (block, name);
    EXPECT_EQ (name, "Room");
    juce::MemoryBlock back;
    ASSERT_TRUE (CabDataToSamples (block, back));
    const auto* s = static_cast<const double*> (back.getData());
    EXPECT_EQ (s[0], 0.25);
    EXPECT_EQ (s[1], -0.125); // the third sample had no room

    ASSERT_TRUE (SamplesToCabData (samples, 3, kCabTypeStandard, "Room", 2048, block));
    // Word 10 is the third sample, 8 + 2; after it comes zero filling.
    EXPECT_EQ (static_cast<const float*> (block.getData())[10], 1.0f);
    EXPECT_EQ (static_cast<const float*> (block.getData())[11], 0.0f);
    EXPECT_FALSE (SamplesToCabData (nullptr, 3, kCabTypeStandard, "Room", 2048, block));
    EXPECT_FALSE (SamplesToCabData (samples, 0, kCabTypeStandard, "Room", 2048, block));
}

TEST (CabData, FloatsAndDoubles)
{
    const float floats[] = { 0.5f, -2.0f, 3.0f };
    juce::MemoryBlock samples;
    // Asking for fewer than the three floats works; asking for four is refused, not padded.
    ASSERT_TRUE (FloatDataToSamples (juce::MemoryBlock (floats, sizeof (floats)), samples, 2));
    ASSERT_EQ (samples.getSize(), 2 * sizeof (double));
    EXPECT_EQ (static_cast<const double*> (samples.getData())[1], -2.0);
    EXPECT_FALSE (FloatDataToSamples (juce::MemoryBlock (floats, sizeof (floats)), samples, 4));
    EXPECT_FALSE (FloatDataToSamples ({}, samples, 1));

    const double d[] = { 0.1, -0.75 };
    float f[2] = { 9.0f, 9.0f };
    // A count of zero or a null source must leave the target as it was, here 9.0.
    DoublesToFloats (d, f, 0);
    DoublesToFloats (nullptr, f, 2);
    EXPECT_EQ (f[0], 9.0f);
    DoublesToFloats (d, f, 2);
    EXPECT_EQ (f[0], 0.1f);
    EXPECT_EQ (f[1], -0.75f);
}

TEST (CabData, PadNameFillsItsFieldAndLeavesEmptyAndLongNames)
{
    // The short field is 32 characters, 3 + 29, the long one 64.
    EXPECT_EQ (PadName ("Cab", false), "Cab" + juce::String::repeatedString (" ", 29));
    EXPECT_EQ (PadName ("Cab", true).length(), 64);
    EXPECT_EQ (PadName ("", true), "");
    const auto longName = juce::String::repeatedString ("x", 40);
    EXPECT_EQ (PadName (longName, false), longName);
}
