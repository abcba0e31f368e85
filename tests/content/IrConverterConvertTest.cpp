/*
 * Checks what IrConverter::ConvertToCabData writes for each block type and mode. Loaded takes one
 * file through SetFiles and LoadAll and converts the resulting item; StoredSamples turns the block
 * back into doubles, and Energy sums their squares to check the normalisation. Some tests run on
 * the shared WAVs, others write small WAVs to a temporary folder or build .ir contents in memory,
 * where the expected samples can be worked out by hand.
 */
#include "content/IrConverter.h"

#include "content/CabData.h"
#include "content/IrCipher.h"
#include "content/IrFile.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Reads a block's samples back as doubles, one for each word after the header: 2040 for a block of
// 2048 words.
std::vector<double> StoredSamples (const juce::MemoryBlock& block)
{
    // DecipherIrSamples works in place, so it gets a copy and the caller's block stays comparable.
    juce::MemoryBlock copy (block);
    uint8_t type = 0;
    GetCabDataTypeByte (copy, type);
    // Only Brillix samples are deciphered here, and the offset of 4 * kCabHeaderWords bytes leaves
    // the header as it is.
    if (type == kCabTypeBrillix)
        DecipherIrSamples (static_cast<uint8_t*> (copy.getData()) + 4 * kCabHeaderWords, CabWordCount (copy) - kCabHeaderWords);
    juce::MemoryBlock samples;
    CabDataToSamples (copy, samples);
    const auto* d = static_cast<const double*> (samples.getData());
    return { d, d + CabWordCount (copy) - kCabHeaderWords };
}

double Energy (const std::vector<double>& x)
{
    double e = 0;
    for (double v : x)
        e += v * v;
    return e;
}

// Keeps the converter together with the item it loaded, because item points into the converter's
// list.
struct Loaded
{
    IrConverter converter;
    const IR_ITEM* item = nullptr;

    explicit Loaded (const juce::File& file)
    {
        converter.SetFiles (file.getFullPathName());
        converter.LoadAll();
        // Stays null unless the file gave exactly one item, which is why the tests assert on it
        // before converting.
        if (converter.GetItems().size() == 1)
            item = converter.GetItems()[0];
    }

    // Channel 0 keeps the channel chosen at loading. Another value is set on a copy, so the loaded
    // item is the same for the next conversion. A failed conversion is recorded as a test failure,
    // and out is still returned.
    juce::MemoryBlock Convert (int mode, int type, int channel = 0)
    {
        IR_ITEM copy;
        const IR_ITEM* source = item;
        if (channel != 0)
        {
            copy = *item;
            copy.channel = channel;
            source = &copy;
        }
        juce::MemoryBlock out;
        EXPECT_TRUE (converter.ConvertToCabData (source, mode, type, out));
        return out;
    }
};

const char* const kSharedFiles[] = { "ir/cab-short-44k1-mono-24bit.wav", "ir/cab-mid-44k1-mono-24bit.wav",
                                     "ir/cab-long-44k1-mono-24bit.wav", "ir/hall-48k-stereo-24bit-extensible.wav" };

/** Runs the check on each shared WAV, loaded; skips without the shared data. */
class IrConverterOnSharedWavs : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* path : kSharedFiles)
            RW_SKIP_WITHOUT_SHARED_FILE (SharedDataFile (path));
    }

    // Loads each file into a converter of its own. A fatal assertion inside the check returns from
    // that check only, so the remaining files still run; an item that did not load ends the loop.
    static void ForEachWav (const std::function<void (Loaded&, const juce::File&)>& check)
    {
        for (const char* path : kSharedFiles)
        {
            SCOPED_TRACE (path);
            const auto file = SharedDataFile (path);
            Loaded loaded (file);
            ASSERT_NE (loaded.item, nullptr);
            check (loaded, file);
        }
    }
};
} // namespace

