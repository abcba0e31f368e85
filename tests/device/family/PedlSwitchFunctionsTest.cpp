#include "device/family/PedlSwitchFunctions.h"

#include <gtest/gtest.h>

namespace
{
using G = PedlGeneration;

const PEDL_FUNCTION& Function (G g, int category, int function)
{
    static const PEDL_FUNCTION none;
    auto* c = GetPedlCategory (g, category);
    return c != nullptr && function < c->functionCount ? c->functions[(size_t) function] : none;
}
} // namespace

TEST (PedlSwitchFunctions, GenerationFollowsTheFirmware)
{
    struct Case { uint32_t major, minor; G generation; };
    const Case cases[] = {
        { 0, 0, G::A }, { 11, 99, G::A }, { 12, 3, G::A }, { 12, 4, G::B }, { 18, 50, G::B },
        { 19, 1, G::B }, { 19, 2, G::C }, { 19, 8, G::C }, { 19, 9, G::D }, { 31, 0, G::D },
        { 32, 6, G::D }, { 32, 7, G::E }, { 40, 0, G::E }, { 12 | 0x40, 4, G::B }, { 32 | 0x40, 6, G::D },
    };
    for (const auto& c : cases)
        EXPECT_EQ (GetPedlGeneration (c.major, c.minor), c.generation) << c.major << "." << c.minor;
}

TEST (PedlSwitchFunctions, LaterGenerationsAddCategoriesTenToThirteen)
{
    EXPECT_EQ (GetPedlCategory (GetPedlGeneration (12, 3), 10), nullptr);
    auto* view = GetPedlCategory (GetPedlGeneration (12, 4), 10);
    ASSERT_NE (view, nullptr);
    EXPECT_EQ (view->category, 10);
    EXPECT_EQ (view->functionNames, juce::StringArray ({ "Select", "Inc / Dec" }));

    for (auto g : { G::A, G::B, G::C, G::D, G::E })
    {
        EXPECT_EQ (GetPedlCategory (g, 14), nullptr);
        EXPECT_EQ (GetPedlCategory (g, -1), nullptr);
        for (int c = 0; c < 10; ++c)
            EXPECT_NE (GetPedlCategory (g, c), nullptr);
        for (int c = 11; c <= 13; ++c)
            EXPECT_EQ (GetPedlCategory (g, c) != nullptr, g >= G::C);
    }
}

TEST (PedlSwitchFunctions, LatestTablesAreWhole)
{
    const int functionCounts[] = { 1, 3, 5, 3, 4, 5, 3, 2, 6, 1, 2, 3, 3, 3 };
    for (int c = 0; c < kPedlCategoryCount; ++c)
    {
        auto* category = GetPedlCategory (G::E, c);
        ASSERT_NE (category, nullptr);
        EXPECT_EQ (category->functionCount, functionCounts[c]) << c;
        EXPECT_EQ (category->functionNames.size(), category->functionCount);
        for (const auto& f : category->functions)
        {
            EXPECT_EQ (f.displayCount, f.displayNames.size());
            EXPECT_EQ (f.valueCount, (int) f.values.size());
            EXPECT_LE (f.valueCount, kPedlMaxValues);
            for (const auto& v : f.values)
            {
                EXPECT_LE (v.lowest, v.highest);
                if (v.options.isEmpty())
                    continue;
                EXPECT_EQ (v.options.size(), v.highest - v.lowest + 1);
            }
        }
    }

    const auto& incDec = Function (G::E, 2, 4);
    EXPECT_EQ (incDec.displayNames, juce::StringArray ({ "Destination Name", "Action", "Destination #", "Current Name", "Current #", "Custom" }));
    ASSERT_EQ (incDec.valueCount, 4);
    EXPECT_EQ (incDec.values[0].options[0], "-10");
    EXPECT_EQ (incDec.values[0].options[10], "");
    EXPECT_EQ (incDec.values[0].options[20], "+10");
    EXPECT_EQ (incDec.values[3].highest, 511);
    EXPECT_EQ (incDec.values[3].defaultValue, 511);
    EXPECT_EQ (incDec.values[3].flag, 1);
    EXPECT_TRUE (incDec.values[3].options.isEmpty());

    const auto& pp = Function (G::E, 9, 0);
    ASSERT_EQ (pp.valueCount, 1);
    EXPECT_EQ (pp.values[0].options[0], "PP# 1");
    EXPECT_EQ (pp.values[0].options[23], "PP# 24");
}

