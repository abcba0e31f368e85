/*
 * Times the preset dump codec over a bank of generated presets, and the saving and loading of
 * bundle files. Each codec benchmark first has MakeBank encode the bank, outside the timed loop.
 * The loops then decode the dumps, encode one preset's data repeatedly, or do both in turn. SOURCE
 * puts raw bytes straight into the translator's target fields, which must happen before each
 * encode that needs new data. The bundle benchmark writes to a temporary folder that it removes at
 * the end.
 */
#include "device/presets/BUNDLE_MAP.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

namespace
{
// Both the bank's size and the encodes per iteration in BM_EncodeBank, so the presets/s counters
// multiply by it.
constexpr int kBankPresets = 512;

// Target side set directly: the benchmark measures the codec, not a translation.
struct SOURCE : PresetTranslator
{
    void Set (const juce::MemoryBlock& data, uint8_t model)
    {
        m_targetData = data;
        m_targetModel = model;
        m_destBank = 0;
        m_destNumber = 0;
    }
};

// Returns encoded dumps, not raw data. With presetBytes at 32768, the raw input alone comes to 512
// x 32 KB = 16 MB.
std::vector<juce::MemoryBlock> MakeBank (size_t presetBytes)
{
    // The fixed seed gives the same bank on every run, which keeps timings comparable.
    std::mt19937 rng (7);
    std::vector<juce::MemoryBlock> dumps;
    SOURCE source;
    for (int i = 0; i < kBankPresets; ++i)
    {
        juce::MemoryBlock data (presetBytes, false);
        // Fills the whole block, which was allocated without clearing. The mask keeps each byte
        // between 0 and 63.
        for (size_t b = 0; b < presetBytes; ++b)
            static_cast<uint8_t*> (data.getData())[b] = uint8_t (rng() & 0x3F);
        source.Set (data, 16);
        juce::MemoryBlock dump;
        source.EncodePresetDump (dump);
        dumps.push_back (std::move (dump));
    }
    return dumps;
}

void BM_DecodeBank (benchmark::State& state)
{
    const auto bank = MakeBank ((size_t) state.range (0));
    PresetTranslator t;
    for (auto _ : state)
        for (const auto& dump : bank)
            benchmark::DoNotOptimize (t.ParsePresetDump (dump, 16));
    state.counters["presets/s"] = benchmark::Counter (double (state.iterations()) * kBankPresets, benchmark::Counter::kIsRate);
}

void BM_EncodeBank (benchmark::State& state)
{
    const auto bank = MakeBank ((size_t) state.range (0));
    PresetTranslator t;
    // One decoded dump supplies the data for all the encodes, so this loop does not walk the bank.
    t.ParsePresetDump (bank[0], 16);
    SOURCE source;
    juce::MemoryBlock data;
    t.GetData (data);
    source.Set (data, 16);
    juce::MemoryBlock out;
    for (auto _ : state)
        for (int i = 0; i < kBankPresets; ++i)
        {
            // Frees the previous result, so each encode also pays for its own allocation.
            out.reset();
            benchmark::DoNotOptimize (source.EncodePresetDump (out));
        }
    state.counters["presets/s"] = benchmark::Counter (double (state.iterations()) * kBankPresets, benchmark::Counter::kIsRate);
}

// Goal: the whole bank decoded and encoded again within 100 ms for full-size presets
// (32 KB packed, as the emulator serves them) and within 10 ms for small ones. The
// baseline beside it only copies the same bytes each way: "vs_copy" is how many times
// that the codec takes.
void BM_DecodeAndReencodeBank (benchmark::State& state)
{
    const auto bank = MakeBank ((size_t) state.range (0));
    size_t dumpBytes = 0;
    for (const auto& dump : bank)
        dumpBytes += dump.getSize();
    PresetTranslator reader;
    SOURCE writer;
    juce::MemoryBlock words, out, copy;
    double codecSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        // Codec and copy are clocked separately because the benchmark's own time covers both.
        auto start = std::chrono::steady_clock::now();
        for (const auto& dump : bank)
        {
            // GetData runs only after a successful parse, since it reads what the parse left in
            // the reader.
            if (! reader.ParsePresetDump (dump, 16) || ! reader.GetData (words))
                state.SkipWithError ("a dump did not decode");
            writer.Set (words, 16);
            out.reset();
            writer.EncodePresetDump (out);
        }
        codecSeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize (out.getData());

        start = std::chrono::steady_clock::now();
        for (const auto& dump : bank)
        {
            words.replaceAll (dump.getData(), dump.getSize() * 2 / 3);
            copy.replaceAll (words.getData(), dump.getSize());
        }
        copySeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize (copy.getData());
    }
    const double n = (double) state.iterations();
    state.counters["bank_ms"] = codecSeconds / n * 1000.0;
    // Encoded bytes are counted once, over the combined decode and encode time: a 20 MB bank
    // taking 50 ms gives 400.
    state.counters["MB/s_each_way"] = (double) dumpBytes * n / codecSeconds / 1e6;
    state.counters["vs_copy"] = codecSeconds / copySeconds;
}

