#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Status bytes with which the emulated device refuses a NAM request or dump. */
enum EMULATOR_NAM_REFUSAL : uint8_t
{
    EMULATOR_NAM_NO_SUCH_SLOT = 0x01, // a bank and slot the device lacks
    EMULATOR_NAM_BAD_DUMP = 0x02      // a dump that does not decode
};

/** Makes the emulator hold NAM models: it takes dumps written to it (0x54, 0x55, 0x56),
    acknowledging each message and storing the model once the end message decodes
    (bank 127 slot 0 in the scratch pad, bank 0 slot n in slot n), answers the NAM
    dump request (0x1C) with a slot's dump and action 136 with its first 272 bytes.
    Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorNamAnswers (Vort3Emulator& emulator);

/** The device's NAM slot for a bank and slot: n, the slot count for the scratch pad, or
    -1 for one it lacks. */
int GetVort3EmulatorNamIndex (const VORT3_EMULATOR_STATE& state, int bank, int slot);
/** The record in NAM slot `index` (the slot count: the scratch pad): the model written
    there, else the listed metadata with zero weights, not in use when the listed name
    is blank. False for a slot the device lacks. */
bool GetVort3EmulatorNamModel (const VORT3_EMULATOR_STATE& state, int index, NAM_MODEL_RECORD& out);