TEST_F (IrConverterOnSharedWavs, ConvertsEachToEveryTypeAndMode)
{
    ForEachWav ([] (Loaded& loaded, const juce::File& file) {
        const bool hall = loaded.item->stereo;
        for (int type = 1; type <= 3; ++type)
        {
            for (int mode = 1; mode <= 3; ++mode)
            {
                SCOPED_TRACE (testing::Message() << "type " << type << " mode " << mode);
                const auto block = loaded.Convert (mode, type);
                // Counts include the header: 65536 words carry 65528 samples, 2048 carry 2040.
                ASSERT_EQ (CabWordCount (block), type == 3 ? 65536 : 2048);
                uint8_t typeByte = 0;
                ASSERT_TRUE (GetCabDataTypeByte (block, typeByte));
                EXPECT_EQ (typeByte, type == 1 ? 0x80 : type == 2 ? 0xA0 : 0xB0);
                juce::String name;
                ASSERT_TRUE (GetCabNameFromData (block, name));
                // The block keeps at most 31 characters of the file name, without its extension.
                EXPECT_EQ (name, file.getFileNameWithoutExtension().substring (0, 31));
                const auto samples = StoredSamples (block);
                for (double v : samples)
                    ASSERT_TRUE (std::isfinite (v));
                if (type == 2)
                    continue; // the tail is stored decimated: its energy is not the IR's
                const double energy = Energy (samples);
                // The IR is scaled to energy 1 before it is cut to the block, so the stored part
                // may hold less but not more; the margin is for rounding.
                EXPECT_LE (energy, 1.0 + 1e-6);
                if (! hall)
                {
                    // The mono cabs have died away early enough that even 2040 samples hold nearly
                    // all their energy. The hall has not, so for type 1 it gets only the upper
                    // limit.
                    EXPECT_GT (energy, 0.9999);
                }
                else if (type == 3)
                {
                    EXPECT_GT (energy, 0.999); // all but the last 8 of 65536
                }
            }
        }
        // Minimum phase is not run for Plenix blocks.
        EXPECT_EQ (loaded.Convert (3, 3), loaded.Convert (1, 3));
    });
}

TEST_F (IrConverterOnSharedWavs, AutoTrimLeavesTheCabsAndStartsTheHallWhereItRises)
{
    ForEachWav ([] (Loaded& loaded, const juce::File&) {
        if (! loaded.item->stereo)
        {
            // Mode 2 trims the start. These cabs have nothing to trim, so the block must equal
            // that of mode 1 byte for byte.
            EXPECT_EQ (loaded.Convert (2, 1), loaded.Convert (1, 1));
            return;
        }
        // The start depends on the channel converted: 150 samples in for channel 3, the setting a
        // stereo file loads with, and 83 for channel 1.
        for (auto [channel, start] : { std::pair { 3, 150 }, std::pair { 1, 83 } })
        {
            const auto plain = StoredSamples (loaded.Convert (1, 1, channel));
            const auto trimmed = StoredSamples (loaded.Convert (2, 1, channel));
            // With start 150, trimmed[0] is plain[150] and trimmed[1499] is plain[1649], still
            // inside the 2040 stored. Exact equality also requires the same gain with and without
            // trimming.
            for (int i = 0; i < 1500; ++i)
                ASSERT_EQ (trimmed[(size_t) i], plain[(size_t) (i + start)]) << channel << " " << i;
        }
    });
}

TEST (IrConverter, BrillixStoresTheCentreTapWhereTheImpulseLands)
{
    TempFolder folder;
    std::vector<float> impulse (4000, 0.0f);
    // A single 1.0 has energy 1 already, so normalising leaves it alone and the stored values are
    // the kernel's own.
    impulse[2048] = 1.0f;
    ASSERT_TRUE (WriteWavFile (folder / "click.wav", 48000, { impulse }, 32));
    Loaded loaded (folder / "click.wav");
    ASSERT_NE (loaded.item, nullptr);
    const auto stored = StoredSamples (loaded.Convert (1, 2));
    IrProcessor processor;
    // Input sample 2048 lands at stored index 1272, because the tail is decimated. The kernel
    // value is rounded to float first, as a stored sample has only 4 bytes.
    EXPECT_NEAR (stored[1272], (float) processor.GetBrillixKernel()[512], 1e-9);
    EXPECT_EQ (stored[0], 0.0);

    std::fill (impulse.begin(), impulse.end(), 0.0f);
    // At sample 0 the impulse falls in the part that is not decimated: it must come back as
    // exactly 1.0, with nothing spread to the samples after it.
    impulse[0] = 1.0f;
    ASSERT_TRUE (WriteWavFile (folder / "first.wav", 48000, { std::vector<float> (impulse.begin(), impulse.begin() + 1000) }, 32));
    Loaded first (folder / "first.wav");
    const auto unit = StoredSamples (first.Convert (1, 2));
    ASSERT_EQ (unit.size(), 2040u);
    EXPECT_EQ (unit[0], 1.0);
    for (size_t i = 1; i < unit.size(); ++i)
        ASSERT_EQ (unit[i], 0.0) << i;
}

