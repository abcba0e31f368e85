#include "librarian/picker/PickerWindow.h"

#include "ListBench.h"

// The shared picker shown with two banks of 1024 badged cabs, then the search "a", to the
// rebuilt view; on the built-in skin, without a window.
using namespace benchtiming;
using namespace benchlist;

namespace
{
constexpr int kBankSize = 1024;

std::vector<SLC_ITEM> Cabs()
{
    std::vector<SLC_ITEM> items;
    for (int bank = 0; bank < 2; ++bank)
        for (int slot = 0; slot < kBankSize; ++slot)
        {
            SLC_ITEM item;
            item.id = (bank + 2) * 1024 + slot;
            item.number = juce::String (slot + 1).paddedLeft ('0', 4);
            item.name = slot % 5 == 0 ? juce::String ("<EMPTY>") : "Studio Cab " + juce::String (slot);
            item.hasBadge = true;
            item.badgeLetter = slot % 2 == 0 ? "B" : "P";
            item.badgeColour = juce::Colour (0xff2e7d32);
            item.badgeWord = slot % 2 == 0 ? "Brillix" : "Plenix";
            items.push_back (item);
        }
    return items;
}
} // namespace

// Goal: "picker_ms" at most 2.5 times "baseline_ms" (the list control given the same 2048
// items once) and within one 33 ms tick.
static void BM_PickerShowAndSearchOf2048Cabs (benchmark::State& state)
{
    constexpr int kTurns = 15;
    Vort3SkinManager store;
    LoadBuiltInSkin (store);
    PickerWindow picker (1280, 932, "PickerWindow", &store);
    LIST_BASELINE baseline (157);
    const auto items = Cabs();
    const std::vector<PICKER_BANK> banks { { "User 1", kBankSize }, { "User 2", kBankSize } };

    std::vector<double> shows;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            baseline.Time (items);

            const auto start = std::chrono::steady_clock::now();
            picker.ShowPicker (nullptr, items, banks, 2048, false, {});
            picker.SetColorAssignMode (true, 11);
            picker.ShowJumpButtons (true);
            picker.handleUpdateNowIfNeeded(); // the deferred rebuild the message loop would run
            picker.EnterSearchText ("a");
            shows.push_back (Seconds (start));
            picker.ClosePicker();
        }
    ReportAgainstBaseline (state, "picker_ms", shows, baseline);
}
BENCHMARK (BM_PickerShowAndSearchOf2048Cabs)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
