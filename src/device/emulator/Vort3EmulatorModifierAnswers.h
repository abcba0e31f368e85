#pragma once

#include "device/emulator/Vort3Emulator.h"

/*  The emulator's modifier blocks beyond finding and attaching them (57, 58): action 59,
    sent after a modifier's source went to none, frees the block for another parameter;
    the curve of a Modifier block (35, line 0) follows its Min, Max, Start, End, Scale
    and Offset as the block editor set them. Called by InstallVort3EmulatorAnswers after
    the others, keeping their handlers for every other block. */
void InstallVort3EmulatorModifierAnswers (Vort3Emulator& emulator);

/** The curve's point i (of n) for a Modifier block's current values, 0..1. */
float Vort3EmulatorModifierCurvePoint (const VORT3_EMULATOR_STATE& state, int blockId, int i, int n);
