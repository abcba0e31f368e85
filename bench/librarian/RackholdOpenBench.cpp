#include "librarian/RackholdDialog.h"
#include "support/FakeRackholdDialogDevice.h"

#include "ListBench.h"

// The librarian opened on the cab tab of a device with two user banks (2048 slots: the
// list built, handed to the list control, the empty search and the cell styles), on the
// built-in skin, without a window.
using namespace benchlist;

// Goal: "open_ms" at most 2 times "baseline_ms" (the list control given the same 2048
// items once) and within one 33 ms tick.
static void BM_RackholdOpenOfTwoCabBanks (benchmark::State& state)
{
    constexpr int kTurns = 15;
    juce::ScopedJuceInitialiser_GUI gui;
    Vort3SkinManager store;
    LoadBuiltInSkin (store);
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
    LIST_BASELINE baseline (146);

    std::vector<double> opens;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            baseline.Time (items);

            const auto start = std::chrono::steady_clock::now();
            dialog.ShowManager (nullptr, 1);
            opens.push_back (benchtiming::Seconds (start));
            dialog.CloseManager();
        }
    ReportAgainstBaseline (state, "open_ms", opens, baseline);
}
BENCHMARK (BM_RackholdOpenOfTwoCabBanks)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
