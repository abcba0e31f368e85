#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/* The raw cab block as the device keeps a user IR: 32-bit little-endian words, eight
   header words (name characters 0-30 in bytes 0-30, the type byte in byte 31), then
   one sample a word. Free functions without state; any thread. */

constexpr int kCabHeaderWords = 8;
constexpr int kCabNameChars = 31;
/** Standard and Brillix blocks; Plenix blocks. */
constexpr int kCabStandardWords = 2048, kCabPlenixWords = 65536;

/** Type bytes: float32 standard, Brillix (hybrid samples, enciphered), Plenix. A type
    byte with its top bit clear means 32-bit fixed point samples. */
constexpr uint8_t kCabTypeStandard = 0x80, kCabTypeBrillix = 0xA0, kCabTypePlenix = 0xB0;

/** Whole words of a block (its size / 4). */
inline int CabWordCount (const juce::MemoryBlock& cabData) { return (int) (cabData.getSize() / 4); }
/** True when the block holds its header: every reader needs the eight header words. */
inline bool HasCabHeader (const juce::MemoryBlock& cabData) { return CabWordCount (cabData) >= kCabHeaderWords; }

/** Name from bytes 0-30 up to the first zero, trimmed; empty when byte 0 is not printable.
    False, leaving the name, for a block without its header. */
bool GetCabNameFromData (const juce::MemoryBlock& cabData, juce::String& name);
/** Byte 31; false, leaving the byte, for a block without its header. */
bool GetCabDataTypeByte (const juce::MemoryBlock& cabData, uint8_t& type);
/** Writes the name (space-padded, low 8 bits a character) into bytes 0-30, keeping the
    type byte; false for a block without its header. */
bool PackCabName (juce::MemoryBlock& cabData, const juce::String& name);

/** The name padded with spaces to 32 characters (64 when `longField`); empty stays
    empty and longer names stay whole. */
juce::String PadName (const juce::String& name, bool longField);

/** A block of totalWords words, zero-filled, with name and type in its header and as
    many samples as fit from word 8 on as float32; false without samples or when the
    block has no room beyond its header. */
bool SamplesToCabData (const double* samples, int count, uint8_t type, const juce::String& name, int totalWords,
                       juce::MemoryBlock& cabData);
/** One double a word of a block: samples 0..W-9 from words 8..W-1 (float32 or fixed
    point by the type byte's top bit), the last eight zero. False for a block without
    its header. */
bool CabDataToSamples (const juce::MemoryBlock& cabData, juce::MemoryBlock& samples);
/** The first count float32 values of a block (no header) as doubles; false for an
    empty block or a count it does not hold. */
bool FloatDataToSamples (const juce::MemoryBlock& floats, juce::MemoryBlock& samples, int count);
/** Converts count values; nothing when either pointer is missing or count is not positive. */
void DoublesToFloats (const double* source, float* destination, int count);
