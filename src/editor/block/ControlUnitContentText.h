#pragma once

#include "device/link/SysExUtils.h"

#include <juce_core/juce_core.h>

#include <cstring>

// Shared by the ControlUnitContent*.cpp files only: the device's names come in fixed-size
// fields that need not end in a zero.
namespace ControlUnitContentText
{
inline juce::String Latin1 (const char* text, size_t size)
{
    return Latin1OfField (text, size);
}
} // namespace ControlUnitContentText
