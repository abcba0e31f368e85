/*
 * Answers label reads, slot writes and block images for the 350 performance slots, in front of the
 * handlers installed earlier. Reads and image requests are answered here when they match and
 * otherwise go to the earlier handler. Writes and image ends go to the earlier handler first,
 * since the code here builds on what it has stored. The slot values live in the emulator's state,
 * so an image taken in here shows up in later reads, and changes raise a counter per block.
 */
#include "device/emulator/Vort3EmulatorPerformAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorEditorTools.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <cstring>
#include <vector>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kGlobalBlock = 1, kPerformBlock = 201;
// Slot 0 is Global parameter 7148, so the first label starts at 7148 + 30 = 7178. The labels fill
// slots 30 to 349, which makes 320 / 16 = 20 of them.
constexpr int kSlotValues = 350, kFirstLabelParam = 30, kLabelLength = 16, kGlobalOffset = 7148;

/** The slot parameter (0-349) a message is about, or -1. */
int SlotParamOf (int effectId, int paramId)
{
    // Global 7194 becomes slot 46, while block 201 already counts from 0.
    const int p = effectId == kGlobalBlock ? paramId - kGlobalOffset : paramId;
    if ((effectId != kPerformBlock && effectId != kGlobalBlock) || p < 0 || p >= kSlotValues)
        return -1;
    return p;
}

// `firstParam` is in the numbering of the addressed block, not a slot number. Reading stops at the
// first code outside 1-127, so 72, 105, 0 gives "Hi" and a leading 0 gives an empty label.
juce::String LabelAt (const State& s, bool global, int firstParam)
{
    juce::String label;
    for (int i = 0; i < kLabelLength; ++i)
    {
        const int code = GetVort3EmulatorPerformValue (s, global, firstParam + i);
        if (code <= 0 || code > 127)
            break;
        label += juce::String::charToString ((juce::juce_wchar) code);
    }
    return label;
}

Replies AnswerLabelRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    PARAM_MESSAGE m {};
    if (! codec.ReadParamMessage (&request, &m))
        return previous ? previous (request, s) : Replies();
    // Only a label's first character matches: slot 46 passes, as (46 - 30) % 16 is 0, and slot 47
    // goes on to the earlier handler. The -1 of an unrelated message already fails the first test.
    const int p = SlotParamOf (m.effectId, m.paramId);
    if (p < kFirstLabelParam || (p - kFirstLabelParam) % kLabelLength != 0)
        return previous ? previous (request, s) : Replies();

    const bool global = m.effectId == kGlobalBlock;
    const auto label = LabelAt (s, global, m.paramId);
    // Besides the text, the reply carries the first character's value as the bit pattern of a
    // float. Copying the bytes keeps that pattern, where a cast would turn the number back into an
    // integer.
    const float first = (float) GetVort3EmulatorPerformValue (s, global, m.paramId);
    int32_t bits;
    std::memcpy (&bits, &first, sizeof (bits));
    char text[32];
    EmulatorTextField (label, text);
    return { BuildEmulatorParamReply (s.model, m, bits, RESULT_OK, text, 32) };
}

Replies AnswerSlotImage (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    // The block id is two septets from byte 6 on; a request of under ten bytes gives -1 and so
    // goes to the earlier handler.
    const int blockId = request.getRawDataSize() >= 10 ? (int) ReadSeptets (request, 6, 2) : -1;
    if (blockId != kPerformBlock)
        return previous ? previous (request, s) : Replies();
    std::vector<int32_t> values ((size_t) kSlotValues);
    for (int p = 0; p < kSlotValues; ++p)
        values[(size_t) p] = GetVort3EmulatorPerformValue (s, false, p);
    Replies replies;
    juce::MidiMessage m;
    BuildBlockDataHeader (m, s.model, blockId, kSlotValues);
    replies.add (m);
    for (int first = 0; first < kSlotValues; first += kBlockChunkValues)
    {
        // The last chunk takes what is left, so the chunks add up to the 350 values the header
        // announced.
        const int n = juce::jmin (kBlockChunkValues, kSlotValues - first);
        BuildBlockDataChunk (m, s.model, values.data() + first, n, n);
        replies.add (m);
    }
    BuildBlockDataEnd (m, s.model);
    replies.add (m);
    return replies;
}

// A slot write is a change of its block, as the device reports it in the block's state.
Replies AnswerSlotWrite (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    // The earlier handler runs first, so the write is dealt with before its block counts as
    // changed. The counter is that of the addressed block: a write to Global 7148 counts for block
    // 1, not for 201.
    auto replies = previous ? previous (request, s) : Replies();
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    PARAM_MESSAGE m {};
    if (codec.ReadParamMessage (&request, &m) && SlotParamOf (m.effectId, m.paramId) >= 0)
        ++s.editing.blockCounters[m.effectId];
    return replies;
}

// The image store keeps what was written; for block 201 its values are the slots, so
// they move into the parameters the slot reads answer from.
Replies AnswerImageEnd (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    // Runs first, so that an image it stores can be found below.
    auto replies = previous ? previous (request, s) : Replies();
    const auto it = s.blockData.images.find (kPerformBlock);
    if (it == s.blockData.images.end())
        return replies;
    // Copied before the erase, which ends the life of the stored values. The image goes even when
    // its size is wrong: left in place, it would be found again at the next image end, whatever
    // block that was for, and overwrite slots written since.
    const auto values = it->second;
    s.blockData.images.erase (it);
    if ((int) values.size() != kSlotValues)
        return replies;
    for (int p = 0; p < kSlotValues; ++p)
    {
        const auto v = (float) values[(size_t) p];
        s.params[{ kPerformBlock, p }] = { v, juce::String (values[(size_t) p]) };
    }
    // A whole image counts as one change, not as one per slot.
    ++s.editing.blockCounters[kPerformBlock];
    return replies;
}
} // namespace

// Each lambda keeps the handler found at the time of this call, so the handlers to be wrapped must
// be installed before it. Where there was none, an unmatched request gets no replies.
void InstallVort3EmulatorPerformAnswers (Vort3Emulator& emulator)
{
    emulator.SetParamHandler (ACTION_GET_PARAM_VALUE,
                              [previous = emulator.FindParamHandler (ACTION_GET_PARAM_VALUE)] (
                                  const juce::MidiMessage& r, State& s) { return AnswerLabelRead (r, s, previous); });
    emulator.SetParamHandler (ACTION_SET_PARAM, [previous = emulator.FindParamHandler (ACTION_SET_PARAM)] (
                                                    const juce::MidiMessage& r, State& s) {
        return AnswerSlotWrite (r, s, previous);
    });
    emulator.SetHandler (FUNC_REQUEST_BLOCK_DATA, [previous = emulator.FindHandler (FUNC_REQUEST_BLOCK_DATA)] (
                                                      const juce::MidiMessage& r, State& s) {
        return AnswerSlotImage (r, s, previous);
    });
    emulator.SetHandler (FUNC_BLOCK_DATA_END, [previous = emulator.FindHandler (FUNC_BLOCK_DATA_END)] (
                                                  const juce::MidiMessage& r, State& s) {
        return AnswerImageEnd (r, s, previous);
    });
}
