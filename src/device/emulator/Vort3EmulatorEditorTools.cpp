/*
 * Puts the performance slots in front of the parameter handlers already installed, and answers the
 * cab export and the soft reset itself. Slot values live in the plain store s.params; a set or
 * read of any other parameter passes to the earlier handler. The export takes two messages: the
 * name comes first and waits in s.editorTools, then the export joins it with the bank and slot the
 * block's parameters hold. Each wrapper picks up its earlier handler once, at install, so the
 * handlers it wraps must be registered before.
 */
#include "device/emulator/Vort3EmulatorEditorTools.h"

#include "content/CabData.h"
#include "core/Utf8Text.h"
#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorCabAnswers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kGlobalBlock = 1, kPerformBlock = 201, kTimbrexBlock = 170;
constexpr int kTimbrexBankParam = 18, kTimbrexSlotParam = 19;
constexpr int kPresetSlotParams = 350, kFirstGlobalSlotParam = 7148;
constexpr int kSoftResetAction = 135;

// Callers declare the message without a value, so it is cleared here: a field the codec leaves
// alone reads as zero.
bool Decode (const juce::MidiMessage& request, const State& s, PARAM_MESSAGE& m)
{
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    m = {};
    return codec.ReadParamMessage (&request, &m);
}

float AsFloat (int32_t bits)
{
    float f;
    std::memcpy (&f, &bits, sizeof (f));
    return f;
}

int32_t Bits (float value)
{
    int32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

// Both ranges exclude their end: Global 7497 is the last slot parameter, and 7498 goes to the
// earlier handler.
bool IsPerformSlotParam (int effectId, int paramId)
{
    if (effectId == kPerformBlock)
        return paramId >= 0 && paramId < kPresetSlotParams;
    return effectId == kGlobalBlock && paramId >= kFirstGlobalSlotParam && paramId < kFirstGlobalSlotParam + kPresetSlotParams;
}

// Slot fields are whole numbers (kinds, ids, two characters a word): no definition's
// range may clamp them.
Replies AnswerSlotSet (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    PARAM_MESSAGE m;
    if (! Decode (request, s, m) || ! IsPerformSlotParam (m.effectId, m.paramId))
        return previous ? previous (request, s) : Replies();
    // Rounds halves away from zero, so 2.5 is kept as 3; the reply carries the rounded number, not
    // the one sent.
    const float value = (float) std::lround (AsFloat (m.value));
    s.params[{ m.effectId, m.paramId }] = { value, juce::String ((int) value) };
    return { BuildEmulatorParamReply (s.model, m, Bits (value), RESULT_OK) };
}

Replies AnswerSlotRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    PARAM_MESSAGE m;
    if (! Decode (request, s, m) || ! IsPerformSlotParam (m.effectId, m.paramId))
        return previous ? previous (request, s) : Replies();
    const int whole = GetVort3EmulatorPerformValue (s, m.effectId == kGlobalBlock, m.paramId);
    // The extended read answers the integer itself, the other reads a float's bits with text: a
    // stored 5 goes out as 5 here and as 0x40A00000 below.
    if (m.action == ACTION_GET_PARAM_VALUE_EX)
        return { BuildEmulatorParamReply (s.model, m, whole, RESULT_OK) };
    const float value = (float) whole;
    char text[32] = {};
    const auto t = juce::String ((int) value);
    // An int takes at most 11 characters, so the zeroed 32 bytes keep a terminator after the copy.
    std::memcpy (text, t.toRawUTF8(), (size_t) t.getNumBytesAsUTF8());
    return { BuildEmulatorParamReply (s.model, m, Bits (value), RESULT_OK, text, 32) };
}

int WholeValue (const State& s, int effectId, int paramId)
{
    // A value set through its definition is held in its own units here and goes before the plain
    // store, which may hold a different scale.
    if (const auto it = s.editing.current.find ({ effectId, paramId }); it != s.editing.current.end())
        return (int) std::lround (it->second.own);
    // lround has no usable result for NaN or infinity, so such an entry counts as never written
    // and gives 0.
    if (const auto it = s.params.find ({ effectId, paramId }); it != s.params.end() && std::isfinite (it->second.value))
        return (int) std::lround (it->second.value);
    return 0;
}

Replies AnswerExportName (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m;
    if (! Decode (request, s, m))
        return {};
    s.editorTools.timbrexName = TextOfField (m.data, (size_t) juce::jlimit (0, 32, m.dataLength)).trim();
    return { BuildEmulatorParamReply (s.model, m, 0, RESULT_OK) };
}

Replies AnswerExport (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m;
    if (! Decode (request, s, m))
        return {};
    const int result = s.editorTools.timbrexResult;
    if (result == RESULT_OK)
    {
        const int bank = WholeValue (s, kTimbrexBlock, kTimbrexBankParam);
        const int slot = WholeValue (s, kTimbrexBlock, kTimbrexSlotParam);
        juce::MemoryBlock block;
        // Works on a local copy and stores it as a new block; a holder of the old shared pointer
        // still sees the old name.
        if (GetVort3EmulatorCabBlock (s, bank, slot, block) && PackCabName (block, s.editorTools.timbrexName))
            s.cabs.stored[{ bank, slot }] = std::make_shared<const juce::MemoryBlock> (std::move (block));
    }
    return { BuildEmulatorParamReply (s.model, m, 0, result) };
}

Replies AnswerSoftReset (const juce::MidiMessage& request, State& s)
{
    PARAM_MESSAGE m;
    if (! Decode (request, s, m))
        return {};
    // 28.5 is too old, 28.6 and 29.0 are supported; the minor number counts for major 28 alone.
    const bool supported = s.firmwareMajor > 28 || (s.firmwareMajor == 28 && s.firmwareMinor >= 6);
    if (! supported)
        return {}; // older firmware does not know the action and stays silent
    // Changes no state: success depends just on whether the block exists.
    return { BuildEmulatorParamReply (s.model, m, m.value, s.blocks.count (m.effectId) != 0 ? RESULT_OK : RESULT_REFUSED) };
}
} // namespace

int GetVort3EmulatorPerformValue (const VORT3_EMULATOR_STATE& state, bool global, int paramId)
{
    const auto it = state.params.find ({ global ? kGlobalBlock : kPerformBlock, paramId });
    return it != state.params.end() && std::isfinite (it->second.value) ? (int) std::lround (it->second.value) : 0;
}

void InstallVort3EmulatorEditorTools (Vort3Emulator& emulator)
{
    const auto wrap = [&emulator] (int action, auto answer) {
        // The earlier handler is looked up while the capture is built, before SetParamHandler puts
        // the new one in its place.
        emulator.SetParamHandler (action, [answer, previous = emulator.FindParamHandler (action)] (
                                              const juce::MidiMessage& r, State& s) { return answer (r, s, previous); });
    };
    wrap (ACTION_SET_PARAM, AnswerSlotSet);
    wrap (0, AnswerSlotRead);
    wrap (ACTION_GET_PARAM_VALUE, AnswerSlotRead);
    wrap (ACTION_GET_PARAM_VALUE_EX, AnswerSlotRead);
    emulator.SetParamHandler (ACTION_SEND_TEXT_80, AnswerExportName);
    emulator.SetParamHandler (ACTION_81, AnswerExport);
    emulator.SetParamHandler (kSoftResetAction, AnswerSoftReset);
}
