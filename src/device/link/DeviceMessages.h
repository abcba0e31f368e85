#pragma once

#include "device/family/DeviceRecords.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"

/* Single device messages other than the parameter message and the transfers: the
   broadcast query, firmware version, device limits, status replies and a few
   commands. Builders write the model byte they are given (the broadcast query
   kAnyDeviceModel). Free functions without state; any thread. */

/** A field of a message layout: {field id, byte offset, septet count}; a table ends
    with a row whose id is -1. */
struct FIELD_LAYOUT
{
    int32_t id;
    int32_t offset;
    int32_t septets;
};

int GetFieldOffset (const FIELD_LAYOUT* table, int fieldId);
int GetFieldLength (const FIELD_LAYOUT* table, int fieldId);
int GetLayoutLength (const FIELD_LAYOUT* table);

/** Slot and the 31 name bytes of a captured IR to store. */
struct SAVE_CAPTURE_RECORD
{
    int slot = 0;
    uint8_t name[31] = {};
};

bool BuildDeviceQuery (juce::MidiMessage& message);
bool BuildQueryFirmwareVersion (juce::MidiMessage& message, uint8_t model);
bool BuildQueryDeviceCaps (juce::MidiMessage& message, uint8_t model);
bool BuildFunction67Request (juce::MidiMessage& message, uint8_t model);
bool BuildCabWriteTarget (juce::MidiMessage& message, uint8_t model, int bank, int slot);
bool BuildSaveCapture (juce::MidiMessage& message, uint8_t model, const SAVE_CAPTURE_RECORD& record);
bool BuildPresetBundleMarker (SysExTransaction& transaction, uint8_t model, int first, int second);

bool ReadPresetBundleMarker (const juce::MidiMessage& message, uint8_t out[2]);
bool ReadStatusReply (const juce::MidiMessage& message, uint8_t out[2]);
bool ReadStatusReplyBytes (const juce::MidiMessage& message, uint8_t& function, uint8_t& status);
bool ReadQueryReplyModel (const juce::MidiMessage& message, uint8_t& model);
bool ReadFirmwareVersionReply (const juce::MidiMessage& message, DEVICE_INFO& info);
bool ReadDeviceCapsReply (const juce::MidiMessage& message, DEVICE_CAPS& caps, uint8_t status[2]);
/** The count of a counted-transfer header (0x51, or 0x61 from older devices). */
bool ReadTransferCount (const juce::MidiMessage& message, int& count);

/** Rewrites byte 6 of a prepared message and finishes it again. */
bool SetSysExValueByte (juce::MemoryBlock& message, uint8_t value);

/** True when the message is sysex, at least 6 bytes, and carries the function. */
bool IsDeviceMessageOf (const juce::MidiMessage& message, uint8_t function);
/** Builds a device message whose payload is the layout's fields, written from values
    in the layout's row order. */
bool BuildLayoutMessage (juce::MidiMessage& message, uint8_t function, uint8_t model, const FIELD_LAYOUT* layout, const uint32_t* values);
