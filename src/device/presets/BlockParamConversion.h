#pragma once

#include <cstdint>

class PresetFamilyInfo;
class PresetGrid;

/*  Moves one channel's parameter values of a block between the third-generation
    models' parameter layouts and firmware parameter spaces, then fixes values
    whose meaning differs. Free functions without state: any thread. */

/** The third-generation models' column in the conversion and space tables: 0 for
    model 16, 1 for 17, 2 for 18, 3 for 20 and 21; -1 for other models. */
int FamilyModelColumn (uint8_t model);

/** Column of a per-type index table that a model uses; -1 for other models. */
int ParamLayoutColumn (uint8_t model, int space, int effectType);

/** Whether the parameters of an effect type can be moved between the two layouts: the
    same layout column, a type whose parameters keep their indexes in every layout, or a
    type whose index table the family holds. When false, no index of the source can be
    vouched for on the target: nothing of the block's values is carried. */
bool IsBlockLayoutCarried (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType,
                           const PresetFamilyInfo& family);
bool IsBlockLayoutCarried (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType);

/** Target index of a source parameter; -1 when it has no counterpart, and for every
    index of a type whose layouts differ without a table the family holds. */
int RemapParamIndex (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType, int sourceIndex,
                     const PresetFamilyInfo& family);
int RemapParamIndex (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int effectType, int sourceIndex);

/** Converts `sourceCount` values into `targetValues`, which holds `targetCount`
    values starting at 0. Writes stay inside both arrays whatever the fix-ups name.
    A block whose layout is not carried gets nothing written.
    `targetGrid` may be null (stored blocks): the grid test is then skipped. */
void ConvertBlockParams (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int blockId,
                         int sourceCount, const uint16_t* sourceValues, uint16_t* targetValues, int targetCount,
                         const PresetGrid* targetGrid, const PresetFamilyInfo& family);

/** The same with the third-generation family definitions. */
void ConvertBlockParams (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int blockId,
                         int sourceCount, const uint16_t* sourceValues, uint16_t* targetValues, int targetCount,
                         const PresetGrid* targetGrid);
