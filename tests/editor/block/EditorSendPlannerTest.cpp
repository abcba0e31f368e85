/*
 * Checks how EditorSendPlanner turns the state of a control into an EDITOR_SEND_PLAN: a route and,
 * for ordinary parameters, requests with an action, a value and a way to send them. Planning sends
 * nothing, so the tests simply read the returned plan. The planner gets value lists, stored
 * numbers and the firmware answer from an EditorSendContext, which is faked here with maps. It
 * also keeps state between calls, such as the edited block and the times of earlier taps, so
 * several tests depend on the order of their calls.
 */
#include "editor/block/EditorSendPlanner.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace
{
const int kGlobal = 1;
// Controls and requests carry effect ids, so the block types are converted first; Global is given
// directly as id 1.
const int kAmp = GetEffectIdOfType (10);
const int kCrossover = GetEffectIdOfType (34);
const int kSynth = GetEffectIdOfType (31);
const int kSceneMidi = GetEffectIdOfType (53);
const int kTenTap = GetEffectIdOfType (38);
const int kPitch = GetEffectIdOfType (23);
const int kControllers = GetEffectIdOfType (2);
const int kCabinet = GetEffectIdOfType (11);

struct FakeContext final : EditorSendContext
{
    // An unknown parameter returns false and leaves both outputs untouched, which is how the tests
    // present a parameter without a value list.
    bool GetValueList (int effectId, int paramId, PARAM_DEFINITION& d, juce::StringArray& strings) override
    {
        const auto it = lists.find ({ effectId, paramId });
        if (it == lists.end())
            return false;
        d = it->second.first;
        strings = it->second.second;
        return true;
    }
    bool IsFirmwareAbove30() override { return above30; }
    bool GetStoredFloat (int effectId, int paramId, float& out) override
    {
        const auto it = stored.find ({ effectId, paramId });
        if (it == stored.end())
            return false;
        out = it->second;
        return true;
    }
    // Writes to the map that GetStoredFloat reads, so a number kept during one planner call can be
    // found by a later one.
    void StoreFloat (int effectId, int paramId, float value) override { stored[{ effectId, paramId }] = value; }

    void AddList (int effectId, int paramId, int kind, float multiplier, juce::StringArray strings = {})
    {
        PARAM_DEFINITION d;
        d.paramId = (uint16_t) paramId;
        // The kind sits above the low four bits: kind 5 is stored as 0x50.
        d.bits = (uint32_t) kind << 4;
        d.multiplier = multiplier;
        lists[{ effectId, paramId }] = { d, strings };
    }

    std::map<std::pair<int, int>, std::pair<PARAM_DEFINITION, juce::StringArray>> lists;
    std::map<std::pair<int, int>, float> stored;
    bool above30 = true;
};

// Fills in only what identifies the control. The other fields keep their defaults, and each test
// sets those it is about.
EDITOR_CONTROL_STATE Control (EDITOR_CONTROL_KIND kind, int effectId, int paramId)
{
    EDITOR_CONTROL_STATE c;
    c.kind = kind;
    c.effectId = effectId;
    c.paramId = paramId;
    return c;
}

struct SendPlanner : ::testing::Test
{
    // Controls with effect id 0 count as belonging to the edited block, so one has to be set
    // before anything is planned.
    SendPlanner() { planner.SetEditedBlock (kAmp); }

    // Not handed to the planner, yet the tap test moves it and expects the measured intervals to
    // follow.
    ManualClock clock { 100000 };
    FakeContext context;
    EditorSendPlanner planner { context };
};

// Expects exactly one request. The ASSERT lines leave this helper before requests[0] is touched on
// an empty plan, but the calling test goes on with its next case.
void ExpectOne (const EDITOR_SEND_PLAN& plan, int effectId, int paramId, int action, float value, EDITOR_SEND_WAY way,
                const char* what)
{
    ASSERT_EQ (plan.route, ESR_REQUESTS) << what;
    ASSERT_EQ (plan.requests.size(), 1u) << what;
    const auto& r = plan.requests[0];
    EXPECT_EQ (r.effectId, effectId) << what;
    EXPECT_EQ (r.paramId, paramId) << what;
    EXPECT_EQ (r.action, action) << what;
    EXPECT_NEAR (r.value, value, 1e-5) << what;
    EXPECT_EQ (r.way, way) << what;
}
} // namespace

