#include "t3b/ResultsPage.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Appending a page of 25 tones to a results page of 2,000 rows (AddTones with its layout,
// then one repaint of the 618 visible pixels where the new rows appear) against appending
// the same page to an empty results page, measured in the same run.
//
// Goal: "vs_empty" (the long page's time over the empty page's) at most 2, so that long
// endless-paging sessions stay as smooth as the first page.
namespace
{
constexpr int kVisibleHeight = 618;

juce::Array<t3k::Tone> MakePage (int firstId, int count)
{
    juce::Array<t3k::Tone> tones;
    for (int i = 0; i < count; ++i)
    {
        t3k::Tone tone;
        tone.id = firstId + i;
        tone.title = "Plexi crunch capture number " + juce::String (firstId + i);
        tone.gear = i % 2 == 0 ? "amp" : "pedal";
        tone.format = "nam";
        tone.user.username = "maker" + juce::String (i % 40);
        tone.models_count = 1 + i % 9;
        tone.downloads_count = 1000 * i;
        tone.favorites_count = 7 * i;
        tones.add (tone);
    }
    return tones;
}

// The page as the view's viewport would show it with the newest rows at the bottom.
void PaintVisibleBottom (t3b::ResultsPage& page, juce::Image& target)
{
    const int top = juce::jmax (0, page.getHeight() - kVisibleHeight);
    juce::Graphics g (target);
    g.fillAll (juce::Colours::black);
    g.setOrigin ({ 0, -top });
    g.reduceClipRegion (0, top, page.getWidth(), kVisibleHeight);
    page.paintEntireComponent (g, true);
}

double Append (t3b::ResultsPage& page, const juce::Array<t3k::Tone>& tones, juce::Image& target)
{
    const auto start = std::chrono::steady_clock::now();
    page.AddTones (tones);
    PaintVisibleBottom (page, target);
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}
} // namespace

static void BM_AppendPageToLongResultsAgainstEmpty (benchmark::State& state)
{
    const auto next = MakePage (100000, 25);
    const auto first = MakePage (1, 2000);
    juce::Image target (juce::Image::ARGB, 1280, kVisibleHeight, true, juce::SoftwareImageType());
    double longSeconds = 0.0, emptySeconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto longPage = std::make_unique<t3b::ResultsPage>();
        longPage->AddTones (first);
        auto emptyPage = std::make_unique<t3b::ResultsPage>();
        state.ResumeTiming();
        longSeconds += Append (*longPage, next, target);
        emptySeconds += Append (*emptyPage, next, target);
        state.PauseTiming();
        longPage.reset();
        emptyPage.reset();
        state.ResumeTiming();
    }
    const double n = (double) state.iterations();
    state.counters["ms_long"] = 1000.0 * longSeconds / n;
    state.counters["ms_empty"] = 1000.0 * emptySeconds / n;
    state.counters["vs_empty"] = longSeconds / emptySeconds;
}
BENCHMARK (BM_AppendPageToLongResultsAgainstEmpty)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (20);
