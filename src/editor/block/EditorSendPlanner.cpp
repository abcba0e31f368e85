/*
 * Turns what the user did to a control into a plan: a list of parameter requests, or a route that
 * names what else serves it. Nothing is sent here; the plan is the result. ValueChanged tries the
 * special ids through PseudoValue before it makes an ordinary set, while Typed converts the number
 * by parameter. Two things outlast a call: the tap times in the planner, and values typed for a
 * later set-all, which are kept through the context.
 */
#include "editor/block/EditorSendPlanner.h"

#include "core/Clock.h"
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"

#include <cmath>

namespace
{
enum BLOCK_TYPE
{
    kGlobal = 1, kControllers = 2, kGraphicEq = 8, kAmplifier = 10, kCabinet = 11, kPitchShifter = 23,
    kSynth = 31, kCrossover = 34, kTenTap = 38, kTimbrex = 51, kSceneMidi = 53, kIrPlayer = 55,
    kFootController = 56, kPresetPedl = 57, kNamPlayer = 60
};

enum ACTION
{
    kReadBack = 0, kSet = 9, kStepUp = 10, kStepDown = 11, kJumpUp = 12, kJumpDown = 13, kReset = 15,
    kSceneMidiRow = 16, kSetNormalised = 82
};

constexpr int kNone = 0xFFFF;
constexpr int kDeviceName = 1334, kGlobalScaleValueAll = 0xFFF1, kGlobalScaleFirst = 14660;
constexpr int kTextLength = 32, kDeviceNameQuery = 27;
constexpr int kPedlLayoutNameFirst = 1944, kPedlLayoutNameLast = 2231;
constexpr int kSceneMidiTestRow1 = 258, kSceneMidiTestRow8 = 265, kSceneMidiSendMessage = 256;
constexpr int kTenTapLearn = 46, kTenTapLearnReset = 0xFFF0, kTenTapTime1 = 17, kTenTapTimes = 10;
constexpr int kControllersSetAll1 = 0xFFF0, kControllersSetAll4 = 0xFFF3;
constexpr int kControllersValueAll1 = 0xFFF4, kControllersValueAll4 = 0xFFF7, kControllersScene1Value1 = 72;
constexpr int kPresetPedlBlock = 200, kPresetPedlFirstMode = 1285, kPresetPedlModes = 48;
constexpr int kPresetPedlReset = 0xFFF0, kPresetPedlAllOn = 0xFFF1, kPresetPedlAllOff = 0xFFF2;
constexpr int kPitchHarm1 = 4, kPitchHarm4 = 7;
constexpr int kCrossoverPanFirst = 6, kCrossoverPanLast = 9;
constexpr int kTypeLevelFader = 5, kTypeDecibel = 6;
constexpr uint32_t kTapWindowMs = 10000;

/** The first id of each block type's pseudo parameters and what serves them. */
struct PSEUDO_ROW
{
    int type, firstId;
    EDITOR_SEND_ROUTE route;
};
// The ids have no upper bound, so 0xFFFF would match as well; ValueChanged returns on it before it
// gets this far.
constexpr PSEUDO_ROW kPseudoRows[] = {
    { kGlobal, kGlobalScaleFirst, ESR_GLOBAL_SCALE }, { kGraphicEq, 21, ESR_GRAPHIC_EQ },
    { kAmplifier, 143, ESR_AMP },                     { kCabinet, 107, ESR_CABINET },
    { kTimbrex, 22, ESR_TIMBREX },                    { kIrPlayer, 21, ESR_CAB_PICKER },
    { kNamPlayer, 28, ESR_NAM_PLAYER },
};

EDITOR_SEND_PLAN Plan (std::initializer_list<EDITOR_REQUEST> requests)
{
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    plan.requests = requests;
    return plan;
}

EDITOR_SEND_PLAN Route (EDITOR_SEND_ROUTE route, int paramId = -1)
{
    EDITOR_SEND_PLAN plan;
    plan.route = route;
    plan.paramId = paramId;
    return plan;
}

bool IsPositional (EDITOR_CONTROL_KIND kind) { return kind == ECK_KNOB || kind == ECK_FADER || kind == ECK_SLIDER_BAR; }

// A value that is not a number never reaches the device (issue 36).
EDITOR_SEND_PLAN Checked (EDITOR_SEND_PLAN plan)
{
    // One value that is not finite drops the whole plan, so a group is kept complete or not at
    // all.
    for (const auto& r : plan.requests)
        if (! std::isfinite (r.value))
            return {};
    return plan;
}
} // namespace

