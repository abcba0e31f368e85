#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

/* One IR as the converter loads it from a .syx, .ir or .wav file. A plain record; who
   made it owns it. */

/** Source kinds. */
enum IR_KIND : int32_t
{
    IR_KIND_NONE = 0,
    IR_KIND_SYSEX = 1,
    IR_KIND_IR_FILE = 2,
    IR_KIND_WAV = 3,
    IR_KIND_OTHER = 4
};

/** Load errors the callers show. */
enum IR_ERROR : int32_t
{
    IR_ERROR_NONE = 0,
    IR_ERROR_MISSING_FILE = 1,
    IR_ERROR_UNKNOWN_EXTENSION = 2,
    IR_ERROR_BRILLIX_PASS_THROUGH = 4, // still convertible: the dump goes through as it is
    IR_ERROR_NOT_A_CAB_DUMP = 5,
    IR_ERROR_WAV_CHANNELS = 6,
    IR_ERROR_WAV_UNREADABLE = 7 // also a float WAV holding NaN or infinities
};

struct IR_ITEM
{
    juce::String path;
    juce::String name;
    int32_t kind = IR_KIND_NONE;
    bool loaded = false;
    int32_t error = IR_ERROR_NONE;
    bool nameFromFile = false;
    bool processed = false; // .ir samples already processed: no trim, no minimum phase
    bool fromDeviceFile = false;
    bool stereo = false;
    bool captured = false;
    int32_t channel = 1; // 1 left, anything else right
    int32_t sampleCount = 0;
    int32_t sourceLength = 0; // WAV frames at the file's own rate
    int32_t sourceRate = 0;   // WAV sample rate
    int32_t channels = 0;
    juce::MemoryBlock samplesLeft; // doubles
    juce::MemoryBlock samplesRight;
    juce::MemoryBlock sysex; // the dump, held for pass-through

    JUCE_LEAK_DETECTOR (IR_ITEM)
};
