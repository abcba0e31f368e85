#pragma once

#include <cstddef>
#include <cstdint>

/** The check byte of the program's own data files: XOR of every byte, masked to 7 bits
    (the device-message checksum). */
inline uint8_t ComputeBlockChecksum (const uint8_t* bytes, size_t count)
{
    uint8_t x = 0;
    if (bytes != nullptr)
        for (size_t i = 0; i < count; ++i)
            x ^= bytes[i];
    return (uint8_t) (x & 0x7F);
}
