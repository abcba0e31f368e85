/*
 * Feeds arbitrary bytes to the cab dump decoder, the IR file reader and the WAV loader, and checks
 * what each hands back. What loads as an item goes on to the one shared converter, and the blocks
 * converted from it are checked for size, finite samples and energy, save a passed-through dump,
 * which has its own check. Refusing the input is a valid outcome, but the outputs must then be in
 * a known state, so several start out holding "stale" bytes that show whether a failed call
 * cleared or kept them.
 */
#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrCipher.h"
#include "content/IrConverter.h"
#include "content/IrFile.h"

#include <cmath>

namespace
{
// Indexed by an input byte's remainder, so any byte picks a listed model: 10 % 9 is 1, which gives
// 6.
const uint8_t kModels[] = { 3, 6, 7, 8, 16, 17, 18, 20, 21 };

// One converter for the run, as an owner keeps one: its work tables are large.
IrConverter& Converter()
{
    // Built at the first call and kept until exit, so whatever one input leaves in it is there for
    // the next.
    static IrConverter converter;
    return converter;
}

/** A block the converter gives is whole and what it holds may go to the device: finite
    samples of energy at most 1 (Brillix: its deciphered samples), beside float rounding. */
void CheckConvertedBlock (const juce::MemoryBlock& block, int type)
{
    FUZZ_CHECK (CabWordCount (block) == (type == IrConverter::TYPE_PLENIX ? kCabPlenixWords : kCabStandardWords));
    FUZZ_CHECK (block.getSize() % 4 == 0);
    // Deciphering works in place, so it runs on a copy and the caller's block stays as the
    // converter gave it.
    juce::MemoryBlock plain (block);
    uint8_t typeByte = 0;
    FUZZ_CHECK (GetCabDataTypeByte (plain, typeByte));
    // The block's own type byte decides, not the type asked for. Only the words after the header
    // are deciphered, at four bytes a word.
    if (typeByte == kCabTypeBrillix)
        DecipherIrSamples (static_cast<uint8_t*> (plain.getData()) + 4 * kCabHeaderWords, CabWordCount (plain) - kCabHeaderWords);
    juce::MemoryBlock samples;
    FUZZ_CHECK (CabDataToSamples (plain, samples));
    const auto* x = static_cast<const double*> (samples.getData());
    double energy = 0.0;
    for (size_t i = 0; i < samples.getSize() / sizeof (double); ++i)
    {
        FUZZ_CHECK (std::isfinite (x[i]));
        energy += x[i] * x[i];
    }
    // Samples of 0.6 and 0.8 sum to 0.36 + 0.64 = 1.0 and pass; the margin only absorbs rounding.
    FUZZ_CHECK (energy <= 1.0 + 1e-6);
}

/** Converts the item in every mode the types take and checks each block given. */
void ConvertEveryWay (const IR_ITEM& item, std::initializer_list<int> modes)
{
    // The converter may refuse any pairing of type and mode, but a refusal must leave the block
    // empty.
    for (int type : { IrConverter::TYPE_STANDARD, IrConverter::TYPE_BRILLIX, IrConverter::TYPE_PLENIX })
        for (int mode : modes)
        {
            juce::MemoryBlock out;
            if (Converter().ConvertToCabData (&item, mode, type, out))
                CheckConvertedBlock (out, type);
            else
                FUZZ_CHECK (out.isEmpty());
        }
}
} // namespace

