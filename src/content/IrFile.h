#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/* The .ir file: a 176-byte little-endian header (name in bytes 0-63, sample count at 64,
   a notice at 68, the type word at 112 whose bit 0 marks processed samples) and the
   samples as float32 from byte 176, enciphered in pairs (an odd last one plain). Free
   functions without state; any thread. */

constexpr int kIrFileHeaderBytes = 176;
/** Where the little-endian sample count stands. */
constexpr int kIrFileCountOffset = 64;

/** Parses a .ir file. Refuses contents too short for the part it needs: under 68 bytes
    nothing is given; under 116 the name and count are; short of the samples the name,
    count and flag are, and the samples are left as they were. */
bool ReadIrFile (const juce::MemoryBlock& contents, juce::MemoryBlock& samples, int32_t& count, bool& processed,
                 juce::String& name);
/** The name field; false for contents under 64 bytes. */
bool GetCabNameFromRaw (const juce::MemoryBlock& contents, juce::String& name);
/** The bytes of a .ir file of count samples (a capture export); false without samples. */
bool WriteIrFile (const juce::String& name, const double* samples, int count, bool processed, juce::MemoryBlock& contents);
