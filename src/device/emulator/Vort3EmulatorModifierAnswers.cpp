/*
 * Takes over two modifier requests by wrapping the handlers the emulator already has. Each answer
 * decodes the request, checks in the state that the block is a modifier, and otherwise passes the
 * request unchanged to the handler captured at install time, so that handler must be installed
 * first. The curve is computed afresh for each request, so it follows edits with no cache to
 * invalidate.
 */
#include "device/emulator/Vort3EmulatorModifierAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"

#include <vector>

namespace
{
using State = VORT3_EMULATOR_STATE;
using Replies = juce::Array<juce::MidiMessage>;

constexpr int kModifierType = 3;
constexpr int kCurvePoints = 128;
// A Modifier block's parameters the curve follows.
constexpr int kMin = 1, kMax = 2, kStart = 3, kEnd = 5, kScale = 13, kOffset = 14;

bool Decode (const juce::MidiMessage& request, PARAM_MESSAGE& out)
{
    ParamMessageCodec codec;
    return codec.ReadParamMessage (&request, &out);
}

bool IsModifier (const State& s, int blockId)
{
    const auto it = s.blocks.find (blockId);
    return it != s.blocks.end() && it->second.effectType == kModifierType;
}

/** The proportion the editor last set, else the plain store's, else the fallback. */
float Normalised (const State& s, int blockId, int paramId, float fallback)
{
    if (const auto it = s.editing.current.find ({ blockId, paramId }); it != s.editing.current.end())
        return juce::jlimit (0.0f, 1.0f, it->second.normalised);
    // A NaN or infinite value here is passed over for the fallback, since clamping would let a NaN
    // through.
    if (const auto it = s.params.find ({ blockId, paramId }); it != s.params.end() && std::isfinite (it->second.value))
        return juce::jlimit (0.0f, 1.0f, it->second.value);
    return fallback;
}

Replies AnswerFreeModifier (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (! IsModifier (s, m.effectId))
        return plain ? plain (request, s) : Replies();
    auto& modifiers = s.blockData.modifiers;
    // Several parameters may map to the same block, so the whole map is walked; erase returns the
    // next iterator, as the erased one is no longer valid.
    for (auto it = modifiers.begin(); it != modifiers.end();)
        it = it->second == m.effectId ? modifiers.erase (it) : std::next (it);
    ++s.editing.blockCounters[m.effectId];
    return { BuildEmulatorParamReply (s.model, m, 0, RESULT_OK) };
}

Replies AnswerModifierCurve (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& plain)
{
    PARAM_MESSAGE m {};
    if (! Decode (request, m))
        return {};
    if (! IsModifier (s, m.effectId) || m.paramId != 0)
        return plain ? plain (request, s) : Replies();
    std::vector<float> points (kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
        points[(size_t) i] = Vort3EmulatorModifierCurvePoint (s, m.effectId, i, kCurvePoints);
    return { BuildEmulatorParamReply (s.model, m, 0, RESULT_OK, points.data(), kCurvePoints * (int) sizeof (float)) };
}

template <typename Answer>
void Wrap (Vort3Emulator& emulator, int action, Answer answer)
{
    // The old handler is copied into the lambda before SetParamHandler replaces it; looked up
    // later, the wrapper would find itself.
    emulator.SetParamHandler (action, [plain = emulator.FindParamHandler (action), answer] (const juce::MidiMessage& r, State& s) {
        return answer (r, s, plain);
    });
}
} // namespace

float Vort3EmulatorModifierCurvePoint (const State& s, int blockId, int i, int n)
{
    const float x = n > 1 ? (float) i / (float) (n - 1) : 0.0f;
    const float lo = Normalised (s, blockId, kMin, 0.0f), hi = Normalised (s, blockId, kMax, 1.0f);
    const float start = Normalised (s, blockId, kStart, 0.0f), end = Normalised (s, blockId, kEnd, 1.0f);
    // A stored offset of 0.5 means no shift, so the usable range is -0.5 to 0.5.
    const float scale = Normalised (s, blockId, kScale, 1.0f), offset = Normalised (s, blockId, kOffset, 0.5f) - 0.5f;
    // With Start 0.25 and End 0.75, x = 0.5 gives t = 0.5. When End is not above Start the ramp
    // becomes a step at Start, which also avoids dividing by zero.
    const float t = end > start ? juce::jlimit (0.0f, 1.0f, (x - start) / (end - start)) : (x >= start ? 1.0f : 0.0f);
    // With Min 0.2, Max 0.8, t 0.5, scale 1 and offset 0.25 the point is 0.2 + 0.6 * 0.75 = 0.65.
    return juce::jlimit (0.0f, 1.0f, lo + (hi - lo) * (t * scale + offset));
}

void InstallVort3EmulatorModifierAnswers (Vort3Emulator& emulator)
{
    Wrap (emulator, ACTION_59, AnswerFreeModifier);
    Wrap (emulator, ACTION_GET_GRAPH_DATA, AnswerModifierCurve);
}
