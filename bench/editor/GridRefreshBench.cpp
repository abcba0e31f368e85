#include "support/GridRig.h"

#include <benchmark/benchmark.h>

#include <chrono>

// The routing grid on the main window's 33 ms tick.
//
// BM_GridFullRepaint: a full grid (84 tiles, about 60 cables) painted into a 1280 x 375 image.
// Goal: "budget" (the paint over a quarter of the tick, 8.25 ms) at most 1; "vs_fill"
// compares it with 84 plain rectangles painted into the same image in the same run.
//
// BM_GridRefresh: the refresh with an unchanged status against one that rebuilds every
// time (the preset number alternates). Goal: "unchanged_vs_rebuild" below 0.02.
namespace
{
/** Every cell holds a block; each cell of columns 1-13 takes its own row of the previous
    column (78 bits, a third left out) and those of columns 1 and 2 also the next row:
    about 60 cables, straight and slanted. */
void FillGrid (VORT3_EMULATOR_STATE& device)
{
    auto& cells = device.edit.current.cells;
    int next = 1024;
    const int effects[] = { 58, 62, 66, 70, 46, 118, 78, 82, 86, 90, 94, 98, 102, 106, 110, 114, 122, 126 };
    int e = 0;
    for (int cell = 0; cell < kGridCells; ++cell)
    {
        int row = 0, column = 0;
        GridCellPosition (cell, row, column);
        int id = (row + column) % 3 == 0 && e < (int) std::size (effects) ? effects[e++] : next++;
        uint32_t inputs = column > 0 && (row + column) % 3 != 2 ? (1u << row) : 0u;
        if (column > 0 && column < 3)
            inputs |= 1u << ((row + 1) % 6);
        cells[cell] = (uint32_t) id | (inputs << 16);
        device.blocks[id].effectType = GetEffectType ((uint16_t) id);
        device.blocks[id].bypassed = (cell % 7) == 0;
    }
}

struct FullGrid : GridServicesRig
{
    FullGrid()
    {
        auto device = emulator.GetState();
        FillGrid (device);
        Poll (device);
        grid.UpdateFromDevice();
    }

    Vort3Emulator emulator;
    FakeGridHost host;
    GridUnitContent grid { &host };
};

struct PlainTiles
{
    PlainTiles()
    {
        panel.setBounds (0, 0, 1280, 375);
        for (int i = 0; i < 84; ++i)
        {
            tiles.push_back (std::make_unique<Plain>());
            tiles.back()->setBounds (21 + 91 * (i % 14), 11 + 60 * (i / 14), 55, 41);
            panel.addAndMakeVisible (*tiles.back());
        }
    }
    struct Plain final : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }
    };
    juce::Component panel;
    std::vector<std::unique_ptr<Plain>> tiles;
};

template <typename Step>
double SecondsEach (int count, Step&& step)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        step (i);
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count() / count;
}
} // namespace

static void BM_GridFullRepaint (benchmark::State& state)
{
    FullGrid full;
    PlainTiles plain;
    juce::Image image (juce::Image::ARGB, 1280, 375, true, juce::SoftwareImageType());
    constexpr int kRounds = 10;
    double gridSeconds = 0.0, fillSeconds = 0.0;
    for (auto _ : state)
    {
        gridSeconds += SecondsEach (kRounds, [&] (int) {
            juce::Graphics g (image);
            full.grid.paintEntireComponent (g, true);
        });
        fillSeconds += SecondsEach (kRounds, [&] (int) {
            juce::Graphics g (image);
            plain.panel.paintEntireComponent (g, true);
        });
    }
    const double n = (double) state.iterations();
    state.counters["cables"] = (double) full.grid.GetCables().size();
    state.counters["ms_per_paint"] = 1000.0 * gridSeconds / n;
    state.counters["budget"] = (gridSeconds / n) / (0.033 / 4.0);
    state.counters["vs_fill"] = gridSeconds / fillSeconds;
}
BENCHMARK (BM_GridFullRepaint)->Unit (benchmark::kMillisecond)->UseRealTime();

static void BM_GridRefresh (benchmark::State& state)
{
    FullGrid full;
    constexpr int kRounds = 20;
    double unchangedSeconds = 0.0, rebuildSeconds = 0.0;
    int preset = 0;
    for (auto _ : state)
    {
        unchangedSeconds += SecondsEach (kRounds, [&] (int) { full.grid.UpdateFromDevice(); });
        rebuildSeconds += SecondsEach (kRounds, [&] (int) {
            full.dm.EditStatus ([&] (PRESET_STATUS& s) { s.preset = ++preset; });
            full.grid.UpdateFromDevice();
        });
    }
    state.counters["rebuilds"] = (double) full.grid.GetRebuildCount();
    state.counters["unchanged_vs_rebuild"] = unchangedSeconds / rebuildSeconds;
}
BENCHMARK (BM_GridRefresh)->Unit (benchmark::kMicrosecond)->UseRealTime();
