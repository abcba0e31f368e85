#pragma once

#include "content/CabData.h"
#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/* Cab blocks as SysEx dumps: header, data chunks and an end message with the XOR of
   every word, in three families: standard (z { |, 2048-word blocks), high-resolution
   (Z [ \, 65536-word Plenix blocks and every cab of firmware above 21) and captured IR
   (g h i, read only). A dump decodes only whole: one header, its data, one end whose
   count and checksum match; anything else gives false and an empty block. Encoders
   take the model byte as an argument and touch no shared state. Free functions; any
   thread. */

/** Words of a captured-IR payload. */
constexpr int kCapturedIrWords = 8192;

/** The standard header's slot value for a bank kind (0-3) and slot on that device, as
    16 bits; -1 for a model the device family does not know (nothing may be sent to it:
    slot 0 would overwrite a user's cab). */
int GetCabSlotValue (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int kind, int slot);

/** A standard or high-resolution dump to its block; `slot` gets the header's slot (z)
    or bank x 1024 + slot (Z). */
bool DecodeCabDump (const juce::MemoryBlock& dump, juce::MemoryBlock& cabData, uint16_t* slot = nullptr);
/** A captured-IR dump of exactly 8192 words to its deciphered samples. */
bool DecodeCabDumpG (const juce::MemoryBlock& dump, juce::MemoryBlock& cabData);

/** High-resolution dump of a block for the model, bank (0-127) and slot (0-16383). */
bool EncodeCabDump (const juce::MemoryBlock& cabData, uint8_t model, int bank, int slot, juce::MemoryBlock& dump);
/** Standard dump with the slot value as it stands in the header (the device's own
    numbering: GetCabSlotValue, or a cab number it was asked for). */
bool EncodeCabDumpWithSlotValue (const juce::MemoryBlock& cabData, uint8_t model, int slotValue, juce::MemoryBlock& dump);
/** Standard dump laid out for the device's model, addressed by GetCabSlotValue. */
bool EncodeCabDumpForModel (const juce::MemoryBlock& cabData, int kind, int slot, const DEVICE_INFO& info,
                            const DEVICE_CAPS& caps, juce::MemoryBlock& dump);
/** Decodes the dump and encodes it again for that device, bank kind and slot. */
bool RetargetCabDump (const juce::MemoryBlock& dump, int kind, int slot, const DEVICE_INFO& info, const DEVICE_CAPS& caps,
                      juce::MemoryBlock& out);

/** The cab name of a dump that decodes. */
bool GetCabDumpName (const juce::MemoryBlock& dump, juce::String& name);
/** Decodes; sets `empty` when the block starts with FF FF (a slot the device calls
    empty) and leaves it otherwise. Gives the decode's result. */
bool IsCabDumpEmpty (const juce::MemoryBlock& dump, bool& empty);
/** Tells the 65536-word kind of a dump (Z sets the flag, z clears it, other functions
    leave it) or of .ir file contents (its sample count); false for data too short to tell. */
bool IsCabDumpPlenix (const juce::MemoryBlock& data, bool& plenix);
