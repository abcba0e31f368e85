#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

struct ERA3_PRESET_RECORD;

/*  The emulated device's factory bank: a small deterministic generator of the
    presets it holds until they are overwritten, and the dumps it sends them in.
    Pure functions; any thread. */

/** Packed preset data of one preset number, the model's packed size: for models 16,
    17 and 18 a rig of input, some effects around an amp and a cab, shunts and an
    output on the grid, with the records of the preset-wide blocks, named as
    GetVort3EmulatorPresetName names the number (preset 0 and the empty slots: a blank
    preset); other models get their empty preset. The same number always gives the same bytes; empty for a model
    without presets. */
juce::MemoryBlock GenerateVort3EmulatorPreset (uint8_t model, int number);

/** A preset of a gridded model with nothing on its grid, only the preset-wide blocks'
    records, under that name. */
juce::MemoryBlock GenerateVort3EmulatorBlankPreset (uint8_t model, const juce::String& name = "New Preset");

/** The record a block gets when it is put on a grid: every channel at the definitions'
    defaults on the emulated model, zeros on the others. False for a block the model
    lacks or one without parameters. */
bool MakeVort3EmulatorBlockRecord (uint8_t model, int blockId, ERA3_PRESET_RECORD& out);

/** Rewrite the name of packed third-generation data, or only its CRC after another
    change. False when the data carries no packed preset. */
bool SetVort3EmulatorPresetName (juce::MemoryBlock& packed, const juce::String& name);
bool SealVort3EmulatorPreset (juce::MemoryBlock& packed);

/** The preset dump of data words for a location (bank 127, number 127: the edit
    buffer), encoded by the preset codec; appended to `dump`. */
bool EncodeVort3EmulatorPresetDump (const juce::MemoryBlock& words, uint8_t model, int bank, int number,
                                    juce::MemoryBlock& dump);