int EditorSendPlanner::EffectOf (const EDITOR_CONTROL_STATE& control) const
{
    return control.effectId != 0 ? control.effectId : m_editedBlock;
}

// The order of the checks decides the result: a MIDI controller wins over the parameter, and a
// pseudo id over the bypass check. What is left becomes a single undoable, coalescing set.
EDITOR_SEND_PLAN EditorSendPlanner::ValueChanged (const EDITOR_CONTROL_STATE& c)
{
    if (c.kind == ECK_SPHEROVA)
        return SpherovaPositions (c, false);
    const int effectId = EffectOf (c);
    const int type = GetEffectType ((uint16_t) effectId);

    float value = 0.0f;
    int action = kSet;
    // Positions and toggles go out under the normalised action, list and other values under the
    // plain set. A control's own message id replaces either.
    if (IsPositional (c.kind))
    {
        value = c.position;
        action = kSetNormalised;
    }
    else if (c.kind == ECK_TOGGLE)
    {
        value = c.on ? 1.0f : 0.0f;
        action = kSetNormalised;
    }
    else if (c.kind == ECK_DROPDOWN)
        value = (float) c.itemId;
    else
        value = (float) c.deviceValue;
    if (c.messageId != -1)
        action = c.messageId;

    // Tested before the parameter id, so a control bound to a controller alone, with id 0xFFFF,
    // still gets its plan.
    if (c.midiCC >= 0)
    {
        auto plan = Route (ESR_CONTROL_CHANGE);
        plan.controller = c.midiCC;
        return plan;
    }
    if (c.paramId == kNone)
        return {};

    bool handled = false;
    auto pseudo = PseudoValue (c, effectId, type, handled);
    if (handled)
        return pseudo;

    // A bypass with an enabled modifier is not written; the plan asks for the alert instead.
    if (c.modifierEnabled && c.paramId == GetBypassParamId ((uint16_t) effectId))
        return Route (ESR_BYPASS_ALERT);
    return Checked (Plan ({ { effectId, c.paramId, action, value, ESW_UNDOABLE_COALESCING } }));
}

// `handled` says whether the id was special, not whether the plan holds anything. An id can be
// handled and still yield an empty plan, and ValueChanged must then not write it as an ordinary
// parameter.
EDITOR_SEND_PLAN EditorSendPlanner::PseudoValue (const EDITOR_CONTROL_STATE& c, int effectId, int type, bool& handled)
{
    handled = true;
    const int p = c.paramId;
    for (const auto& row : kPseudoRows)
        if (row.type == type && p >= row.firstId)
            return Route (row.route, p);
    if (type == kControllers && p >= kControllersSetAll1 && p <= kControllersSetAll4)
        return ControllersSetAll (effectId, p);
    if (type == kTenTap && (p == kTenTapLearn || p == kTenTapLearnReset))
        return TapTenTap (p == kTenTapLearnReset, Clock::Get().Now());
    if (type == kSceneMidi && p >= kSceneMidiTestRow1)
    {
        if (p > kSceneMidiTestRow8)
            return {};
        // Id 260 becomes value 2 on parameter 256, the row counted from 0.
        return Plan ({ { m_editedBlock, kSceneMidiSendMessage, kSceneMidiRow, (float) (p - kSceneMidiTestRow1), ESW_DIRECT } });
    }
    if (type == kPresetPedl && p >= GetParamCount ((uint16_t) effectId) + 1)
        return PresetPedlGroup (p);
    handled = false;
    return {};
}

