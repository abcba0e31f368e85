#pragma once

#include <cstddef>
#include <cstdint>

/** The check byte of the program's own data files: the XOR of the bytes, masked with
    0x7F, the same sum that device messages carry. */
inline uint8_t ComputeCheckByte (const void* data, size_t size)
{
    if (data == nullptr)
        return 0;
    uint8_t sum = 0;
    const auto* bytes = static_cast<const uint8_t*> (data);
    for (size_t i = 0; i < size; ++i)
        sum ^= bytes[i];
    return (uint8_t) (sum & 0x7F);
}
