#include "device/emulator/Vort3EmulatorStripAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/BlockIds.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kControllersBlock = 2, kTempoParam = 32;
constexpr int kGlobalBlock = 1, kNumberOffsetParam = 72, kPresetsPerBankParam = 67;
constexpr int kAmp1 = 58, kAmp2 = 59;
constexpr int kAmplifierType = 10;
constexpr float kDefaultTempo = 120.0f;
constexpr float kDefaultPresetsPerBank = 128.0f;

std::unique_ptr<PARAM_MESSAGE> Decode (const juce::MidiMessage& request, const State& s)
{
    auto m = std::make_unique<PARAM_MESSAGE>();
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    if (! codec.ReadParamMessage (&request, m.get()))
        return nullptr;
    return m;
}

int32_t Bits (float value)
{
    int32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

juce::MidiMessage ValueReply (const State& s, const PARAM_MESSAGE& asked, float value, const juce::String& text)
{
    char field[32] = {};
    std::memcpy (field, text.toRawUTF8(), (size_t) juce::jmin (31, (int) text.getNumBytesAsUTF8()));
    return BuildEmulatorParamReply (s.model, asked, Bits (value), RESULT_OK, field, 32);
}

juce::String TempoText (float bpm) { return juce::String ((int) std::lround (bpm)) + " BPM"; }

State::PARAM_VALUE& Tempo (State& s)
{
    auto it = s.params.find ({ kControllersBlock, kTempoParam });
    if (it == s.params.end())
        it = s.params.emplace (std::make_pair (kControllersBlock, kTempoParam),
                               State::PARAM_VALUE { kDefaultTempo, TempoText (kDefaultTempo) }).first;
    return it->second;
}

bool IsAmp (int blockId) { return blockId == kAmp1 || blockId == kAmp2; }

int CurrentChannel (const State& s, int blockId)
{
    const auto it = s.blocks.find (blockId);
    return it != s.blocks.end() ? juce::jlimit (0, 3, it->second.channel) : 0;
}

juce::String AmpName (int model) { return GetVort3EmulatorAmpModelName (model); }

// Reads of the strip's values; everything else goes to the handler installed before.
Replies AnswerRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    auto m = Decode (request, s);
    if (m != nullptr && s.blocks.count (m->effectId) != 0)
    {
        if (m->effectId == kControllersBlock && m->paramId == kTempoParam)
        {
            const auto& tempo = Tempo (s);
            return { ValueReply (s, *m, tempo.value, tempo.text) };
        }
        if (IsAmp (m->effectId) && m->paramId == 0)
        {
            const int model = GetVort3EmulatorAmpModel (s, m->effectId, CurrentChannel (s, m->effectId));
            return { ValueReply (s, *m, (float) model, AmpName (model)) };
        }
    }
    return previous ? previous (request, s) : Replies();
}

Replies AnswerIntegerRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    auto m = Decode (request, s);
    if (m != nullptr && m->effectId == kGlobalBlock && s.blocks.count (kGlobalBlock) != 0
        && (m->paramId == kNumberOffsetParam || m->paramId == kPresetsPerBankParam))
    {
        const auto it = s.params.find ({ m->effectId, m->paramId });
        const float fallback = m->paramId == kPresetsPerBankParam ? kDefaultPresetsPerBank : 0.0f;
        const int value = (int) std::lround (it != s.params.end() ? it->second.value : fallback);
        return { BuildEmulatorParamReply (s.model, *m, value, RESULT_OK) };
    }
    return previous ? previous (request, s) : Replies();
}

Replies AnswerTempoSet (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    auto m = Decode (request, s);
    if (m != nullptr && m->effectId == kControllersBlock && m->paramId == kTempoParam
        && s.blocks.count (kControllersBlock) != 0)
    {
        float bpm;
        std::memcpy (&bpm, &m->value, sizeof (bpm));
        auto& tempo = Tempo (s);
        if (std::isfinite (bpm) && bpm > 0.0f)
            tempo = { (float) std::lround (bpm), TempoText (bpm) };
        return { ValueReply (s, *m, tempo.value, tempo.text) };
    }
    return previous ? previous (request, s) : Replies();
}

