#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Status bytes with which the emulated device refuses a preset request or dump. */
enum EMULATOR_PRESET_REFUSAL : uint8_t
{
    EMULATOR_PRESET_NO_SUCH_SLOT = 0x01, // a location beyond the device's presets
    EMULATOR_PRESET_BAD_DUMP = 0x02      // out of order, longer than announced, or failing its count or checksum
};

/** The edit buffer, where a preset number is asked for. */
constexpr int kVort3EmulatorEditBuffer = -1;

/** Makes the emulator hold whole presets: it answers preset dump requests (0x03) with
    the dump, and takes dumps written to it (0x77, 0x78, 0x79), acknowledging each
    message with a status reply and storing the preset once its end message has checked.
    Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorPresetAnswers (Vort3Emulator& emulator);

/** As many presets as the device limits say. */
int GetVort3EmulatorPresetCount (const VORT3_EMULATOR_STATE& state);

/** The data words of a preset number, or of the edit buffer; false, with `words`
    untouched, for a number beyond the device's presets. */
bool GetVort3EmulatorPreset (const VORT3_EMULATOR_STATE& state, int number, juce::MemoryBlock& words);
