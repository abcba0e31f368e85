/*
 * Drives the page passes by hand, with a recorder in place of a device and a clock that the test
 * moves. A request pass walks the controls of a page and sends its queries to the sink; an On call
 * plays the reply and updates the control. A request is marked when sent, so a repeated pass stays
 * silent until a reply, a time-out or a reset frees it, which makes the order of calls in each
 * test matter.
 */
#include "editor/block/EditorPagePasses.h"

#include "core/Clock.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "model/containers/ObjectSetCnt.h"
#include "skin/VEXLEffectParam_Impl.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
const uint16_t kAmpBlock = (uint16_t) GetEffectIdOfType (10);
const uint16_t kSceneMidiBlock = (uint16_t) GetEffectIdOfType (53);

struct Recorder : EditorQuerySink
{
    // Sent queries stay in order and are not cleared between steps, so counts add up and back() is
    // the latest one.
    void Query (int action, int effectId, int paramId) override { sent.emplace_back (action, effectId, paramId); }
    int Count (int action) const
    {
        int n = 0;
        for (const auto& s : sent)
            n += std::get<0> (s) == action ? 1 : 0;
        return n;
    }
    std::vector<std::tuple<int, int, int>> sent;
};

struct Control : juce::Component, VEXLEffectParam_Impl
{
    // With effectId left at 0, the control is queried under the block of its page.
    Control (int paramId, uint16_t effectId = 0)
    {
        SetParamId ((uint16_t) paramId);
        SetEffectId (effectId);
    }
    void NameChanged() override {}
};

struct Meter : Control, EditorMeterControl
{
    using Control::Control;
    void SetMeterLevel (float proportion) override { level = proportion; }
    // Starts outside 0 to 1, so a level that never arrived can't pass for a real one.
    float level = -1.0f;
};

struct Graph : Control, EditorGraphControl
{
    Graph (int lines, bool single) : Control (0), shownLines (lines), singleCounter (single) {}
    bool IsLineShown (int line) const override { return line < shownLines; }
    int GetCursorParamId (int line) const override { return line == 0 ? cursorParam : kNoCursor; }
    bool IsSingleCounter() const override { return singleCounter; }
    // Copies the points, since the caller's buffer need not outlive the call; line must stay below
    // 4, the size of data.
    void SetLineData (int line, const float* points, int count) override
    {
        data[line].assign (points, points + count);
    }
    void SetCursorPosition (int, float proportion) override { cursor = proportion; }
    void ShowCursor (int, bool shown) override { cursorShown = shown; }

    int shownLines;
    bool singleCounter;
    int cursorParam = kNoCursor;
    std::vector<float> data[4];
    float cursor = -1.0f;
    bool cursorShown = false;
};

PARAM_VALUE Level (int paramId, float value)
{
    PARAM_VALUE v;
    v.effectId = kAmpBlock;
    v.paramId = (uint16_t) paramId;
    v.floatValue = value;
    return v;
}

struct Passes
{
    // The page holds plain pointers, so the controls must outlive it.
    EDITOR_PAGE Page (std::initializer_list<VEXLEffectParam*> controls, uint16_t block = kAmpBlock)
    {
        EDITOR_PAGE page;
        page.blockId = block;
        page.effectType = GetEffectType (block);
        page.controls = controls;
        return page;
    }
    ManualClock clock;
    Recorder sink;
    // Built from sink, so it has to be declared after it.
    EditorPagePasses passes { sink };
};
} // namespace

TEST (EditorPagePasses, ValueQueriesFollowTheTypeRulesAndSkipTheEditorsOwnIds)
{
    {
        Passes p;
        Control ordinary (3), pseudo (0xFFF0), none (0xFFFF);
        p.passes.RequestControlValues (p.Page ({ &ordinary, &pseudo, &none }));
        ASSERT_EQ (p.sink.sent.size(), 1u);
        EXPECT_EQ (p.sink.sent[0], std::make_tuple (26, (int) kAmpBlock, 3));
        EXPECT_TRUE (ordinary.GetValueRequest().pending);
    }
    Passes scene;
    // This block type is asked with action 27 instead of 26, and only for some ids: 200 goes out,
    // 300 does not.
    Control read (200), never (300);
    scene.passes.RequestControlValues (scene.Page ({ &read, &never }, kSceneMidiBlock));
    ASSERT_EQ (scene.sink.sent.size(), 1u);
    EXPECT_EQ (scene.sink.sent[0], std::make_tuple (27, (int) kSceneMidiBlock, 200));
    EXPECT_FALSE (never.GetValueRequest().pending) << "no query, no mark";
}

