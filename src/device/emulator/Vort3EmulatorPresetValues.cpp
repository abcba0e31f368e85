#include "device/emulator/Vort3EmulatorPresetValues.h"

#include "device/family/PedlParamMap.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/ParamMessageCodec.h"

namespace
{
using Replies = juce::Array<juce::MidiMessage>;
using State = VORT3_EMULATOR_STATE;
using Values = VORT3_EMULATOR_PRESET_VALUES;

constexpr int kFirstPresetBlock = 37, kLastPresetBlock = 209;

// The foot controller's layouts are global; its per-preset part is the preset's.
constexpr int kFootControllerBlock = PedlParamMap::kFootController;

bool IsPresetBlock (int blockId)
{
    return blockId >= kFirstPresetBlock && blockId <= kLastPresetBlock && blockId != kFootControllerBlock;
}

template <typename Map, typename KeyBlock>
void EraseBlocks (Map& map, KeyBlock blockOf)
{
    for (auto it = map.begin(); it != map.end();)
        it = IsPresetBlock (blockOf (it->first)) ? map.erase (it) : std::next (it);
}

Values::SNAPSHOT TakeSnapshot (const State& s)
{
    Values::SNAPSHOT snap;
    for (const auto& [key, value] : s.params)
        if (IsPresetBlock (key.first))
            snap.plain[key] = { value.value, value.text };
    for (const auto& [key, value] : s.editing.current)
        if (IsPresetBlock (key.first))
            snap.current[key] = value;
    for (const auto& [key, value] : s.editing.otherChannels)
        if (IsPresetBlock (std::get<0> (key)))
            snap.otherChannels[key] = value;
    for (const auto& [id, block] : s.blocks)
        if (IsPresetBlock (id))
            snap.blocks[id] = { block.channel, block.bypassed };
    return snap;
}

void LoadSnapshot (State& s, const Values::SNAPSHOT& snap)
{
    const auto pairBlock = [] (const std::pair<int, int>& key) { return key.first; };
    EraseBlocks (s.params, pairBlock);
    EraseBlocks (s.editing.current, pairBlock);
    EraseBlocks (s.editing.otherChannels, [] (const std::tuple<int, int, int>& key) { return std::get<0> (key); });
    for (const auto& [key, value] : snap.plain)
        s.params[key] = { value.value, value.text };
    s.editing.current.insert (snap.current.begin(), snap.current.end());
    s.editing.otherChannels.insert (snap.otherChannels.begin(), snap.otherChannels.end());
    for (const auto& [id, block] : snap.blocks)
        if (const auto it = s.blocks.find (id); it != s.blocks.end())
        {
            it->second.channel = block.channel;
            it->second.bypassed = block.bypassed;
        }
}

bool Accepted (const Replies& replies, const State& s, int action, int& preset)
{
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    PARAM_MESSAGE reply {};
    for (const auto& m : replies)
        if (codec.ReadParamMessage (&m, &reply) && reply.action == action)
        {
            preset = reply.value;
            return reply.result == RESULT_OK;
        }
    return false;
}

template <typename Answer>
void Wrap (Vort3Emulator& emulator, int action, Answer answer)
{
    emulator.SetParamHandler (action, [plain = emulator.FindParamHandler (action), answer] (const juce::MidiMessage& r, State& s) {
        return answer (r, s, plain);
    });
}
} // namespace

void StoreVort3EmulatorPresetValues (VORT3_EMULATOR_STATE& state, int preset)
{
    state.presetValues.stored[preset] = TakeSnapshot (state);
}

bool GetVort3EmulatorStoredValue (const VORT3_EMULATOR_STATE& state, int preset, int blockId, int channel, int paramId,
                                  VORT3_EMULATOR_EDITING::STORED& out)
{
    const auto it = state.presetValues.stored.find (preset);
    if (it == state.presetValues.stored.end())
        return false;
    const auto& snap = it->second;
    const auto block = snap.blocks.find (blockId);
    const int played = block != snap.blocks.end() ? block->second.channel : 0;
    if (channel != played)
    {
        const auto other = snap.otherChannels.find ({ blockId, channel, paramId });
        if (other == snap.otherChannels.end())
            return false;
        out = other->second;
        return true;
    }
    // As the edit buffer reads: the value set through the definition while the plain
    // store still holds what went with it, else the plain number.
    const auto plain = snap.plain.find ({ blockId, paramId });
    if (plain == snap.plain.end())
        return false;
    const auto current = snap.current.find ({ blockId, paramId });
    if (current != snap.current.end() && current->second.raw == plain->second.value)
        out = current->second;
    else
        out = { plain->second.value, plain->second.text, plain->second.value, plain->second.value };
    return true;
}

void InstallVort3EmulatorPresetValues (Vort3Emulator& emulator)
{
    Wrap (emulator, ACTION_STORE_PRESET, [] (const juce::MidiMessage& r, State& s, const Vort3Emulator::Handler& plain) {
        auto replies = plain ? plain (r, s) : Replies();
        if (int preset = 0; Accepted (replies, s, ACTION_STORE_PRESET, preset))
            StoreVort3EmulatorPresetValues (s, preset);
        return replies;
    });
    Wrap (emulator, ACTION_CHANGE_PRESET, [] (const juce::MidiMessage& r, State& s, const Vort3Emulator::Handler& plain) {
        auto replies = plain ? plain (r, s) : Replies();
        // A preset never stored holds its factory values: every parameter at its
        // definition's default, which the block-editing store answers for what it lacks.
        if (int preset = 0; Accepted (replies, s, ACTION_CHANGE_PRESET, preset))
        {
            const auto it = s.presetValues.stored.find (preset);
            LoadSnapshot (s, it != s.presetValues.stored.end() ? it->second : Values::SNAPSHOT {});
        }
        return replies;
    });
}
