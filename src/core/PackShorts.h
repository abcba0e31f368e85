#pragma once

#include <cstdint>

/** Menus pack a command id (low half) and its argument (high half) into one item id. */
inline int PackShorts (int low, int high)
{
    return (int) (((uint32_t) high << 16) | ((uint32_t) low & 0xFFFFu));
}

inline void UnpackShorts (int value, int16_t& low, int16_t& high)
{
    low = (int16_t) ((uint32_t) value & 0xFFFFu);
    high = (int16_t) (((uint32_t) value >> 16) & 0xFFFFu);
}
