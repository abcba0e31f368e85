#pragma once

#include "device/emulator/Vort3EmulatorCatalogue.h"

/*  What the emulated device defines for the parameters of its Modifier blocks that the
    modifier editor shows as lists: the two sources, how they combine, the PC reset,
    the update rate, the damping and the auto engage, each with value names the
    device gives. Pure functions; any thread. */

/** False for a Modifier parameter the general catalogue defines. */
bool GetVort3EmulatorModifierParam (int paramId, VORT3_EMULATOR_PARAM& out);
/** The name of value `index` of such a list; false outside it. */
bool GetVort3EmulatorModifierValueName (int paramId, int index, juce::String& out);
