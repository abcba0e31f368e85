#pragma once

#include "device/emulator/Vort3Emulator.h"

/** Fills the emulator's tables with the device's answers; called by its constructor.
    Later additions register further functions and parameter actions here. */
void InstallVort3EmulatorAnswers (Vort3Emulator& emulator);

/** The device's status reply 0x64 [function, status]. */
juce::MidiMessage BuildVort3EmulatorStatusReply (uint8_t model, uint8_t function, uint8_t status);

/** The messages of a dump, one reply each, as the device sends a series. */
juce::Array<juce::MidiMessage> SplitVort3EmulatorDump (const juce::MemoryBlock& dump, uint8_t model);
