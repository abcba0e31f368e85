#pragma once

#include "content/NamModelRecord.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <cstdint>

/* The NAM dump: the word image of a NAM_MODEL_RECORD for one bank and slot as 130
   device messages, a header (0x54), 128 data messages (0x55) of 128 words and an end
   (0x56) carrying the XOR of all words. Bank 127 slot 0 is the device's scratch pad.
   Only the low 7 bits of the bank and 14 of the slot are sent. Free functions without
   state; any thread. */

constexpr uint8_t kNamScratchBank = 127;
constexpr uint16_t kNamScratchSlot = 0;
constexpr int kNamDumpMessages = 130;
constexpr int kNamDumpBytes = 83227;

/** The 14-byte header, replacing the message's content. */
void BuildNamHeaderMessage (juce::MidiMessage& message, uint8_t bank, uint16_t slot, uint8_t model);
/** Appends the 130 messages of the record's dump. */
void BuildNamUploadMessages (const NAM_MODEL_RECORD& record, uint8_t bank, uint16_t slot, uint8_t model,
                             juce::OwnedArray<juce::MidiMessage>& messages);
/** The same for a word image of kNamImageWords words as it stands: the device sends
    its empty slots so, without the in-use marker. */
void BuildNamImageMessages (const uint32_t* words, uint8_t bank, uint16_t slot, uint8_t model,
                            juce::OwnedArray<juce::MidiMessage>& messages);
/** Appends the bytes of the record's dump. */
void AppendNamDump (const NAM_MODEL_RECORD& record, uint8_t bank, uint16_t slot, uint8_t model, juce::MemoryBlock& out);
void AppendNamMessages (const juce::OwnedArray<juce::MidiMessage>& messages, juce::MemoryBlock& out);

/** The record of a whole dump, and the first header's bank and slot. A dump lacking
    its header or end, with a word short or over, a wrong checksum or XOR, or a
    message of another kind is refused whole: the record is the default record, and
    the bank and slot keep what a header had already given them. */
bool DecodeNamDump (const juce::MemoryBlock& dump, NAM_MODEL_RECORD& record, uint8_t& bank, uint16_t& slot);
/** A copy of the dump with a new header for the bank, slot and model, every other
    message carrying the model byte (its checksum made again where it changed). False,
    with `out` empty, for bytes that are not one dump's messages end to end or that
    hold no header or two. */
bool RetargetNamDump (const juce::MemoryBlock& dump, uint8_t bank, uint16_t slot, uint8_t model, juce::MemoryBlock& out);
/** The decoded record's name ("<EMPTY>" for an empty device slot); false, leaving the
    name, when the dump does not decode. */
bool GetNamDumpName (const juce::MemoryBlock& dump, juce::String& name);
/** Reads a .nam file and appends its dump to `out`; a record without a name takes the
    file's name without extension. False, appending nothing, when the reader refuses
    the file; the reader's status goes to `status` when it is not null. */
bool ConvertNamFileToSysEx (const juce::File& file, uint8_t bank, uint16_t slot, uint8_t model, juce::MemoryBlock& out,
                            int* status);
