#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/family/DeviceRecords.h"

/*  The emulated device's effect catalogue: what it answers about its blocks (the
    parameter count of their state, every parameter definition, the value names of
    list parameters) and its name lists (presets, cab slots, NAM model slots). The
    content is fixed, made from the family tables and the layouts' parameter names,
    so tests and benchmarks can compute what a read must give. Pure functions of
    their arguments; any thread. */

/** A parameter as the emulated device defines it. */
struct VORT3_EMULATOR_PARAM
{
    uint32_t bits = 0;          // 0-3 precision, 4-7 value kind, 8-11 units
    float lowLimit = 0.0f;
    float highLimit = 0.0f;
    float multiplier = 1.0f;
    float resolution = 0.0f;
    uint16_t flags = 0;         // bit 0 takes a modifier
    bool deviceNames = false;   // the device gives its value names (action 31)
    /** Where the device starts the parameter, in own units. The served definition
        carries no default: a preset that never set the parameter holds it. */
    float defaultValue = 0.0f;
};

/** Parameters a block of the type reports (its family table's count). */
int GetVort3EmulatorParamCount (int effectType);
/** False for a parameter the type does not have. */
bool GetVort3EmulatorParam (int effectType, int paramId, VORT3_EMULATOR_PARAM& out);
/** The name of value `index` of a parameter whose names the device gives. */
bool GetVort3EmulatorValueName (int effectType, int paramId, int index, juce::String& out);
/** 36 for the odd effect types, 32 for the even ones: both forms of the reply occur. */
int GetVort3EmulatorDefinitionSize (int effectType);
/** The definition bytes of the action-28 reply in the type's form. */
juce::MemoryBlock BuildVort3EmulatorDefinition (int effectType, int paramId, const VORT3_EMULATOR_PARAM& param);

/** The device's view of itself, as the family tables want it. */
DEVICE_INFO Vort3EmulatorDeviceInfo (const VORT3_EMULATOR_STATE& state);
DEVICE_CAPS Vort3EmulatorDeviceCaps (const VORT3_EMULATOR_STATE& state);

/** Name of preset `preset` in the factory bank (Latin-1, at most 31 characters, the most
    a preset's name holds; "New Preset" for preset 0 and kVort3EmulatorEmptySlotName for
    empty ones). */
juce::String GetVort3EmulatorPresetName (int preset);
inline constexpr const char* kVort3EmulatorEmptySlotName = "<EMPTY>";

/** One cab slot. A slot the device reports empty has no name and no code. */
struct VORT3_EMULATOR_CAB
{
    bool empty = false;
    juce::String name;          // Latin-1, at most 31 characters
    int rawCode = 0;            // the value field of the reply, firmware-dependent
};
/** Slots of a cab bank on this device (0 for a bank it lacks). */
int GetVort3EmulatorCabBankSize (const VORT3_EMULATOR_STATE& state, int bank);
/** The slot `bank` x 1024 + index; false when the device does not have it. A slot
    written with a cab dump gives its block's name and type. */
bool GetVort3EmulatorCab (const VORT3_EMULATOR_STATE& state, int slotId, VORT3_EMULATOR_CAB& out);

/** NAM model slots (the scratchpad is the one after them); 0 before firmware 33. */
int GetVort3EmulatorNamSlotCount (const VORT3_EMULATOR_STATE& state);
/** The 272-byte record the device lists for slot `slot` while no model was written
    there (see GetVort3EmulatorNamModel); false for a slot the device lacks. */
bool GetVort3EmulatorNamSlot (const VORT3_EMULATOR_STATE& state, int slot, NAM_SLOT_INFO& out);

/** Registers the answers to actions 28, 31, 75 and 136 (the head of the slot's NAM
    record, GetVort3EmulatorNamModel); the block states (action 1)
    report GetVort3EmulatorParamCount and the preset names (action 42) come from
    GetVort3EmulatorPresetName for every preset not stored since. */
void InstallVort3EmulatorCatalogue (Vort3Emulator& emulator);
