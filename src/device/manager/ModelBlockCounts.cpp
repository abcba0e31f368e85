/*
 * Picks the lookup functions of the right device family by model number, so callers can ask for
 * channel and parameter counts without knowing the families.
 */
#include "device/manager/ModelBlockCounts.h"

#include "device/manager/BlockIds.h"
#include "device/manager/Model17.h"
#include "device/manager/Model18.h"
#include "device/manager/Model20.h"
#include "device/manager/Model21.h"
#include "device/manager/ParamIds.h"

int GetChannelCountForModel (uint8_t model, uint16_t blockId)
{
    switch (model)
    {
        // The type index from GetEffectType means something only in the tables of its own family,
        // so both calls on a line must come from the same namespace. Block 206 on model 21 is type
        // 60, for example, whose row holds 1 channel.
        case 16: return ::GetChannelCount (::GetEffectType (blockId));
        case 17: return Model17::GetChannelCount (Model17::GetEffectType (blockId));
        case 18: return Model18::GetChannelCount (Model18::GetEffectType (blockId));
        case 20: return Model20::GetChannelCount (Model20::GetEffectType (blockId));
        case 21: return Model21::GetChannelCount (Model21::GetEffectType (blockId));
        default: return 0;
    }
}

int GetParamCountForModel (uint8_t model, uint16_t blockId)
{
    switch (model)
    {
        // Parameter counts are looked up by block id directly, without the detour through the
        // type.
        case 16: return ::GetParamCount (blockId);
        case 17: return Model17::GetParamCount (blockId);
        case 18: return Model18::GetParamCount (blockId);
        case 20: return Model20::GetParamCount (blockId);
        case 21: return Model21::GetParamCount (blockId);
        default: return 0;
    }
}