EDITOR_SEND_PLAN EditorSendPlanner::Step (const EDITOR_CONTROL_STATE& c, bool up, bool large)
{
    const int effectId = EffectOf (c);
    const int type = GetEffectType ((uint16_t) effectId);
    int paramId = c.paramId;
    if (paramId == kNone)
        return {};
    // An id at or past the block's parameter count is not stepped itself; the secondary parameter
    // takes its place, and without one the plan is empty.
    if (paramId >= GetParamCount ((uint16_t) effectId))
        paramId = c.secondaryId;
    if (paramId == kNone)
        return {};
    // The Synth's shift parameters have one step size only.
    if (type == kSynth && (paramId == 3 || paramId == 14 || paramId == 32))
        large = false;
    const int action = up ? (large ? kJumpUp : kStepUp) : (large ? kJumpDown : kStepDown);
    return Plan ({ { effectId, paramId, action, 0.0f, ESW_UNDOABLE_COALESCING } });
}

EDITOR_SEND_PLAN EditorSendPlanner::Reset (const EDITOR_CONTROL_STATE& c)
{
    if (c.kind == ECK_SPHEROVA)
        return SpherovaPositions (c, true);
    if (c.paramId == kNone)
        return {};
    return Plan ({ { EffectOf (c), c.paramId, kReset, 0.0f, ESW_UNDOABLE } });
}

EDITOR_SEND_PLAN EditorSendPlanner::KnobButton (const EDITOR_CONTROL_STATE& c)
{
    // The button belongs to the secondary parameter, so a knob without one has nothing to write.
    // Its state goes out under the plain set, not the normalised action a toggle uses.
    if (c.kind != ECK_KNOB || c.secondaryId == kNone)
        return {};
    return Plan ({ { EffectOf (c), c.secondaryId, kSet, c.on ? 1.0f : 0.0f, ESW_UNDOABLE_COALESCING } });
}

EDITOR_SEND_PLAN EditorSendPlanner::Typed (const EDITOR_CONTROL_STATE& c)
{
    const int effectId = EffectOf (c);
    const int type = GetEffectType ((uint16_t) effectId);
    const int p = c.paramId;
    if (p == kNone)
        return {};
    switch (type)
    {
        case kControllers:
            if (p >= kControllersValueAll1 && p <= kControllersValueAll4)
            {
                // Typed percent is stored as a fraction, 50 as 0.5, and nothing goes to the device
                // yet; ControllersSetAll reads it under the same id later.
                if (std::isfinite (c.typed))
                    m_context.StoreFloat (effectId, p, c.typed / 100.0f);
                return {};
            }
            break;
        case kTimbrex:
            if (p > 21)
                return Route (ESR_TIMBREX, p);
            break;
        case kPitchShifter:
            if (p >= kPitchHarm1 && p <= kPitchHarm4)
                return ListIndexForValue (p, c.typed);
            break;
        case kGlobal:
            if (p == kDeviceName)
            {
                auto plan = TextParams (effectId, kDeviceName, c.text, true);
                plan.refreshDeviceName = true;
                plan.function18 = kDeviceNameQuery;
                return plan;
            }
            if (p == kGlobalScaleValueAll)
            {
                if (std::isfinite (c.typed))
                    m_context.StoreFloat (effectId, p, c.typed);
                return {};
            }
            break;
        case kFootController:
            if (p >= kPedlLayoutNameFirst && p <= kPedlLayoutNameLast)
                return TextParams (effectId, p, c.text, false);
            break;
        case kCrossover:
            // Typed pan runs from -50 to 50 and the normalised value from 0 to 1, so -25 becomes
            // 0.25.
            if (p >= kCrossoverPanFirst && p <= kCrossoverPanLast)
                return Checked (Plan ({ { effectId, p, kSetNormalised, (c.typed + 50.0f) / 100.0f, ESW_UNDOABLE } }));
            break;
        default: break;
    }
    return ConvertedValue (effectId, p, c.typed);
}

