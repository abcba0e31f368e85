/*
 * Answers graph requests with curves computed from the block's stored parameter 0. One codec, set
 * to the emulated model, both reads the request and frames the reply. The modifier answers later
 * wrap this handler and call it for other blocks.
 */
#include "device/emulator/Vort3EmulatorParamAnswers.h"

#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"

#include <cmath>
#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;

constexpr int kGraphPoints = 128;

bool ReadRequest (const juce::MidiMessage& request, const VORT3_EMULATOR_STATE& s, ParamMessageCodec& codec,
                  PARAM_MESSAGE& asked)
{
    // The model is set before reading and stays in the codec, so Frame builds the reply for the
    // same model.
    codec.SetModel (s.model);
    return codec.ReadParamMessage (&request, &asked);
}

PARAM_MESSAGE ReplyTo (const PARAM_MESSAGE& asked)
{
    PARAM_MESSAGE reply {};
    reply.action = asked.action;
    reply.effectId = asked.effectId;
    reply.paramId = asked.paramId;
    return reply;
}

juce::MidiMessage Frame (const ParamMessageCodec& codec, const PARAM_MESSAGE& reply)
{
    juce::MidiMessage m;
    codec.BuildParamMessageFrame (&m, &reply);
    return m;
}

// Curve c of a block: 128 points rising to (c + 1) times the block's parameter 0.
Replies AnswerGraphData (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    ParamMessageCodec codec;
    PARAM_MESSAGE asked {};
    if (! ReadRequest (request, s, codec, asked))
        return {};
    auto reply = ReplyTo (asked);
    // An unknown block or a curve outside 0 to 3 gets a refusal, whereas a request that cannot be
    // decoded gets no reply at all.
    if (s.blocks.count (asked.effectId) == 0 || asked.paramId < 0 || asked.paramId > 3)
    {
        reply.result = RESULT_REFUSED;
        return { Frame (codec, reply) };
    }
    const auto it = s.params.find ({ asked.effectId, 0 });
    // Without a stored value the level is 1. At level 0.5, curve 1 ends at 0.5 * 2 = 1.
    const float level = it != s.params.end() ? it->second.value : 1.0f;
    float points[kGraphPoints];
    for (int i = 0; i < kGraphPoints; ++i)
        points[i] = level * (float) (asked.paramId + 1) * (float) i / (float) (kGraphPoints - 1);
    std::memcpy (reply.data, points, sizeof (points));
    reply.dataLength = (int) sizeof (points);
    return { Frame (codec, reply) };
}

} // namespace

void InstallVort3EmulatorParamAnswers (Vort3Emulator& emulator)
{
    emulator.SetParamHandler (ACTION_GET_GRAPH_DATA, AnswerGraphData);
}
