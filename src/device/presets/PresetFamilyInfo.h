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

    /** Whether the family holds the per-type index table that moves an effect type's
        parameters between two of its layouts. Without one, the parameters of that type
        cannot be carried between layouts that differ. None is held by default. */
    virtual bool HasParamIndexTable (int /*effectType*/) const { return false; }
    /** The index in layout column `toColumn` of the first row whose `fromColumn` holds
        `index`; -1 when no row holds it or the row has no counterpart. */
    virtual int LookUpParamIndex (int /*effectType*/, int /*fromColumn*/, int /*toColumn*/, int /*index*/) const { return -1; }
    /** The larger value table of an effect type (the Modifier's sources), between model
        columns 0-3 (16, 17, 18, 20/21): the value in `toColumn` of the row whose
        `fromColumn` holds `value`; -1 without a match, and always when the table is not held. */
    virtual int LookUpValue (int /*effectType*/, int /*fromColumn*/, int /*toColumn*/, int /*value*/) const { return -1; }
};
