#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's per-preset block values: wraps the answers to storing (action 38) and
    loading (action 39) a preset so that a stored preset keeps the values of its blocks,
    every channel of them, and gives them back when it is loaded; a preset never stored
    loads at its factory values, the definitions' defaults. Called by
    InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorPresetValues (Vort3Emulator& emulator);

/** Puts the edit buffer's block values away as preset `preset`'s, as action 38 does. */
void StoreVort3EmulatorPresetValues (VORT3_EMULATOR_STATE& state, int preset);

/** The value of one parameter of a block's channel in a stored preset: the own-units
    value and the normalised one, as the device reports them. False when that preset was
    never stored with the parameter. */
bool GetVort3EmulatorStoredValue (const VORT3_EMULATOR_STATE& state, int preset, int blockId, int channel, int paramId,
                                  VORT3_EMULATOR_EDITING::STORED& out);
