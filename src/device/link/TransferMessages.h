#pragma once

#include "device/link/DeviceProtocol.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"

#include <vector>

/* Objects larger than one message travel as header, data chunks and an end message
   that fills one transaction. Builders write the model byte they are given and lay
   out by it; readers lay out by the model byte of the message they read. Free
   functions without state; any thread. */

/** Words of one chunk: presets of models 16 and above, older presets, IRs of models
    16 and above, older IRs; block values per chunk. */
constexpr int kPresetChunkWords = 1024, kPresetChunkWordsLegacy = 64;
constexpr int kCabChunkWords = 256, kCabChunkWordsLegacy = 32;
constexpr int kBlockChunkValues = 256, kBlockChunkValuesLegacy = 64;

struct PRESET_DUMP
{
    int bank = 0, number = 0;
    juce::MemoryBlock words; // 16-bit words, little-endian
};

struct CAB_DUMP
{
    int number = 0;
    juce::MemoryBlock words; // 32-bit words
};

struct HIGHRES_CAB_DUMP
{
    int first = 0, slot = 0;
    juce::MemoryBlock words;
};

struct GCAB_DUMP
{
    int kind = 0;
    juce::MemoryBlock words;
};

struct CAPTURE_DATA
{
    int kind = 0, index = 0;
    uint8_t status[2] = {};
    CAB_DUMP cab;
    HIGHRES_CAB_DUMP highRes;
    GCAB_DUMP captured;
};

struct BLOCK_DATA
{
    int blockId = 0;
    int count = 0;          // as the header announced it
    bool flags[3] = {};     // older models only
    int flagNumber = 0;     // older models only, 0..15
    std::vector<int32_t> values;
};

/** Replies of a preset dump request for a model byte (-1 when not known). */
int GetPresetDumpReplyCount (uint8_t model);

// Requests: set the transaction's request and its expected responses.
bool BuildRequestPresetDump (SysExTransaction& transaction, uint8_t model, int bank, int number, int third = 0);
bool BuildRequestCabDump (SysExTransaction& transaction, uint8_t model, int number);
bool BuildRequestHighResCabDump (SysExTransaction& transaction, uint8_t model, int first, int slot);
bool BuildRequestNamModelDump (SysExTransaction& transaction, uint8_t model, int kind, int slot);
bool BuildRequestBlockData (SysExTransaction& transaction, uint8_t model, int blockId);
bool BuildRequestCaptureData (SysExTransaction& transaction, uint8_t model, int kind, int index);

// Preset series
bool BuildPresetDumpHeader (juce::MidiMessage& message, uint8_t model, int bank, int number, int wordCount);
bool ReadPresetDumpHeader (const juce::MidiMessage& message, int& bank, int& number, int& wordCount);
bool BuildPresetDumpData (juce::MidiMessage& message, uint8_t model, const uint16_t* words, int count);
bool ReadPresetDumpData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words);
/** The same from the message's bytes straight into `words` (16-bit little-endian, room
    for roomWords); false, writing nothing, when they are not a data message or do not fit. */
bool ReadPresetDumpDataInto (const uint8_t* message, int size, uint8_t* words, int roomWords, int& count);
bool BuildPresetDumpEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum);
bool ReadPresetDumpEnd (const juce::MidiMessage& message, uint32_t& checksum);

// Cab IR series
bool BuildCabIrHeader (juce::MidiMessage& message, uint8_t model, int number, int wordCount);
bool ReadCabIrHeader (const juce::MidiMessage& message, int& number, int& wordCount);
bool BuildCabIrData (juce::MidiMessage& message, uint8_t model, const uint32_t* words, int count);
bool ReadCabIrData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words);
bool BuildCabIrEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum);
bool ReadCabIrEnd (const juce::MidiMessage& message, uint32_t& checksum);

// High-resolution cab IR series
bool BuildHighResCabIrHeader (juce::MidiMessage& message, uint8_t model, int first, int slot, int wordCount);
bool ReadHighResCabIrHeader (const juce::MidiMessage& message, int& first, int& slot, int& wordCount);
bool BuildHighResCabIrData (juce::MidiMessage& message, uint8_t model, const juce::MemoryBlock& bytes);
bool ReadHighResCabIrData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words);
bool BuildHighResCabIrEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum);
bool ReadHighResCabIrEnd (const juce::MidiMessage& message, uint32_t& checksum);

// Captured IR series: the device sends it, the emulator builds it
constexpr int kGCabChunkWords = 256;
bool BuildGCabIrHeader (juce::MidiMessage& message, uint8_t model, int kind, int wordCount);
/** At most kGCabChunkWords words, each in five septets. */
bool BuildGCabIrData (juce::MidiMessage& message, uint8_t model, const uint32_t* words, int count);
bool BuildGCabIrEnd (juce::MidiMessage& message, uint8_t model, uint32_t checksum);
bool ReadGCabIrHeader (const juce::MidiMessage& message, int& kind, int& wordCount);
bool ReadGCabIrData (const juce::MidiMessage& message, int& count, juce::MemoryBlock& words);
bool ReadGCabIrEnd (const juce::MidiMessage& message, uint32_t& checksum);

// Block data series
bool BuildBlockDataHeader (juce::MidiMessage& message, uint8_t model, int blockId, int valueCount, int flags = 0);
bool ReadBlockDataHeader (const juce::MidiMessage& message, BLOCK_DATA& header);
/** Writes exactly count values; values beyond numValues are 0. */
bool BuildBlockDataChunk (juce::MidiMessage& message, uint8_t model, const int32_t* values, int numValues, int count);
bool ReadBlockDataChunk (const juce::MidiMessage& message, std::vector<int32_t>& values);
bool BuildBlockDataEnd (juce::MidiMessage& message, uint8_t model);

// Whole-transaction readers: true when the object was rebuilt and its check held.
bool ReadPresetDump (const SysExTransaction& transaction, PRESET_DUMP& out, bool check);
bool ReadCabDump (const SysExTransaction& transaction, CAB_DUMP& out);
bool ReadHighResCabDump (const SysExTransaction& transaction, HIGHRES_CAB_DUMP& out);
bool ReadGCabDump (const SysExTransaction& transaction, GCAB_DUMP& out);
bool ReadCaptureData (const SysExTransaction& transaction, CAPTURE_DATA& out);
bool ReadBlockData (const SysExTransaction& transaction, BLOCK_DATA& out);
bool ParseBlockDataMessages (const juce::MemoryBlock& messages, BLOCK_DATA& out);
bool ParsePresetBundleSysEx (const juce::MemoryBlock& image, uint8_t model, uint8_t marker[2], std::vector<juce::MemoryBlock>& out);
