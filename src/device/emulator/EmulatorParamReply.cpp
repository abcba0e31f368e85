/*
 * Builds and reads parameter messages through a codec made for each call and set to the given
 * model, so no state is carried between calls.
 */
#include "device/emulator/EmulatorParamReply.h"

#include <cstring>
#include <memory>

juce::MidiMessage BuildEmulatorParamReply (uint8_t model, const PARAM_MESSAGE& asked, int32_t value, int result,
                                           const void* data, int length)
{
    // PARAM_MESSAGE carries a 1 KB data area: too large for the emulator thread's stack.
    auto reply = std::make_unique<PARAM_MESSAGE>();
    std::memset (reply.get(), 0, sizeof (PARAM_MESSAGE));
    reply->action = asked.action;
    reply->effectId = asked.effectId;
    reply->paramId = asked.paramId;
    reply->value = value;
    reply->result = result;
    // A negative length becomes 0 and a longer one is cut at the limit, which keeps the copy
    // inside reply->data. With null data the length is still reported, over zeros.
    reply->dataLength = juce::jlimit (0, kParamMessageMaxData, length);
    if (data != nullptr && reply->dataLength > 0)
        std::memcpy (reply->data, data, (size_t) reply->dataLength);

    ParamMessageCodec codec;
    codec.SetModel (model);
    juce::MidiMessage m;
    codec.BuildParamMessageFrame (&m, reply.get());
    return m;
}

bool DecodeEmulatorParamRequest (uint8_t model, const juce::MidiMessage& request, PARAM_MESSAGE& out)
{
    ParamMessageCodec codec;
    codec.SetModel (model);
    // Reset first, so no field of an earlier message lingers when reading fails.
    out = {};
    return codec.ReadParamMessage (&request, &out);
}

void EmulatorTextField (const juce::String& text, char (&field)[32])
{
    std::memset (field, 0, sizeof (field));
    // Stopping at 31 leaves the last byte zero: a 40-character text keeps its first 31.
    for (int i = 0; i < 31 && i < text.length(); ++i)
        field[i] = (char) (uint8_t) (text[i] <= 0xFF ? text[i] : '?');
}
