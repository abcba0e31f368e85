/*
 * Checks which action a finished transaction's first reply answers, then has the codec decode it.
 */
#include "device/link/MeterReplies.h"

#include "device/link/DeviceProtocol.h"

bool ReadMeterReply (const SysExTransaction& transaction, ParamMessageCodec& codec, int& meterId, float& value)
{
    juce::MidiMessage reply;
    int32_t action = 0;
    // The action is tested before decoding, so a reply to another action never reaches the codec.
    if (transaction.GetNumResponses() == 0 || ! transaction.GetResponse (0, reply)
        || ! ParamMessageCodec::ReadParamMessageAction (reply, action) || action != ACTION_GET_METER)
        return false;
    return codec.ReadAction76Reply (&reply, meterId, value) == RESULT_OK;
}
