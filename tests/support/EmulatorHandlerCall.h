#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/link/ParamMessageCodec.h"

/** Calls the emulator's handler of a parameter action directly on a copy of its state,
    without its thread or ports, and gives back its reply of that action (zeros when
    there is none). */
inline PARAM_MESSAGE AskEmulatorHandler (const Vort3Emulator& emulator, VORT3_EMULATOR_STATE& state, int action,
                                         int effectId, int paramId, int32_t value)
{
    ParamMessageCodec codec;
    juce::MidiMessage request;
    codec.BuildParamMessage (request, action, effectId, paramId, value);
    const auto handler = emulator.FindParamHandler (action);
    PARAM_MESSAGE reply {};
    if (handler)
        for (const auto& m : handler (request, state))
            if (codec.ReadParamMessage (&m, &reply) && reply.action == action)
                break;
    return reply;
}
