#pragma once

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/family/BlockIds.h"
#include "model/catalogue/EffectManager.h"

/** Puts the emulator's definition of the block's parameter and its value names into the
    catalogue, as the device manager reads them on connecting; false when the emulator
    defines no such parameter. */
inline bool AddEmulatorDefinition (EffectManager& effects, uint16_t block, uint16_t param)
{
    const int type = GetEffectType (block);
    VORT3_EMULATOR_PARAM p;
    if (! GetVort3EmulatorParam (type, param, p)
        || ! effects.AddParamDefinition (block, param, BuildVort3EmulatorDefinition (type, param, p)))
        return false;
    juce::String name;
    for (int i = (int) p.lowLimit; p.deviceNames && i <= (int) p.highLimit; ++i)
        if (GetVort3EmulatorValueName (type, param, i, name))
            effects.AppendValueString (block, param, name);
    return true;
}
