/*
 * Checks how IrConverter turns files into items: which kind a path is, what a loaded item holds,
 * and which error a refused one records. LoadOne sets a list of one path and takes one item from
 * it, and CabBlock builds the cab blocks that are encoded into dumps. The WAV tests write their
 * own files, partly with odd headers, so lengths, padding and resampling can be checked against
 * known samples; the last test reads the shared WAVs.
 */
#include "content/IrConverter.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrFile.h"
#include "support/OddAudioHeaders.h"
#include "support/SharedData.h"
#include "support/TempFolder.h"
#include "support/WavFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double* Samples (const juce::MemoryBlock& block) { return static_cast<const double*> (block.getData()); }
int Count (const juce::MemoryBlock& block) { return (int) (block.getSize() / sizeof (double)); }

// LoadItem returns true once it has taken a file from the list, even if that file could not be
// loaded, so callers must look at item.loaded and item.error. Setting the list again rewinds it,
// which lets one converter serve many calls.
IR_ITEM LoadOne (IrConverter& converter, const juce::File& file)
{
    converter.SetFiles (file.getFullPathName());
    IR_ITEM item;
    EXPECT_TRUE (converter.LoadItem (item));
    return item;
}

// Builds a block of the given total size from a decaying sine.
juce::MemoryBlock CabBlock (uint8_t type, int words, const char* name)
{
    std::vector<double> samples ((size_t) words, 0.0);
    for (int i = 0; i < words; ++i)
        samples[(size_t) i] = std::sin (i * 0.01) * std::exp (-i * 0.001);
    juce::MemoryBlock block;
    // The header takes 8 of the words, so a block of 2048 is given 2040 samples.
    SamplesToCabData (samples.data(), words - kCabHeaderWords, type, name, words, block);
    return block;
}
} // namespace

TEST (IrConverter, TellsFileKindsByTheLastExtensionInAnyCase)
{
    struct CASE
    {
        const char* path;
        int kind;
    };
    // Only what follows the last dot of the file name counts: "cab.wav.bak" is a bak, the dot in
    // the folder "/a.wav" does not count, and "wav" without a dot is no extension. All of these
    // give 4.
    for (const auto& c : { CASE { "/a/CAB.SYX", 1 }, CASE { "/a/x.Ir", 2 }, CASE { "/a/b.wav", 3 },
                           CASE { "/a/cab.wav.bak", 4 }, CASE { "/a.wav/cab", 4 }, CASE { "/a/wav", 4 } })
        EXPECT_EQ (IrConverter::GetFileKind (c.path), c.kind) << c.path;
}

