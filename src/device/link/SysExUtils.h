#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/* The device frame and the byte-level vocabulary every message builder and parser
   shares: F0 00 01 74, model, function, payload, checksum, F7. Free functions without
   state; any thread. Numbers travel as septets, least significant group first. */

constexpr uint8_t kSysExStart = 0xF0;
constexpr uint8_t kSysExEnd = 0xF7;
constexpr int kSysExHeaderSize = 6;
constexpr int kSysExMinMessageSize = 8;
constexpr uint8_t kAnyDeviceModel = 0x7F;

/** The maker's header without model and function byte. */
extern const uint8_t kSysExMakerHeader[4];

// Frame and header
int BuildSysExMessage (juce::MidiMessage& out, uint8_t function, const uint8_t* payload, int payloadLength, uint8_t model);
int WriteSysExHeader (juce::MemoryBlock& block, uint8_t function, uint8_t model);
int FinishSysExBlock (juce::MemoryBlock& block, int position);
uint8_t ComputeSysExChecksum (const uint8_t* bytes, int count);
/** Frames a payload already written at frame + 6: writes the header ahead of it and the
    checksum and end behind it. Gives the size of the whole message. */
int SealSysExFrame (uint8_t* frame, uint8_t function, uint8_t model, int payloadLength);
bool ParseSysExHeaderModel (const uint8_t* bytes, int size, uint8_t& model);
bool ParseSysExHeaderModel (const juce::MemoryBlock& block, uint8_t& model);
bool ParseSysExHeaderModel (const juce::MidiMessage& message, uint8_t& model);
bool ParseSysExHeaderFunction (const juce::MemoryBlock& block, uint8_t& function);
void DumpSysExMessage (const juce::MidiMessage& message, const char* text);
uint8_t GetSysExFunction (const juce::MidiMessage& message);

/** Makes a MIDI message of raw bytes; bytes that cannot form one (an empty range, a
    lone data byte, a cut short channel message) give the empty sysex F0 F7. */
juce::MidiMessage MakeSysExMessage (const void* bytes, size_t size);
inline juce::MidiMessage MakeSysExMessage (const juce::MemoryBlock& block) { return MakeSysExMessage (block.getData(), block.getSize()); }
inline bool IsSysExMessage (const juce::MidiMessage& m) { return m.getRawDataSize() > 0 && m.getRawData()[0] == kSysExStart; }

// Numbers, floats, texts
uint32_t ReadSeptets (const uint8_t* bytes, int size, int offset, int k);
uint32_t ReadSeptets (const juce::MidiMessage& message, int offset, int k);
void WriteSeptets (juce::MemoryBlock& block, int offset, uint32_t value, int k);
/** Writes k septets of value at `at`, which has room for them. */
void PutSeptets (uint8_t* at, uint32_t value, int k);
float ReadSeptetsFloat (const juce::MidiMessage& message, int offset, int k);
void WriteSeptetsFloat (juce::MemoryBlock& block, int offset, int k, float value);
juce::String ReadSysExString (const juce::MidiMessage& message, int offset);
/** count characters of k septets each; characters whose septets lie beyond
    numBytes are not read. */
juce::String ReadSeptetString (const uint8_t* bytes, int numBytes, int count, int k);

/** Latin-1 text of bytes. */
juce::String Latin1ToString (const uint8_t* bytes, int count);
/** Latin-1 text of a fixed-size name field up to its first zero (or its end): the unit's
    names, which need not end in a zero. */
juce::String Latin1OfField (const char* field, size_t size);
/** The text as `count` Latin-1 bytes, padded with spaces. A character Latin-1 cannot hold
    becomes '?': its low byte alone would read back as another character. */
void StringToLatin1 (const juce::String& text, uint8_t* out, int count);

// Word checks
uint16_t ComputeXorChecksum16 (const uint16_t* words, int count);
uint32_t ComputeXorChecksum32 (const uint32_t* words, int count);
uint16_t ComputeCrc16 (uint16_t start, const uint8_t* bytes, int count);

// Byte streams
int FindBytePattern (const uint8_t* data, int dataLength, const uint8_t* pattern, int patternLength);
/** Function kAnySysExFunction cuts before every message of the model. */
constexpr uint8_t kAnySysExFunction = 0xFF;
void SplitSysExMessages (const juce::MemoryBlock& block, uint8_t function, uint8_t model, std::vector<juce::MemoryBlock>& out);
uint8_t RetargetSysExModel (const juce::MemoryBlock& block, uint8_t targetModel, juce::MemoryBlock& out);