TEST (IrConverter, RefusesSilenceAndKeepsDeviceSamplesAsTheyAre) // issue 44: silence divided by zero
{
    TempFolder folder;
    ASSERT_TRUE (WriteWavFile (folder / "silent.wav", 48000, { std::vector<float> (3000, 0.0f) }));
    Loaded silent (folder / "silent.wav");
    ASSERT_NE (silent.item, nullptr);
    juce::MemoryBlock out;
    // Silence has no energy to scale to 1, so each mode must refuse it and leave out empty.
    for (int mode = 1; mode <= 3; ++mode)
        EXPECT_FALSE (silent.converter.ConvertToCabData (silent.item, mode, 1, out));
    EXPECT_EQ (out.getSize(), 0u);
    EXPECT_FALSE (silent.converter.ConvertToCabData (nullptr, 1, 1, out));

    // A .ir marked processed is normalised only; an unnamed item is called EMPTY.
    std::vector<double> ir (3000, 0.0);
    // The energy is 2² + (-1)² = 5, so the samples are divided by sqrt(5): 2 becomes about 0.894
    // and -1 about -0.447.
    ir[100] = 2.0;
    ir[101] = -1.0;
    juce::MemoryBlock contents;
    ASSERT_TRUE (WriteIrFile ("", ir.data(), (int) ir.size(), true, contents));
    IrConverter converter;
    IR_ITEM item;
    item.kind = IR_KIND_IR_FILE;
    ASSERT_TRUE (converter.LoadFromIrFile (contents, item));
    // Mode 2 is asked for on purpose: the peak must still be at sample 100, which shows that a
    // processed IR is not trimmed.
    ASSERT_TRUE (converter.ConvertToCabData (&item, 2, 1, out));
    const auto samples = StoredSamples (out);
    EXPECT_NEAR (samples[100], 2.0 / std::sqrt (5.0), 1e-7);
    EXPECT_NEAR (samples[101], -1.0 / std::sqrt (5.0), 1e-7);
    juce::String name;
    ASSERT_TRUE (GetCabNameFromData (out, name));
    EXPECT_EQ (name, "EMPTY");
}

TEST (IrConverter, FadesAResampledWavAtItsLengthAtTheDeviceRate) // issue 44: the fade cut 8 % of a 44.1 kHz IR
{
    TempFolder folder;
    // Noise is non-zero up to its end, so a fade or cut that comes too early shows in the stored
    // samples.
    std::vector<float> noise (1500);
    juce::Random random (44);
    for (auto& v : noise)
        v = random.nextFloat() - 0.5f;
    ASSERT_TRUE (WriteWavFile (folder / "cab.wav", 44100, { noise }, 32));
    Loaded loaded (folder / "cab.wav");
    ASSERT_NE (loaded.item, nullptr);
    // 1500 x 48000 / 44100 is 1632.65, rounded up so that the last partial sample is kept.
    EXPECT_EQ (IrConverter::GetLengthAtDeviceRate (*loaded.item), 1633); // ceil (1500 x 48000 / 44100)
    const auto stored = StoredSamples (loaded.Convert (1, 1));
    ASSERT_EQ (stored.size(), 2040u);
    for (int i : { 1500, 1560 }) // past the source's own length: kept
        EXPECT_GT (std::abs (stored[(size_t) i]), 1e-6) << i;
    // From the resampled length on, the block must hold exact zeros, with no ringing left by the
    // resampler.
    for (size_t i = 1633; i < stored.size(); ++i)
        ASSERT_EQ (stored[i], 0.0) << i;
}