TEST (IrConverter, RecordsTheErrorOfEachUnloadableFile)
{
    TempFolder folder;
    const auto bak = folder / "cab.wav.bak";
    bak.replaceWithText ("x");
    const auto text = folder / "notes.wav";
    text.replaceWithText ("this is no audio file, only text\n");
    const auto quad = folder / "quad.wav";
    // Four channels in an otherwise readable file must give the channel error 6, not the general
    // WAV error 7.
    ASSERT_TRUE (WriteWavFile (quad, 48000, std::vector<std::vector<float>> (4, std::vector<float> (100, 0.5f))));
    const auto brillixSyx = folder / "brillix.syx";
    juce::MemoryBlock dump;
    ASSERT_TRUE (EncodeCabDumpWithSlotValue (CabBlock (kCabTypeBrillix, 2048, "Hybrid"), 0x10, 5, dump));
    brillixSyx.replaceWithData (dump.getData(), dump.getSize());
    // A sample size the framework cannot read (its AIFF reader asserted once a frame on it).
    const auto wide = folder / "wide.wav";
    const auto wideBytes = oddaudio::Wav (1, 17168, 4);
    wide.replaceWithData (wideBytes.getData(), wideBytes.getSize());
    // Thousands of channels in the extensible format: the framework's reader made a channel
    // layout of values its channel type lacks.
    const auto many = folder / "many.wav";
    const auto manyBytes = oddaudio::WavExtensible (4000, 16, 1, 0x3);
    many.replaceWithData (manyBytes.getData(), manyBytes.getSize());
    // Cut short: the framework would read the missing half as silence.
    const auto cut = folder / "cut.wav";
    const auto cutBytes = oddaudio::Wav (1, 24, 4000);
    cut.replaceWithData (cutBytes.getData(), cutBytes.getSize() / 2);
    // Issue 155: a second sound data chunk claiming 2 GB, which the framework's reader keeps.
    const auto twice = folder / "twice.wav";
    const auto twiceBytes = oddaudio::WavWithSecondData (4000, 0x7FFFFF00);
    twice.replaceWithData (twiceBytes.getData(), twiceBytes.getSize());
    const auto otherSyx = folder / "preset.syx";
    // A complete SysEx message from F0 to F7 that is no cab dump, so the extension is accepted and
    // the content refused.
    const uint8_t preset[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x03, 0x01, 0xF7 };
    otherSyx.replaceWithData (preset, sizeof (preset));

    struct CASE
    {
        juce::File file;
        int error;
        const char* name;
    };
    IrConverter converter;
    // A missing file leaves the name empty. The others keep the full file name with its extension,
    // while a WAV that loads is named without it.
    for (const auto& c : { CASE { folder / "missing.wav", 1, "" }, CASE { bak, 2, "cab.wav.bak" }, CASE { quad, 6, "quad.wav" }, CASE { many, 6, "many.wav" },
                           CASE { text, 7, "notes.wav" }, CASE { brillixSyx, 4, "brillix.syx" }, CASE { otherSyx, 5, "preset.syx" },
                           CASE { wide, 7, "wide.wav" }, CASE { cut, 7, "cut.wav" }, CASE { twice, 7, "twice.wav" } })
    {
        SCOPED_TRACE (c.file.getFileName());
        const auto item = LoadOne (converter, c.file);
        EXPECT_FALSE (item.loaded);
        EXPECT_EQ (item.error, c.error);
        EXPECT_EQ (item.name, c.name);
    }

    // The Brillix dump is held and goes through unchanged.
    const auto item = LoadOne (converter, brillixSyx);
    // The item counts as not loaded and has error 4, yet it keeps the whole dump, because
    // ConvertToCabData works from that.
    EXPECT_EQ (item.sysex, dump);
    juce::MemoryBlock out, expected;
    ASSERT_TRUE (DecodeCabDump (dump, expected));
    // Mode 3 and type 1 are asked for, but the result must be the decoded Brillix block: neither
    // setting applies to a block passed through.
    ASSERT_TRUE (converter.ConvertToCabData (&item, 3, 1, out));
    EXPECT_EQ (out, expected);
}

// Issue 103: an 8-word dump carrying the Brillix type byte was held and sent as it was.
TEST (IrConverter, PassesABrillixDumpThroughOnlyWhenItsBlockIsWhole)
{
    struct CASE
    {
        int words;
        bool highRes;
        int error;
    };
    IrConverter converter;
    // Only 2048 words make a whole Brillix block, in either dump format. 8 words are a header
    // without samples, 9 add a single one, 2047 and 2056 lie just beside the right size, and 65536
    // is the size of a Plenix block.
    for (const auto& c : { CASE { 2048, false, 4 }, CASE { 2048, true, 4 }, CASE { 8, false, 5 }, CASE { 9, false, 5 },
                           CASE { 2047, false, 5 }, CASE { 2056, false, 5 }, CASE { 65536, true, 5 } })
    {
        SCOPED_TRACE (testing::Message() << c.words << " words" << (c.highRes ? ", high-resolution" : ""));
        juce::MemoryBlock block ((size_t) c.words * 4, true);
        // The type byte and name are set by hand on a zeroed block, so that sizes no conversion
        // would produce can be encoded too.
        static_cast<uint8_t*> (block.getData())[31] = kCabTypeBrillix;
        ASSERT_TRUE (PackCabName (block, "Hybrid"));
        juce::MemoryBlock dump;
        ASSERT_TRUE (c.highRes ? EncodeCabDump (block, 0x10, 6, 5, dump) : EncodeCabDumpWithSlotValue (block, 0x10, 5, dump));
        IR_ITEM item;
        item.kind = IR_KIND_SYSEX;
        EXPECT_FALSE (converter.LoadFromSysEx (dump, item));
        EXPECT_FALSE (item.loaded);
        EXPECT_EQ (item.error, c.error);

        // Even an item marked for pass-through by hand gives only a whole Brillix block.
        item.error = IR_ERROR_BRILLIX_PASS_THROUGH;
        item.sysex = dump;
        juce::MemoryBlock out;
        EXPECT_EQ (converter.ConvertToCabData (&item, 1, 1, out), c.error == 4);
        EXPECT_EQ (out.getSize(), c.error == 4 ? block.getSize() : 0u);
    }
}

