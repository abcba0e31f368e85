#include "fuzz/targets/FuzzInput.h"
#include "fuzz/targets/FuzzTargets.h"

#include "content/CabDump.h"
#include "content/IrConverter.h"
#include "content/IrFile.h"

#include <cmath>

namespace
{
const uint8_t kModels[] = { 3, 6, 7, 8, 16, 17, 18, 20, 21 };
} // namespace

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
    juce::String name;
    GetCabDumpName (dump, name);
    bool flag = false;
    IsCabDumpEmpty (dump, flag);
    IsCabDumpPlenix (dump, flag);
}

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
        FUZZ_CHECK ((int64_t) kIrFileHeaderBytes + 4 * (int64_t) count <= (int64_t) size);
    }
    else
        FUZZ_CHECK (samples == juce::MemoryBlock ("stale", 5));
    FUZZ_CHECK (contents == juce::MemoryBlock (data, size));
    GetCabNameFromRaw (contents, name);
    bool plenix = false;
    IsCabDumpPlenix (contents, plenix);
}

void FuzzWavFile (const uint8_t* data, size_t size)
{
    // One converter for the run, as an owner keeps one: its resampler tables are large.
    static IrConverter converter;
    IR_ITEM item;
    const bool loaded = converter.LoadFromWav (std::make_unique<juce::MemoryInputStream> (data, size, false), item);
    FUZZ_CHECK (loaded == item.loaded);
    if (! loaded)
        return;
    FUZZ_CHECK (item.channels == 1 || item.channels == 2);
    FUZZ_CHECK (item.samplesLeft.getSize() == (size_t) IrConverter::kWavSamples * sizeof (double));
    const auto* samples = static_cast<const double*> (item.samplesLeft.getData());
    for (int i = 0; i < IrConverter::kWavSamples; ++i)
        FUZZ_CHECK (std::isfinite (samples[i]));
    juce::MemoryBlock cab;
    if (converter.ConvertToCabData (&item, IrConverter::MODE_AUTO_TRIM, IrConverter::TYPE_STANDARD, cab))
        FUZZ_CHECK (HasCabHeader (cab));
}