TEST (EditorPagePasses, ModifierAndInformationQueriesWaitForTheirAnswerOrItsTimeOut)
{
    Passes p;
    Control modifiable (4), plain (5);
    modifiable.SetModifiable (true);
    modifiable.SetDynamicParamInfo (true);
    const auto page = p.Page ({ &modifiable, &plain });
    // Each round runs both passes, but the repeat adds no 57 or 28; plain, neither modifiable nor
    // dynamic, causes neither.
    for (int i = 0; i < 2; ++i)
    {
        p.passes.RequestModifierValues (page);
        p.passes.RequestControlValues (page);
    }
    EXPECT_EQ (p.sink.Count (57), 1) << "the second pass finds it pending";
    EXPECT_EQ (p.sink.Count (28), 1);

    p.passes.OnModifierState (page, kAmpBlock, 4, true);
    EXPECT_TRUE (modifiable.IsModifierEnabled());
    p.passes.RequestModifierValues (page);
    EXPECT_EQ (p.sink.Count (57), 2) << "answered: asked again";

    // The 28 query never got a reply, so only elapsed time can free it.
    p.clock.Advance (3001);
    p.passes.RequestControlValues (page);
    EXPECT_EQ (p.sink.Count (28), 2) << "stale: asked again";
    EXPECT_TRUE (p.passes.OnParamRange (page, kAmpBlock, 4, 1.0f, 20.0f));
    EXPECT_FALSE (p.passes.OnParamRange (page, kAmpBlock, 4, 1.0f, 20.0f)) << "same range";
    EXPECT_FALSE (p.passes.OnParamRange (page, kAmpBlock, 99, 1.0f, 20.0f)) << "no control";
}

TEST (EditorPagePasses, MetersAreAskedOnceUntilTheirLevelArrives)
{
    Passes p;
    Meter meter (7);
    Control knob (8);
    const auto page = p.Page ({ &meter, &knob });
    p.passes.RequestMeterValues (page);
    p.passes.RequestMeterValues (page);
    ASSERT_EQ (p.sink.sent.size(), 1u);
    EXPECT_EQ (p.sink.sent[0], std::make_tuple (25, (int) kAmpBlock, 7));
    // The level both moves the meter and clears its pending mark, so the next pass asks again.
    p.passes.OnLevel (page, Level (7, 0.25f));
    EXPECT_FLOAT_EQ (meter.level, 0.25f);
    p.passes.RequestMeterValues (page);
    EXPECT_EQ (p.sink.Count (25), 2);
}

TEST (EditorPagePasses, GraphLinesAreFetchedOnlyWhenTheirCounterMoves)
{
    Passes p;
    Graph graph (2, false);
    graph.cursorParam = 12;
    const auto page = p.Page ({ &graph });
    p.passes.RequestGraphUpdates (page, false, Clock::Get().Now());
    EXPECT_EQ (p.sink.Count (34), 2) << "both shown lines";
    EXPECT_EQ (p.sink.Count (25), 1) << "line 0's cursor";
    p.passes.RequestGraphUpdates (page, false, Clock::Get().Now());
    EXPECT_EQ (p.sink.Count (34), 2) << "pending";
    // The reset flag overrides the pending marks: both lines are asked again, 2 + 2 = 4.
    p.passes.RequestGraphUpdates (page, true, Clock::Get().Now());
    EXPECT_EQ (p.sink.Count (34), 4) << "a reset asks again";

    p.passes.OnGraphCounter (page, 1, 5, Clock::Get().Now());
    EXPECT_EQ (p.sink.sent.back(), std::make_tuple (35, (int) kAmpBlock, 1));
    p.passes.OnGraphCounter (page, 1, 5, Clock::Get().Now());
    EXPECT_EQ (p.sink.Count (35), 1) << "the same counter: no data";

    p.passes.OnLevel (page, Level (12, 0.5f));
    EXPECT_FLOAT_EQ (graph.cursor, 0.5f);
    EXPECT_TRUE (graph.cursorShown);
}

TEST (EditorPagePasses, ASingleCounterGraphAsksOneCounterAndEveryLinesData)
{
    Passes p;
    Graph graph (3, true);
    const auto page = p.Page ({ &graph });
    p.passes.RequestGraphUpdates (page, false, Clock::Get().Now());
    EXPECT_EQ (p.sink.Count (34), 1);
    p.passes.OnGraphCounter (page, 0, 9, Clock::Get().Now());
    EXPECT_EQ (p.sink.Count (35), 3);
}

// Issue 36: the analyser took 32 << p1 points though the reply held fewer.
TEST (EditorPagePasses, AnalyserDataIsConvertedAndCutToTheReply)
{
    Passes p;
    Graph graph (1, false), plain (1, false);
    std::vector<float> points (128, 1.0f);
    // The last argument of 3 would mean 32 << 3 = 256 points, but the reply holds 128, so 128 are
    // kept; with 1, further down, 32 << 1 = 64 is the smaller number and sets the size.
    p.passes.OnGraphData (p.Page ({ &graph }), 0, points.data(), (int) points.size(), 3);
    ASSERT_EQ (graph.data[0].size(), 128u);
    EXPECT_NEAR (graph.data[0][0], 0.9166667f, 1e-6f);
    p.passes.OnGraphData (p.Page ({ &graph }), 0, points.data(), (int) points.size(), 1);
    EXPECT_EQ (graph.data[0].size(), 64u);
    // With -1 there is no conversion and no shift: all 100 points pass unchanged.
    p.passes.OnGraphData (p.Page ({ &plain }), 0, points.data(), 100, -1);
    ASSERT_EQ (plain.data[0].size(), 100u);
    EXPECT_FLOAT_EQ (plain.data[0][0], 1.0f) << "other graphs take the points as they are";
}
