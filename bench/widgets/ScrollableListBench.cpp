#include "widgets/VexlScrollableListCtrl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

// A preset list as the librarian shows it: 1024 (or 8192) presets with a number, a name
// and one sub-item icon, banks of 8 outlined, in a list of 1000 x 600 with five columns.
namespace
{
std::vector<SLC_ITEM> Presets (int count)
{
    juce::DrawablePath icon;
    juce::Path square;
    square.addRectangle (0.0f, 0.0f, 12.0f, 12.0f);
    icon.setPath (square);
    icon.setFill (juce::Colours::orange);
    std::vector<SLC_ITEM> items ((size_t) count);
    for (int i = 0; i < count; ++i)
    {
        auto& item = items[(size_t) i];
        item.number = juce::String (i).paddedLeft ('0', 4);
        item.name = "Preset name " + juce::String (i);
        item.id = i;
        SLC_SUBITEM sub;
        sub.icons.emplace_back (&icon);
        sub.iconSize = 12;
        item.subItems.push_back (std::move (sub));
    }
    return items;
}

std::unique_ptr<VexlScrollableListCtrl> MakeList()
{
    auto list = std::make_unique<VexlScrollableListCtrl> (0, 0, 1000, 600);
    list->SetCellSize (190, 20);
    list->SetLayoutMode (1, 5);
    list->SetColumnSpacer (16);
    list->SetBankOutline (8, juce::Colours::grey, 4.0f);
    return list;
}

double Median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v[v.size() / 2];
}

double Seconds (std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - since).count();
}

// One frame: scroll by a row and paint the whole list off screen.
double FrameSeconds (VexlScrollableListCtrl& list, juce::Image& image)
{
    auto view = list.GetViewPosition();
    view.y = view.y + list.GetRowHeight() >= list.GetScrollArea().getHeight() - 600 ? 0 : view.y + list.GetRowHeight();
    const auto start = std::chrono::steady_clock::now();
    list.SetViewPosition (view);
    juce::Graphics g (image);
    list.paintEntireComponent (g, true);
    return Seconds (start);
}
// The baseline: the texts of the same frame drawn straight into the image, cell by cell.
double BareTextFrameSeconds (VexlScrollableListCtrl& list, juce::Image& image, int& firstRow)
{
    const int rows = list.GetGrid().rows, rowHeight = list.GetRowHeight(), width = list.GetColumnWidth();
    firstRow = (firstRow + 1) % juce::jmax (1, rows - 600 / rowHeight);
    const juce::Font font (12.0f);
    const auto start = std::chrono::steady_clock::now();
    juce::Graphics g (image);
    g.setFont (font);
    g.setColour (juce::Colours::black);
    for (int c = 0; c < list.GetGrid().columns; ++c)
        for (int r = 0; r <= 600 / rowHeight; ++r)
        {
            const auto& item = *list.GetItemAt (c * rows + firstRow + r);
            const juce::Rectangle<int> cell (c * width, r * rowHeight, width, rowHeight);
            g.drawText (item.number, cell.withWidth (30), juce::Justification::centredLeft, true);
            g.drawText (item.name, cell.withTrimmedLeft (46), juce::Justification::centredLeft, true);
        }
    return Seconds (start);
}
} // namespace

