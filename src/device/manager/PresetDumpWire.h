#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/*  The frame, checks and preset-series messages that the preset codec reads and
    writes, each read bounded by the bytes present. Stateless static functions:
    any thread. The model byte is passed in rather than read from the process-wide
    current model, so two encodings on two threads cannot disturb each other. */
class PresetDumpWire
{
public:
    static constexpr uint8_t kFunctionHeader = 0x77;
    static constexpr uint8_t kFunctionData = 0x78;
    static constexpr uint8_t kFunctionEnd = 0x79;

    /** XOR of `count` bytes, AND 0x7F. */
    static uint8_t Checksum (const uint8_t* bytes, size_t count);
    /** CRC-16, polynomial 0x1021, MSB first, from `start`. */
    static uint16_t Crc16 (uint16_t start, const uint8_t* bytes, size_t count);
    /** XOR of `count` little-endian 16-bit words. */
    static uint16_t XorWords16 (const uint8_t* words, size_t count);

    static bool IsMakerHeader (const uint8_t* bytes, size_t size);

    /** Next message of `model` in `data` at or after `position`, cut as the device
        cuts its dumps: it ends at an F7 directly followed by the next start, or at
        the end of the data. False when none is left. */
    static bool NextMessage (const juce::MemoryBlock& data, uint8_t model, size_t& position,
                             size_t& start, size_t& length);

    static juce::MemoryBlock BuildHeader (uint8_t model, int bank, int number, int wordCount);
    static juce::MemoryBlock BuildData (uint8_t model, const uint8_t* words, int count);
    static juce::MemoryBlock BuildEnd (uint8_t model, uint16_t checksum);

    static bool ReadHeader (const uint8_t* msg, size_t size, int& bank, int& number, int& wordCount);
    /** Appends the chunk's words (little-endian) to `words`. */
    static bool ReadData (const uint8_t* msg, size_t size, juce::MemoryBlock& words);
    static bool ReadEnd (const uint8_t* msg, size_t size, uint16_t& checksum);

    static int ChunkWords (uint8_t model) { return model < 16 ? 64 : 1024; }

private:
    static uint32_t ReadSeptets (const uint8_t* msg, size_t offset, int k);
    static void WriteSeptets (uint8_t* out, uint32_t value, int k);
    static juce::MemoryBlock Frame (uint8_t model, uint8_t function, const uint8_t* payload, size_t length);
};
