// Deterministic mutations of a dump of each family and of a .ir file: whatever the
// bytes, the readers do not crash, and a refusal leaves nothing behind; what they
// accept is whole. Crash inputs found here are kept as tests/data/README.md says.
#include "content/CabDump.h"
#include "content/IrFile.h"

#include "device/family/DeviceRecords.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Builds a valid cab block to mutate. The unsigned product wraps modulo 2^32, so each word after
// the header gets a repeatable value spread over its bits. Byte 31, the last of the header's 32,
// holds the type.
juce::MemoryBlock Block (int words)
{
    juce::MemoryBlock b ((size_t) words * 4, true);
    auto* w = static_cast<uint32_t*> (b.getData());
    for (int i = kCabHeaderWords; i < words; ++i)
        w[i] = (uint32_t) i * 2246822519u;
    PackCabName (b, "Mutant");
    static_cast<uint8_t*> (b.getData())[31] = kCabTypeStandard;
    return b;
}

// Makes one to six random edits in place. Cutting at offset 0 empties the block, so the loop tests
// the size before each edit; otherwise rng() % data.getSize() would divide by zero.
void Mutate (juce::MemoryBlock& data, std::mt19937& rng)
{
    const int edits = 1 + int (rng() % 6);
    for (int e = 0; e < edits && data.getSize() > 0; ++e)
    {
        // Fetched again for each edit, because setSize, removeSection and insert can move the
        // storage.
        auto* d = static_cast<uint8_t*> (data.getData());
        const size_t at = rng() % data.getSize();
        switch (rng() % 6)
        {
            case 0: d[at] = uint8_t (rng()); break;
            case 1: d[at] ^= uint8_t (1u << (rng() % 8)); break;
            case 2: data.setSize (at, false); break;
            // The SysEx end and start bytes, put where a reader may take them for a real boundary.
            case 3: d[at] = rng() % 2 == 0 ? 0xF7 : 0xF0; break;
            // The count is clamped to what is left: with 10 bytes after the cut point, a draw of
            // 64 removes 10.
            case 4: data.removeSection (at, juce::jmin<size_t> (1 + rng() % 64, data.getSize() - at)); break;
            default:
            {
                // A stretch repeated: a chunk or an end twice.
                const juce::MemoryBlock copy (d + at, juce::jmin<size_t> (1 + rng() % 1300, data.getSize() - at));
                // Inserted from a separate copy, since insert may move or overwrite the bytes it
                // would be reading from.
                data.insert (copy.getData(), copy.getSize(), rng() % data.getSize());
                break;
            }
        }
    }
}
} // namespace

TEST (CabMutation, MutatedDumpsAreRefusedWhollyOrDecodeWhole)
{
    DEVICE_INFO info;
    info.model = 16;
    info.major = 20;
    DEVICE_CAPS caps;
    juce::MemoryBlock standard, legacy, highRes;
    ASSERT_TRUE (EncodeCabDumpForModel (Block (2048), 2, 5, info, caps, standard));
    info.model = 6;
    ASSERT_TRUE (EncodeCabDumpForModel (Block (2048), 2, 5, info, caps, legacy));
    ASSERT_TRUE (EncodeCabDump (Block (4096), 16, 6, 1, highRes));
    const juce::MemoryBlock* seeds[] = { &standard, &legacy, &highRes };

    // A fixed seed gives the same edits on each run, so a failing round number can be reproduced.
    std::mt19937 rng (20261219);
    int accepted = 0;
    for (int round = 0; round < 900; ++round)
    {
        auto dump = *seeds[(size_t) round % 3];
        Mutate (dump, rng);
        // Starts with old content, so the check on refusal proves that DecodeCabDump clears its
        // output and does not merely leave it alone.
        juce::MemoryBlock block ("stale", 5), samples;
        if (DecodeCabDump (dump, block))
        {
            ++accepted;
            EXPECT_GE (CabWordCount (block), kCabHeaderWords);
            EXPECT_EQ (block.getSize() % 4, 0u);
            // Accepted bytes must also go through the next step, not only pass the dump's own
            // checks.
            EXPECT_TRUE (CabDataToSamples (block, samples));
        }
        else
            EXPECT_TRUE (block.isEmpty()) << "round " << round;
        juce::MemoryBlock out;
        // info still holds model 6 from the legacy seed, so each dump is retargeted to that model
        // whatever family it came from.
        if (! RetargetCabDump (dump, 2, 7, info, caps, out))
        {
            EXPECT_TRUE (out.isEmpty()) << "round " << round;
        }
        juce::MemoryBlock captured ("stale", 5);
        if (! DecodeCabDumpG (dump, captured))
        {
            EXPECT_TRUE (captured.isEmpty());
        }
        juce::String name;
        GetCabDumpName (dump, name);
        bool flag = false;
        // The answers are not checked: these calls only have to return on damaged bytes.
        IsCabDumpEmpty (dump, flag);
        IsCabDumpPlenix (dump, flag);
    }
    // Fewer than 45 of 900 rounds is under 5 %. Zero cannot be demanded, as edits may cancel out,
    // such as the same bit flipped twice.
    EXPECT_LT (accepted, 45); // nearly every mutation is caught by a check
}

TEST (CabMutation, MutatedIrFilesAreRefusedOrReadWhole)
{
    std::vector<double> ramp (1001);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (double) i / 1001.0;
    juce::MemoryBlock file;
    ASSERT_TRUE (WriteIrFile ("Mutant", ramp.data(), (int) ramp.size(), false, file));

    std::mt19937 rng (20261220);
    for (int round = 0; round < 600; ++round)
    {
        auto contents = file;
        Mutate (contents, rng);
        const auto before = contents;
        juce::MemoryBlock samples ("stale", 5);
        int32_t count = 0;
        bool processed = false;
        juce::String name;
        if (ReadIrFile (contents, samples, count, processed, name))
        {
            // Checked first and fatally: a negative count cast to size_t below would become a huge
            // number.
            ASSERT_GE (count, 0);
            EXPECT_EQ (samples.getSize(), (size_t) count * sizeof (double));
            // A sample takes 4 bytes in the file, so the count may not promise more than the file
            // holds. The 64-bit sum keeps a damaged, very large count from overflowing the check.
            EXPECT_LE ((int64_t) kIrFileHeaderBytes + 4 * (int64_t) count, (int64_t) contents.getSize());
        }
        else
            EXPECT_EQ (samples, juce::MemoryBlock ("stale", 5)) << "round " << round;
        EXPECT_EQ (contents, before) << "the caller's bytes stay as they were";
        GetCabNameFromRaw (contents, name);
        bool plenix = false;
        IsCabDumpPlenix (contents, plenix);
    }
}
