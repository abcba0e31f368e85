#pragma once

#include "device/emulator/Vort3Emulator.h"

/*  The emulated device's preset records: each preset is one record (names, grid, stored
    scene, blocks with their channels and values, modifiers), read from the dump words
    written to the device and written back as dump words by the preset codec's layout, so
    that every answer about a preset is made from the same record. Called on the
    emulator's thread with the state locked, or on a copy of the state. */

using VORT3_EMULATOR_PRESET = VORT3_EMULATOR_EDIT::PRESET;

/** The record dump words of the state's model stand for; false when they are not a
    packed preset of a gridded model (the record then keeps only the words). */
bool ReadVort3EmulatorPresetRecord (uint8_t model, const juce::MemoryBlock& words, VORT3_EMULATOR_PRESET& out);
/** The dump words of a record: its words with its fields written over them, or a blank
    preset's when it has none; the words themselves when the fields say nothing new. */
bool WriteVort3EmulatorPresetRecord (uint8_t model, const VORT3_EMULATOR_PRESET& record, juce::MemoryBlock& words);

/** The record a preset number holds: the one stored, else the factory bank's. */
VORT3_EMULATOR_PRESET GetVort3EmulatorPresetRecord (const VORT3_EMULATOR_STATE& state, int number);
/** The name a preset number holds, as its record gives it. */
juce::String GetVort3EmulatorStoredPresetName (const VORT3_EMULATOR_STATE& state, int number);

/** The edit buffer as a record: its names and grid, the current scene, the blocks'
    channels, bypass and values, the modifiers. */
VORT3_EMULATOR_PRESET TakeVort3EmulatorEditBuffer (const VORT3_EMULATOR_STATE& state);
/** Replaces the edit buffer whole with a record: nothing of the preset before stays. */
void LoadVort3EmulatorEditBuffer (VORT3_EMULATOR_STATE& state, const VORT3_EMULATOR_PRESET& record);

/** True for the blocks a preset holds (ids 37 to 209 but the foot controller's). */
bool IsVort3EmulatorPresetBlock (int blockId);

/** The value one channel's parameter holds in a record's values; false when the record
    says nothing of it (a read then answers the definition's default). */
bool GetVort3EmulatorRecordValue (const VORT3_EMULATOR_PRESET_VALUES::SNAPSHOT& values, int blockId, int channel,
                                  int paramId, VORT3_EMULATOR_EDITING::STORED& out);
