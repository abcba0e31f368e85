#include "librarian/BrowserListComponent.h"

#include "ListBench.h"

// The browser's rows rebuilt for a typed search over 10,000 cab entries, in the pane on the
// built-in skin (the list control's rows included).
using namespace benchtiming;

namespace
{
constexpr int kEntries = 10000;
constexpr const char* kSearch = "cab 7"; // case differs from the names; matches about a third

void Fill (BrowserEntries& entries)
{
    for (int i = 0; i < kEntries; ++i)
    {
        auto e = std::make_unique<BROWSER_DATA>();
        e->id = i;
        e->kind = BROWSER_KIND_CAB_DUMP;
        e->name = "Studio Cab " + juce::String (i);
        e->path = "/home/user/cabs/folder " + juce::String (i / 100) + "/cab" + juce::String (i) + ".syx";
        entries.push_back (std::move (e));
    }
}

} // namespace

// Goal: "rebuild_ms" within one 33 ms tick of the main window. The baseline is the least
// any rebuild must do, measured in the same turns: the case-blind match of every name and a
// copy of each shown name and its number text into a plain list. "ratio" is what the rows,
// numbering and the list control add on top of it; read "rebuild_ms" against "bare_ms" on a
// loaded machine. Where the time goes: "rows_ms" is the pane's own filter and row items,
// "clear10k_ms" the list control dropping the 10,000 rows shown before the search, and
// "again_ms" the same search typed again (the shown rows replaced by as many).
static void BM_RebuildListOf10000WithSearch (benchmark::State& state)
{
    constexpr int kTurns = 15;
    Vort3SkinManager store;
    benchlist::LoadBuiltInSkin (store);
    BrowserListComponent pane (nullptr, nullptr, &store);
    pane.setSize (300, 630);
    pane.SetMode (BROWSE_CABS);
    Fill (*pane.GetCurrentList());
    const juce::String search (kSearch);

    std::vector<double> rebuilds, bare, rows, again, clear;
    int shown = 0;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            {
                juce::StringArray names, numbers;
                int n = 0;
                for (const auto& e : *pane.GetCurrentList())
                {
                    ++n;
                    if (e->name.containsIgnoreCase (search))
                    {
                        names.add (e->name);
                        numbers.add (juce::String (n));
                    }
                }
                benchmark::DoNotOptimize (names.size());
            }
            bare.push_back (Seconds (start));

            start = std::chrono::steady_clock::now();
            {
                BROWSER_ROW_OPTIONS options;
                options.mode = BROWSE_CABS;
                options.search = search;
                benchmark::DoNotOptimize (BuildBrowserRows (*pane.GetCurrentList(), options).size());
            }
            rows.push_back (Seconds (start));

            start = std::chrono::steady_clock::now();
            pane.RebuildList (search);
            rebuilds.push_back (Seconds (start));
            shown = pane.GetEntryCount (false);
            start = std::chrono::steady_clock::now();
            pane.RebuildList (search);
            again.push_back (Seconds (start));
            pane.RebuildList ({}); // the next turn starts from the whole list, as typing does
            start = std::chrono::steady_clock::now();
            pane.GetListCtrl()->SetItems ({});
            clear.push_back (Seconds (start));
            pane.RebuildList ({});
        }
    const double r = Median (rebuilds), b = Median (bare);
    state.counters["rebuild_ms"] = r * 1000.0;
    state.counters["bare_ms"] = b * 1000.0;
    state.counters["ratio"] = r / b;
    state.counters["tick_share"] = r * 1000.0 / 33.0;
    state.counters["rows"] = shown;
    state.counters["again_ms"] = Median (again) * 1000.0;
    state.counters["clear10k_ms"] = Median (clear) * 1000.0;
    state.counters["rows_ms"] = Median (rows) * 1000.0;
}
BENCHMARK (BM_RebuildListOf10000WithSearch)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
