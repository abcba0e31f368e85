/*
 * Times two component trees painting into one shared software image. Each benchmark iteration runs
 * a round of ticks on the real widgets, then an equal round on plain filled rectangles of the same
 * bounds. A tick on the real panel first feeds new levels, lines and a cursor, then paints, so
 * data updates and drawing are timed together; the plain panel only paints. Per-tick means add up
 * over the iterations and become the reported counters.
 */
#include "widgets/VEXLGraphDisplay.h"
#include "widgets/VEXLMeter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

// The meter window's tick: 16 bar meters take new levels and a graph four new 128-point
// lines, and the whole panel is painted into an image.
//
// Goal: "budget" (the tick's time over 3.3 ms, a tenth of the main window's 33 ms tick) at
// most 1. "vs_fill" compares it with the same panel whose children only fill their
// bounds, measured in the same run, so a slow machine shows as a slow baseline too.
namespace
{
constexpr int kMeters = 16, kLines = 4, kPoints = 128;

struct PlainFill final : juce::Component
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }
};

struct MeterPanel
{
    MeterPanel()
    {
        panel.setBounds (0, 0, 640, 360);
        for (int i = 0; i < kMeters; ++i)
        {
            VEXLMeter::PROPERTIES p;
            // Meters sit 14 pixels apart: the last starts at 220 and ends at 230, clear of the
            // graph at 240. FillPanel repeats these bounds, so change both together or "vs_fill"
            // compares different areas.
            p.bounds = { 10 + i * 14, 10, 10, 180 };
            p.fillColorOn = 0xff20c020;
            p.fillColorOff = 0xff103010;
            p.fillColorOnPreClip = 0xffe0e020;
            p.fillColorOffPreClip = 0xff303010;
            p.fillColorOnClip = 0xffe02020;
            p.fillColorOffClip = 0xff301010;
            p.preclipAt = 0.8f;
            p.clipAt = 0.95f;
            meters.push_back (VEXLMeter::CreateFromProperties (p));
            panel.addAndMakeVisible (*meters.back());
        }
        graph.setBounds (240, 10, 390, 340);
        graph.cursorColour = 0xffff8000;
        panel.addAndMakeVisible (graph);
        values.resize (kPoints);
    }

    void Tick (int tick)
    {
        // Levels swing between 0 and 1, so they cross both the 0.8 and 0.95 thresholds; adding i
        // puts neighbouring meters out of step.
        for (int i = 0; i < kMeters; ++i)
            meters[(size_t) i]->SetLevel (0.5f + 0.5f * std::sin (0.3f * (float) (tick + i)));
        for (int line = 0; line < kLines; ++line)
        {
            for (int p = 0; p < kPoints; ++p)
                values[(size_t) p] = 0.5f + 0.45f * std::sin (0.05f * (float) (p * (line + 1) + tick));
            graph.SetLineData (line, values.data(), kPoints, 0xff80c0ff - (juce::uint32) line * 0x202000, -1, 1.5f);
        }
        graph.ShowLineCursor (0, true);
        graph.SetLineCursorIndex (0, tick % kPoints);
    }

    // Declared first and so destroyed last: the panel does not own its children, which detach
    // themselves as they go.
    juce::Component panel;
    std::vector<std::unique_ptr<VEXLMeter>> meters;
    VEXLGraphDisplay graph;
    std::vector<float> values;
};

struct FillPanel
{
    FillPanel()
    {
        panel.setBounds (0, 0, 640, 360);
        // The extra child after the meters stands in for the graph.
        for (int i = 0; i < kMeters + 1; ++i)
        {
            children.push_back (std::make_unique<PlainFill>());
            children.back()->setBounds (i < kMeters ? juce::Rectangle<int> (10 + i * 14, 10, 10, 180)
                                                    : juce::Rectangle<int> (240, 10, 390, 340));
            panel.addAndMakeVisible (*children.back());
        }
    }
    juce::Component panel;
    std::vector<std::unique_ptr<PlainFill>> children;
};

template <typename Step>
double SecondsPerTick (int ticks, Step&& step)
{
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick)
        step (tick);
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count() / ticks;
}
} // namespace

static void BM_MeterWindowTickRepaint (benchmark::State& state)
{
    MeterPanel meters;
    FillPanel fills;
    juce::Image image (juce::Image::ARGB, 640, 360, true, juce::SoftwareImageType());
    constexpr int kTicksPerRound = 50;
    double tickSeconds = 0.0, fillSeconds = 0.0;
    int tick = 0;
    for (auto _ : state)
    {
        // The step ignores its argument, which restarts at 0 each round; the outer counter runs
        // on, so the animation continues and the cursor reaches all 128 points.
        tickSeconds += SecondsPerTick (kTicksPerRound, [&] (int) {
            meters.Tick (tick++);
            juce::Graphics g (image);
            meters.panel.paintEntireComponent (g, true);
        });
        fillSeconds += SecondsPerTick (kTicksPerRound, [&] (int) {
            juce::Graphics g (image);
            fills.panel.paintEntireComponent (g, true);
        });
    }
    const double n = (double) state.iterations();
    state.counters["ms_per_tick"] = 1000.0 * tickSeconds / n;
    // A mean tick of 1.65 ms gives 0.5.
    state.counters["budget"] = (tickSeconds / n) / 0.0033;
    state.counters["vs_fill"] = tickSeconds / fillSeconds;
}
BENCHMARK (BM_MeterWindowTickRepaint)->Unit (benchmark::kMillisecond)->UseRealTime();
