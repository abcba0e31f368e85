#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/*  What a bundle export or import needs of the connected device. Each call is one
    finished exchange (request sent, reply waited for) made on the bundle thread;
    the device manager supplies the real one, tests a fake. */
class PresetBundleDevice
{
public:
    virtual ~PresetBundleDevice() = default;

    virtual uint8_t GetModel() const = 0;
    virtual void GetFirmware (int& major, int& minor) const = 0;

    // Export.
    /** The current preset's dump (all reply bytes), its number and name. */
    virtual bool ReadCurrentPreset (juce::MemoryBlock& dump, int& location, juce::String& name) = 0;
    /** The block ids of the current preset's grid cells, in cell order. */
    virtual bool ReadGridBlocks (juce::Array<int>& blockIds) = 0;
    /** A block's channel count, parameters per channel and all its values, channel by channel. */
    virtual bool ReadBlockValues (int blockId, int& channels, int& perChannel, juce::Array<int>& values) = 0;
    virtual bool HasCabSlotMode() const = 0;
    virtual int GetCabSlotCount() const = 0;
    virtual bool IsUserCabBank (int bank) const = 0;
    /** Name of an IR by bank (slot uses banks) or by slot, and number. */
    virtual bool GetCabName (bool usesBanks, int bankOrSlot, int number, juce::String& name) const = 0;
    virtual bool ReadCabDump (int bank, int number, juce::MemoryBlock& dump) = 0;
    virtual int GetNamSlotCount() const = 0;
    virtual juce::String GetNamSlotName (int slot) const = 0;
    /** The NAM model dump of a slot and the model name it carries. */
    virtual bool ReadNamDump (int slot, juce::MemoryBlock& dump, juce::String& modelName) = 0;

    // Import.
    /** Re-addresses the dump to the slot, sends it and refreshes the slot's name. */
    virtual bool WriteNamModel (int slot, const juce::MemoryBlock& dump) = 0;
    /** Fits the dump to the device, addresses the edit buffer, selects the preset and sends it. */
    virtual bool WritePreset (int location, const juce::MemoryBlock& dump) = 0;
    virtual bool GetBlockChannel (int blockId, int& channel) = 0;
    virtual bool SetBlockChannel (int blockId, int channel) = 0;
    virtual bool SetParam (int blockId, int paramId, int value) = 0;
    virtual bool StorePreset (int location) = 0;
    /** Converts the IR with the user's settings and uploads it to bank and number. */
    virtual bool WriteIr (int bank, int number, const juce::MemoryBlock& dump) = 0;
};
