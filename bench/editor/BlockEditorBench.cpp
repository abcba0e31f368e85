#include "device/family/BlockIds.h"
#include "editor/block/Vort3EffectEditorContent.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/BlockEditorParts.h"

#include <benchmark/benchmark.h>

// Opening a block builds its page with the values the catalogue holds. The figure that
// matters is the share of the main window's 33 ms tick one opening takes: "ticks" is
// the measured time over that tick, so below 1 an Amplifier page opens within one tick
// and below 3 the Global block (the largest type) within three. "controls" after the
// last opening shows that reopening keeps no extra children.
namespace
{
constexpr double kTickMs = 33.0;

struct EditorBench
{
    EditorBench()
    {
        juce::MessageManager::getInstance();
        VORT3_COMM_SERVICES comm;
        comm.effects = &effects;
        comm.config = &settings;
        editor = std::make_unique<Vort3EffectEditorContent> (parts.services, comm);
        // Values for every parameter of both blocks, as a read of the device leaves them.
        for (const int block : { GetEffectIdOfType (10), 1 })
            for (int p = 0; p < 2000; ++p)
            {
                PARAM_VALUE v;
                v.effectId = (uint16_t) block;
                v.paramId = (uint16_t) p;
                v.floatValue = 0.5f;
                v.text = "5.00";
                effects.StoreParamValue (0, v);
            }
    }

    void Open (int blockId)
    {
        editor->SelectBlock (0, false);
        editor->SelectBlock ((uint16_t) blockId, false);
    }

    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    BlockEditorParts parts { effects, settings };
    std::unique_ptr<Vort3EffectEditorContent> editor;
};

void OpenBlock (benchmark::State& state, int blockId)
{
    EditorBench bench;
    for (auto _ : state)
        bench.Open (blockId);
    state.counters["ticks"] = benchmark::Counter ((double) state.iterations() * kTickMs * 1e-3,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["controls"] = (double) bench.editor->getNumChildComponents();
}
} // namespace

static void BM_OpenAmplifierPage (benchmark::State& state) { OpenBlock (state, GetEffectIdOfType (10)); }
BENCHMARK (BM_OpenAmplifierPage)->Unit (benchmark::kMillisecond);

static void BM_OpenGlobalBlock (benchmark::State& state) { OpenBlock (state, 1); }
BENCHMARK (BM_OpenGlobalBlock)->Unit (benchmark::kMillisecond);

// The Global block's "MIDI/Remote" page with its panel of six tabs (the 128 mapping rows
// among them), built afresh each time the page is shown: "ticks" as above.
static void BM_OpenRemotePage (benchmark::State& state)
{
    EditorBench bench;
    bench.Open (1);
    for (int i = 0; i < 10 && bench.editor->GetRemotePanel() == nullptr; ++i)
        bench.editor->ChangePage (true);
    if (bench.editor->GetRemotePanel() == nullptr)
    {
        state.SkipWithError ("no MIDI/Remote page");
        return;
    }
    for (auto _ : state)
    {
        bench.editor->ChangePage (true);
        bench.editor->ChangePage (false);
    }
    state.counters["ticks"] = benchmark::Counter ((double) state.iterations() * kTickMs * 1e-3,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_OpenRemotePage)->Unit (benchmark::kMillisecond);

// A hundred openings leave the editor with the children one opening does.
static void BM_HundredOpeningsKeepNoExtraChildren (benchmark::State& state)
{
    EditorBench bench;
    bench.Open (GetEffectIdOfType (10));
    const auto once = bench.editor->getNumChildComponents();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            bench.Open (GetEffectIdOfType (10));
    state.counters["growth"] = (double) (bench.editor->getNumChildComponents() - once);
}
BENCHMARK (BM_HundredOpeningsKeepNoExtraChildren)->Unit (benchmark::kMillisecond)->Iterations (1);
