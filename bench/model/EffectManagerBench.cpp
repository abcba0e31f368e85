#include "model/catalogue/Vort3EffectManager.h"

#include <benchmark/benchmark.h>

// Every control refresh looks its parameter up: a full catalogue of 60 types with
// 150 lists each, looked up near the end of the last group.
static void BM_ValueListLookup (benchmark::State& state)
{
    Vort3EffectManager catalogue;
    const uint16_t firstIds[] = { 1, 2, 3, 35, 46, 50, 54, 58, 62, 66, 70, 74, 78, 82, 86, 90, 94, 98,
                                  102, 106, 110, 114, 118, 122, 126, 130, 206 };
    for (auto id : firstIds)
        for (uint16_t p = 0; p < 150; ++p)
            catalogue.AppendValueString (id, p, "name");

    for (auto _ : state)
        benchmark::DoNotOptimize (catalogue.GetValueList (207, 140));
}
BENCHMARK (BM_ValueListLookup);

static void BM_ValueDisplayText (benchmark::State& state)
{
    Vort3EffectManager catalogue;
    PARAM_DEFINITION d;
    d.paramId = 4;
    d.bits = (B_LIN << 4) | 2;
    d.highLimit = 10;
    d.multiplier = 1;
    d.resolution = 0.01f;
    catalogue.StoreParamDefinition (70, d);
    juce::String text;
    uint16_t raw = 0;
    for (auto _ : state)
    {
        catalogue.GetValueDisplayText (70, 4, raw += 97, text);
        benchmark::DoNotOptimize (text);
    }
}
BENCHMARK (BM_ValueDisplayText);
