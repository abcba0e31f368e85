#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Status bytes with which the emulated device refuses a cab request or dump. */
enum EMULATOR_CAB_REFUSAL : uint8_t
{
    EMULATOR_CAB_NO_SUCH_SLOT = 0x01, // no writable slot of this device
    EMULATOR_CAB_BAD_DUMP = 0x02      // out of order, or not decoding whole at its end
};

/** Makes the emulator hold user cabs: it takes the standard (0x7A-0x7C) and
    high-resolution (0x5A-0x5C) cab dumps, acknowledging each message and storing the
    block once the end message decodes, and answers the cab requests 0x19 (cab number
    2048 + slot for bank 2, 3072 + slot for bank 3, 4096 + slot for bank 5) and 0x1A
    (bank, slot) from what it holds; 0x1B (bank, slot) empties a user cab slot (banks
    2, 3 and 6). Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorCabAnswers (Vort3Emulator& emulator);

/** The block the device holds in a cab slot: the one written there, else the one its
    name tables describe (2048 words). False for a slot the device lacks. */
bool GetVort3EmulatorCabBlock (const VORT3_EMULATOR_STATE& state, int bank, int slot, juce::MemoryBlock& block);
