#pragma once

#include "device/presets/PresetFamilyInfo.h"

/** The family definitions of models 16, 17, 18, 20 and 21 as the preset translation
    asks for them. Stateless; one shared instance; any thread. */
class Era3PresetFamilyInfo final : public PresetFamilyInfo
{
public:
    static const Era3PresetFamilyInfo& Get();

    int GetParamCount (uint8_t model, int blockId) const override;
    int GetChannelCount (uint8_t model, int blockId) const override;
    bool IsValidBlockId (uint8_t model, int blockId) const override;
    bool IsShunt (uint8_t model, int blockId) const override;
    int GetEffectType (int blockId) const override;
    int MapPedlFunctionId (uint8_t model, int major, int minor, bool firstList, int direction, int value) const override;
    juce::String GetBlockName (int blockId) const override;
};

/** Parameter count of a block id in a model's definitions; 0 for other model bytes. */
int GetParamCountForModel (uint8_t model, int blockId);
/** Channel count of the block id's effect type in a model's definitions; 0 for other bytes. */
int GetChannelCountForModel (uint8_t model, int blockId);