// The first three bytes choose the settings and the rest is the dump: 10, 45, 6 give model 6,
// major 5 and kind 2.
void FuzzCabDump (const uint8_t* data, size_t size)
{
    FuzzInput::Bytes in (data, size);
    DEVICE_INFO info;
    info.model = kModels[in.Take() % std::size (kModels)];
    info.major = in.Take() % 40;
    const int kind = in.Take() % 4;
    DEVICE_CAPS caps;
    caps.words[2] = 1024;
    const auto dump = in.RestBlock();

    juce::MemoryBlock block ("stale", 5);
    uint16_t slot = 0;
    if (DecodeCabDump (dump, block, &slot))
    {
        // Whole blocks only, and what decodes encodes and decodes to the same words.
        FUZZ_CHECK (HasCabHeader (block) && block.getSize() % 4 == 0);
        juce::MemoryBlock again, back;
        // The slot is split into the bits above the low ten and the low ten: 2053 becomes 2 and 5.
        FUZZ_CHECK (EncodeCabDump (block, 16, slot >> 10, slot & 0x3FF, again));
        FUZZ_CHECK (DecodeCabDump (again, back) && back == block);
        juce::MemoryBlock samples;
        FUZZ_CHECK (CabDataToSamples (block, samples));
    }
    else
        FUZZ_CHECK (block.isEmpty());

    juce::MemoryBlock retargeted;
    if (! RetargetCabDump (dump, kind, 5, info, caps, retargeted))
        FUZZ_CHECK (retargeted.isEmpty());
    juce::MemoryBlock captured ("stale", 5);
    if (DecodeCabDumpG (dump, captured))
        FUZZ_CHECK (CabWordCount (captured) == kCapturedIrWords);
    else
        FUZZ_CHECK (captured.isEmpty());
    // These answers are not checked; the calls only have to survive the bytes.
    juce::String name;
    GetCabDumpName (dump, name);
    bool flag = false;
    IsCabDumpEmpty (dump, flag);
    IsCabDumpPlenix (dump, flag);

    IR_ITEM item;
    item.kind = IR_KIND_SYSEX;
    // The outcome is read from the item's error and loaded fields. Pass-through is tested first
    // because such a block must come out unconverted.
    Converter().LoadFromSysEx (dump, item);
    if (item.error == IR_ERROR_BRILLIX_PASS_THROUGH)
    {
        // Passed through as it is: only a whole Brillix block (issue 103).
        juce::MemoryBlock out;
        // A standard block is asked for, yet the type byte must still say Brillix, which shows the
        // data was not converted.
        FUZZ_CHECK (Converter().ConvertToCabData (&item, IrConverter::MODE_NONE, IrConverter::TYPE_STANDARD, out));
        uint8_t type = 0;
        FUZZ_CHECK (CabWordCount (out) == kCabStandardWords && GetCabDataTypeByte (out, type) && type == kCabTypeBrillix);
    }
    else if (item.loaded)
        ConvertEveryWay (item, { IrConverter::MODE_NONE }); // device samples are never processed
}

// Unlike the dump decoders, a failed read here must leave the samples untouched, so the stale
// bytes have to survive.
void FuzzIrFile (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock contents (data, size);
    juce::MemoryBlock samples ("stale", 5);
    int32_t count = 0;
    bool processed = false;
    juce::String name;
    if (ReadIrFile (contents, samples, count, processed, name))
    {
        FUZZ_CHECK (count >= 0 && samples.getSize() == (size_t) count * sizeof (double));
        // A sample takes four bytes in the file and eight in memory. The sum is done in 64 bits so
        // that a huge count cannot wrap and pass.
        FUZZ_CHECK ((int64_t) kIrFileHeaderBytes + 4 * (int64_t) count <= (int64_t) size);
    }
    else
        FUZZ_CHECK (samples == juce::MemoryBlock ("stale", 5));
    FUZZ_CHECK (contents == juce::MemoryBlock (data, size));
    GetCabNameFromRaw (contents, name);
    bool plenix = false;
    IsCabDumpPlenix (contents, plenix);

    IR_ITEM item;
    item.kind = IR_KIND_IR_FILE;
    // Samples from a file may be processed, unlike a device dump's, so three modes by three types
    // make nine conversions.
    if (Converter().LoadFromIrFile (contents, item))
        ConvertEveryWay (item, { IrConverter::MODE_NONE, IrConverter::MODE_AUTO_TRIM, IrConverter::MODE_MIN_PHASE });
}

void FuzzWavFile (const uint8_t* data, size_t size)
{
    auto& converter = Converter();
    IR_ITEM item;
    item.kind = IR_KIND_WAV;
    // The stream reads the caller's bytes without copying them, so they must outlive it.
    const bool loaded = converter.LoadFromWav (std::make_unique<juce::MemoryInputStream> (data, size, false), item);
    FUZZ_CHECK (loaded == item.loaded);
    if (! loaded)
        return;
    FUZZ_CHECK (item.channels == 1 || item.channels == 2);
    // The length is fixed whatever the file held, and the loop below relies on it.
    FUZZ_CHECK (item.samplesLeft.getSize() == (size_t) IrConverter::kWavSamples * sizeof (double));
    const auto* samples = static_cast<const double*> (item.samplesLeft.getData());
    for (int i = 0; i < IrConverter::kWavSamples; ++i)
        FUZZ_CHECK (std::isfinite (samples[i]));
    juce::MemoryBlock cab;
    if (converter.ConvertToCabData (&item, IrConverter::MODE_AUTO_TRIM, IrConverter::TYPE_STANDARD, cab))
        CheckConvertedBlock (cab, IrConverter::TYPE_STANDARD);
}
