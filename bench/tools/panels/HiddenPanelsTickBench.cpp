// One pass of the main content's panel handlers, connected to the emulated device with its
// demo presets, with the hidden panels of the tools (scene manager with its eight rows,
// quick build, songs, tuner, sequencer) against the same pass with their placeholders, in
// the same run: a hidden panel must cost nothing.
// Goal: "ratio" (the median of the turns' own ratios, each turn a pair run back to back)
// at most 1.02.
#include "app/MainContentComponent.h"
#include "app/SingletonContainer.h"
#include "app/panels/MainContentPanels.h"

#include "../../librarian/BenchTiming.h"
#include "support/GridOnEmulatorRig.h"

#include <benchmark/benchmark.h>

using namespace benchtiming;

namespace
{
constexpr int kPasses = 2000;

void WithPlaceholders (MainContentPanels& p)
{
    p.sceneManager = std::make_unique<SceneManagerPlaceholder>();
    p.quickBuild = std::make_unique<QuickBuildPlaceholder>();
    p.songs = std::make_unique<SongSetListPlaceholder>();
    p.tuner = std::make_unique<TunerPlaceholder>();
    p.sequencer = std::make_unique<SequencerPlaceholder>();
}

double TimePasses (MainContentComponent& content)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i)
        content.RunPanelHandlers();
    return Seconds (start);
}
} // namespace

static void BM_HiddenToolPanelsTick (benchmark::State& state)
{
    constexpr int kTurns = 21;
    GridOnEmulatorRig rig;
    SingletonContainer services;
    MainContentComponent real (nullptr, services);
    MainContentComponent bare (nullptr, services, WithPlaceholders);
    const auto both = [&] {
        real.RunPanelHandlers();
        bare.RunPanelHandlers();
    };
    if (! rig.Connect (both) || ! rig.TickUntil ([&] { return rig.dm->GetPolledGeneration() > 2; }, both))
    {
        state.SkipWithError ("the emulated device did not connect");
        return;
    }
    real.TellPanelsConnected (true);
    bare.TellPanelsConnected (true);
    std::vector<double> reals, bares, ratios;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            double r = 0.0, b = 0.0;
            if (turn % 2 == 0)
            {
                b = TimePasses (bare);
                r = TimePasses (real);
            }
            else
            {
                r = TimePasses (real);
                b = TimePasses (bare);
            }
            reals.push_back (r);
            bares.push_back (b);
            ratios.push_back (r / b);
        }
    state.counters["panels_us"] = Median (reals) * 1e6 / kPasses;
    state.counters["placeholders_us"] = Median (bares) * 1e6 / kPasses;
    state.counters["ratio"] = Median (ratios);
}
BENCHMARK (BM_HiddenToolPanelsTick)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
