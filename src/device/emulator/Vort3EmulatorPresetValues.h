#pragma once

#include "device/emulator/Vort3Emulator.h"

/*  The block values of the emulator's stored presets, read and put away by tests and by
    the store answer (action 38); they live in each preset's record. */

/** Puts the edit buffer's block values away as preset `preset`'s, as action 38 does. */
void StoreVort3EmulatorPresetValues (VORT3_EMULATOR_STATE& state, int preset);

/** The value of one parameter of a block's channel in a stored preset: the own-units
    value and the normalised one, as the device reports them. False when that preset was
    never stored with the parameter. */
bool GetVort3EmulatorStoredValue (const VORT3_EMULATOR_STATE& state, int preset, int blockId, int channel, int paramId,
                                  VORT3_EMULATOR_EDITING::STORED& out);
