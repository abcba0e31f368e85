#pragma once

#include <juce_core/juce_core.h>

/** The built-in capture preset "NAM Capture" as whole preset dumps for the edit buffer,
    made by the preset codec; a new copy on every call. Any thread. */

/** Model byte 0x10: header, 16 data messages, end (18 messages, 49,336 bytes). */
juce::MemoryBlock GetCapturePresetSyx10();
/** Model byte 0x12: header, 8 data messages, end (10 messages, 24,680 bytes). */
juce::MemoryBlock GetCapturePresetSyx12();
