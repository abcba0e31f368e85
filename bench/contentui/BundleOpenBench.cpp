#include "contentui/BundleImportModel.h"
#include "device/presets/BUNDLE_MAP.h"

#include "../librarian/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// The bundle import dialog's model opened on a map of 20,000 cab entries (10,000 files,
// each used twice; the size a 1 MB map holds), without a device.
namespace
{
// Goal: "vs_copy" at most 10: opening takes at most 10 times copying the same map, which
// the open does once anyway. Issue 120: it compared every file with every later one and
// took 27 s.
void BM_BundleOpenOfTwentyThousandEntries (benchmark::State& state)
{
    BUNDLE_MAP map;
    map.presetName = "Lead";
    for (int i = 0; i < 20000; ++i)
    {
        auto* cab = map.cabs.add (new BUNDLE_CAB());
        cab->cabId = 62;
        cab->name = "Room";
        cab->file = "cabs/" + juce::String (i % 10000) + ".syx";
        cab->data.setSize (8);
    }
    std::vector<double> opens, copies;
    for (auto _ : state)
        for (int turn = 0; turn < 5; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            BUNDLE_MAP copy;
            copy.CopyFrom (map);
            copies.push_back (benchtiming::Seconds (start));

            BundleModel model;
            start = std::chrono::steady_clock::now();
            model.Open (&map);
            opens.push_back (benchtiming::Seconds (start));
            benchmark::DoNotOptimize (model.GetRows().size());
        }
    state.counters["open_ms"] = 1000.0 * benchtiming::Median (opens);
    state.counters["copy_ms"] = 1000.0 * benchtiming::Median (copies);
    state.counters["vs_copy"] = benchtiming::Median (opens) / benchtiming::Median (copies);
}
} // namespace
BENCHMARK (BM_BundleOpenOfTwentyThousandEntries)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
