#pragma once

#include <juce_core/juce_core.h>

/** The built-in capture preset for model byte 0x10 as a whole preset dump (header, 16
    data messages, end: 18 messages, 49,336 bytes) for the edit buffer, named
    "NAM Capture"; a new copy on every call. */
juce::MemoryBlock GetCapturePresetSyx10();