TEST (IrConverter, LoadsCabDumpsAndIrFilesWithTheirNames)
{
    TempFolder folder;
    IrConverter converter;
    juce::MemoryBlock dump;
    const auto standard = CabBlock (kCabTypeStandard, 2048, "Green 4x12");
    ASSERT_TRUE (EncodeCabDumpWithSlotValue (standard, 0x10, 5, dump));
    (folder / "a.syx").replaceWithData (dump.getData(), dump.getSize());
    auto item = LoadOne (converter, folder / "a.syx");
    ASSERT_TRUE (item.loaded);
    EXPECT_TRUE (item.fromDeviceFile);
    EXPECT_EQ (item.name, "Green 4x12");
    // 2048 words less the 8 of the header.
    EXPECT_EQ (item.sampleCount, 2040);
    juce::MemoryBlock samples;
    ASSERT_TRUE (CabDataToSamples (standard, samples));
    // Loading a dump must not scale or resample: the samples are exactly those decoded from the
    // block.
    EXPECT_EQ (item.samplesLeft, samples);

    std::vector<double> ir (3000);
    // The 1 in the divisor keeps the first sample finite: cos(0) / 1 = 1.
    for (size_t i = 0; i < ir.size(); ++i)
        ir[i] = std::cos ((double) i) / (1.0 + (double) i);
    juce::MemoryBlock contents;
    ASSERT_TRUE (WriteIrFile ("Captured Room", ir.data(), (int) ir.size(), true, contents));
    (folder / "b.ir").replaceWithData (contents.getData(), contents.getSize());
    item = LoadOne (converter, folder / "b.ir");
    ASSERT_TRUE (item.loaded);
    EXPECT_TRUE (item.processed);
    EXPECT_TRUE (item.nameFromFile);
    EXPECT_EQ (item.name, "Captured Room");
    EXPECT_EQ (item.sampleCount, 3000);
    ASSERT_EQ (Count (item.samplesLeft), 3000);
    // The file stores 4 bytes a sample, so the value is compared with ir[7] rounded to float, not
    // with the double itself.
    EXPECT_NEAR (Samples (item.samplesLeft)[7], (float) ir[7], 1e-12);
}

TEST (IrConverter, LoadsWavsAtTheDeviceRateAndResamplesOthers)
{
    TempFolder folder;
    IrConverter converter;
    std::vector<float> thousand (1000);
    for (size_t i = 0; i < thousand.size(); ++i)
        thousand[i] = (float) std::sin (0.05 * (double) i) * 0.5f;
    ASSERT_TRUE (WriteWavFile (folder / "short.wav", 48000, { thousand }, 32));
    auto item = LoadOne (converter, folder / "short.wav");
    ASSERT_TRUE (item.loaded);
    EXPECT_EQ (item.name, "short");
    EXPECT_EQ (item.sourceLength, 1000);
    // The buffer is padded to 65536 samples whatever the file's length. sourceLength keeps the
    // real 1000, which is the only way to tell the padding from the IR.
    EXPECT_EQ (item.sampleCount, 65536);
    ASSERT_EQ (Count (item.samplesLeft), 65536);
    // Exact equality: at 48 kHz nothing is resampled, and a float widens to double without loss.
    EXPECT_EQ (Samples (item.samplesLeft)[999], (double) thousand[999]);
    EXPECT_EQ (Samples (item.samplesLeft)[1000], 0.0);

    // 96 kHz: 32768 resampled samples of a slow sine, then zeros.
    std::vector<float> slow (70000);
    for (size_t i = 0; i < slow.size(); ++i)
        slow[i] = (float) std::sin (2.0 * juce::MathConstants<double>::pi * 1000.0 * (double) i / 96000.0);
    ASSERT_TRUE (WriteWavFile (folder / "fast.wav", 96000, { slow, slow }, 32));
    item = LoadOne (converter, folder / "fast.wav");
    ASSERT_TRUE (item.loaded);
    EXPECT_TRUE (item.stereo);
    // A stereo file starts with channel 3, a mono one with 1.
    EXPECT_EQ (item.channel, 3);
    EXPECT_EQ (item.sourceLength, 70000);
    ASSERT_EQ (Count (item.samplesRight), 65536);
    const double* right = Samples (item.samplesRight);
    // Sample i at 48 kHz falls at the same time as source sample 2i, so the resampler may add no
    // delay. The highest index, 32000, needs source sample 64000, still before the cut at 65536.
    for (int i : { 1000, 20000, 32000 })
        EXPECT_NEAR (right[i], std::sin (2.0 * juce::MathConstants<double>::pi * 1000.0 * i / 48000.0), 1e-5) << i;
    EXPECT_NE (right[32767], 0.0);
    // All 70000 samples would give 35000 at 48 kHz. Only the first 65536 are used, and 65536 / 2 =
    // 32768 is where the zeros begin.
    EXPECT_EQ (right[32768], 0.0);
}

