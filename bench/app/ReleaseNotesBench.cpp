#include "app/commands/ReleaseNotesText.h"

#include <benchmark/benchmark.h>

#include <chrono>

// The release notes' text view, laid out once for 100,000 lines.
//
// BM_ReleaseNotesScroll: painting the last screen (800 x 500 clip at the bottom) against
// painting the first screen, in the same run. Goal: "last_vs_first" at most 2 (painting
// finds its first line by binary search, so the position in the text does not matter).
static void BM_ReleaseNotesScroll (benchmark::State& state)
{
    juce::StringArray lines;
    for (int i = 0; i < 100000; ++i)
        lines.add ("Line " + juce::String (i) + (i % 7 == 0 ? juce::String() : ": a fixed thing, then a note about it"));
    ReleaseNotesText text;
    text.SetText (lines.joinIntoString ("\n"), 800);
    juce::Image image (juce::Image::ARGB, 800, 500, true, juce::SoftwareImageType());

    auto paintAt = [&] (int top) {
        const auto start = std::chrono::steady_clock::now();
        juce::Graphics g (image);
        g.setOrigin (0, -top);
        g.reduceClipRegion (0, top, 800, 500);
        text.paint (g);
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    };
    double first = 0.0, last = 0.0;
    const int bottom = text.getHeight() - 500;
    for (auto _ : state)
    {
        first += paintAt (0);
        last += paintAt (bottom);
    }
    state.counters["lines"] = (double) text.GetNumLines();
    state.counters["last_vs_first"] = last / first;
}
BENCHMARK (BM_ReleaseNotesScroll)->Unit (benchmark::kMillisecond)->UseRealTime();
