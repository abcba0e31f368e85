#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers for effect 1's songs and set lists, kept in the state's
    `songs`: action 9 sets a whole number, 15 clears it, 27 reads it, and 26 reads a
    name parameter as the text from it to the end of its name (bytes of 0x80 and up as
    spaces). Every change moves effect 1's change counter (action 132). The parameter
    ranges are the live family's song and set-list addresses. Called by
    InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorSongAnswers (Vort3Emulator& emulator);

/** The name the device keeps at the first of its five parameters (trailing zero bytes off). */
juce::String GetVort3EmulatorSongName (const VORT3_EMULATOR_STATE& state, int firstParamId);
/** The whole number a song or set-list parameter holds. */
int GetVort3EmulatorSongValue (const VORT3_EMULATOR_STATE& state, int paramId);
