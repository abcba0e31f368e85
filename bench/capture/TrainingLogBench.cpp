#include "capture/view/TrainingLog.h"

#include "../librarian/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// The training-log dialog's excerpt of a log of 30,000 progress-bar lines followed by
// 30,000 text lines, as it is made on the message thread.
namespace
{
// Goal: "vs_trim" at most 3: the excerpt takes at most 3 times trimming the same log,
// one linear pass it makes anyway. Issue 120: bar lines were removed one at a time, 28 s.
void BM_TrainingLogExcerptOfSixtyThousandLines (benchmark::State& state)
{
    const juce::String bar (juce::CharPointer_UTF8 ("\xe2\x96\x88\xe2\x96\x88\xe2\x96\x8c   \xe2\x94\x82"));
    juce::String logs;
    for (int i = 0; i < 30000; ++i)
        logs << bar << "\n";
    for (int i = 0; i < 30000; ++i)
        logs << "Epoch " << i << " loss 0.0123\n";
    std::vector<double> excerpts, trims;
    for (auto _ : state)
        for (int turn = 0; turn < 5; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize (logs.trim().length());
            trims.push_back (benchtiming::Seconds (start));

            start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize (ncu::TrainingLogExcerpt (logs).length());
            excerpts.push_back (benchtiming::Seconds (start));
        }
    state.counters["excerpt_ms"] = 1000.0 * benchtiming::Median (excerpts);
    state.counters["trim_ms"] = 1000.0 * benchtiming::Median (trims);
    state.counters["vs_trim"] = benchtiming::Median (excerpts) / benchtiming::Median (trims);
}
} // namespace
BENCHMARK (BM_TrainingLogExcerptOfSixtyThousandLines)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
