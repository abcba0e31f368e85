#pragma once

#include "core/TableRows.h"
#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

/* Model names, firmware version texts, .syx file kinds, preset and cab-slot counts,
   and which models may take each other's data. Free functions over constant tables;
   any thread. */

/** The models the system knows by model byte; ends with id -1. */
extern const ID_NAME DEVICE_MODEL_NAMES[];

enum SYSEX_FILE_TYPE : int
{
    SYSEX_FILE_UNKNOWN = 0,
    SYSEX_FILE_CAB = 1,
    SYSEX_FILE_CAB_BANK = 2,
    SYSEX_FILE_PRESET = 3,
    SYSEX_FILE_PRESET_BANK = 4,
    SYSEX_FILE_SYSTEM = 5,
    SYSEX_FILE_PRESET_BUNDLE = 6,
    SYSEX_FILE_PRESET_BUNDLE_BANK = 7,
    SYSEX_FILE_FIRMWARE = 8,
    SYSEX_FILE_NAM_MODEL = 9,
    SYSEX_FILE_NAM_MODEL_BANK = 10,
    SYSEX_FILE_SPHEROVA = 11
};

/** The description text of a file kind. */
juce::String GetSysExFileTypeText (SYSEX_FILE_TYPE type);
/** The model's name in DEVICE_MODEL_NAMES; empty when it is not there. */
juce::String GetDeviceModelName (int model);

bool FormatFirmwareVersion (const DEVICE_INFO& info, juce::String& deviceName, juce::String& versionText, const DEVICE_CAPS* caps = nullptr);
SYSEX_FILE_TYPE GetSysExFileType (const juce::MemoryBlock& image);
void DescribeSysExFile (const juce::MemoryBlock& image, juce::String& text);
int GetNumPresets (const DEVICE_INFO& info, const DEVICE_CAPS* caps = nullptr);
int GetNumCabSlots (const DEVICE_INFO& info, const DEVICE_CAPS* caps = nullptr);
/** The model's cab channels: 4 for model 16, 2 for models 8, 17, 18 and 20, else 0. */
int GetNumCabChannels (const DEVICE_INFO& info);
bool AreModelsCompatible (uint8_t deviceModel, uint8_t dataModel, bool& differs);
bool AreModelsInSameFamily (uint8_t modelA, uint8_t modelB, bool& differs);
bool SplitBankAndProgram (int presetNumber, int& bank, int& program);
