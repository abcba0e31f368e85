#pragma once

#include <cstdint>

/** The connected device's identity and firmware version, from the function-8 reply. */
struct DEVICE_INFO
{
    uint32_t major = 0; // bit 0x40 marks a beta firmware
    uint32_t minor = 0;
    uint32_t extra1 = 0, extra2 = 0, extra3 = 0, extra4 = 0, extra5 = 0;
    char text[32] = {}; // not terminated when full
    float version = 0.0f;
    uint8_t model = 0;
};

/** The connected device's limits, from the function-0x47 reply: words 1 and 2 count
    the user cab slots, word 4 the presets. */
struct DEVICE_CAPS
{
    uint16_t words[5] = {};
};

/** A row of an id/name table; a table ends with a row whose id is -1. */
struct ID_NAME
{
    int id;
    const char* name;
};
