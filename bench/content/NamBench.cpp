#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "device/link/SeptetBlocks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// The real A2 model (../shared/data/nam/A2.nam beside the checkout) read, and its dump
// built and decoded. Each is timed in turns with a baseline that does the bare core of
// the same work on the same bytes, and the median turns are compared, so the ratio
// holds on a loaded or slower machine where the milliseconds do not.
namespace
{
juce::File A2File() { return juce::File (RW_SHARED_DATA_DIR).getChildFile ("nam/A2.nam"); }

double Median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double MillisecondsOf (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
}

struct TURNS
{
    std::vector<double> measured, baseline;

    void Report (benchmark::State& state, const char* name) const
    {
        const double m = Median (measured), b = Median (baseline);
        state.counters[std::string (name) + "_ms"] = m;
        state.counters["baseline_ms"] = b;
        state.counters["ratio"] = b > 0.0 ? m / b : 0.0;
    }
};

bool LoadA2 (benchmark::State& state, juce::String& text)
{
    if (A2File().existsAsFile())
    {
        text = A2File().loadFileAsString();
        return true;
    }
    state.SkipWithError (("needs the shared test data: " + A2File().getFullPathName()).toRawUTF8());
    return false;
}
} // namespace

// Goal: "parse_ms" under 50. Baseline: the framework's JSON parse of the same text,
// which the reader needs anyway; "ratio" (reader over parse) at most 2: the walk before
// the parse, the weights and the content id must not cost more than the parse itself.
static void BM_ParseNamFileAgainstJsonParse (benchmark::State& state)
{
    juce::String text;
    if (! LoadA2 (state, text))
        return;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    TURNS turns;
    for (auto _ : state)
        for (int turn = 0; turn < 15; ++turn)
        {
            turns.baseline.push_back (MillisecondsOf ([&] { benchmark::DoNotOptimize (juce::JSON::parse (text)); }));
            turns.measured.push_back (MillisecondsOf ([&] {
                if (! ParseNamFile (text, *record, nullptr))
                    state.SkipWithError ("A2.nam was refused");
            }));
        }
    turns.Report (state, "parse");
}
BENCHMARK (BM_ParseNamFileAgainstJsonParse)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);

// Goal: "build_ms" and "decode_ms" under 2 each. Baselines: the image's 16384 words
// packed into septets, and unpacked, in one block: "ratio" at most 3 (the framing,
// checksums and the record around that core).
static void BM_BuildNamUploadAgainstSeptetPacking (benchmark::State& state)
{
    juce::String text;
    if (! LoadA2 (state, text))
        return;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    ParseNamFile (text, *record, nullptr);
    std::vector<uint32_t> words;
    PackNamWordImage (*record, words);
    std::vector<uint8_t> septets ((size_t) kNamImageWords * 5);
    TURNS turns;
    for (auto _ : state)
        for (int turn = 0; turn < 201; ++turn)
        {
            turns.baseline.push_back (MillisecondsOf ([&] {
                PackSeptetWords (reinterpret_cast<const uint8_t*> (words.data()), kNamImageWords, 4, 5, septets.data());
                benchmark::DoNotOptimize (septets.data());
            }));
            turns.measured.push_back (MillisecondsOf ([&] {
                juce::OwnedArray<juce::MidiMessage> messages;
                BuildNamUploadMessages (*record, 127, 0, 0x10, messages);
                benchmark::DoNotOptimize (messages.getLast());
            }));
        }
    turns.Report (state, "build");
}
BENCHMARK (BM_BuildNamUploadAgainstSeptetPacking)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);

static void BM_DecodeNamDumpAgainstSeptetUnpacking (benchmark::State& state)
{
    juce::String text;
    if (! LoadA2 (state, text))
        return;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    ParseNamFile (text, *record, nullptr);
    juce::MemoryBlock dump;
    AppendNamDump (*record, 127, 0, 0x10, dump);
    std::vector<uint8_t> septets ((size_t) kNamImageWords * 5, 0x11);
    std::vector<uint32_t> words ((size_t) kNamImageWords);
    TURNS turns;
    for (auto _ : state)
        for (int turn = 0; turn < 201; ++turn)
        {
            turns.baseline.push_back (MillisecondsOf ([&] {
                UnpackSeptetWords (septets.data(), kNamImageWords, 5, reinterpret_cast<uint8_t*> (words.data()), 4);
                benchmark::DoNotOptimize (words.data());
            }));
            turns.measured.push_back (MillisecondsOf ([&] {
                uint8_t bank = 0;
                uint16_t slot = 0;
                if (! DecodeNamDump (dump, *record, bank, slot))
                    state.SkipWithError ("the dump did not decode");
            }));
        }
    turns.Report (state, "decode");
}
BENCHMARK (BM_DecodeNamDumpAgainstSeptetUnpacking)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