TEST (IrConverter, RefusesAFloatWavHoldingNaN) // issue 44
{
    TempFolder folder;
    std::vector<float> samples (500, 0.25f);
    // One NaN among 500 good samples is enough to refuse the whole file, and no partly filled
    // buffer may stay in the item.
    samples[300] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE (WriteWavFile (folder / "nan.wav", 48000, { samples }, 32));
    IrConverter converter;
    const auto item = LoadOne (converter, folder / "nan.wav");
    EXPECT_FALSE (item.loaded);
    EXPECT_EQ (item.error, 7);
    EXPECT_EQ (item.samplesLeft.getSize(), 0u);
}

TEST (IrConverter, CursorLoadsEachFileOnceUntilTheListIsSetAgain)
{
    TempFolder folder;
    ASSERT_TRUE (WriteWavFile (folder / "one.wav", 48000, { std::vector<float> (10, 0.1f) }));
    IrConverter converter;
    converter.SetFiles ((folder / "one.wav").getFullPathName());
    converter.LoadAll();
    // The second call finds the cursor at the end of the list and must not add the file again.
    converter.LoadAll();
    ASSERT_EQ (converter.GetItems().size(), 1);
    IR_ITEM item;
    // False here means that the list is used up, not that a file failed to load.
    EXPECT_FALSE (converter.LoadItem (item));
    converter.SetFiles ((folder / "none.wav").getFullPathName());
    converter.LoadAll();
    // Setting a new list drops the old items, so the count is 1 and not 2. A missing file still
    // gets an item, which carries the error.
    ASSERT_EQ (converter.GetItems().size(), 1);
    EXPECT_EQ (converter.GetItems()[0]->error, 1);
}

TEST (IrConverter, LoadsTheSharedWavsAsTheDeviceWillSeeThem)
{
    struct CASE
    {
        const char* file;
        int channels;
        int sourceLength;
    };
    IrConverter converter;
    // Lengths are those of the files before resampling. -1 marks the hall, for which the test only
    // requires more than 65536 samples.
    for (const auto& c : { CASE { "ir/cab-short-44k1-mono-24bit.wav", 1, 2292 }, CASE { "ir/cab-mid-44k1-mono-24bit.wav", 1, 3312 },
                           CASE { "ir/cab-long-44k1-mono-24bit.wav", 1, 22317 },
                           CASE { "ir/hall-48k-stereo-24bit-extensible.wav", 2, -1 } })
    {
        SCOPED_TRACE (c.file);
        const auto file = SharedDataFile (c.file);
        RW_SKIP_WITHOUT_SHARED_FILE (file);
        const auto item = LoadOne (converter, file);
        ASSERT_TRUE (item.loaded);
        EXPECT_EQ (item.channels, c.channels);
        EXPECT_EQ (item.channel, c.channels == 2 ? 3 : 1);
        if (c.sourceLength > 0)
            EXPECT_EQ (item.sourceLength, c.sourceLength);
        else
            EXPECT_GT (item.sourceLength, 65536); // cut to 65536
        ASSERT_EQ (Count (item.samplesLeft), 65536);
        // A mono file leaves the right buffer empty instead of repeating the left one.
        ASSERT_EQ (Count (item.samplesRight), c.channels == 2 ? 65536 : 0);
    }
}