// Turns a typed number into the value to send, by the parameter's definition. Without a definition
// the number goes out as typed.
EDITOR_SEND_PLAN EditorSendPlanner::ConvertedValue (int effectId, int paramId, float typed)
{
    if (! std::isfinite (typed))
        return {};
    PARAM_DEFINITION d;
    juce::StringArray strings;
    if (! m_context.GetValueList (effectId, paramId, d, strings))
        return Checked (Plan ({ { effectId, paramId, kSet, typed, ESW_UNDOABLE } }));
    const int kind = d.GetValueKind();
    // 7.5 on the 0 to 10 scale becomes 0.75, and numbers outside the scale are held to its ends.
    if (kind == kTypeLevelFader)
        return Plan ({ { effectId, paramId, kSetNormalised, juce::jlimit (0.0f, 1.0f, typed / 10.0f), ESW_UNDOABLE } });
    // Here decibels are sent as linear gain, so -6 becomes about 0.501. When IsFirmwareAbove30 is
    // true, they go through the multiplier below like the other kinds.
    if (kind == kTypeDecibel && ! m_context.IsFirmwareAbove30())
        return Checked (Plan ({ { effectId, paramId, kSet, std::pow (10.0f, typed / 20.0f), ESW_UNDOABLE } }));
    // A multiplier of 0 or one that is not a number leaves the number as typed (issue 36).
    const bool usable = d.multiplier != 0.0f && std::isfinite (d.multiplier);
    // The typed number is divided by the multiplier: with 100, a typed 50 becomes 0.5.
    return Checked (Plan ({ { effectId, paramId, kSet, usable ? typed / d.multiplier : typed, ESW_UNDOABLE } }));
}

// Sets the position of the first list entry whose number equals the typed one, cut to a whole
// number. If no entry matches, a number above the last entry takes the last position and others
// take 0. A number that is not finite, or a missing or empty list, also gives position 0.
EDITOR_SEND_PLAN EditorSendPlanner::ListIndexForValue (int paramId, float typed)
{
    PARAM_DEFINITION d;
    juce::StringArray strings;
    int index = 0;
    if (std::isfinite (typed) && m_context.GetValueList (m_editedBlock, paramId, d, strings) && ! strings.isEmpty())
    {
        const int wanted = (int) typed;
        index = -1;
        for (int i = 0; i < strings.size() && index < 0; ++i)
            if (strings[i].trim().getIntValue() == wanted)
                index = i;
        if (index < 0)
            index = wanted > strings[strings.size() - 1].trim().getIntValue() ? strings.size() - 1 : 0;
    }
    return Plan ({ { m_editedBlock, paramId, kSet, (float) index, ESW_UNDOABLE } });
}

// Text takes 32 parameters, one character code each: "AB" gives 65, 66 and thirty zeros, which
// clear what a longer old text left. Text beyond 32 characters is cut.
EDITOR_SEND_PLAN EditorSendPlanner::TextParams (int effectId, int firstParamId, const juce::String& text, bool readBack)
{
    const auto trimmed = text.trim();
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    for (int i = 0; i < kTextLength; ++i)
        plan.requests.push_back ({ effectId, firstParamId + i, kSet, i < trimmed.length() ? (float) trimmed[i] : 0.0f, ESW_DIRECT });
    // The read-backs come after the whole row of writes, so they ask for the finished text.
    if (readBack)
        for (int i = 0; i < kTextLength; ++i)
            plan.requests.push_back ({ effectId, firstParamId + i, kReadBack, 0.0f, ESW_DIRECT });
    return plan;
}

