#include "device/presets/Era3PresetFamilyInfo.h"

#include "device/family/BlockIds.h"
#include "device/family/Model17.h"
#include "device/family/Model18.h"
#include "device/family/Model20.h"
#include "device/family/Model21.h"
#include "device/family/ParamIds.h"
#include "device/family/PedlParamIds.h"

namespace
{
bool InRange (int id) { return id >= 0 && id <= 0xFFFF; }
} // namespace

const Era3PresetFamilyInfo& Era3PresetFamilyInfo::Get()
{
    static const Era3PresetFamilyInfo info;
    return info;
}

int Era3PresetFamilyInfo::GetParamCount (uint8_t model, int blockId) const
{
    if (! InRange (blockId))
        return 0;
    const auto id = (uint16_t) blockId;
    switch (model)
    {
        case 16: return ::GetParamCount (id);
        case 17: return Model17::GetParamCount (id);
        case 18: return Model18::GetParamCount (id);
        case 20: return Model20::GetParamCount (id);
        case 21: return Model21::GetParamCount (id);
        default: return 0;
    }
}

int Era3PresetFamilyInfo::GetChannelCount (uint8_t model, int blockId) const
{
    if (! InRange (blockId))
        return 0;
    const auto id = (uint16_t) blockId;
    switch (model)
    {
        case 16: return ::GetChannelCount (::GetEffectType (id));
        case 17: return Model17::GetChannelCount (Model17::GetEffectType (id));
        case 18: return Model18::GetChannelCount (Model18::GetEffectType (id));
        case 20: return Model20::GetChannelCount (Model20::GetEffectType (id));
        case 21: return Model21::GetChannelCount (Model21::GetEffectType (id));
        default: return 0;
    }
}

bool Era3PresetFamilyInfo::IsValidBlockId (uint8_t model, int blockId) const
{
    if (! InRange (blockId))
        return false;
    const auto id = (uint16_t) blockId;
    switch (model)
    {
        case 16: return ::IsValidBlockId (id);
        case 17: return Model17::IsValidBlockId (id);
        case 18: return Model18::IsValidBlockId (id, nullptr);
        case 20: return Model20::IsValidBlockId (id);
        case 21: return Model21::IsValidBlockId (id);
        default: return false;
    }
}

bool Era3PresetFamilyInfo::IsShunt (uint8_t model, int blockId) const
{
    if (! InRange (blockId))
        return false;
    const auto id = (uint16_t) blockId;
    switch (model)
    {
        case 16: return ::IsShunt (id);
        case 17: return Model17::IsShunt (id);
        case 18: return Model18::IsShunt (id);
        default: return false;
    }
}

int Era3PresetFamilyInfo::GetEffectType (int blockId) const
{
    return InRange (blockId) ? ::GetEffectType ((uint16_t) blockId) : -1;
}

int Era3PresetFamilyInfo::MapPedlFunctionId (uint8_t model, int major, int minor, bool firstList, int direction, int value) const
{
    DEVICE_INFO info;
    info.major = (uint32_t) major;
    info.minor = (uint32_t) minor;
    info.model = model;
    switch (model)
    {
        case 16: return ::MapPedlFunctionId (info, firstList, direction, value);
        case 17: return Model17::MapPedlFunctionId (info, firstList, direction, value);
        case 18: return Model18::MapPedlFunctionId (info, firstList, direction, value);
        default: return direction == 1 ? -1 : 0;
    }
}

juce::String Era3PresetFamilyInfo::GetBlockName (int blockId) const
{
    juce::String name;
    if (InRange (blockId))
        ::GetBlockName ((uint16_t) blockId, name);
    return name;
}

int GetParamCountForModel (uint8_t model, int blockId)
{
    return Era3PresetFamilyInfo::Get().GetParamCount (model, blockId);
}

int GetChannelCountForModel (uint8_t model, int blockId)
{
    return Era3PresetFamilyInfo::Get().GetChannelCount (model, blockId);
}