TEST_F (SendPlanner, EachKindOfControlSendsItsValueWithItsAction)
{
    struct Case
    {
        const char* what;
        EDITOR_CONTROL_KIND kind;
        int messageId, action;
        float value;
    };
    // Knobs, faders and slider bars send their position with action 82, a toggle sends 1 for on, a
    // drop-down its item id and other controls their device value. A message id replaces the
    // action and leaves the value alone: 44 still goes with 0.25.
    const Case cases[] = {
        { "knob", ECK_KNOB, -1, 82, 0.25f },        { "fader", ECK_FADER, -1, 82, 0.25f },
        { "slider bar", ECK_SLIDER_BAR, -1, 82, 0.25f }, { "toggle", ECK_TOGGLE, -1, 82, 1.0f },
        { "drop-down", ECK_DROPDOWN, -1, 9, 7.0f }, { "other", ECK_OTHER, -1, 9, 300.0f },
        { "message id", ECK_KNOB, 44, 44, 0.25f },
    };
    for (const auto& c : cases)
    {
        auto control = Control (c.kind, 0, 1);
        // Each source of a value gets a different number, so the value in the request shows which
        // field was read.
        control.position = 0.25f;
        control.on = true;
        control.itemId = 7;
        control.deviceValue = 300;
        control.messageId = c.messageId;
        ExpectOne (planner.ValueChanged (control), kAmp, 1, c.action, c.value, ESW_UNDOABLE_COALESCING, c.what);
    }
}

TEST_F (SendPlanner, ACcKnobSendsOnlyAControlChange)
{
    auto control = Control (ECK_KNOB, kAmp, 1);
    // A controller number takes the whole change away from the parameter, although the effect and
    // parameter ids are valid.
    control.midiCC = 74;
    const auto plan = planner.ValueChanged (control);
    EXPECT_EQ (plan.route, ESR_CONTROL_CHANGE);
    EXPECT_EQ (plan.controller, 74);
    EXPECT_TRUE (plan.requests.empty());
}

TEST_F (SendPlanner, BypassUnderAModifierSendsNothingAndAsksForTheAlert)
{
    auto control = Control (ECK_TOGGLE, kAmp, GetBypassParamId ((uint16_t) kAmp));
    // The alert needs both the bypass parameter and an enabled modifier. The two checks further
    // down each take one of them away, and the change is sent as usual.
    control.modifierEnabled = true;
    const auto plan = planner.ValueChanged (control);
    EXPECT_EQ (plan.route, ESR_BYPASS_ALERT);
    EXPECT_TRUE (plan.requests.empty());
    EXPECT_EQ (EditorSendPlanner::kPendingAlertText, 126);

    control.modifierEnabled = false;
    EXPECT_EQ (planner.ValueChanged (control).route, ESR_REQUESTS);
    control.modifierEnabled = true;
    control.paramId = 1; // a modifier on another parameter does not stop it
    EXPECT_EQ (planner.ValueChanged (control).route, ESR_REQUESTS);
}

