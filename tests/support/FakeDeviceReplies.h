/*
 * Builds the MIDI messages a scripted transport hands back to the code under test, and takes apart
 * the requests that code sends. Status, Firmware and Caps lay out a small payload and frame it
 * with BuildSysExMessage, while Param and ParamText fill a PARAM_MESSAGE and frame it through
 * ParamMessageCodec. Decode goes the other way, so a script can choose its reply from a request's
 * function and parameter.
 */
#pragma once

#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"

#include <cstring>

/** Replies as the live device frames them (model 0x10 unless given), for scripted transports. */
namespace FakeDeviceReplies
{
inline juce::MidiMessage Status (uint8_t function, uint8_t status, uint8_t model = 0x10)
{
    const uint8_t payload[] = { function, status };
    juce::MidiMessage m;
    BuildSysExMessage (m, 0x64, payload, 2, model);
    return m;
}

inline juce::MidiMessage Firmware (uint8_t major, uint8_t minor, const char* text = "Vortane III", uint8_t model = 0x10)
{
    uint8_t payload[39] = { major, minor, 1, 2, 3, 4, 5 };
    // strncpy zero-fills what the text leaves of the 32 bytes, so the payload is 39 bytes for any
    // text; 32 characters or more leave no terminating zero.
    std::strncpy (reinterpret_cast<char*> (payload + 7), text, 32);
    juce::MidiMessage m;
    BuildSysExMessage (m, 0x08, payload, (int) sizeof (payload), model);
    return m;
}

inline juce::MidiMessage Caps (uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3, uint16_t w4, uint8_t model = 0x10)
{
    const uint16_t words[] = { w0, w1, w2, w3, w4 };
    uint8_t payload[10];
    for (int i = 0; i < 5; ++i)
    {
        // SysEx data bytes must stay below 0x80, so a word is split into two 7-bit halves, low
        // half first: 300 becomes 44 and 2 (2 * 128 + 44). Bits 14 and 15 are dropped, which
        // limits a word to 16383.
        payload[2 * i] = (uint8_t) (words[i] & 0x7F);
        payload[2 * i + 1] = (uint8_t) ((words[i] >> 7) & 0x7F);
    }
    juce::MidiMessage m;
    BuildSysExMessage (m, 0x47, payload, 10, model);
    return m;
}

inline juce::MidiMessage Param (int action, int effectId, int paramId, int32_t value, int result = 0,
                                const void* data = nullptr, int dataLength = 0)
{
    auto record = std::make_unique<PARAM_MESSAGE>();
    std::memset (record.get(), 0, sizeof (PARAM_MESSAGE));
    record->action = action;
    record->effectId = effectId;
    record->paramId = paramId;
    record->value = value;
    record->result = result;
    record->dataLength = dataLength;
    if (data != nullptr && dataLength > 0)
        std::memcpy (record->data, data, (size_t) dataLength);
    ParamMessageCodec codec;
    juce::MidiMessage m;
    codec.BuildParamMessageFrame (&m, record.get());
    return m;
}

inline juce::MidiMessage ParamText (int action, int effectId, int paramId, float value, const char* text)
{
    char field[32] = {};
    std::strncpy (field, text, 31);
    int32_t bits;
    // The float's bit pattern travels in the integer value field: 1.0f goes out as 0x3F800000, not
    // as 1.
    std::memcpy (&bits, &value, sizeof (bits));
    return Param (action, effectId, paramId, bits, 0, field, 32);
}

/** Function byte and, for parameter messages, action, effect and parameter of a request. */
struct REQUEST
{
    uint8_t function = 0;
    int action = -1, effectId = 0, paramId = 0, value = 0;
};

inline REQUEST Decode (const juce::MidiMessage& request)
{
    REQUEST r;
    // Index 0 holds the SysEx start byte. A message too short to have index 5 gives function 0,
    // and the action then stays -1.
    r.function = request.getRawDataSize() > 5 ? request.getRawData()[5] : 0;
    if (r.function == 0x01)
    {
        auto record = std::make_unique<PARAM_MESSAGE>();
        ParamMessageCodec codec;
        if (codec.ReadParamMessage (&request, record.get()))
        {
            r.action = record->action;
            r.effectId = record->effectId;
            r.paramId = record->paramId;
            r.value = record->value;
        }
    }
    return r;
}
} // namespace FakeDeviceReplies
