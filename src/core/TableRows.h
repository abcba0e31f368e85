#pragma once

#include <cstdint>

/*  Row types of the small constant tables that every subsystem keeps. Every table
    ends with a row whose first field is -1. Lookups live in skin/GeneralHelpers.h. */

/** One row of a name table: id -1 ends the table; a null name never matches. */
struct ID_NAME
{
    int32_t id;
    const char* name;
};

/** One row of a number-pair table: key -1 ends the table. */
struct INT_PAIR
{
    int32_t key;
    int32_t value;
};

/** Lowest supported firmware of a device model: model -1 ends the table. The flag
    is the block library's translate flag. */
struct LIBRARY_MODEL_ROW
{
    int32_t model;
    int32_t major;
    int32_t minor;
    uint8_t flag;
};