TEST_F (SendPlanner, PseudoParametersGoToTheirHandlers)
{
    struct Case
    {
        int effectId, paramId;
        EDITOR_SEND_ROUTE route;
    };
    // Several rows mark the last ordinary id and the first special one: amplifier 142 is sent as a
    // request, 143 goes to its handler.
    const Case cases[] = {
        { kAmp, 142, ESR_REQUESTS },   { kAmp, 143, ESR_AMP },       { kAmp, 0xFFF0, ESR_AMP },
        { kCabinet, 106, ESR_REQUESTS }, { kCabinet, 107, ESR_CABINET }, { kCabinet, 0xFF00, ESR_CABINET },
        { GetEffectIdOfType (8), 21, ESR_GRAPHIC_EQ },  { GetEffectIdOfType (51), 22, ESR_TIMBREX },
        { GetEffectIdOfType (55), 21, ESR_CAB_PICKER }, { GetEffectIdOfType (60), 28, ESR_NAM_PLAYER },
        { kGlobal, 14659, ESR_REQUESTS }, { kGlobal, 14660, ESR_GLOBAL_SCALE },
    };
    for (const auto& c : cases)
    {
        const auto plan = planner.ValueChanged (Control (ECK_OTHER, c.effectId, c.paramId));
        EXPECT_EQ (plan.route, c.route) << c.effectId << ":" << c.paramId;
        // A handler finds out from the plan which parameter was meant, so the id must come through
        // unchanged.
        if (c.route != ESR_REQUESTS)
        {
            EXPECT_EQ (plan.paramId, c.paramId);
        }
    }
}

TEST_F (SendPlanner, SceneMidiTestRowsSendTheRowAndLaterIdsNothing)
{
    planner.SetEditedBlock (kSceneMidi);
    // The rows count from 258, so 260 sends 260 - 258 = 2. The row travels as the value, and the
    // request always goes to parameter 256 with action 16.
    ExpectOne (planner.ValueChanged (Control (ECK_OTHER, kSceneMidi, 260)), kSceneMidi, 256, 16, 2.0f, ESW_DIRECT, "260");
    ExpectOne (planner.ValueChanged (Control (ECK_OTHER, kSceneMidi, 258)), kSceneMidi, 256, 16, 0.0f, ESW_DIRECT, "258");
    const auto nothing = planner.ValueChanged (Control (ECK_OTHER, kSceneMidi, 270));
    EXPECT_EQ (nothing.route, ESR_NONE);
    EXPECT_TRUE (nothing.requests.empty());
}

TEST_F (SendPlanner, StepsPickTheirActionAndSynthShiftsStepSmallOnly)
{
    struct Case
    {
        int effectId, paramId;
        bool up, large;
        int action;
    };
    // Small steps use actions 10 for up and 11 for down, large ones 12 and 13. Synth parameters 3,
    // 14 and 32 turn a large step into a small one, while synth 13 still takes the large step.
    const Case cases[] = {
        { kAmp, 1, true, false, 10 },    { kAmp, 1, true, true, 12 },    { kAmp, 1, false, false, 11 },
        { kAmp, 1, false, true, 13 },    { kSynth, 14, true, true, 10 }, { kSynth, 14, false, true, 11 },
        { kSynth, 3, true, true, 10 },   { kSynth, 32, false, true, 11 }, { kSynth, 13, true, true, 12 },
    };
    for (const auto& c : cases)
        ExpectOne (planner.Step (Control (ECK_KNOB, c.effectId, c.paramId), c.up, c.large), c.effectId, c.paramId,
                   c.action, 0.0f, ESW_UNDOABLE_COALESCING, "step");
}

TEST_F (SendPlanner, AStepOnAPseudoParameterUsesItsSecondaryOrNothing)
{
    auto control = Control (ECK_KNOB, kCabinet, 0xFF0C);
    // 0xFF0C is no parameter the device could step, so without a secondary id the plan stays
    // empty.
    EXPECT_TRUE (planner.Step (control, true, false).requests.empty());
    control.secondaryId = 24;
    ExpectOne (planner.Step (control, true, false), kCabinet, 24, 10, 0.0f, ESW_UNDOABLE_COALESCING, "secondary");
}

