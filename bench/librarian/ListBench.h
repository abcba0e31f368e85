#pragma once

#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VexlScrollableListCtrl.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>

#include <vector>

// What the list benchmarks share: the built-in skin, and the baseline of the librarian's
// pages: the bare list control handed the same items once, each turn timed beside the
// measured one.
namespace benchlist
{
inline void LoadBuiltInSkin (Vort3SkinManager& store)
{
    auto archive = OpenBuiltInSkinArchive();
    if (archive != nullptr)
        LoadSkinFromArchive (store, *archive);
}

/** The list control alone where the page puts its list (top y), in the cab pages' cells. */
struct LIST_BASELINE
{
    explicit LIST_BASELINE (int top) : list (25, top, 1232, 694) { list.SetCellSize (232, 26); }

    /** One turn: the items handed over, timed, then dropped again for the next turn. */
    void Time (const std::vector<SLC_ITEM>& items)
    {
        const auto start = std::chrono::steady_clock::now();
        list.SetItems (items);
        turns.push_back (benchtiming::Seconds (start));
        list.SetItems ({});
    }

    VexlScrollableListCtrl list;
    std::vector<double> turns;
};

/** The medians as "<name>" and "baseline_ms" in ms, their ratio and the share of the
    main window's 33 ms tick. */
inline void ReportAgainstBaseline (benchmark::State& state, const char* name, const std::vector<double>& measured,
                                   const LIST_BASELINE& baseline)
{
    const double m = benchtiming::Median (measured), b = benchtiming::Median (baseline.turns);
    state.counters[name] = m * 1000.0;
    state.counters["baseline_ms"] = b * 1000.0;
    state.counters["ratio"] = m / b;
    state.counters["tick_share"] = m * 1000.0 / 33.0;
}
} // namespace benchlist