// Goal: "ratio" (a frame at 8192 presets over a frame at 1024) at most 1.5, as only the
// cells in view may cost; "frame_ms" at 1024 presets within 4 ms. The two lists take
// turns of a few frames each (as one list on screen would run, its texts laid out once)
// so that they share the machine's load, and the median frames are compared. On a loaded
// machine read "frame_ms" against "bare_text_ms", the same texts drawn without the list,
// measured in the same turns: "over_bare_text" is what the list adds to them.
static void BM_ListFrameAt8192AgainstAt1024 (benchmark::State& state)
{
    constexpr int kTurns = 21, kFramesPerTurn = 10;
    auto small = MakeList(), large = MakeList();
    small->SetItems (Presets (1024));
    large->SetItems (Presets (8192));
    juce::Image image (juce::Image::ARGB, 1000, 600, true, juce::SoftwareImageType());
    std::vector<double> smallFrames, largeFrames, bareFrames;
    int bareRow = 0;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            for (int i = 0; i < kFramesPerTurn; ++i)
                bareFrames.push_back (BareTextFrameSeconds (*small, image, bareRow));
            for (int i = 0; i < kFramesPerTurn; ++i)
                smallFrames.push_back (FrameSeconds (*small, image));
            for (int i = 0; i < kFramesPerTurn; ++i)
                largeFrames.push_back (FrameSeconds (*large, image));
        }
    const double a = Median (smallFrames), b = Median (largeFrames);
    state.counters["frame_ms"] = a * 1000.0;
    state.counters["frame_8192_ms"] = b * 1000.0;
    state.counters["ratio"] = b / a;
    state.counters["bare_text_ms"] = Median (bareFrames) * 1000.0;
    state.counters["over_bare_text"] = a / Median (bareFrames);
}
BENCHMARK (BM_ListFrameAt8192AgainstAt1024)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);

// Goal: "frame_ms" (cells keep their laid-out and drawn texts) at most half of
// "uncached_frame_ms", the same page in a list whose cells draw each text with
// Graphics::drawText on every paint (issue 57), and within 4 ms. The two lists take turns as above, so that they share the machine's load.
static void BM_ListFrameAgainstUncachedText (benchmark::State& state)
{
    constexpr int kTurns = 21, kFramesPerTurn = 10;
    auto kept = MakeList(), uncached = MakeList();
    uncached->SetKeepsTextLayouts (false);
    kept->SetItems (Presets (1024));
    uncached->SetItems (Presets (1024));
    juce::Image image (juce::Image::ARGB, 1000, 600, true, juce::SoftwareImageType());
    std::vector<double> keptFrames, uncachedFrames;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            for (int i = 0; i < kFramesPerTurn; ++i)
                uncachedFrames.push_back (FrameSeconds (*uncached, image));
            for (int i = 0; i < kFramesPerTurn; ++i)
                keptFrames.push_back (FrameSeconds (*kept, image));
        }
    const double a = Median (keptFrames), b = Median (uncachedFrames);
    state.counters["frame_ms"] = a * 1000.0;
    state.counters["uncached_frame_ms"] = b * 1000.0;
    state.counters["ratio"] = a / b;
}
BENCHMARK (BM_ListFrameAgainstUncachedText)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);

// Goal: "setitems_ms" within 100 ms for 1024 presets. The baseline is the framework's
// own cost of the same number of bare child components added and removed, so "ratio"
// shows what the list adds on top of it.
static void BM_SetItems1024AgainstBareComponents (benchmark::State& state)
{
    constexpr int kTurns = 9;
    const auto items = Presets (1024);
    auto list = MakeList();
    std::vector<double> listTimes, bareTimes;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            auto start = std::chrono::steady_clock::now();
            {
                juce::Component parent;
                std::vector<std::unique_ptr<juce::Component>> children;
                for (int i = 0; i < 1024; ++i)
                {
                    children.push_back (std::make_unique<juce::Component>());
                    children.back()->setBounds ((i / 205) * 200, (i % 205) * 20, 200, 20);
                    parent.addAndMakeVisible (children.back().get());
                }
                parent.removeAllChildren();
            }
            bareTimes.push_back (Seconds (start));
            start = std::chrono::steady_clock::now();
            list->SetItems (items);
            listTimes.push_back (Seconds (start));
        }
    const double listTime = Median (listTimes), bare = Median (bareTimes);
    state.counters["setitems_ms"] = listTime * 1000.0;
    state.counters["bare_ms"] = bare * 1000.0;
    state.counters["ratio"] = listTime / bare;
}
BENCHMARK (BM_SetItems1024AgainstBareComponents)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
