// Goal: a 2048-word cab block encoded and decoded again within 1 ms each way, a
// 65536-word Plenix block within 10 ms. The baseline beside it only copies the dump's
// bytes each way: "vs_copy" is how many times that the codec takes.
#include "content/CabDump.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
// A test block whose header is still zero from the memory block's fill when the name and type byte
// go in. The words after it are multiples of an odd constant modulo 2^32, so no two are alike and
// the codec gets no runs of equal data.
juce::MemoryBlock Block (int words)
{
    juce::MemoryBlock b ((size_t) words * 4, true);
    auto* w = static_cast<uint32_t*> (b.getData());
    for (int i = kCabHeaderWords; i < words; ++i)
        w[i] = (uint32_t) i * 2654435761u;
    PackCabName (b, "Bench Cab");
    static_cast<uint8_t*> (b.getData())[31] = words == kCabPlenixWords ? kCabTypePlenix : kCabTypeStandard;
    return b;
}

// The clock reading between the two calls ends the encode and starts the decode, so nothing falls
// between the two sums.
void BM_CabDumpEncodeAndDecode (benchmark::State& state)
{
    const int words = (int) state.range (0);
    const auto block = Block (words);
    juce::MemoryBlock dump, back, copy, copyBack;
    double encodeSeconds = 0, decodeSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        if (! EncodeCabDump (block, 16, 2, 5, dump))
            state.SkipWithError ("the block did not encode");
        auto mid = std::chrono::steady_clock::now();
        if (! DecodeCabDump (dump, back))
            state.SkipWithError ("the dump did not decode");
        auto end = std::chrono::steady_clock::now();
        encodeSeconds += std::chrono::duration<double> (mid - start).count();
        decodeSeconds += std::chrono::duration<double> (end - mid).count();
        benchmark::DoNotOptimize (back.getData());

        start = std::chrono::steady_clock::now();
        // The dump is the longer form and the block the shorter, so each copy moves as many bytes
        // as the codec puts out in that direction.
        copy.replaceAll (dump.getData(), dump.getSize());
        copyBack.replaceAll (copy.getData(), block.getSize());
        copySeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize (copyBack.getData());
    }
    const double n = (double) state.iterations();
    state.counters["encode_ms"] = encodeSeconds / n * 1000.0;
    state.counters["decode_ms"] = decodeSeconds / n * 1000.0;
    // Only reported beside the measured times; no code compares them.
    state.counters["goal_ms"] = words <= kCabStandardWords ? 1.0 : 10.0;
    // Both sums cover the same iterations, so the ratio needs no division by n.
    state.counters["vs_copy"] = (encodeSeconds + decodeSeconds) / copySeconds;
}
} // namespace

BENCHMARK (BM_CabDumpEncodeAndDecode)->Arg (kCabStandardWords)->Arg (kCabPlenixWords)->Unit (benchmark::kMillisecond);