// Six header bytes, the payload, a checksum and the closing 0xF7: a payload of 13000 makes 13008
// bytes. Payload bytes stay below 0x80, as MIDI requires inside a SysEx message.
juce::MemoryBlock SysEx (uint8_t function, size_t payload, uint32_t seed)
{
    juce::MemoryBlock m (payload + 8, true);
    auto* d = static_cast<uint8_t*> (m.getData());
    d[0] = 0xF0; d[1] = 0x00; d[2] = 0x01; d[3] = 0x74; d[4] = 0x10; d[5] = function;
    std::mt19937 rng (seed);
    for (size_t i = 0; i < payload; ++i)
        d[6 + i] = uint8_t (rng() & 0x7F);
    // Covers everything before it, the leading 0xF0 included, so it must follow the payload fill.
    d[6 + payload] = ComputeSysExChecksum (d, (int) (6 + payload));
    d[7 + payload] = 0xF7;
    return m;
}

// 100 bundles of one preset and two user IRs each (about 13 KB per IR).
void BM_BundleExportImport (benchmark::State& state)
{
    // This only picks an unused name; the folder exists after createDirectory.
    const auto dir = juce::File::createTempFile ("bundlebench");
    dir.createDirectory();
    SOURCE source;
    source.Set (juce::MemoryBlock (32768, true), 16);
    juce::MemoryBlock preset;
    source.EncodePresetDump (preset);
    for (auto _ : state)
    {
        // Building the map and its IR messages is inside the timed loop, so it counts towards the
        // result.
        for (int i = 0; i < 100; ++i)
        {
            BUNDLE_MAP map;
            map.deviceId = 16;
            map.presetName = "Preset " + juce::String (i);
            map.presetFile = map.presetName + ".syx";
            map.presetData = preset;
            for (int s = 0; s < 2; ++s)
            {
                auto* cab = map.cabs.add (new BUNDLE_CAB());
                cab->cabId = 62;
                cab->slotIndex = s;
                cab->name = "IR " + juce::String (i * 2 + s);
                cab->file = map.MakeCabFileName (cab->name);
                // The seed matches the number in the name: i = 3, s = 1 gives "IR 7" and seed 7,
                // so the 200 IRs are seeded differently.
                cab->data = SysEx (0x7B, 13000, (uint32_t) (i * 2 + s));
            }
            juce::String error;
            // Names repeat in each iteration, so the second one saves onto the first one's files.
            const auto file = dir.getChildFile ("b" + juce::String (i) + ".vexlBundle");
            map.Save (file, error);
            BUNDLE_MAP back;
            benchmark::DoNotOptimize (back.Load (file, error));
        }
    }
    state.counters["bundles/s"] = benchmark::Counter (double (state.iterations()) * 100, benchmark::Counter::kIsRate);
    dir.deleteRecursively();
}
} // namespace

// The argument is the raw preset size in bytes, before encoding.
BENCHMARK (BM_DecodeBank)->Arg (4096)->Arg (32768)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_EncodeBank)->Arg (4096)->Arg (32768)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_DecodeAndReencodeBank)->Arg (4096)->Arg (32768)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_BundleExportImport)->Unit (benchmark::kMillisecond)->Iterations (2);
