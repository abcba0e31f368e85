#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to the block editor's tools: the Timbrex export (action 80
    keeps the name to export, action 81 answers the result in the state's editorTools
    and, on success, names the user cab at the Timbrex block's bank (18) and slot (19)),
    the amp channel soft reset (action 135, answered from firmware 28.06 on) and the
    performance slots (block 201 parameters 0-349 and Global 7148-7497 keep whole
    numbers as action 9 writes them). Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorEditorTools (Vort3Emulator& emulator);

/** The whole number a performance slot parameter holds (0 when never written). */
int GetVort3EmulatorPerformValue (const VORT3_EMULATOR_STATE& state, bool global, int paramId);