namespace
{
constexpr int kNormalised = 8192; // samples a standard or Brillix conversion reads

/** A room's IR: 40 samples of quiet noise, then a click that rings down well within 2040. */
std::vector<double> RoomIr (int count)
{
    std::vector<double> x ((size_t) count, 0.0);
    juce::Random random (103);
    // The click starts at sample 40 with exp(0) * cos(0) = 1 and falls by a factor e every 150
    // samples. At 2040 that is exp(-13.3), about 1.6e-6, so a block of 2040 samples loses almost
    // nothing.
    for (int i = 0; i < count; ++i)
        x[(size_t) i] = i < 40 ? 1e-4 * (random.nextDouble() - 0.5)
                               : std::exp (-(i - 40) / 150.0) * std::cos (0.3 * (i - 40));
    return x;
}

// Takes the samples through .ir bytes, not marked processed, so that trimming and minimum phase
// apply to them. A NaN has to survive both writing and loading here, since it is the conversion
// that must refuse it.
IR_ITEM IrItem (const std::vector<double>& samples)
{
    juce::MemoryBlock contents;
    EXPECT_TRUE (WriteIrFile ("Damaged", samples.data(), (int) samples.size(), false, contents));
    IrConverter converter;
    IR_ITEM item;
    item.kind = IR_KIND_IR_FILE;
    EXPECT_TRUE (converter.LoadFromIrFile (contents, item));
    return item;
}
} // namespace

// Issue 103: normalisation and the finiteness check saw the first 8192 samples, trimming
// and minimum phase all 16384: a loud tail reached the device (minimum phase: energy
// 85.6), auto-trim cut the real head away, and a NaN past 8192 went into the block.
TEST (IrConverter, ReadsOnlyTheSamplesItNormalisedSoNoneGoLoudOrNaN)
{
    auto loudTail = RoomIr (16384);
    juce::Random random (1030);
    // Values up to ±25 begin right after the last sample a standard or Brillix conversion may
    // read, so even one read too many would show.
    for (int i = kNormalised; i < 16384; ++i)
        loudTail[(size_t) i] = 50.0 * (random.nextDouble() - 0.5);
    auto nanTail = RoomIr (8200);
    // Three samples past the limit: outside what types 1 and 2 read, inside what type 3 reads.
    nanTail[8195] = std::numeric_limits<double>::quiet_NaN();

    struct CASE
    {
        const char* what;
        std::vector<double> samples;
        bool plenixRefused; // a Plenix conversion reads all 65536: the NaN is among them
    };
    IrConverter converter;
    for (const auto& c : { CASE { "loud after 8192", loudTail, false }, CASE { "NaN at 8195", nanTail, true } })
    {
        const auto item = IrItem (c.samples);
        // The same IR ending at 8192, used as the reference for what a conversion of the longer
        // one must give.
        const auto head = IrItem ({ c.samples.begin(), c.samples.begin() + kNormalised });
        for (int type = 1; type <= 3; ++type)
        {
            for (int mode = 1; mode <= 3; ++mode)
            {
                SCOPED_TRACE (testing::Message() << c.what << ", type " << type << " mode " << mode);
                juce::MemoryBlock out;
                const bool converted = converter.ConvertToCabData (&item, mode, type, out);
                if (type == 3 && c.plenixRefused)
                {
                    EXPECT_FALSE (converted);
                    EXPECT_EQ (out.getSize(), 0u);
                    continue;
                }
                ASSERT_TRUE (converted);
                const auto samples = StoredSamples (out);
                for (double v : samples)
                    ASSERT_TRUE (std::isfinite (v));
                const double energy = Energy (samples);
                EXPECT_LE (energy, 1.0 + 1e-6);
                if (type == 3)
                    continue; // all 16384 are the Plenix IR: normalised together
                // What lies past the samples read changes nothing: the head is what goes.
                juce::MemoryBlock fromHead;
                ASSERT_TRUE (converter.ConvertToCabData (&head, mode, type, fromHead));
                // Byte equality covers header and samples, in all three modes.
                EXPECT_TRUE (out == fromHead);
                if (type == 1)
                {
                    // If the tail had counted in the normalisation, the quiet head would have been
                    // scaled far below this. Type 2 is left out because its tail is decimated.
                    EXPECT_GT (energy, 0.999);
                }
            }
        }
    }
}

