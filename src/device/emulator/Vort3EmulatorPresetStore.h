#pragma once

#include <juce_core/juce_core.h>


/** The preset dump being written to the emulated device, and the number of its current
    preset; the presets themselves are records of VORT3_EMULATOR_EDIT. Part of its state. */
struct VORT3_EMULATOR_PRESETS
{
    int current = 0;

    /** The dump being written to the device: its messages so far, header first. */
    struct INCOMING
    {
        bool open = false;
        int wordCount = 0;
        int wordsSoFar = 0;
        juce::MemoryBlock messages;
    };
    INCOMING incoming;
};
