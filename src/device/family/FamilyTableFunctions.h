#pragma once

#include "device/family/BlockIds.h"
#include "device/family/CabSlots.h"
#include "device/family/DeviceFamilyTables.h"
#include "device/family/ParamIds.h"

/** The lookups every other family offers as the live family does, over its own tables:
    a family's definitions derive from it, naming themselves as Family, whose Tables()
    gives the tables. Static functions without state; any thread. */
template <typename Family>
struct FamilyTableFunctions
{
    static bool IsShunt (uint16_t blockId) { return Family::Tables().IsShunt (blockId); }
    static bool IsValidBlockId (uint16_t blockId) { return Family::Tables().IsValidBlockId (blockId); }
    /** 6 for ids from 1024 up (from 212 up in Model20 and Model21), 0 for unassigned ids. */
    static int GetEffectType (uint16_t blockId) { return Family::Tables().GetEffectType (blockId); }
    static int GetEffectIdOfType (int type) { return Family::Tables().FirstIdOfType (type); }
    static void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids) { Family::Tables().GetEffectIdsOfType (type, ids); }
    static bool IsSameEffectType (uint16_t a, uint16_t b) { return Family::Tables().IsSameEffectType (a, b); }
    static bool GetBlockName (uint16_t blockId, juce::String& text, bool dropInstance = false)
    {
        return Family::Tables().GetBlockName (blockId, text, dropInstance, true);
    }
    static bool GetEffectTypeName (int type, juce::String& text) { return Family::Tables().GetEffectTypeName (type, text); }
    static bool GetBlockTypeName (uint16_t blockId, juce::String& text) { return Family::Tables().GetBlockTypeName (blockId, text); }
    static int GetMaxInstances (int type) { return Family::Tables().GetMaxInstances (type); }
    static int GetChannelCount (int type) { return Family::Tables().GetChannelCount (type); }

    static int GetParamCount (uint16_t blockId) { return Family::Tables().GetParamCount (blockId); }
    static int GetTypeParamId (uint16_t blockId) { return Column (blockId, &EFFECT_TYPE_ROW::typeParamId); }
    static int GetSharedParamId (uint16_t blockId) { return Column (blockId, &EFFECT_TYPE_ROW::sharedParamId); }
    static int GetBypassParamId (uint16_t blockId) { return Column (blockId, &EFFECT_TYPE_ROW::bypassParamId); }
    static int GetMixParamId (uint16_t blockId) { return Column (blockId, &EFFECT_TYPE_ROW::mixParamId); }
    static int GetMixLinkParamId (uint16_t blockId) { return Column (blockId, &EFFECT_TYPE_ROW::mixLinkParamId); }
    static bool IsSharedParam (uint16_t blockId, uint16_t paramId) { return Matches (GetSharedParamId (blockId), paramId); }
    static bool IsBypassParam (uint16_t blockId, uint16_t paramId) { return Matches (GetBypassParamId (blockId), paramId); }
    static bool IsMixParam (uint16_t blockId, uint16_t paramId) { return Matches (GetMixParamId (blockId), paramId); }
    static bool IsMixLinkParam (uint16_t blockId, uint16_t paramId) { return Matches (GetMixLinkParamId (blockId), paramId); }

    // The other families' own list contents are not known; they use the live family's lists.
    /** The id's type comes back in type when listed. */
    static bool IsModifierListParam (uint16_t blockId, uint16_t paramId, int* type = nullptr)
    {
        return Family::Tables().IsListed (kLiveModifierList, blockId, paramId, type);
    }
    static bool GetExtraListParams (uint16_t blockId, juce::Array<uint16_t>& paramIds)
    {
        return Family::Tables().GetListedParams (kLiveExtraList, blockId, paramIds);
    }
    /** Unit code of the first suffix the text holds, letter case regarded. */
    static int GetUnitFromText (const juce::String& text) { return Family::Tables().GetUnitFromText (text, false); }
    static juce::String GetUnitSuffixFromText (const juce::String& text) { return Family::Tables().GetUnitSuffixFromText (text); }

private:
    static int Column (uint16_t blockId, int32_t EFFECT_TYPE_ROW::*column) { return Family::Tables().GetColumn (blockId, column); }
    static bool Matches (int column, uint16_t paramId) { return DeviceFamilyTables::ColumnMatches (column, paramId); }
};

/** The operations in which the other families do not differ from the live family. A
    family's definitions derive from it and declare their own where they do differ. */
struct LiveFamilyDefaults
{
    static int GridCellIndex (unsigned row, unsigned column) { return ::GridCellIndex (row, column); }
    static bool GridCellPosition (int cell, int& row, int& column) { return ::GridCellPosition (cell, row, column); }
    static void BuildPresetLabelList (int count, int firstNumber, const juce::String& prefix, const juce::String& suffix,
                                      juce::StringArray& labels)
    {
        ::BuildPresetLabelList (count, firstNumber, prefix, suffix, labels);
    }
    static int GetOutputParamId (uint16_t blockId) { return ::GetOutputParamId (blockId); }
    static void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state)
    {
        ::NormalizeBlockState (data, length, state);
    }
};