TEST_F (SendPlanner, ResetAndKnobButton)
{
    // A reset is undoable by itself, whereas steps and button presses use the coalescing way.
    ExpectOne (planner.Reset (Control (ECK_KNOB, kAmp, 5)), kAmp, 5, 15, 0.0f, ESW_UNDOABLE, "reset");
    auto knob = Control (ECK_KNOB, kAmp, 5);
    knob.on = true;
    EXPECT_TRUE (planner.KnobButton (knob).requests.empty()) << "no secondary parameter";
    // The button of a knob writes to the secondary parameter, not to the knob's own: on is sent as
    // 1 to parameter 6.
    knob.secondaryId = 6;
    ExpectOne (planner.KnobButton (knob), kAmp, 6, 9, 1.0f, ESW_UNDOABLE_COALESCING, "button");
}

TEST_F (SendPlanner, TypedValuesFollowTheParameterAndTheBlock)
{
    context.AddList (kAmp, 1, 3, 2.0f);   // plain: over the multiplier
    context.AddList (kAmp, 2, 5, 1.0f);   // level fader: over 10, clamped
    context.AddList (kAmp, 3, 6, 1.0f);   // decibel before firmware 31: a gain
    context.AddList (kAmp, 4, 3, 0.0f);   // no multiplier: as typed
    context.AddList (kAmp, 5, 3, std::numeric_limits<float>::quiet_NaN());
    struct Case
    {
        const char* what;
        int effectId, paramId;
        float typed;
        bool above30;
        int action;
        float value;
    };
    // Pan 6 becomes 0.5 + 6 / 100 = 0.56. A multiplier of 2 turns 4 into 2. Type 5 divides by 10
    // and clamps, so 25 gives 2.5 and then 1, and -3 gives 0. Type 6 on older firmware turns
    // decibels into a gain, 10^(20 / 20) = 10, and newer firmware gets the 20 as typed. A
    // multiplier of 0 or NaN cannot be divided by, so the typed number goes out unchanged.
    const Case cases[] = {
        { "crossover pan", kCrossover, 7, 6.0f, true, 82, 0.56f },
        { "no value list", kAmp, 9, 4.0f, true, 9, 4.0f },
        { "multiplier", kAmp, 1, 4.0f, true, 9, 2.0f },
        { "type 5 high", kAmp, 2, 25.0f, true, 82, 1.0f },
        { "type 5 low", kAmp, 2, -3.0f, true, 82, 0.0f },
        { "type 6 old firmware", kAmp, 3, 20.0f, false, 9, 10.0f },
        { "type 6 new firmware", kAmp, 3, 20.0f, true, 9, 20.0f },
        { "multiplier 0", kAmp, 4, 7.0f, true, 9, 7.0f },
        { "multiplier NaN", kAmp, 5, 7.0f, true, 9, 7.0f },
    };
    for (const auto& c : cases)
    {
        // Set for each row, because the planner asks for the firmware while it plans.
        context.above30 = c.above30;
        auto control = Control (ECK_KNOB, c.effectId, c.paramId);
        control.typed = c.typed;
        ExpectOne (planner.Typed (control), c.effectId, c.paramId, c.action, c.value, ESW_UNDOABLE, c.what);
    }
}

TEST_F (SendPlanner, ANonFiniteTypedValueIsNeverSent)
{
    // Parameter 7 takes two paths: on the amplifier it has no value list and would go out as
    // typed, on the crossover it is scaled as a pan. Both have to stop NaN and infinity.
    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
        for (const int effectId : { kAmp, kCrossover })
        {
            auto control = Control (ECK_KNOB, effectId, 7);
            control.typed = bad;
            EXPECT_TRUE (planner.Typed (control).requests.empty()) << effectId;
        }
}

