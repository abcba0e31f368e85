#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to the Perform View: a read (26) of a label's first character
    parameter answers the whole label as its text (block 201 parameters 30-349, Global
    7178-7497, sixteen characters a label, ending at the first 0), function 31 of block 201
    answers its 350 slot values, and a whole block-data image written to block 201 (a
    Block Paste of a performance set) replaces those values. Wraps the answers installed
    before it; called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorPerformAnswers (Vort3Emulator& emulator);
