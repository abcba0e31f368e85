#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// The few general helpers the model's tables use; the full set joins this header.

#include "device/link/IdName.h"

/** Lowest supported firmware of a device model: model -1 ends the table. The flag
    is the block library's translate flag. */
struct LIBRARY_MODEL_ROW
{
    int32_t model;
    int32_t major;
    int32_t minor;
    uint8_t flag;
};

/** The name of the first row with this id; empty when none (or the row's name is null). */
juce::String LookupIdName (const ID_NAME* table, int id);

/** The folder of the running executable; "." when it cannot be told. */
juce::String GetExecutableFolder();