TEST_F (SendPlanner, DeviceNameGoesOneCharacterPerParameterThenReadsBackAndAsksForTheName)
{
    planner.SetEditedBlock (kGlobal);
    auto readout = Control (ECK_READOUT, kGlobal, 1334);
    // The blanks around the name are cut, which leaves nine characters at indexes 0 to 8, from 'S'
    // to 'g'. The remaining places are written as 0, so nothing of a longer earlier name stays
    // behind.
    readout.text = "  Stage Rig ";
    const auto plan = planner.Typed (readout);
    // 32 writes with action 9 come first, then 32 reads with action 0 over the same parameters,
    // 1334 to 1365. In this order the reads return the new name.
    ASSERT_EQ (plan.requests.size(), 64u);
    EXPECT_EQ (plan.requests[0].value, (float) 'S');
    EXPECT_EQ (plan.requests[8].value, (float) 'g');
    for (int i = 9; i < 32; ++i)
        EXPECT_EQ (plan.requests[(size_t) i].value, 0.0f) << i;
    for (int i = 0; i < 64; ++i)
    {
        EXPECT_EQ (plan.requests[(size_t) i].paramId, 1334 + i % 32);
        EXPECT_EQ (plan.requests[(size_t) i].action, i < 32 ? 9 : 0);
        EXPECT_EQ (plan.requests[(size_t) i].way, ESW_DIRECT);
    }
    EXPECT_TRUE (plan.refreshDeviceName);
    EXPECT_EQ (plan.function18, 27);
}

TEST_F (SendPlanner, PitchHarmonyTakesTheIndexOfTheTypedNumber)
{
    planner.SetEditedBlock (kPitch);
    context.AddList (kPitch, 4, 1, 1.0f, { "-24", "-12", "0", "7", "12" });
    struct Case
    {
        float typed;
        int index;
    };
    // The value sent is the place in the list, not the number. 7.9 loses its fraction and matches
    // "7" at index 3, and 30 lies above the list and takes the last entry, 4. 5 is not in the list
    // and gives 0, the same index that -24 gets by matching.
    for (const auto c : { Case { 7.0f, 3 }, Case { 7.9f, 3 }, Case { 30.0f, 4 }, Case { 5.0f, 0 }, Case { -24.0f, 0 } })
    {
        auto control = Control (ECK_KNOB, kPitch, 4);
        control.typed = c.typed;
        ExpectOne (planner.Typed (control), kPitch, 4, 9, (float) c.index, ESW_UNDOABLE, "harmony");
    }
}

TEST_F (SendPlanner, ControllersScenesSetAllWritesTheStoredValueToEightParameters)
{
    planner.SetEditedBlock (kControllers);
    auto value = Control (ECK_READOUT, kControllers, 0xFFF5);
    value.typed = 40.0f;
    // Typing only stores the number and plans no request. The button 0xFFF1 sends it afterwards as
    // 40 / 100 = 0.4 to parameters 80 to 87, so the typing has to come first.
    EXPECT_TRUE (planner.Typed (value).requests.empty());
    const auto plan = planner.ValueChanged (Control (ECK_OTHER, kControllers, 0xFFF1));
    ASSERT_EQ (plan.requests.size(), 8u);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (plan.requests[(size_t) i].paramId, 80 + i);
        EXPECT_FLOAT_EQ (plan.requests[(size_t) i].value, 0.4f);
        EXPECT_EQ (plan.requests[(size_t) i].way, ESW_DIRECT);
    }
    // This button looks for a stored number of its own; the 40 typed for the other one does not
    // count.
    EXPECT_TRUE (planner.ValueChanged (Control (ECK_OTHER, kControllers, 0xFFF3)).requests.empty()) << "nothing stored";
}

TEST_F (SendPlanner, PresetPedlGroupsWriteAll48Modes)
{
    const int pedl = GetEffectIdOfType (57);
    struct Case
    {
        int id, action;
        float value;
    };
    // 0xFFF1 writes 0 and 0xFFF2 writes 1 to each mode, while 0xFFF0 resets them with action 15.
    // The 48 modes run from 1285 to 1285 + 47 = 1332.
    for (const auto c : { Case { 0xFFF1, 9, 0.0f }, Case { 0xFFF2, 9, 1.0f }, Case { 0xFFF0, 15, 0.0f } })
    {
        const auto plan = planner.ValueChanged (Control (ECK_OTHER, pedl, c.id));
        ASSERT_EQ (plan.requests.size(), 48u);
        EXPECT_EQ (plan.requests.front().paramId, 1285);
        EXPECT_EQ (plan.requests.back().paramId, 1332);
        EXPECT_EQ (plan.requests.back().action, c.action);
        EXPECT_EQ (plan.requests.back().value, c.value);
    }
    EXPECT_TRUE (planner.ValueChanged (Control (ECK_OTHER, pedl, 0xFFF3)).requests.empty());
}

