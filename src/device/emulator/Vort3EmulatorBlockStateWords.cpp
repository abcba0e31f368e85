/*
 * Fills the words of a block-state record that describe a block on the grid, drawing on the
 * emulator's own block entry, the family's id and name lookups and the device's global links. The
 * helpers derive the short name, instance and link number from the block id, and the filler puts
 * each at its fixed word. The device's state is only read.
 */
#include "device/emulator/Vort3EmulatorBlockStateWords.h"

#include "device/family/BlockIds.h"

#include <cstring>
#include <utility>

namespace
{
// Global blocks hold effects only: not the Global, Controllers, modifier, input and
// output blocks (ids below 46), nor shunts.
bool CanLinkGlobally (int blockId) { return blockId >= 46 && ! IsShunt ((uint16_t) blockId); }

// Goes through a zeroed 32-byte field, so bytes may be at most 32 and a shorter text is padded
// with zeros: "AMP" in 8 bytes is followed by five. A text that fills the field ends without a
// terminating zero.
void CopyText (const juce::String& text, uint32_t* words, size_t bytes)
{
    char field[32] = {};
    const auto utf8 = text.toRawUTF8();
    std::memcpy (field, utf8, juce::jmin (bytes, std::strlen (utf8)));
    std::memcpy (words, field, bytes);
}

// A block's short name fills 8 bytes and the tile adds " 1" to 8: the words a
// guitarist reads on a unit's screen, never a longer name cut short.
const std::pair<const char*, const char*> kShortNames[] = {
    { "Compressor", "COMP" },        { "Graphic EQ", "GEQ" },          { "Parametric EQ", "PEQ" },
    { "Amplifier", "AMP" },          { "Cabinet", "CAB" },             { "Multi Delay", "MDLY" },
    { "Plex Delay", "PLEX" },        { "Flanger", "FLANGE" },          { "Rotary", "ROTARY" },
    { "Wahwah", "WAH" },             { "Formant", "FORMNT" },          { "Tremolo / Panner", "TREM" },
    { "Pitch Shifter", "PITCH" },    { "Enhancer", "ENHANC" },         { "Feedback Send", "FB SND" },
    { "Feedback Return", "FB RTN" }, { "Vocoder", "VOCODR" },          { "Megatap Delay", "MEGTAP" },
    { "Crossover", "XOVER" },        { "Gate / Expander", "GATE" },    { "Ring Modulator", "RINGMD" },
    { "Multiband Compressor", "MBCOMP" }, { "Ten-Tap Delay", "10TAP" }, { "Resonator", "RESON" },
    { "Volume / Pan", "VOL" },       { "Input USB", "IN USB" },        { "Realtime Analyzer", "RTA" },
    { "Scene MIDI", "SCMIDI" },     { "Multiplexer", "MUX" },         { "IR Player", "IR" },
    { "Foot Controller", "FOOT" },   { "Preset Pedl", "PEDL" },        { "Performance", "PERF" },        { "Timbrex", "TIMBRX" },
    { "Dynamic Distortion", "DYNDST" }, { "NAM Player", "NAM" },       { "Controllers", "CTRL" },
    { "IR Capture", "IR CAP" },      { "Modifier", "MOD" },
};

juce::String ShortNameOf (int blockId)
{
    if (IsShunt ((uint16_t) blockId))
        return "SHUNT";
    juce::String type;
    // A block without a type name yields an empty text, which CopyText turns into eight zero
    // bytes.
    if (! GetBlockTypeName ((uint16_t) blockId, type))
        return {};
    for (const auto& [name, shortName] : kShortNames)
        if (type == name)
            return shortName;
    // The rest fit as they are ("Drive", "Input 1", "Output 4").
    return type.toUpperCase().substring (0, 8);
}

// Zero-based position among the blocks of one type. Shunt ids count from 1024, so 1027 is instance
// 3; other ids count from the first id of their type, and 0 covers a type without one.
int InstanceOf (int blockId, int effectType)
{
    if (IsShunt ((uint16_t) blockId))
        return blockId - 1024;
    const int first = GetEffectIdOfType (effectType);
    return first >= 0 && blockId >= first ? blockId - first : 0;
}
} // namespace

int Vort3EmulatorGlobalBlockNumber (const VORT3_EMULATOR_STATE* device, int blockId)
{
    // Tested before the device, so an unlinkable block answers -1 even when no device is given.
    if (! CanLinkGlobally (blockId))
        return -1;
    if (device == nullptr)
        return 0;
    const auto it = device->blockData.globalLinks.find (blockId);
    // Links are stored from zero and reported from one, which frees 0 to mean not linked: a stored
    // 2 reads as 3.
    return it != device->blockData.globalLinks.end() ? it->second + 1 : 0;
}

void FillVort3EmulatorBlockStateWords (BLOCK_STATE& state, int blockId, const VORT3_EMULATOR_STATE::BLOCK& block,
                                       const VORT3_EMULATOR_STATE* device)
{
    state.words[1] = (uint32_t) block.effectType;
    state.words[2] = (uint32_t) InstanceOf (blockId, block.effectType);
    state.words[4] = (uint32_t) block.channel;
    state.words[5] = block.bypassed ? 1u : 0u;
    state.words[6] = (uint32_t) GetChannelCount (block.effectType);
    juce::String name;
    GetBlockName ((uint16_t) blockId, name);
    CopyText (name, &state.words[8], 32);
    CopyText (ShortNameOf (blockId), &state.words[16], 8);
    // The cast keeps the bit pattern, so -1 goes out as 0xFFFFFFFF.
    state.words[18] = (uint32_t) Vort3EmulatorGlobalBlockNumber (device, blockId);
}