// Block data of an amp given channel models: every channel's parameters in turn, the
// model first, in chunks as full as the device sends them. Other blocks keep the short
// form of the block store.
Replies AnswerBlockData (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    const int blockId = request.getRawDataSize() >= 10 ? (int) ReadSeptets (request, 6, 2) : -1;
    if (! IsAmp (blockId) || s.blocks.count (blockId) == 0 || s.strip.ampModels.count (blockId) == 0)
        return previous ? previous (request, s) : Replies();

    const int stride = GetVort3EmulatorParamCount (kAmplifierType);
    std::vector<int32_t> values ((size_t) (4 * stride), 0);
    for (int channel = 0; channel < 4; ++channel)
        values[(size_t) (channel * stride)] = GetVort3EmulatorAmpModel (s, blockId, channel);

    Replies replies;
    juce::MidiMessage m;
    BuildBlockDataHeader (m, s.model, blockId, (int) values.size());
    replies.add (m);
    constexpr size_t kChunk = (size_t) kBlockChunkValues;
    for (size_t first = 0; first < values.size(); first += kChunk)
    {
        const int count = (int) juce::jmin (kChunk, values.size() - first);
        BuildBlockDataChunk (m, s.model, values.data() + first, count, count);
        replies.add (m);
    }
    BuildBlockDataEnd (m, s.model);
    replies.add (m);
    return replies;
}
} // namespace

juce::String GetVort3EmulatorAmpModelName (int index)
{
    // The names the device's catalogue gives the amp model list; past its end a
    // numbered name, so that every model the state holds reads as something. The list
    // is made once: the strip's polls ask for it many times a second.
    static const juce::StringArray listed = [] {
        juce::StringArray names;
        VORT3_EMULATOR_PARAM model;
        if (GetVort3EmulatorParam (kAmplifierType, 0, model))
            for (int i = 0; i <= (int) model.highLimit; ++i)
            {
                juce::String name;
                names.add (GetVort3EmulatorValueName (kAmplifierType, 0, i, name) ? name : juce::String());
            }
        return names;
    }();
    if (index >= 0 && index < listed.size() && listed[index].isNotEmpty())
        return listed[index];
    return index >= 0 ? "Model " + juce::String (index + 1) : juce::String();
}

int GetVort3EmulatorAmpModel (const VORT3_EMULATOR_STATE& state, int blockId, int channel)
{
    const auto it = state.strip.ampModels.find (blockId);
    if (it != state.strip.ampModels.end() && channel >= 0 && channel < 4)
        return it->second[(size_t) channel];
    return channel + (blockId == kAmp2 ? 4 : 0);
}

void InstallVort3EmulatorStripAnswers (Vort3Emulator& emulator)
{
    const auto wrap = [&emulator] (int action, auto answer) {
        emulator.SetParamHandler (action, [answer, previous = emulator.FindParamHandler (action)] (
                                              const juce::MidiMessage& r, State& s) { return answer (r, s, previous); });
    };
    wrap (0, AnswerRead); // the read-back the strip sends after a preset or scene change
    wrap (ACTION_GET_PARAM_VALUE, AnswerRead);
    wrap (ACTION_GET_PARAM_VALUE_EX, AnswerIntegerRead);
    wrap (ACTION_SET_PARAM, AnswerTempoSet);
    emulator.SetHandler (FUNC_REQUEST_BLOCK_DATA, [previous = emulator.FindHandler (FUNC_REQUEST_BLOCK_DATA)] (
                                                      const juce::MidiMessage& r, State& s) {
        return AnswerBlockData (r, s, previous);
    });
}
