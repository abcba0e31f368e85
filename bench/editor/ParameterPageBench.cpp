#include "device/family/BlockIds.h"
#include "model/layout/Vort3PageLayout.h"
#include "support/LayoutControlParts.h"

#include <benchmark/benchmark.h>

// The factory builds every control of the densest built-in page, value lists included
// (each drop-down's parameter has a definition with value names, and the list rules run
// against a device manager). The goal is a third of the main window's 33 ms tick:
// "tickThirds" is the time of one page over 11 ms, so below 1 the goal is met.
namespace
{
constexpr double kThirdOfTickMs = 33.0 / 3.0;

struct PageBench
{
    PageBench()
    {
        juce::MessageManager::getInstance();
        parts = std::make_unique<LayoutControlParts>();
        if (parts->loaded)
            FindDensestPage();
    }

    void FindDensestPage()
    {
        for (const auto& layout : parts->layouts.GetEffectLayouts())
            for (const auto& variant : layout->GetVariants())
                for (int p = 0; p < variant->GetPageCount(); ++p)
                {
                    const auto* candidate = variant->GetPage (p);
                    if (candidate != nullptr && candidate->parameterControls.size() > (size_t) elementCount)
                    {
                        page = candidate;
                        elementCount = (int) candidate->parameterControls.size();
                        block = (uint16_t) juce::jmax (0, GetEffectIdOfType (layout->effectType));
                    }
                }
        if (page == nullptr)
            return;
        pageLayout = Vort3PageLayout::CreateSkinLayout (page->layoutKind);
        juce::StringArray names;
        for (int i = 0; i < 32; ++i)
            names.add ("VALUE NAME " + juce::String (31 - i));
        for (const auto& element : page->parameterControls)
            if (element->hasParameter)
                parts->DefineNames (block, element->parameterId, names);
    }

    int BuildPage()
    {
        std::vector<std::unique_ptr<VEXLEffectParam>> made;
        for (const auto& element : page->parameterControls)
            if (auto control = parts->controls->CreateParameterCtrl (block, element.get(), pageLayout.get(), false, nullptr))
                made.push_back (std::move (control));
        return (int) made.size();
    }

    std::unique_ptr<LayoutControlParts> parts;
    const EffectPage* page = nullptr;
    std::unique_ptr<Vort3PageLayout> pageLayout;
    uint16_t block = 0;
    int elementCount = 0;
};
} // namespace

static void BM_BuildDensestPage (benchmark::State& state)
{
    PageBench bench;
    if (bench.page == nullptr)
    {
        state.SkipWithError ("no built-in page");
        return;
    }
    int made = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize (made = bench.BuildPage());
    state.counters["tickThirds"] = benchmark::Counter ((double) state.iterations() * kThirdOfTickMs * 1e-3,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["controls"] = (double) made;
    state.counters["elements"] = (double) bench.elementCount;
}
BENCHMARK (BM_BuildDensestPage)->Unit (benchmark::kMillisecond);
