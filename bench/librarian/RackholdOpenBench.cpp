#include "librarian/RackholdDialog.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "support/FakeRackholdDialogDevice.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>

// The librarian opened on the cab tab of a device with two user banks (2048 slots: the
// list built, handed to the list control, the empty search and the cell styles), on the
// built-in skin, without a window.
using namespace benchtiming;

// Goal: "open_ms" at most 2 times "baseline_ms" (the list control given the same 2048
// items once) and within one 33 ms tick.
static void BM_RackholdOpenOfTwoCabBanks (benchmark::State& state)
{
    constexpr int kTurns = 15;
    juce::ScopedJuceInitialiser_GUI gui;
    Vort3SkinManager store;
    auto archive = OpenBuiltInSkinArchive();
    if (archive != nullptr)
        LoadSkinFromArchive (store, *archive);
    FakeRackholdDialogDevice device;
    device.userBanks = 2;
    for (int i = 0; i < 1024; ++i)
        device.cabs.add (i % 5 == 0 ? juce::String ("<EMPTY>") : "Studio Cab " + juce::String (i));
    RACKHOLD_DIALOG_SERVICES services;
    services.device = &device;
    services.skin = &store;
    RackholdDialog dialog (services);
    dialog.ShowManager (nullptr, 1);
    const auto items = dialog.GetCurrentPage().items;
    dialog.CloseManager();
    VexlScrollableListCtrl baseline (25, 146, 1232, 694);
    baseline.SetCellSize (232, 26);

    std::vector<double> opens, bare;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            baseline.SetItems (items);
            bare.push_back (Seconds (start));
            baseline.SetItems ({});

            start = std::chrono::steady_clock::now();
            dialog.ShowManager (nullptr, 1);
            opens.push_back (Seconds (start));
            dialog.CloseManager();
        }
    const double o = Median (opens), b = Median (bare);
    state.counters["open_ms"] = o * 1000.0;
    state.counters["baseline_ms"] = b * 1000.0;
    state.counters["ratio"] = o / b;
    state.counters["tick_share"] = o * 1000.0 / 33.0;
}
BENCHMARK (BM_RackholdOpenOfTwoCabBanks)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
