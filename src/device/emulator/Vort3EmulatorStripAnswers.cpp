/*
 * Answers the tempo and two preset-numbering parameters, and supplies amp model names and numbers.
 * Every answer function decodes the request, takes it only if block, parameter and the block's
 * presence in the state all fit, and otherwise passes it to the handler it replaced. Tempo reads
 * and writes share one entry in the state's parameters, made with its default on first use.
 */
#include "device/emulator/Vort3EmulatorStripAnswers.h"

#include "device/emulator/EmulatorParamReply.h"
#include "device/emulator/Vort3EmulatorBlockEditing.h"
#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;

constexpr int kControllersBlock = 2, kTempoParam = 32;
constexpr int kGlobalBlock = 1, kNumberOffsetParam = 72, kPresetsPerBankParam = 67;
constexpr int kAmplifierType = 10;
constexpr float kDefaultTempo = 120.0f;
constexpr float kDefaultPresetsPerBank = 128.0f;

// Null means the request can't be read as a parameter message; the callers treat that like a
// parameter that isn't theirs. The codec takes its model from the state at each call.
std::unique_ptr<PARAM_MESSAGE> Decode (const juce::MidiMessage& request, const State& s)
{
    auto m = std::make_unique<PARAM_MESSAGE>();
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    if (! codec.ReadParamMessage (&request, m.get()))
        return nullptr;
    return m;
}

// Copies the bit pattern, not the number: 120.0f becomes 0x42F00000, where a cast would give 120.
int32_t Bits (float value)
{
    int32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

juce::MidiMessage ValueReply (const State& s, const PARAM_MESSAGE& asked, float value, const juce::String& text)
{
    char field[32];
    EmulatorTextField (text, field);
    return BuildEmulatorParamReply (s.model, asked, Bits (value), RESULT_OK, field, 32);
}

juce::String TempoText (float bpm) { return juce::String ((int) std::lround (bpm)) + " BPM"; }

// Even a read puts the default entry into the state when there is none. Block 2 lies outside the
// preset blocks, so loading a preset leaves this tempo in place.
State::PARAM_VALUE& Tempo (State& s)
{
    auto it = s.params.find ({ kControllersBlock, kTempoParam });
    if (it == s.params.end())
        it = s.params.emplace (std::make_pair (kControllersBlock, kTempoParam),
                               State::PARAM_VALUE { kDefaultTempo, TempoText (kDefaultTempo) }).first;
    return it->second;
}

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
    }
    return previous ? previous (request, s) : Replies();
}

Replies AnswerIntegerRead (const juce::MidiMessage& request, State& s, const Vort3Emulator::Handler& previous)
{
    auto m = Decode (request, s);
    if (m != nullptr && m->effectId == kGlobalBlock && s.blocks.count (kGlobalBlock) != 0
        && (m->paramId == kNumberOffsetParam || m->paramId == kPresetsPerBankParam))
    {
        // Unlike the tempo, a missing value is answered with its default without being stored: 128
        // presets per bank, or an offset of 0. The reply holds a plain integer and no text.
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
        // NaN, infinity, zero and negative values leave the tempo as it was, and the reply then
        // reports the one still in force. A sent 120.4 is stored as 120 with the text "120 BPM";
        // number and text are rounded alike.
        if (std::isfinite (bpm) && bpm > 0.0f)
            tempo = { (float) std::lround (bpm), TempoText (bpm) };
        return { ValueReply (s, *m, tempo.value, tempo.text) };
    }
    return previous ? previous (request, s) : Replies();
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
        // If the catalogue has no such parameter, the list stays empty and every model gets a
        // numbered name.
        if (GetVort3EmulatorParam (kAmplifierType, 0, model))
            for (int i = 0; i <= (int) model.highLimit; ++i)
            {
                juce::String name;
                // An unnamed value still takes its place as an empty string, which keeps list
                // positions equal to model numbers; the lookup then falls back to a numbered name.
                // The upper limit itself is a valid model, hence the inclusive loop.
                names.add (GetVort3EmulatorValueName (kAmplifierType, 0, i, name) ? name : juce::String());
            }
        return names;
    }();
    if (index >= 0 && index < listed.size() && listed[index].isNotEmpty())
        return listed[index];
    // Numbered from one, so index 0 reads "Model 1". A negative index, such as the -1 from
    // GetVort3EmulatorAmpModel, gives an empty string.
    return index >= 0 ? "Model " + juce::String (index + 1) : juce::String();
}

int GetVort3EmulatorAmpModel (const VORT3_EMULATOR_STATE& state, int blockId, int channel)
{
    // The block-editing store holds the model as the amp's parameter 0, as every other read sees it.
    VORT3_EMULATOR_EDITING::STORED model;
    // No value for that block and channel gives -1, which can't be mistaken for model 0.
    if (! GetVort3EmulatorChannelValue (state, blockId, channel, 0, model))
        return -1;
    return (int) std::lround (model.own);
}

void InstallVort3EmulatorStripAnswers (Vort3Emulator& emulator)
{
    // The stored handler captures the answer function and the previous handler by value, because
    // it outlives this call; the reference to the emulator stays in `wrap` alone.
    const auto wrap = [&emulator] (int action, auto answer) {
        emulator.SetParamHandler (action, [answer, previous = emulator.FindParamHandler (action)] (
                                              const juce::MidiMessage& r, State& s) { return answer (r, s, previous); });
    };
    wrap (0, AnswerRead); // the read-back the strip sends after a preset or scene change
    wrap (ACTION_GET_PARAM_VALUE, AnswerRead);
    wrap (ACTION_GET_PARAM_VALUE_EX, AnswerIntegerRead);
    wrap (ACTION_SET_PARAM, AnswerTempoSet);
}
