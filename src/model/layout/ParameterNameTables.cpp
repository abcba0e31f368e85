#include "model/layout/ParameterNameTables.h"

const ID_NAME* GetParameterNameTable (int effectType)
{
    if (effectType < 1 || effectType > 60)
        return nullptr;

    for (auto* table = PARAMETER_NAME_TABLES; table->effectType != -1; ++table)
        if (table->effectType == effectType)
            return table->names;

    return nullptr;
}

int LookupParameterNameId (int effectType, const juce::String& name)
{
    return LookupNameId (GetParameterNameTable (effectType), name);
}
