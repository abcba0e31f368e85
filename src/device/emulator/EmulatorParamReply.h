#pragma once

#include "device/link/ParamMessageCodec.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The emulated device's answer to a parameter message: the request's action, effect
    and parameter with the given value, result code and data (at most the message's
    data area), framed for `model`. Any thread. */
juce::MidiMessage BuildEmulatorParamReply (uint8_t model, const PARAM_MESSAGE& asked, int32_t value, int result,
                                           const void* data = nullptr, int length = 0);

/** A reply's display text as the unit writes it: at most 31 characters, one Latin-1 byte
    each (a character beyond Latin-1 as '?'), zero after its end. */
void EmulatorTextField (const juce::String& text, char (&field)[32]);

/** Reads a parameter message sent to a device of `model`; false when it is none. */
bool DecodeEmulatorParamRequest (uint8_t model, const juce::MidiMessage& request, PARAM_MESSAGE& out);
