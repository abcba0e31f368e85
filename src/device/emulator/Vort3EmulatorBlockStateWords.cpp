#include "device/emulator/Vort3EmulatorBlockStateWords.h"

#include "device/family/BlockIds.h"

#include <cstring>

namespace
{
// Global blocks hold effects only: not the Global, Controllers, modifier, input and
// output blocks (ids below 46), nor shunts.
bool CanLinkGlobally (int blockId) { return blockId >= 46 && ! IsShunt ((uint16_t) blockId); }

void CopyText (const juce::String& text, uint32_t* words, size_t bytes)
{
    char field[32] = {};
    const auto utf8 = text.toRawUTF8();
    std::memcpy (field, utf8, juce::jmin (bytes, std::strlen (utf8)));
    std::memcpy (words, field, bytes);
}

juce::String ShortNameOf (int blockId)
{
    if (IsShunt ((uint16_t) blockId))
        return "SHUNT";
    juce::String type;
    if (! GetBlockTypeName ((uint16_t) blockId, type))
        return {};
    return type.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789").toUpperCase().substring (0, 6);
}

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
    if (! CanLinkGlobally (blockId))
        return -1;
    if (device == nullptr)
        return 0;
    const auto it = device->blockData.globalLinks.find (blockId);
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
    state.words[18] = (uint32_t) Vort3EmulatorGlobalBlockNumber (device, blockId);
}