TEST_F (SendPlanner, TenTapEachTapWritesTheIntervalItClosesUpToTheTenth)
{
    planner.SetEditedBlock (kTenTap);
    const auto learn = Control (ECK_OTHER, kTenTap, 46);
    auto times = [] (const EDITOR_SEND_PLAN& plan) {
        std::vector<float> t;
        for (const auto& r : plan.requests)
            t.push_back (r.value);
        return t;
    };
    // A first tap closes no interval, but all ten times are still written, so the times of an
    // earlier pattern are set to 0.
    auto first = planner.ValueChanged (learn);
    ASSERT_EQ (first.requests.size(), 10u);
    EXPECT_EQ (first.requests.front().paramId, 17);
    EXPECT_EQ (first.requests.back().paramId, 26); // never the feedback parameter beyond
    EXPECT_EQ (times (first), std::vector<float> (10, 0.0f));

    clock.Advance (500);
    auto second = times (planner.ValueChanged (learn));
    EXPECT_FLOAT_EQ (second[0], 0.5f); // the interval this tap closed (issue 36)
    EXPECT_EQ (second[1], 0.0f);
    clock.Advance (250);
    auto third = times (planner.ValueChanged (learn));
    EXPECT_FLOAT_EQ (third[0], 0.5f);
    EXPECT_FLOAT_EQ (third[1], 0.25f);
    EXPECT_EQ (third[2], 0.0f);

    // Tap n closes interval n - 1, which has index n - 2: tap 4 fills index 2 and tap 11 fills
    // index 9, the last one. That is why the twelfth tap has to start over.
    for (int tap = 4; tap <= 11; ++tap)
    {
        clock.Advance (100);
        const auto t = times (planner.ValueChanged (learn));
        EXPECT_FLOAT_EQ (t[(size_t) tap - 2], 0.1f) << tap;
    }
    clock.Advance (100);
    const auto restart = times (planner.ValueChanged (learn)); // a twelfth tap starts again
    EXPECT_EQ (restart, std::vector<float> (10, 0.0f));

    // One tap is already waiting from the restart. Had the pause counted, the first time would be
    // 10.001 and not 0.
    clock.Advance (10001);
    EXPECT_EQ (times (planner.ValueChanged (learn)), std::vector<float> (10, 0.0f)) << "more than 10 s: a first tap";
    const auto reset = planner.ValueChanged (Control (ECK_OTHER, kTenTap, 0xFFF0));
    EXPECT_EQ (times (reset), std::vector<float> (10, 0.0f));
}

TEST_F (SendPlanner, SpherovaSendsBothAxesThroughTheirOwnSlots)
{
    auto control = Control (ECK_SPHEROVA, kCabinet, 40);
    control.secondaryId = 41;
    // One control moves two parameters, so a change and a reset both plan two requests. The second
    // position, 0.7, belongs to the secondary id and travels through slot 1.
    control.positions = { 0.2f, 0.7f };
    const auto plan = planner.ValueChanged (control);
    ASSERT_EQ (plan.requests.size(), 2u);
    EXPECT_EQ (plan.requests[0].way, ESW_SLOT0);
    EXPECT_EQ (plan.requests[1].way, ESW_SLOT1);
    EXPECT_FLOAT_EQ (plan.requests[1].value, 0.7f);
    const auto reset = planner.Reset (control);
    ASSERT_EQ (reset.requests.size(), 2u);
    EXPECT_EQ (reset.requests[0].action, 15);
}