// m_taps needs room for eleven times, since ten intervals have eleven ends, and m_tapCount is the
// number of taps held. Each tap sets all ten parameters, with zeros for the intervals not closed
// yet.
EDITOR_SEND_PLAN EditorSendPlanner::TapTenTap (bool reset, uint32_t now)
{
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    auto set = [&] (int i, float seconds) {
        plan.requests.push_back ({ m_editedBlock, kTenTapTime1 + i, kSet, seconds, ESW_DIRECT });
    };
    if (reset)
    {
        m_tapCount = 0;
        for (int i = 0; i < kTenTapTimes; ++i)
            set (i, 0.0f);
        return plan;
    }
    // A new series starts on the first tap, on a tap more than 10000 ms after the series began, or
    // once all ten intervals are filled. The unsigned difference stays right when the clock wraps.
    if (m_tapCount == 0 || now - m_taps[0] > kTapWindowMs || m_tapCount > kTenTapTimes)
    {
        m_taps[0] = now;
        m_tapCount = 1;
        for (int i = 0; i < kTenTapTimes; ++i)
            set (i, 0.0f);
        return plan;
    }
    // Each tap writes the interval it closes, so the tenth interval is written too
    // (issue 36: taken a tap late, TENTAP_TIME10M was never set).
    const int n = m_tapCount;
    m_taps[(size_t) n] = now;
    // Taps at 1000, 1500 and 2100 ms give 0.5 s, 0.6 s and eight zeros.
    for (int i = 0; i < kTenTapTimes; ++i)
        set (i, i < n ? juce::jlimit (0.0f, 10.0f, (float) (m_taps[(size_t) i + 1] - m_taps[(size_t) i]) * 0.001f) : 0.0f);
    m_tapCount = n + 1;
    return plan;
}

EDITOR_SEND_PLAN EditorSendPlanner::ControllersSetAll (int effectId, int pseudoId)
{
    const int scene = pseudoId - kControllersSetAll1;
    float value = 0.0f;
    // Typed stores the value under this id; when none is held, nothing is set.
    if (! m_context.GetStoredFloat (effectId, kControllersValueAll1 + scene, value) || ! std::isfinite (value))
        return {};
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    // Scene index 2 fills parameters 88 to 95.
    for (int i = 0; i < 8; ++i)
        plan.requests.push_back ({ m_editedBlock, kControllersScene1Value1 + 8 * scene + i, kSet, value, ESW_DIRECT });
    return plan;
}

// All off writes 1 and all on writes 0 to parameters 1285 to 1332; reset sends the reset action
// and leaves the value at 0. Other ids give an empty plan.
EDITOR_SEND_PLAN EditorSendPlanner::PresetPedlGroup (int pseudoId)
{
    int action = kSet;
    float value = 0.0f;
    if (pseudoId == kPresetPedlAllOff)
        value = 1.0f;
    else if (pseudoId == kPresetPedlReset)
        action = kReset;
    else if (pseudoId != kPresetPedlAllOn)
        return {};
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    for (int i = 0; i < kPresetPedlModes; ++i)
        plan.requests.push_back ({ kPresetPedlBlock, kPresetPedlFirstMode + i, action, value, ESW_DIRECT });
    return plan;
}

// The first axis keeps slot 0 and the second slot 1, also when only one is bound; an axis with id
// 0xFFFF is left out. Reset takes the same path with the reset action and value 0.
EDITOR_SEND_PLAN EditorSendPlanner::SpherovaPositions (const EDITOR_CONTROL_STATE& c, bool reset)
{
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    const int effectId = EffectOf (c);
    const int ids[] = { c.paramId, c.secondaryId };
    for (int axis = 0; axis < 2; ++axis)
        if (ids[axis] != kNone)
            plan.requests.push_back ({ effectId, ids[axis], reset ? kReset : kSetNormalised,
                                       reset ? 0.0f : c.positions[(size_t) axis], axis == 0 ? ESW_SLOT0 : ESW_SLOT1 });
    return Checked (plan);
}
