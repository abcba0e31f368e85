/*
 * Converts device messages between a byte vector, MidiMessage and MemoryBlock, and frames payloads
 * through BuildSysExMessage, so that fixtures can be put together and compared as plain bytes.
 */
#pragma once

#include "device/link/SysExUtils.h"

#include <cstdint>
#include <vector>

// Small builders for byte fixtures of device messages.
using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes (const juce::MidiMessage& m)
{
    return Bytes (m.getRawData(), m.getRawData() + m.getRawDataSize());
}

inline Bytes ToBytes (const juce::MemoryBlock& b)
{
    const auto* p = static_cast<const uint8_t*> (b.getData());
    return Bytes (p, p + b.getSize());
}

inline juce::MidiMessage ToMessage (const Bytes& b) { return MakeSysExMessage (b.data(), b.size()); }
inline juce::MemoryBlock ToBlock (const Bytes& b) { return juce::MemoryBlock (b.data(), b.size()); }

/** A framed device message with a correct checksum. */
inline Bytes Frame (uint8_t model, uint8_t function, const Bytes& payload = {})
{
    juce::MidiMessage m;
    // An empty payload passes length 0, and its data pointer may then be null.
    BuildSysExMessage (m, function, payload.data(), (int) payload.size(), model);
    return ToBytes (m);
}

inline juce::MidiMessage FrameMessage (uint8_t model, uint8_t function, const Bytes& payload = {})
{
    // Takes the bytes of Frame back through ToMessage, so both builders share one framing path.
    return ToMessage (Frame (model, function, payload));
}

inline Bytes Concat (std::initializer_list<Bytes> parts)
{
    // Parts are joined in the order given with nothing between them: {1, 2}, {} and {3} give 1, 2,
    // 3.
    Bytes out;
    for (const auto& p : parts)
        out.insert (out.end(), p.begin(), p.end());
    return out;
}
