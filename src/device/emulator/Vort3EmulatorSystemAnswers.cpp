/*
 * Serves the emulated system memory as a dump and records the transfer mode a client sets.
 * Installation fills the memory with a fixed pattern and registers two handlers. One turns a dump
 * request into a word count, data chunks and a checksum read from the shared state; the other
 * picks one parameter write out of the set-parameter traffic and passes the rest to the handler
 * registered before it.
 */
#include "device/emulator/Vort3EmulatorSystemAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"

#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kGlobalBlock = 1, kTransferModeParam = 114;
// A 16-bit word travels as three septets.
constexpr int kWordSeptets = 3;

juce::MidiMessage Frame (uint8_t model, uint8_t function, const juce::MemoryBlock& payload)
{
    juce::MidiMessage m;
    BuildSysExMessage (m, function, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(), model);
    return m;
}

Replies AnswerCountedDump (const juce::MidiMessage&, State& s)
{
    const auto& words = s.system.words;
    Replies replies;
    juce::MemoryBlock count;
    WriteSeptets (count, 0, (uint32_t) words.size(), 3);
    replies.add (Frame (s.model, FUNC_TRANSFER_COUNT, count));

    uint16_t check = 0;
    // 1500 words go out as two data messages, of 1024 and 476 words; an empty memory sends the
    // count and a zero checksum with no data between.
    for (size_t first = 0; first < words.size(); first += kVort3EmulatorSystemChunkWords)
    {
        juce::MemoryBlock chunk;
        const size_t end = juce::jmin (words.size(), first + (size_t) kVort3EmulatorSystemChunkWords);
        for (size_t i = first; i < end; ++i)
        {
            WriteSeptets (chunk, (int) (i - first) * kWordSeptets, words[i], kWordSeptets);
            check ^= words[i];
        }
        replies.add (Frame (s.model, FUNC_COUNTED_DATA, chunk));
    }
    juce::MemoryBlock end;
    WriteSeptets (end, 0, check, kWordSeptets);
    replies.add (Frame (s.model, FUNC_COUNTED_END, end));
    return replies;
}

Replies AnswerTransferMode (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    PARAM_MESSAGE m {};
    // Requests for other blocks or parameters must reach the earlier handler, or its set-parameter
    // answers would stop.
    if (! codec.ReadParamMessage (&request, &m) || m.effectId != kGlobalBlock || m.paramId != kTransferModeParam)
        return previous ? previous (request, s) : Replies();
    float value = 0.0f;
    // The value arrives as raw bits, so they are copied into a float, not converted; the reply
    // echoes the same bits.
    std::memcpy (&value, &m.value, sizeof (value));
    s.system.transferMode = value;
    ++s.system.transferModeSets;
    return { BuildEmulatorParamReply (s.model, m, m.value, RESULT_OK) };
}
} // namespace

void InstallVort3EmulatorSystemAnswers (Vort3Emulator& emulator)
{
    emulator.WithState ([] (State& s) {
        s.system.words.resize (kVort3EmulatorSystemWords);
        // Each word depends on its index alone, so every installation yields the same memory; word
        // 1 is 0x9E37.
        for (size_t i = 0; i < s.system.words.size(); ++i)
            s.system.words[i] = (uint16_t) (i * 2654435761u >> 16);
    });
    emulator.SetHandler (FUNC_COUNTED_DUMP, AnswerCountedDump);
    // The earlier handler is looked up while the argument is built, before this call replaces it.
    emulator.SetParamHandler (ACTION_SET_PARAM, [previous = emulator.FindParamHandler (ACTION_SET_PARAM)] (
                                                    const juce::MidiMessage& r, State& s) { return AnswerTransferMode (r, s, previous); });
}