TEST (PedlSwitchFunctions, BlockListsShrinkWithOlderFirmware)
{
    struct Case { G g; int count; const char* at19; };
    const Case cases[] = { { G::E, 104, "Dyn Dist 1" }, { G::D, 102, "Dyn Dist 1" }, { G::C, 100, "Enhance 1" }, { G::A, 100, "Enhance 1" } };
    for (const auto& c : cases)
    {
        const auto& effect = Function (c.g, 4, 1).values[0];
        EXPECT_EQ (effect.options.size(), c.count);
        EXPECT_EQ (effect.highest, c.count - 1);
        EXPECT_EQ (effect.options[19], c.at19);
    }
    EXPECT_EQ (Function (G::E, 4, 1).values[0].options[63], "NAM 1");
    EXPECT_EQ (Function (G::D, 4, 1).values[0].options[63], "Out 1");

    const auto& bypass = Function (G::E, 4, 0).values[0].options;
    EXPECT_EQ (bypass[0], "Amp 1");
    for (int blank : { 10, 25, 26, 53, 54, 55, 56, 61, 62, 79, 87 })
        EXPECT_EQ (bypass[blank], "") << blank;

    const auto& older = Function (G::B, 4, 0).values[0].options;   // 100 texts
    EXPECT_EQ (older[10], "");
    EXPECT_EQ (older[23], "FB Send 1");
    EXPECT_EQ (older[75], "Realtime Analyzer 1");
    EXPECT_EQ (older[83], "Scene MIDI");
}

TEST (PedlSwitchFunctions, OlderGenerationsDiffer)
{
    EXPECT_EQ (Function (G::B, 1, 0).valueCount, 2);
    EXPECT_EQ (Function (G::C, 1, 0).valueCount, 3);
    EXPECT_EQ (Function (G::B, 1, 2).displayNames, juce::StringArray ({ "Action", "Destination", "Custom" }));
    EXPECT_EQ (Function (G::B, 1, 1).displayNames.size(), 4);
    EXPECT_EQ (Function (G::A, 1, 1).displayNames, juce::StringArray ({ "Both", "Destination", "Custom" }));
    EXPECT_EQ (Function (G::A, 2, 3).displayNames.size(), 5);
    EXPECT_EQ (Function (G::B, 4, 2).displayNames.size(), 4);
    EXPECT_EQ (Function (G::A, 4, 2).displayNames.size(), 3);

    const auto& smart = Function (G::B, 4, 1).values[2];
    EXPECT_EQ (smart.options, juce::StringArray ({ "ON", "OFF" }));
    const auto& upper = Function (G::B, 4, 3).values[4];
    EXPECT_EQ (upper.highest, 4);
    EXPECT_EQ (upper.defaultValue, 4);
    EXPECT_EQ (upper.flag, 1);
    EXPECT_EQ (upper.options.joinIntoString (""), "BCDE");
    EXPECT_EQ (Function (G::E, 4, 3).values[4].options.joinIntoString (""), "BCD");

    EXPECT_EQ (GetPedlCategory (G::B, 5)->functionCount, 4);
    EXPECT_EQ (GetPedlCategory (G::C, 5)->functionCount, 5);
    EXPECT_EQ (Function (G::A, 5, 2).values[1].options.size(), 4);
    EXPECT_EQ (Function (G::B, 5, 2).values[1].options.size(), 5);
    EXPECT_EQ (Function (G::A, 6, 0).valueCount, 1);
    EXPECT_EQ (Function (G::A, 6, 1).valueCount, 0);
    EXPECT_EQ (Function (G::A, 6, 2).valueCount, 4);
    EXPECT_EQ (Function (G::B, 6, 2).valueCount, 5);
}

TEST (PedlSwitchFunctions, ValueNamesFollowCategoryFunctionAndValueAndUnknownOnesAreRefused)
{
    struct Case { int c, f, v; bool ok; const char* text; };
    const Case cases[] = {
        { 1, 2, 4, true, "Preset Load" }, { 8, 0, 0, true, "" }, { 8, 5, 5, true, "" }, { 1, 6, 0, false, "" },
        { 1, 0, 6, false, "" }, { 14, 0, 0, false, "" }, { -1, 0, 0, false, "" }, { 4, 1, 1, true, "Channel Select" },
        { 4, 1, 2, true, "2nd Press" }, { 9, 0, 0, true, "Per-Preset Switch" }, { 13, 2, 3, true, "Upper Limit" },
        { 0, 0, 0, true, "" }, { 2, 5, 0, true, "" },
    };
    for (const auto& c : cases)
    {
        juce::String text ("stale");
        EXPECT_EQ (GetPedlValueName (G::E, c.c, c.f, c.v, text), c.ok) << c.c << "." << c.f << "." << c.v;
        EXPECT_EQ (text, c.text);
    }

    juce::String text;
    EXPECT_TRUE (GetPedlValueName (G::B, 4, 1, 2, text));
    EXPECT_EQ (text, "Smart Bypass");
    EXPECT_TRUE (GetPedlValueName (G::B, 11, 0, 0, text));
    EXPECT_EQ (text, "");
}
