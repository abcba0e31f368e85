#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

/** Cab banks and slot ids, the firmware tests that depend on them, and the widening
    of older block-state replies, for the live family. Pure functions, any thread. */

/** Bank x 1024 + slot for banks 2, 3, 6; 4096 + slot for bank 5; -1 otherwise. */
int CabSlotId (int bank, int slot);
/** Writable-bank index 0, 1, 2 to bank 2, 3, 5; -1 otherwise. */
int CabBankOfIndex (int index);
/** Bank 2, 3, 6 to user-bank index 0, 1, 2; -1 otherwise. */
int UserCabBankIndex (int bank);
/** Bank prefix (empty above bank 6) and slot + 1 in four digits: "U1.0001", as the pickers and the librarian number the slot. */
void FormatCabSlotName (int bank, int slot, juce::String& text);
/** The same over a family's own bank prefixes (empty for banks it lacks). */
void FormatCabSlotName (const char* const* prefixes, int bankCount, int bank, int slot, juce::String& text);

int GetUserCabBankCount (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
void GetCabBankFlags (const DEVICE_INFO& info, const DEVICE_CAPS& caps, bool& largeBank, bool& thirdBank);
bool IsRevision2Hardware (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
bool IsFirmwareAbove21 (const DEVICE_INFO& info);
bool IsFirmwareAbove32 (const DEVICE_INFO& info);
int GetPlenixCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
/** NAM model slots: 256 on the 1024-preset hardware, 128 on the other, 0 before firmware 33. */
int GetNamModelSlotCount (const DEVICE_INFO& info, const DEVICE_CAPS& caps);

/** Clears the record, then fills it from an 80-byte reply or widens a 56-byte one;
    any other length (or no data) leaves it cleared. */
void NormalizeBlockState (const uint8_t* data, int length, BLOCK_STATE& state);

/** Preset count word of the device limits. */
inline int PresetCountOf (const DEVICE_CAPS& caps) { return caps.words[4]; }
