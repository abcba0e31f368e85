#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/*  What the preset translation asks of the third-generation family definitions
    (models 16, 17, 18, 20 and 21), by model byte; any other byte answers 0 or
    false. Kept to one small interface so that grid fitting and parameter
    conversion can be checked against small hand-made families. Implementations
    are read-only: any thread. */
class PresetFamilyInfo
{
public:
    virtual ~PresetFamilyInfo() = default;

    /** Parameter count of the block id in that model's definitions. */
    virtual int GetParamCount (uint8_t model, int blockId) const = 0;
    /** Channel count of the block id's effect type in that model's definitions. */
    virtual int GetChannelCount (uint8_t model, int blockId) const = 0;
    virtual bool IsValidBlockId (uint8_t model, int blockId) const = 0;
    /** Models 20 and 21 answer false. */
    virtual bool IsShunt (uint8_t model, int blockId) const = 0;
    /** Effect type of a block id, always in the live family's numbering. */
    virtual int GetEffectType (int blockId) const = 0;
    /** Foot-controller function lists of models 16, 17 and 18 at a firmware version:
        direction 0 gives the block id at index `value` (0 past the end), direction 1
        the index of block id `value` (-1 when absent). */
    virtual int MapPedlFunctionId (uint8_t model, int major, int minor, bool firstList, int direction, int value) const = 0;
    /** Display name of a block id, as the translation log names it. */
    virtual juce::String GetBlockName (int blockId) const = 0;
};
