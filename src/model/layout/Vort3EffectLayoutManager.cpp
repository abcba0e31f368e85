#include "model/layout/Vort3EffectLayoutManager.h"

#include "device/family/BlockIds.h"
#include "model/layout/ParameterNameTables.h"

int Vort3EffectLayoutManager::GetEffectTypeForId (uint16_t effectId) const
{
    return GetEffectType (effectId);
}

int Vort3EffectLayoutManager::LookupParameterId (int effectType, const juce::String& name) const
{
    // An unknown type answers 'none' like an unknown name: any number here would be
    // taken for a real parameter id and bound.
    return LookupParameterNameId (effectType, name);
}
